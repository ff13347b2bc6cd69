#include "files/WordListFile.h"

#include "files/ByteBlocks.h"
#include "files/Cp1250.h"
#include "files/FileLookup.h"
#include "files/LineScanner.h"
#include "files/Utf8.h"
#include "game/RandomSource.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <system_error>

namespace files {

namespace fs = std::filesystem;

namespace {

// A file read a large block at a time, straight into our own buffer, and no further than any
// real word list reaches: a file of the system may read on for ever whatever size it reports.
class FileBlocks final : public ByteBlocks {
public:
    FileBlocks(const fs::path& path, std::size_t blockSize)
        : file_(path)
        , buffer_(std::make_unique_for_overwrite<char[]>(blockSize))
        , blockSize_(blockSize)
    {
        if (file_.kind() == platform::InputFile::Kind::Folder)
            failure_ = std::make_error_code(std::errc::is_a_directory);
        else
            failure_ = file_.error();
    }
    bool seek(std::uint64_t offset) override { return file_.seek(offset); }
    bool isOpen() const { return file_.isOpen(); }
    std::optional<std::string_view> next() override
    {
        // Whole blocks: some files of the system read only in steps of their own.
        const auto n = file_.read(buffer_.get(), blockSize_);
        if (!n) {
            failure_ = file_.error();
            return std::nullopt;
        }
        read_ += *n;
        if (read_ > WordListFile::kMaxFileBytes) {
            failure_ = std::make_error_code(std::errc::value_too_large);
            return std::nullopt;
        }
        return std::string_view(buffer_.get(), *n);
    }

    std::error_code failure() const override { return failure_; }

private:
    platform::InputFile file_;
    std::error_code failure_;
    std::unique_ptr<char[]> buffer_;
    std::size_t blockSize_;
    std::uint64_t read_ = 0;
};

}  // namespace

WordListFile::WordListFile(fs::path path)
    : path_(std::move(path))
{ }

WordListFile::WordListFile(std::string_view bytes, std::size_t blockSize)
    : memory_(bytes)
    , blockSize_(blockSize)
{ }

WordListFile WordListFile::inMemory(std::string_view bytes, std::size_t blockSize)
{
    return WordListFile(bytes, blockSize);
}

// Opens only regular files: a directory, a pipe or a device named like a word list is not one.
std::unique_ptr<ByteBlocks> WordListFile::open(std::error_code& cause) const
{
    if (memory_) {
        return std::make_unique<MemoryBlocks>(*memory_, blockSize_);
    }
    auto file = std::make_unique<FileBlocks>(path_, blockSize_);
    if (!file->isOpen()) {
        cause = file->failure();
        return nullptr;
    }
    return file;
}

// A file that cannot be counted or read is unreadable where it is there, and missing where not.
Draw WordListFile::failure(std::error_code cause) const
{
    if (!present()) {
        return {DrawError::Missing, {}, {}};
    }
    return {DrawError::Unreadable, {}, cause};
}

struct WordListFile::Stamp {
    std::uintmax_t size = 0;
    fs::file_time_type written;
    bool operator==(const Stamp&) const = default;
};

// Size and time of the last write: what changes when the file is changed between the passes.
std::optional<WordListFile::Stamp> WordListFile::stamp() const
{
    if (memory_) {
        return Stamp {};
    }
    std::error_code sizeError;
    std::error_code timeError;
    Stamp stamp {fs::file_size(path_, sizeError), fs::last_write_time(path_, timeError)};
    if (sizeError || timeError) {
        return std::nullopt;
    }
    return stamp;
}

bool WordListFile::present() const
{
    std::error_code ec;
    return memory_ || fs::exists(fs::symlink_status(path_, ec));
}

Draw WordListFile::read(std::uint64_t k, const LineScanner::Index* index) const
{
    std::error_code cause;
    auto blocks = open(cause);
    auto found = blocks ? LineScanner::findLine(*blocks, k, kMaxLineBytes, index) : std::nullopt;
    if (found && !found->found && found->lines > 0) {
        // The file has become shorter since it was counted: its last line stands in for line k.
        k = found->lines;
        blocks = open(cause);
        found = blocks ? LineScanner::findLine(*blocks, k, kMaxLineBytes) : std::nullopt;
    }
    Draw result;
    if (!found) {
        result = failure(blocks ? blocks->failure() : cause);
    } else if (found->tooLong) {
        result.error = DrawError::LineTooLong;
    } else {
        result.line = decodeLine(found->bytes, k == 1);
    }
    return result;
}

// Decided line by line, so only the drawn line is ever looked at: a list wholly in one encoding
// reads the same as if the whole file had been judged, and Windows-1250 Czech text is practically
// never well-formed UTF-8 with a multi-byte character in it.
std::u32string WordListFile::decodeLine(std::string_view bytes, bool first)
{
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (first && bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    const bool plain = std::all_of(bytes.begin(), bytes.end(),
                                   [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    if (!plain) {
        if (auto text = Utf8::decode(bytes))
            return std::move(*text);
    }
    return Cp1250::decode(bytes);
}

std::uint64_t WordListFile::lineForFraction(std::uint64_t lines, double r)
{
    if (lines == 0) {
        return 0;
    }
    if (r < 0.0) {
        return 1;
    }
    if (!(r < 1.0)) {
        return lines;
    }
    const auto k = static_cast<std::uint64_t>(std::floor(static_cast<double>(lines) * r)) + 1;
    return k < lines ? k : lines;  // r just below 1 can round N * r up to N
}

Draw WordListFile::draw(game::RandomSource& random) const
{
    LineScanner::Index index;
    const auto counted = stamp();
    std::error_code cause;
    const auto blocks = open(cause);
    const auto count = blocks ? LineScanner::countLines(*blocks, kMaxLines, &index) : std::nullopt;
    if (!count) {
        return failure(blocks ? blocks->failure() : cause);
    }
    if (*count == 0) {
        return {DrawError::NoLines, {}, {}};
    }
    // The index tells where lines start only in the file as it was counted.
    const bool unchanged = counted && counted == stamp();
    return read(lineForFraction(*count, random.next()), unchanged ? &index : nullptr);
}

Draw WordListFile::drawNamed(std::u32string_view name, game::RandomSource& random)
{
    return WordListFile(pathFor(name)).draw(random);
}

Draw WordListFile::outOfMemory()
{
    return {DrawError::Unreadable, {}, std::make_error_code(std::errc::not_enough_memory)};
}

Failure WordListFile::failureOf(const Draw& drawn, std::u32string_view name)
{
    using Kind = Failure::Kind;
    Kind kind = Kind::None;
    switch (drawn.error) {
    case DrawError::None:
        return {};
    case DrawError::Missing:
        kind = Kind::WordListMissing;
        break;
    case DrawError::Unreadable:
        kind = Kind::WordListUnreadable;
        break;
    case DrawError::NoLines:
        kind = Kind::WordListEmpty;
        break;
    case DrawError::LineTooLong:
        kind = Kind::WordListLineTooLong;
        break;
    }
    const std::string bytes = Utf8::encodeName(name);
    return {kind, fs::path(std::u8string(bytes.begin(), bytes.end())), drawn.cause};
}

fs::path WordListFile::pathFor(std::u32string_view name)
{
    return FileLookup::resolve(FileLookup::currentDirectory(), name);
}

}  // namespace files
