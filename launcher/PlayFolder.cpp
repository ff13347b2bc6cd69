#include "launcher/PlayFolder.h"

#include "game/FileLookup.h"
#include "game/Utf8.h"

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
    return {problem, path, ec ? ec.message() : std::string(), {}};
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
        = game::Utf8::decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return text && fs::exists(fs::symlink_status(game::FileLookup::resolve(play, *text), ec));
}

// Copies under a temporary name first, so a copy cut short (a full disk) never stands as the
// player's file and is retried at the next start.
std::error_code copyIn(const fs::path& from, const fs::path& to)
{
    fs::path partial = to;
    partial += ".seeding";
    std::error_code ec;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, ec);
    if (!ec) {
        // Shared data may be installed read-only; the player's copy is his to change.
        fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    }
    if (!ec && !fs::exists(fs::symlink_status(to, ec))) {
        fs::rename(partial, to, ec);
    }
    std::error_code ignored;
    fs::remove(partial, ignored);
    return ec;
}

}  // namespace

std::optional<fs::path> PlayFolder::locate(const std::optional<std::string>& xdgDataHome,
                                           const std::optional<std::string>& home)
{
    if (xdgDataHome && fromUtf8(*xdgDataHome).is_absolute()) {
        return fromUtf8(*xdgDataHome) / "talvenka";
    }
    if (home && !home->empty()) {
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
        if (const std::error_code copyError = copyIn(it->path(), play / name)) {
            return failure(Problem::CannotSeed, play / name, copyError);
        }
        outcome.seeded.push_back(name);
    }
    if (ec) {
        return failure(Problem::SharedDataMissing, shared, ec);
    }
    return outcome;
}

}  // namespace launcher
