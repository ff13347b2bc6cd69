#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace platform {

// What differs between the systems the game runs on; everything else of the core is portable.
class FileSystem {
public:
    // The player's home folder: HOME when it is set and not empty, else the user database's
    // entry (the profile folder on Windows). Nothing when neither gives an absolute folder.
    static std::optional<std::filesystem::path> homeFolder();

    // Creates `path` as a new file, failing when any entry of that name exists (a link
    // included, which is never followed), writes `bytes` and flushes them to the disk. The file
    // gets `mode` when one is given. A file that was created is removed again on failure.
    static std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes,
                                        std::optional<std::filesystem::perms> mode);
};

}  // namespace platform
