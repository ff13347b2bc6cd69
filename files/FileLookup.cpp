#include "files/FileLookup.h"

#include "files/Utf8.h"
#include "platform/FileAttributes.h"
#include "platform/FileSystem.h"
#include "platform/FolderEntries.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace files {

namespace fs = std::filesystem;

namespace {

fs::path fromUtf32(std::u32string_view name)
{
    const std::string bytes = Utf8::encodeName(name);
    return fs::path(std::u8string(bytes.begin(), bytes.end()));
}

// The entry's name as text, its bytes that are not UTF-8 kept as Utf8::decodeName keeps them;
// nothing where the system cannot give the name as bytes at all.
std::optional<std::u32string> nameOf(const fs::path& path)
{
    // Where names are bytes they are taken as they stand, with no copy on the way: a folder may
    // hold many thousands.
    const auto asBytes = [](const auto& native) -> std::optional<std::u32string> {
        if constexpr (sizeof(native[0]) == 1) {
            const std::string_view all(native);
            return Utf8::decodeName(all.substr(all.find_last_of('/') + 1));
        }
        return std::nullopt;
    };
    if (auto name = asBytes(path.native()))
        return name;
    std::u8string bytes;
    try {
        bytes = path.filename().u8string();  // a name the platform cannot convert throws on some systems
    } catch (...) {
        return std::nullopt;
    }
    return Utf8::decodeName(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Any code point, lone surrogates too, in the plain UTF-8 pattern.
void appendUtf8(std::string& bytes, char32_t c)
{
    const auto byte = [&](char32_t b) { bytes.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

fs::path iterable(const fs::path& directory)
{
    return directory.empty() ? fs::path(".") : directory;
}

// Walks the directory without letting an error escape: an unreadable directory, or one that
// fails half-way, gives what was read up to then.
template <typename Visit> void forEachEntry(const fs::path& directory, Visit visit)
{
    std::error_code ec;
    fs::directory_iterator it(iterable(directory), fs::directory_options::skip_permission_denied, ec);
    const fs::directory_iterator end;
    while (!ec && it != end) {
        visit(*it);
        it.increment(ec);
    }
}

}  // namespace

char32_t FileLookup::fold(char32_t c)
{
    if (c >= U'A' && c <= U'Z') {
        return c + 0x20;
    }
    if (c < 0xB5) {
        return c;
    }
    if (c == 0xB5) {
        return 0x3BC;  // micro sign folds to the Greek small mu
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    if (c < 0x100 || c > 0x17F) {
        return c;
    }
    // Latin Extended-A: capital and small letters alternate, in three runs of differing parity.
    if ((c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
        return c | 1;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) ? c + 1 : c;
    }
    if (c == 0x178) {
        return 0xFF;  // Ÿ
    }
    if (c == 0x17F) {
        return U's';  // long s
    }
    return c;
}

bool FileLookup::equalIgnoringCase(std::u32string_view a, std::u32string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

fs::path FileLookup::currentDirectory()
{
    std::error_code error;
    fs::path directory = fs::current_path(error);
    // A folder too deep to be named whole is still reached by relative names, at any depth.
    if (error || !platform::FileSystem::takesPathsIn(directory))
        return fs::path();
    return directory;
}

fs::path FileLookup::resolve(const fs::path& directory, std::u32string_view name)
{
    const auto regular = [](const fs::path& path) {
        std::error_code ec;
        return fs::is_regular_file(fs::status(path, ec));
    };
    const fs::path exact = directory / fromUtf32(name);
    std::error_code ec;
    const bool exactExists = fs::exists(fs::symlink_status(exact, ec));
    if (exactExists && regular(exact)) {
        return platform::FileAttributes::storedName(exact);
    }
    // A folder or the like of the same name must not hide the player's file beside it: among
    // the names that differ only in case a regular file wins, and the first in name order.
    std::optional<fs::path> best;
    std::optional<fs::path> bestRegular;
    forEachEntry(directory, [&](const fs::directory_entry& entry) {
        const fs::path candidate = entry.path().filename();
        auto text = nameOf(candidate);
        if (!text || !equalIgnoringCase(*text, name)) {
            return;
        }
        if (!best || candidate.native() < best->native()) {
            best = candidate;
        }
        if ((!bestRegular || candidate.native() < bestRegular->native()) && regular(directory / candidate)) {
            bestRegular = candidate;
        }
    });
    if (bestRegular) {
        return directory / *bestRegular;
    }
    if (exactExists) {
        return platform::FileAttributes::storedName(exact);
    }
    return best ? directory / *best : exact;
}

void FileLookup::forEachWordList(const fs::path& directory,
                                 const std::function<void(std::string_view)>& visit)
{
    static constexpr std::u32string_view kExtension = U".tlv";
    platform::FolderEntries entries(directory);
    while (const std::optional<std::string_view> bytes = entries.next()) {
        // The ending first, and on the bytes, since it is ASCII: asking the system about a file
        // costs more.
        if (bytes->size() < kExtension.size()
            || !std::equal(
                kExtension.begin(), kExtension.end(), bytes->end() - kExtension.size(),
                [](char32_t wanted, char byte) { return fold(static_cast<unsigned char>(byte)) == wanted; })
            || entries.isHidden() || !entries.isRegularFile()) {
            continue;
        }
        visit(*bytes);
    }
}

std::vector<std::u32string> FileLookup::findWordLists(const fs::path& directory)
{
    std::vector<std::u32string> names;
    forEachWordList(directory, [&](std::string_view bytes) { names.push_back(Utf8::decodeName(bytes)); });
    return names;
}

bool FileLookup::listedBefore(std::u32string_view a, std::u32string_view b)
{
    const auto folded = [](char32_t x, char32_t y) { return fold(x) < fold(y); };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), folded))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), folded))
        return false;
    return a < b;
}

std::vector<std::u32string> FileLookup::listWordLists(const fs::path& directory)
{
    std::vector<std::u32string> names = findWordLists(directory);
    // The order of listedBefore, made faster: each name is folded once, into one buffer of UTF-8,
    // whose bytes compare in the order of the characters, so a folder of many thousands of lists is
    // sorted without folding a character at every comparison.
    std::string folded;
    std::vector<std::size_t> starts;
    starts.reserve(names.size() + 1);
    for (const std::u32string& name : names) {
        starts.push_back(folded.size());
        for (const char32_t c : name)
            appendUtf8(folded, fold(c));
    }
    starts.push_back(folded.size());
    const auto foldedName = [&](std::size_t i) {
        return std::string_view(folded).substr(starts[i], starts[i + 1] - starts[i]);
    };
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byFolded = foldedName(a).compare(foldedName(b));
        return byFolded != 0 ? byFolded < 0 : names[a] < names[b];
    });
    std::vector<std::u32string> sorted;
    sorted.reserve(names.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(names[i]));
    return sorted;
}

}  // namespace files
