#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// What differs between the systems the game runs on; everything else of the core is portable.
namespace platform::FileSystem {

// The player's home folder: HOME when it is set and not empty, else the user database's
// entry; on Windows the profile folder. Nothing when neither gives an absolute folder.
std::optional<std::filesystem::path> homeFolder();
#ifdef _WIN32
// The roaming application data folder (%APPDATA%), where programs keep each player's own files.
std::optional<std::filesystem::path> appDataFolder();
#endif
// Whether a new file can be created in `folder` now: tried with a file that is gone again
// when the check returns. Windows lets a standard user into C:\ but not create files there.
bool mayCreateFileIn(const std::filesystem::path& folder);
// Where a file is put for the player to find and open himself: the root of drive C: where
// drives have letters and the player may create files there, else the home folder. Nothing
// when that cannot be found.
std::optional<std::filesystem::path> folderForPlayerFiles();
// A name's bytes: UTF-8 where the system keeps names in UTF-16, elsewhere the bytes as the
// system holds them, which need not be UTF-8.
std::string nameBytes(const std::filesystem::path& path);
// Whether this user may write the file, as the system decides it (owner, group, access
// lists, a read-only disk): empty when he may, else why not.
std::error_code writeAccess(const std::filesystem::path& file);
// Whether the system takes `folder` / any name in it as a path: past its limit on the length
// of a path, a folder's entries are reached only by names relative to it (from within it).
bool takesPathsIn(const std::filesystem::path& folder);
// Whether the entry itself (a link is not followed) belongs to the user the process runs as;
// where files have no owner in that sense, every entry does.
bool ownedByUser(const std::filesystem::path& entry);

// Creates `path` as a new file, failing when any entry of that name exists (a link
// included, which is never followed), writes `bytes` and flushes them to the disk. The file
// gets `mode` when one is given. A file that was created is removed again on failure.
std::error_code writeNewFile(const std::filesystem::path& path, std::string_view bytes,
                             std::optional<std::filesystem::perms> mode);

// Gives the file `from` the name `to` in one step, so no one ever sees `to` missing or half
// written. With `replace` an entry named `to` is replaced; without, it stays as it is and
// file_exists is returned, however many programs move files to that name at once.
std::error_code moveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to,
                              bool replace);

#ifdef _WIN32
// Why a call of the C runtime failed: its errno, except where the system's own code says more.
// The runtime folds a file that another program holds without sharing into "access denied".
std::error_code runtimeError();
#endif

}  // namespace platform::FileSystem
