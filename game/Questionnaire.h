#pragma once

#include "game/Failure.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The questionnaire the credits screen writes for the player to fill in and send back.
class Questionnaire {
public:
    // Its 107 lines, without line ends; line 3 ends with the maker's address.
    static std::vector<std::u32string> lines(std::u32string_view contact);
    // Writes the lines in Windows-1250, each ended by CR LF, whole or not at all. Returns what
    // failed; no failure on success.
    static Failure write(const std::filesystem::path& path, std::u32string_view contact);
    // Where it is written: the root of drive C: where drives have letters and the player may
    // create files there, else the player's home folder. Nothing when the home folder cannot be
    // found: no other folder stands in.
    static std::optional<std::filesystem::path> defaultPath();
};

}  // namespace game
