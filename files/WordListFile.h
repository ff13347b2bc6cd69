#pragma once

#include "files/Failure.h"
#include "files/LineScanner.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace game {
class RandomSource;
}

namespace files {

enum class DrawError { None, Missing, Unreadable, NoLines, LineTooLong };

struct Draw {
    DrawError error = DrawError::None;
    std::u32string line;    // the drawn line, decoded; empty on error
    std::error_code cause;  // why an unreadable file could not be read, where that is known
};

// A word list: Windows-1250 or UTF-8 text, one puzzle per line, in the line format of LineScanner.
// Both passes read the file a block at a time: memory does not grow with the file.
class WordListFile {
public:
    static constexpr std::uint64_t kMaxLines = 1'000'000'000;
    static constexpr std::size_t kBlockSize = 256 * 1024;
    // Far beyond any puzzle, and small enough that a game of it fits in memory: playing costs
    // some ten bytes for each byte of the line.
    static constexpr std::size_t kMaxLineBytes = 16 * 1024 * 1024;
    // Far beyond any real list, and read in well under a second: a file that reads on past it is
    // refused as too large, whatever size the system reports for it.
    static constexpr std::uint64_t kMaxFileBytes = 256 * 1024 * 1024;

    explicit WordListFile(std::filesystem::path path);
    // A word list already in memory, read in blocks of `blockSize` through the same passes as a
    // file. The bytes must outlive the object.
    static WordListFile inMemory(std::string_view bytes, std::size_t blockSize = kBlockSize);

    // The counting pass, then r taken from the generator and the reading pass of line
    // lineForFraction(N, r). A file that has become shorter between the passes gives its last
    // line, or the empty text if none.
    Draw draw(game::RandomSource& random) const;
    // The draw a new game takes: from the word list `name` as pathFor() finds it.
    static Draw drawNamed(std::u32string_view name, game::RandomSource& random);
    // A draw whose line the memory left could not hold: the file counts as unreadable.
    static Draw outOfMemory();
    // What a draw from the word list `name` failed at; no failure for a line drawn.
    static Failure failureOf(const Draw& drawn, std::u32string_view name);
    // k = floor(N * r) + 1 for 0 <= r < 1. A faulty r is clamped: below 0 to the first line,
    // 1 or more, infinite or not a number to the last.
    static std::uint64_t lineForFraction(std::uint64_t lines, double r);

    // The file a new game reads for the word-list name, and "Datedit" opens: `name` in the
    // current directory, found without regard to case.
    static std::filesystem::path pathFor(std::u32string_view name);

    // A line's bytes as text: UTF-8 when they are well-formed UTF-8 holding a multi-byte
    // character, else Windows-1250. A UTF-8 byte-order mark opening the first line is dropped.
    static std::u32string decodeLine(std::string_view bytes, bool first);

private:
    struct Stamp;
    WordListFile(std::string_view bytes, std::size_t blockSize);
    std::optional<Stamp> stamp() const;
    Draw read(std::uint64_t k, const LineScanner::Index* index) const;
    bool present() const;
    std::unique_ptr<ByteBlocks> open(std::error_code& cause) const;
    Draw failure(std::error_code cause) const;

    std::filesystem::path path_;
    std::optional<std::string_view> memory_;
    std::size_t blockSize_ = kBlockSize;
};

}  // namespace files
