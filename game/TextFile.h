#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace game {

// The files the game writes: lines in Windows-1250, each ended by CR LF, put in place whole or
// not at all, so a failed save never harms the old file nor any other.
class TextFile {
public:
    // Nothing when a character has no byte in the code page.
    static std::optional<std::string> encode(const std::vector<std::u32string>& lines);

    // Replaces the file by the lines. A link is written through to the file it points to; the
    // file keeps its permissions; a file without any write permission is left alone. Returns
    // why the save failed, in Czech and naming `path`; empty on success.
    static std::string save(const std::filesystem::path& path, const std::vector<std::u32string>& lines);

    // The name as the player reads it; bytes that are not UTF-8 stand as U+FFFD.
    static std::u32string displayName(const std::filesystem::path& path);
};

}  // namespace game
