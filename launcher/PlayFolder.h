#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

// The folder an installed game plays in: the player's own copy of the shared word lists and
// settings, which the game reads and writes as its current folder. Updates of the shared data
// reach the player only as files he does not have yet; nothing of his is ever replaced.
namespace launcher::PlayFolder {

enum class Problem { None, NoHome, SharedDataMissing, CannotCreate, CannotSeed };

struct Outcome {
    Problem problem = Problem::None;
    std::filesystem::path path;                 // the folder or file the problem is about
    std::error_code error;                      // the system's reason, when it gave one
    std::vector<std::filesystem::path> seeded;  // names copied in, in the order copied
};

// $XDG_DATA_HOME/talvenka, or ~/.local/share/talvenka when that is unset or not absolute
// (a relative one would move with the current folder); nothing when HOME is unset or not
// absolute either. Values are the environment's bytes, used as they stand (UTF-8 on Windows).
std::optional<std::filesystem::path> locate(const std::optional<std::string>& xdgDataHome,
                                            const std::optional<std::string>& home);

// Creates the play folder if needed and copies into it each regular file of the shared
// folder that it lacks. A file whose name differs only in case counts as present, since the
// game would open it by that name.
Outcome seed(const std::filesystem::path& shared, const std::filesystem::path& play);

// What went wrong, for the player: one line of Czech (UTF-8) naming the place and the
// system's reason in the words of files::ErrorCause; empty when nothing did.
std::string describe(const Outcome& outcome);

}  // namespace launcher::PlayFolder
