/*
 * Saves lines as Windows-1250 text, each line ended by CR LF. save() encodes the lines, follows
 * links to the file they finally name, checks that an existing target is a regular file this user
 * may write and keeps its permissions, then calls put(). put() writes the bytes to a new hidden
 * temporary file beside the target and moves that file into place. Before writing, put() removes
 * old temporaries of the same target left by a save that was killed, and it removes its own
 * temporary when the move fails.
 */
#include "files/TextFile.h"

#include "files/Cp1250.h"
#include "files/Utf8.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace files {

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinks = 40;  // as the kernel allows; more is a loop
constexpr int kTemporaryNameTries = 100;
constexpr std::size_t kTemporaryDigits = 12;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kTemporaryEnd = ".tmp";
// Far longer than any write takes, so another game's save in progress is never taken for one.
constexpr auto kLeftoverAge = std::chrono::minutes(1);

Failure failure(const fs::path& path, std::error_code error)
{
    return {Failure::Kind::NotSaved, path, error};
}

// The file a link finally points to; the path itself when it is no link.
fs::path followLinks(fs::path path, std::error_code& error)
{
    // Each round replaces a link by what it points to, with a relative target taken from the
    // link's folder; a chain still going after kMostLinks rounds ends with
    // too_many_symbolic_link_levels.
    for (int i = 0; i < kMostLinks; ++i) {
        const fs::file_status status = fs::symlink_status(path, error);
        // A missing name is no error: save then creates the file that the link names.
        if (status.type() == fs::file_type::not_found)
            error.clear();
        if (error || !fs::is_symlink(status))
            return path;
        const fs::path to = fs::read_symlink(path, error);
        if (error)
            return path;
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

// ".<name>.<12 hex digits>.tmp": hidden, and a pattern no name of the player's is likely to match.
fs::path temporaryBeside(const fs::path& target)
{
    static std::mt19937_64 random {std::random_device {}()};
    std::string suffix = ".";
    // Starting from the dot, a digit is added while the suffix is at most 12 bytes long, so
    // exactly 12 digits are taken from the low 48 bits of one random number.
    for (std::uint64_t n = random(); suffix.size() <= kTemporaryDigits; n >>= 4)
        suffix += kHexDigits[n & 15];
    suffix += kTemporaryEnd;
    fs::path name = target.filename();
    // For the target "Talvenka.ini" this gives ".Talvenka.ini.<12 hex digits>.tmp" in the same
    // folder, so the later move stays within one folder.
    return target.parent_path() / (fs::path(".") += name += fs::path(suffix));
}

bool isTemporaryOf(std::string_view entry, std::string_view target)
{
    // `digits` is where the hex digits start, after a dot, the target's name and a dot; for a
    // 5-byte target it is 7, and a match is 7 + 12 + 4 = 23 bytes long.
    const std::size_t digits = 1 + target.size() + 1;
    if (entry.size() != digits + kTemporaryDigits + kTemporaryEnd.size() || !entry.starts_with('.')
        || entry.substr(1, target.size()) != target || entry[digits - 1] != '.'
        || !entry.ends_with(kTemporaryEnd))
        return false;
    const std::string_view hex = entry.substr(digits, kTemporaryDigits);
    return std::all_of(hex.begin(), hex.end(),
                       [](char c) { return kHexDigits.find(c) != std::string_view::npos; });
}

// What a save killed half-way left: only regular files of this writer's own names for the target,
// the player's own, and old enough that no save still writes them.
void removeLeftovers(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = platform::FileSystem::nameBytes(target.filename());
    // An entry written after this moment may belong to a save still running, so it is kept.
    const auto youngest = fs::file_time_type::clock::now() - kLeftoverAge;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& entry = it->path();
        if (!isTemporaryOf(platform::FileSystem::nameBytes(entry.filename()), name))
            continue;
        std::error_code statusError;
        std::error_code timeError;
        // symlink_status is used so that a link bearing a temporary name is never followed and
        // never counts as a regular file.
        const bool regular = fs::is_regular_file(fs::symlink_status(entry, statusError));
        const fs::file_time_type written = fs::last_write_time(entry, timeError);
        if (!statusError && !timeError && regular && written < youngest
            && platform::FileSystem::ownedByUser(entry)) {
            std::error_code ignored;
            fs::remove(entry, ignored);
        }
    }
}

}  // namespace

std::optional<std::string> TextFile::encode(const std::vector<std::u32string>& lines)
{
    std::string bytes;
    for (const std::u32string& line : lines) {
        const auto encoded = Cp1250::encode(line);
        if (!encoded)
            return std::nullopt;
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

Failure TextFile::save(const fs::path& path, const std::vector<std::u32string>& lines)
{
    const auto bytes = encode(lines);
    if (!bytes)
        return failure(path, FileError::Unencodable);
    std::error_code error;
    const fs::path target = followLinks(path, error);
    if (error)
        return failure(path, error);

    std::optional<fs::perms> mode;
    const fs::file_status status = fs::status(target, error);
    if (status.type() == fs::file_type::not_found)
        error.clear();
    if (error)
        return failure(path, error);
    if (fs::is_directory(status))
        return failure(path, std::make_error_code(std::errc::is_a_directory));
    // Only an existing file passes on its permissions; for a new file `mode` stays empty and
    // writeNewFile chooses.
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return failure(path, FileError::NotRegularFile);
        constexpr fs::perms writable
            = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        // The player's own mark, which even an administrator's save must respect; beside it
        // whatever else keeps this user from writing the file (its owner, access lists).
        if ((status.permissions() & writable) == fs::perms::none)
            return failure(path, FileError::ReadOnly);
        // A refusal for lack of permission is reported as ReadOnly, like the permission bits;
        // other errors pass on unchanged.
        if (const std::error_code denied = platform::FileSystem::writeAccess(target))
            return failure(path, denied == std::errc::permission_denied ? FileError::ReadOnly : denied);
        mode = status.permissions();
    }

    if (const std::error_code failed = put(target, *bytes, mode, Existing::Replace))
        return failure(path, failed);
    return {};
}

std::error_code TextFile::put(const fs::path& target, std::string_view bytes, std::optional<fs::perms> mode,
                              Existing existing)
{
    removeLeftovers(target);
    fs::path temporary;
    std::error_code error;
    // Only a clash with an existing name draws a new name, up to kTemporaryNameTries times;
    // success or any other error ends the loop.
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        temporary = temporaryBeside(target);
        error = platform::FileSystem::writeNewFile(temporary, bytes, mode);
        if (error != std::errc::file_exists)
            break;
    }
    if (error)
        return error;
    error = platform::FileSystem::moveIntoPlace(temporary, target, existing == Existing::Replace);
    // After a failed move the temporary is removed at once, so that no later save has to find it
    // and wait for it to grow old.
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
    }
    return error;
}

std::u32string TextFile::displayName(const fs::path& path)
{
    return Utf8::shownName(Utf8::decodeName(platform::FileSystem::nameBytes(path)));
}

}  // namespace files
