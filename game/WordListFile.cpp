#include "game/WordListFile.h"

#include "game/Cp1250.h"
#include "game/FileLookup.h"
#include "game/RandomSource.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr char kCr = '\r';
constexpr char kLf = '\n';

// Opens only regular files: a directory, a pipe or a device named like a word list is not one.
std::unique_ptr<std::ifstream> openRegular(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        return nullptr;
    }
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!in->is_open()) {
        return nullptr;
    }
    return in;
}

// Reads the next chunk; false at the end of the file. A read error sets `failed`.
bool readChunk(std::ifstream& in, char* buffer, std::size_t& length, bool& failed)
{
    in.read(buffer, static_cast<std::streamsize>(kChunk));
    length = static_cast<std::size_t>(in.gcount());
    if (in.bad()) {
        failed = true;
        return false;
    }
    return length > 0;
}

// The line that starts at `offset`, up to its line end or the end of the file.
std::string lineAt(const fs::path& path, std::uint64_t offset)
{
    std::string line;
    auto in = openRegular(path);
    if (!in || !in->seekg(static_cast<std::streamoff>(offset))) {
        return line;
    }
    auto buffer = std::make_unique<char[]>(kChunk);
    std::size_t length = 0;
    bool failed = false;
    while (readChunk(*in, buffer.get(), length, failed)) {
        const void* cr = std::memchr(buffer.get(), kCr, length);
        if (cr != nullptr) {
            line.append(buffer.get(), static_cast<std::size_t>(static_cast<const char*>(cr) - buffer.get()));
            break;
        }
        line.append(buffer.get(), length);
    }
    return line;
}

}  // namespace

WordListFile::WordListFile(fs::path path)
    : path_(std::move(path))
{ }

std::optional<std::uint64_t> WordListFile::countLines() const
{
    auto in = openRegular(path_);
    if (!in) {
        return std::nullopt;
    }
    auto buffer = std::make_unique<char[]>(kChunk);
    std::uint64_t ends = 0;  // line ends seen
    bool afterCr = false;    // the previous chunk ended in a CR: an LF now belongs to it
    bool openLine = false;   // bytes stand after the last line end
    std::size_t length = 0;
    bool failed = false;
    while (readChunk(*in, buffer.get(), length, failed)) {
        const char* p = buffer.get();
        const char* const end = p + length;
        if (afterCr && *p == kLf) {
            ++p;
        }
        afterCr = false;
        while (p < end) {
            const char* cr = static_cast<const char*>(std::memchr(p, kCr, static_cast<std::size_t>(end - p)));
            if (cr == nullptr) {
                openLine = true;
                break;
            }
            openLine = false;
            if (++ends >= kMaxLines) {
                return kMaxLines;
            }
            p = cr + 1;
            if (p == end) {
                afterCr = true;
            } else if (*p == kLf) {
                ++p;
            }
        }
    }
    if (failed) {
        return std::nullopt;
    }
    const std::uint64_t lines = ends + (openLine ? 1 : 0);
    return lines < kMaxLines ? lines : kMaxLines;
}

std::optional<std::u32string> WordListFile::readLine(std::uint64_t k) const
{
    if (k == 0) {
        k = 1;
    }
    auto in = openRegular(path_);
    if (!in) {
        return std::nullopt;
    }
    auto buffer = std::make_unique<char[]>(kChunk);
    std::string line;                 // bytes of line k, once it is reached
    std::uint64_t current = 1;        // the line the next byte belongs to
    std::uint64_t currentStart = 0;   // its offset in the file
    std::uint64_t previousStart = 0;  // offset of the line before it
    std::uint64_t base = 0;           // offset of the chunk in the file
    bool afterCr = false;
    bool openLine = false;
    std::size_t length = 0;
    bool failed = false;
    while (readChunk(*in, buffer.get(), length, failed)) {
        const char* const begin = buffer.get();
        const char* p = begin;
        const char* const end = p + length;
        if (afterCr && *p == kLf) {
            ++p;
            ++currentStart;
        }
        afterCr = false;
        while (p < end) {
            const char* cr = static_cast<const char*>(std::memchr(p, kCr, static_cast<std::size_t>(end - p)));
            if (cr == nullptr) {
                if (current == k) {
                    line.append(p, end);
                }
                openLine = true;
                break;
            }
            if (current == k) {
                line.append(p, cr);
                return Cp1250::decode(line);
            }
            openLine = false;
            p = cr + 1;
            if (p == end) {
                afterCr = true;
            } else if (*p == kLf) {
                ++p;
            }
            ++current;
            previousStart = currentStart;
            currentStart = base + static_cast<std::uint64_t>(p - begin);
        }
        base += length;
    }
    // The file ended before a line end closed line k.
    const std::uint64_t last = openLine ? current : current - 1;
    if (last == k) {
        return Cp1250::decode(line);
    }
    if (last == 0) {
        return std::u32string();
    }
    // The file has become shorter since it was counted: the last line read stands in for line k.
    return Cp1250::decode(lineAt(path_, openLine ? currentStart : previousStart));
}

Draw WordListFile::draw(RandomSource& random) const
{
    Draw result;
    std::error_code ec;
    const bool present = fs::exists(fs::symlink_status(path_, ec));
    const auto count = countLines();
    if (!count) {
        result.error = present ? DrawError::Unreadable : DrawError::Missing;
        return result;
    }
    if (*count == 0) {
        result.error = DrawError::NoLines;
        return result;
    }
    double r = random.next();
    if (!(r >= 0.0)) {
        r = 0.0;
    }
    auto k = static_cast<std::uint64_t>(std::floor(static_cast<double>(*count) * r)) + 1;
    if (k > *count) {
        k = *count;  // r just below 1 can round N * r up to N
    }
    auto line = readLine(k);
    if (!line) {
        result.error = fs::exists(fs::symlink_status(path_, ec)) ? DrawError::Unreadable : DrawError::Missing;
        return result;
    }
    result.line = std::move(*line);
    return result;
}

WordListFile WordListFile::inCurrentDirectory(std::u32string_view name)
{
    return WordListFile(FileLookup::resolve(fs::path(), name));
}

}  // namespace game
