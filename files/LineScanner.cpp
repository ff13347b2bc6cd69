#include "files/LineScanner.h"

#include <algorithm>
#include <array>

namespace files {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// The last two bytes seen decide whether bytes stand after the last line end: an open last line.
class Tail {
public:
    void remember(std::string_view block)
    {
        if (block.empty()) {
            return;
        }
        beforeLast_ = block.size() >= 2 ? block[block.size() - 2] : last_;
        last_ = block.back();
        any_ = true;
    }
    bool openLine() const { return any_ && last_ != kCr && !(last_ == kLf && beforeLast_ == kCr); }

private:
    char last_ = 0;
    char beforeLast_ = 0;
    bool any_ = false;
};

// Collects the bytes of the wanted line once the line ends before it are passed, up to a limit.
class Collector {
public:
    Collector(bool afterLineEnd, std::size_t maxBytes)
        : dropLf_(afterLineEnd)
        , maxBytes_(maxBytes)
    { }
    // True once the line's end or the limit is reached.
    bool take(std::string_view block)
    {
        if (dropLf_ && !block.empty()) {
            dropLf_ = false;
            if (block.front() == kLf) {
                block.remove_prefix(1);  // the LF of the CR LF that ended the line before
            }
        }
        const std::size_t cr = block.find(kCr);
        const std::string_view part = block.substr(0, cr);
        if (part.size() > maxBytes_ - bytes_.size()) {
            tooLong_ = true;
            bytes_.clear();
            bytes_.shrink_to_fit();
            return true;
        }
        bytes_.append(part);
        return cr != std::string_view::npos;
    }
    std::string& bytes() { return bytes_; }
    bool tooLong() const { return tooLong_; }

private:
    bool dropLf_;
    bool tooLong_ = false;
    std::size_t maxBytes_;
    std::string bytes_;
};

// Moves to the block that holds the line end number `skip`, as far as the index tells; gives the
// line ends before that block, nullopt when the move fails.
std::optional<std::uint64_t> startAt(ByteBlocks& blocks, std::uint64_t skip, const LineScanner::Index* index)
{
    if (index == nullptr || skip == 0) {
        return 0;
    }
    // The last block with fewer than `skip` line ends before it holds the one that opens line k.
    const auto& before = index->endsBefore;
    const auto it = std::lower_bound(before.begin(), before.end(), skip);
    if (it == before.begin()) {
        return 0;
    }
    const auto block = static_cast<std::size_t>(it - before.begin() - 1);
    if (!blocks.seek(index->offsets[block])) {
        return std::nullopt;
    }
    return before[block];
}

// Passes over the line ends of a block up to `skip` of them in all; whether the line after them
// starts in this block, which is then cut to begin with it.
bool reachLine(std::string_view& block, std::uint64_t& ends, std::uint64_t skip, Tail& tail)
{
    const std::uint64_t here = LineScanner::countLineEnds(block);
    if (ends + here < skip) {
        ends += here;  // the line starts in a later block: no byte of this one is looked at
        tail.remember(block);
        return false;
    }
    std::size_t start = 0;
    for (; ends < skip; ++ends) {
        start = block.find(kCr, start) + 1;
    }
    block.remove_prefix(start);
    return true;
}

}  // namespace

std::uint64_t LineScanner::countLineEnds(std::string_view block)
{
    constexpr std::size_t kLanes = 32;
    constexpr std::size_t kRounds = 255;  // a byte-wide lane counter holds 255 before it wraps
    const auto* p = reinterpret_cast<const unsigned char*>(block.data());
    std::size_t n = block.size();
    std::uint64_t total = 0;
    while (n >= kLanes) {
        std::array<unsigned char, kLanes> lanes {};
        const std::size_t rounds = std::min(n / kLanes, kRounds);
        for (std::size_t r = 0; r < rounds; ++r, p += kLanes) {
            for (std::size_t j = 0; j < kLanes; ++j) {
                lanes[j] = static_cast<unsigned char>(lanes[j] + (p[j] == kCr));
            }
        }
        n -= rounds * kLanes;
        for (const unsigned char c : lanes) {
            total += c;
        }
    }
    for (; n > 0; --n, ++p) {
        total += *p == kCr ? 1 : 0;
    }
    return total;
}

std::optional<std::uint64_t> LineScanner::countLines(ByteBlocks& blocks, std::uint64_t cap, Index* index)
{
    std::uint64_t ends = 0;
    std::uint64_t offset = 0;
    Tail tail;
    for (;;) {
        const auto block = blocks.next();
        if (!block) {
            return std::nullopt;
        }
        if (block->empty()) {
            break;
        }
        if (index != nullptr) {
            index->offsets.push_back(offset);
            index->endsBefore.push_back(ends);
        }
        offset += block->size();
        ends += countLineEnds(*block);
        if (ends >= cap) {
            return cap;
        }
        tail.remember(*block);
    }
    return std::min(ends + (tail.openLine() ? 1 : 0), cap);
}

std::optional<LineScanner::Found> LineScanner::findLine(ByteBlocks& blocks, std::uint64_t k,
                                                        std::size_t maxBytes, const Index* index)
{
    const std::uint64_t skip = k > 0 ? k - 1 : 0;  // line ends before line k
    const auto start = startAt(blocks, skip, index);
    if (!start) {
        return std::nullopt;
    }
    std::uint64_t ends = *start;
    Tail tail;
    std::optional<Collector> collector;
    if (skip == 0) {
        collector.emplace(false, maxBytes);
    }
    Found result;
    for (;;) {
        auto block = blocks.next();
        if (!block) {
            return std::nullopt;
        }
        if (block->empty()) {
            break;
        }
        if (!collector) {
            if (!reachLine(*block, ends, skip, tail)) {
                continue;
            }
            collector.emplace(true, maxBytes);
        }
        if (collector->take(*block)) {
            result.found = true;
            result.tooLong = collector->tooLong();
            result.bytes = std::move(collector->bytes());
            return result;
        }
    }
    if (collector) {
        // The bytes ran out inside line k: it is the last line, unless it is empty.
        result.found = !collector->bytes().empty();
        result.bytes = std::move(collector->bytes());
        result.lines = result.found ? k : skip;
    } else {
        result.lines = ends + (tail.openLine() ? 1 : 0);
    }
    return result;
}

}  // namespace files
