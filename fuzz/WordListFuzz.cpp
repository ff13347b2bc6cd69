#include "FuzzInput.h"

#include "files/LineScanner.h"
#include "files/WordListFile.h"
#include "game/RandomSource.h"

#include <cmath>
#include <cstdlib>

namespace {

void check(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// Line k (1-based) of the bytes by the line rules in their plainest form: a CR ends a line, an LF
// right after it belongs to that end.
std::string_view plainLine(std::string_view bytes, std::uint64_t k)
{
    for (; k > 1; --k) {
        const std::size_t cr = bytes.find('\r');
        bytes.remove_prefix(cr + 1);
        if (bytes.starts_with('\n'))
            bytes.remove_prefix(1);
    }
    return bytes.substr(0, bytes.find('\r'));
}

}  // namespace

// The draw a new game takes, through small blocks and the counting pass's index, must give the
// same line as the same bytes read whole, and that line must be the one the fraction names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    const std::size_t blockSize = 1 + in.byte();
    const double fuzzed = in.number();
    const std::string_view bytes = in.rest();

    const auto small = files::WordListFile::inMemory(bytes, blockSize);
    const auto whole = files::WordListFile::inMemory(bytes, bytes.size() + 1);
    const std::uint64_t lines = files::LineScanner::countLineEnds(bytes)
                                + (!bytes.empty() && bytes.back() != '\r' && !bytes.ends_with("\r\n"));
    for (const double r : {fuzzed, 0.0, std::nextafter(1.0, 0.0)}) {
        game::FixedRandom random(r);
        const files::Draw drawn = small.draw(random);
        const files::Draw again = whole.draw(random);
        check(drawn.error == again.error && drawn.line == again.line);
        if (lines == 0) {
            check(drawn.error == files::DrawError::NoLines);
            continue;
        }
        const std::uint64_t k = files::WordListFile::lineForFraction(lines, r);
        check(k >= 1 && k <= lines);
        check(drawn.error == files::DrawError::None);
        check(drawn.line == files::WordListFile::decodeLine(plainLine(bytes, k), k == 1));
    }
    return 0;
}
