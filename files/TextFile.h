#pragma once

#include "files/Failure.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace files {

// The files the game writes: lines in Windows-1250, each ended by CR LF, put in place whole or
// not at all, so a failed save never harms the old file nor any other.
class TextFile {
public:
    enum class Existing { Replace, Keep };

    // Nothing when a character has no byte in the code page.
    static std::optional<std::string> encode(const std::vector<std::u32string>& lines);

    // Replaces the file by the lines. A link is written through to the file it points to; the
    // file keeps its permissions; a file this user may not write is left alone. Returns what
    // failed (NotSaved, naming `path`); no failure on success.
    static Failure save(const std::filesystem::path& path, const std::vector<std::u32string>& lines);

    // Puts the bytes in place as `target`, whole or not at all: they are written to a new hidden
    // file beside it (a name of its own, created only when no entry has it, never through a
    // link), which then takes the target's name. With Existing::Keep a target that exists by
    // then stays as it is and file_exists is returned. Hidden files that writes cut short left
    // beside the target earlier are removed first.
    static std::error_code put(const std::filesystem::path& target, std::string_view bytes,
                               std::optional<std::filesystem::perms> mode, Existing existing);

    // The name as the player reads it; bytes that are not UTF-8 stand as U+FFFD.
    static std::u32string displayName(const std::filesystem::path& path);
};

}  // namespace files
