/*
 * Saves lines as Windows-1250 with CR LF endings by writing a fresh temporary file beside the
 * target and renaming it over the target, so the target is replaced in one step. save() encodes
 * first, then follows symbolic links to the real file, checks that it is a regular file with some
 * write permission, and keeps its permissions for the new file. Every error becomes a Czech
 * message from failure() and cause(), naming the path as displayName() renders it.
 */
#include "game/TextFile.h"

#include "game/Cp1250.h"
#include "game/Utf8.h"
#include "platform/FileSystem.h"

#include <cerrno>
#include <random>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinks = 40;  // as the kernel allows; more is a loop
constexpr int kTemporaryNameTries = 100;

std::string cause(std::error_code error)
{
#ifdef EDQUOT
    // EDQUOT is checked only where the platform defines it; an exceeded quota is reported like a
    // full disk.
    if (error.category() == std::generic_category() && error.value() == EDQUOT)
        return "na disku není dost místa";
#endif
    if (error == std::errc::no_space_on_device)
        return "na disku není dost místa";
    if (error == std::errc::file_too_large)
        return "soubor by byl větší, než systém dovolí";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "přístup byl odepřen";
    if (error == std::errc::is_a_directory)
        return "je to složka";
    if (error == std::errc::read_only_file_system)
        return "disk je jen pro čtení";
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
        return "složka neexistuje";
    if (error == std::errc::filename_too_long)
        return "název je příliš dlouhý";
    if (error == std::errc::too_many_symbolic_link_levels)
        return "odkazy na soubor tvoří smyčku";
    if (error == std::errc::io_error)
        return "chyba při zápisu na disk";
    // Errors without a Czech text keep their raw value in the message, so they can still be told
    // apart.
    return "neznámá chyba (" + std::to_string(error.value()) + ")";
}

std::string failure(const fs::path& path, const std::string& why)
{
    return "Soubor „" + Utf8::encode(TextFile::displayName(path)) + "“ nelze uložit: " + why + ".";
}

// The file a link finally points to; the path itself when it is no link.
fs::path followLinks(fs::path path, std::error_code& error)
{
    for (int i = 0; i < kMostLinks; ++i) {
        const fs::file_status status = fs::symlink_status(path, error);
        // A missing path is no error here: a link may point to a file not yet created, which the
        // save then creates.
        if (status.type() == fs::file_type::not_found)
            error.clear();
        if (error || !fs::is_symlink(status))
            return path;
        const fs::path to = fs::read_symlink(path, error);
        if (error)
            return path;
        // A relative link target is resolved against the link's own folder, e.g. /a/b pointing to
        // ../c gives /a/../c.
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    // After kMostLinks steps the chain counts as a loop and is reported with the same error the
    // system gives for one.
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

fs::path temporaryBeside(const fs::path& target)
{
    // One generator, seeded once, serves every save of the process.
    static std::mt19937_64 random {std::random_device {}()};
    const char* digits = "0123456789abcdef";
    std::string suffix;
    // Twelve hex digits come from the low 48 bits of one draw, four bits at a time.
    for (std::uint64_t n = random(); suffix.size() < 12; n >>= 4)
        suffix += digits[n & 15];
    fs::path name = target.filename();
    // The temporary sits in the target's own folder, so the rename moves it within one folder; for
    // Talvenka.ini the name is like .Talvenka.ini.3f09a1c2b7e4.tmp.
    return target.parent_path() / (fs::path(".") += name += fs::path("." + suffix + ".tmp"));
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
        // Every line, the last one included, ends in CR LF; an empty list gives an empty file.
        bytes += "\r\n";
    }
    return bytes;
}

std::string TextFile::save(const fs::path& path, const std::vector<std::u32string>& lines)
{
    const auto bytes = encode(lines);
    if (!bytes)
        return failure(path, "text nelze zapsat v kódování Windows-1250");
    std::error_code error;
    // Writing to the link's target leaves the link itself in place instead of replacing it with a
    // plain file.
    const fs::path target = followLinks(path, error);
    if (error)
        return failure(path, cause(error));

    std::optional<fs::perms> mode;
    const fs::file_status status = fs::status(target, error);
    // A target that does not exist yet is no error: mode stays empty and the file is created.
    if (status.type() == fs::file_type::not_found)
        error.clear();
    if (error)
        return failure(path, cause(error));
    if (fs::is_directory(status))
        return failure(path, "je to složka");
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status))
            return failure(path, "není to obyčejný soubor");
        constexpr fs::perms writable
            = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
        // The player's own mark, which even an administrator's save must respect.
        if ((status.permissions() & writable) == fs::perms::none)
            return failure(path, "soubor je jen pro čtení");
        // The old permissions are handed to the new file, so the rename does not change them.
        mode = status.permissions();
    }

    fs::path temporary;
    for (int i = 0; i < kTemporaryNameTries; ++i) {
        temporary = temporaryBeside(target);
        error = platform::FileSystem::writeNewFile(temporary, *bytes, mode);
        // Only a name clash leads to another random name; success or any other error ends the loop
        // at once.
        if (error != std::errc::file_exists)
            break;
    }
    if (error)
        return failure(path, cause(error));
    // The rename replaces the target in one step; when it fails, the temporary is removed and the
    // old file stays as it was.
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        // A failed removal is ignored, so the message reports the rename's own error.
        fs::remove(temporary, ignored);
        return failure(path, cause(error));
    }
    return {};
}

std::u32string TextFile::displayName(const fs::path& path)
{
    const std::string bytes = platform::FileSystem::nameBytes(path);
    if (auto text = Utf8::decode(bytes))
        return *text;
    std::u32string text;
    // Bytes below 0x80 stay as they are and each other byte becomes one U+FFFD, so the name keeps
    // one character per byte.
    for (const unsigned char c : bytes)
        text += c < 0x80 ? static_cast<char32_t>(c) : U'\uFFFD';
    return text;
}

}  // namespace game
