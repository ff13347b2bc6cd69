#include "launcher/PlayFolder.h"

#include "files/FailureText.h"
#include "files/FileLookup.h"
#include "files/TextFile.h"
#include "files/Utf8.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace launcher {

namespace fs = std::filesystem;

namespace {

fs::path fromUtf8(const std::string& bytes)
{
    return fs::path(std::u8string(bytes.begin(), bytes.end()));
}

PlayFolder::Outcome failure(PlayFolder::Problem problem, const fs::path& path, const std::error_code& ec)
{
    return {problem, path, ec, {}};
}

// Present under this name or one that differs only in case.
bool present(const fs::path& play, const fs::path& name)
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(play / name, ec))) {
        return true;
    }
    const std::u8string bytes = name.u8string();
    const auto text
        = files::Utf8::decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return text && fs::exists(fs::symlink_status(files::FileLookup::resolve(play, *text), ec));
}

// The nearest entry of the folder's path that exists, when it is no folder: what keeps the folder
// from being made, whatever the system called it.
std::optional<fs::path> fileInTheWay(const fs::path& folder)
{
    for (fs::path entry = folder; !entry.empty(); entry = entry.parent_path()) {
        std::error_code ec;
        const fs::file_status status = fs::status(entry, ec);
        if (fs::exists(status))
            return fs::is_directory(status) ? std::nullopt : std::optional(entry);
        if (entry == entry.parent_path())
            break;
    }
    return std::nullopt;
}

std::error_code readWhole(const fs::path& file, std::string& bytes)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {errno != 0 ? errno : EIO, std::generic_category()};
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.bad() ? std::make_error_code(std::errc::io_error) : std::error_code();
}

// Written whole or not at all through the game's own writer, so a copy cut short (a full disk)
// never stands as the player's file and is retried at the next start, and no name that happens
// to lie in the folder is ever written through.
std::error_code copyIn(const fs::path& from, const fs::path& to)
{
    std::string bytes;
    if (const std::error_code ec = readWhole(from, bytes))
        return ec;
    std::error_code ec;
    // Shared data may be installed read-only; the player's copy is his to change.
    const fs::perms mode = (fs::status(from, ec).permissions() & fs::perms::all) | fs::perms::owner_read
                           | fs::perms::owner_write;
    if (ec)
        return ec;
    return files::TextFile::put(to, bytes, mode, files::TextFile::Existing::Keep);
}

}  // namespace

std::optional<fs::path> PlayFolder::locate(const std::optional<std::string>& xdgDataHome,
                                           const std::optional<std::string>& home)
{
    if (xdgDataHome && fromUtf8(*xdgDataHome).is_absolute()) {
        return fromUtf8(*xdgDataHome) / "talvenka";
    }
    if (home && fromUtf8(*home).is_absolute()) {
        return fromUtf8(*home) / ".local" / "share" / "talvenka";
    }
    return std::nullopt;
}

PlayFolder::Outcome PlayFolder::seed(const fs::path& shared, const fs::path& play)
{
    std::error_code ec;
    if (!fs::is_directory(shared, ec)) {
        return failure(Problem::SharedDataMissing, shared, ec);
    }
    fs::create_directories(play, ec);
    if (ec || !fs::is_directory(play, ec)) {
        if (const auto file = fileInTheWay(play))
            return failure(Problem::CannotCreate, *file, files::FileError::FileInTheWay);
        return failure(Problem::CannotCreate, play, ec);
    }
    Outcome outcome;
    outcome.path = play;
    fs::directory_iterator it(shared, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const fs::path name = it->path().filename();
        if (!it->is_regular_file(typeError) || present(play, name)) {
            continue;
        }
        const std::error_code copyError = copyIn(it->path(), play / name);
        if (copyError == std::errc::file_exists) {
            continue;  // the player's own file came first
        }
        if (copyError) {
            return failure(Problem::CannotSeed, play / name, copyError);
        }
        outcome.seeded.push_back(name);
    }
    if (ec) {
        return failure(Problem::SharedDataMissing, shared, ec);
    }
    return outcome;
}

std::string PlayFolder::describe(const Outcome& outcome)
{
    using Kind = files::Failure::Kind;
    const auto kind = [&] {
        switch (outcome.problem) {
        case Problem::NoHome:
            return Kind::NoPlayFolder;
        case Problem::SharedDataMissing:
            return Kind::SharedDataMissing;
        case Problem::CannotCreate:
            return Kind::PlayFolderNotMade;
        case Problem::CannotSeed:
            return Kind::GameFileNotCopied;
        case Problem::None:
            break;
        }
        return Kind::None;
    }();
    return files::FailureText::of({kind, outcome.path, outcome.error});
}

}  // namespace launcher
