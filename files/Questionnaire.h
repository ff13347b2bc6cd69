#pragma once

#include "files/Failure.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The questionnaire the credits screen writes for the player to fill in and send back.
namespace files::Questionnaire {

// Its 107 lines, without line ends; line 3 ends with the maker's address.
std::vector<std::u32string> lines(std::u32string_view contact);
struct Written {
    std::filesystem::path file;  // the file written, or the one that could not be
    Failure failure;
};
// Where write() puts the questionnaire for `path` as the folder stands: `path` itself where
// nothing has that name or the file holds exactly the blank questionnaire; otherwise, so that
// nothing of the player's is lost, the first of "Dotaznik (2).txt", "Dotaznik (3).txt" ...
// beside it that is free or holds the blank questionnaire.
std::filesystem::path place(const std::filesystem::path& path, std::u32string_view contact);
// Writes the lines there in Windows-1250, each ended by CR LF, whole or not at all. A name
// taken in the meantime is passed over for the next.
Written write(const std::filesystem::path& path, std::u32string_view contact);
// Where it is written: the root of drive C: where drives have letters and the player may
// create files there, else the player's home folder. Nothing when the home folder cannot be
// found: no other folder stands in.
std::optional<std::filesystem::path> defaultPath();

}  // namespace files::Questionnaire
