#pragma once

#include "files/ByteBlocks.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The line format of a word list, in one place for both passes: CR LF or a lone CR ends a line,
// a lone LF is an ordinary character, the last line needs no end and no bytes make no lines.
// Line ends are counted a whole block at a time; only the block that holds the wanted line is
// searched byte by byte.
class LineScanner {
public:
    struct Found {
        bool found = false;
        bool tooLong = false;     // the line holds more bytes than asked for; `bytes` is then empty
        std::string bytes;        // the line without its end, when found
        std::uint64_t lines = 0;  // when not found: how many lines the bytes hold
    };

    // Where each block of the counting pass starts and how many line ends stand before it: the
    // reading pass then starts at the block that holds its line. Two numbers per block.
    struct Index {
        std::vector<std::uint64_t> offsets;
        std::vector<std::uint64_t> endsBefore;
    };

    // The number of lines, at most `cap`; nullopt when reading fails. Fills `index` if given.
    static std::optional<std::uint64_t> countLines(ByteBlocks& blocks, std::uint64_t cap,
                                                   Index* index = nullptr);
    // Line k (1-based); nullopt when reading fails. With the index of the same bytes, only the
    // blocks from the one that holds line k on are read. A line longer than `maxBytes` is not
    // kept: reading stops one byte past the limit.
    static std::optional<Found> findLine(ByteBlocks& blocks, std::uint64_t k, std::size_t maxBytes,
                                         const Index* index = nullptr);
    // How many line-ending CRs a block holds, in a loop the compiler turns into vector code.
    static std::uint64_t countLineEnds(std::string_view block);
};

}  // namespace files
