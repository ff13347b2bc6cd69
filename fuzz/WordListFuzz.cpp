#include "FuzzInput.h"

#include "files/LineScanner.h"
#include "files/WordListFile.h"

#include <cstdlib>

// Both passes over the input read in small blocks must agree with the same bytes read whole,
// and the draw fraction, whatever its bits, must name a line of the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::FuzzInput in(data, size);
    const std::size_t blockSize = 1 + in.byte();
    const double r = in.number();
    const std::string_view bytes = in.rest();

    const auto small = files::WordListFile::inMemory(bytes, blockSize);
    const auto whole = files::WordListFile::inMemory(bytes, bytes.size() + 1);
    const auto lines = small.countLines();
    if (!lines || lines != whole.countLines()) {
        std::abort();
    }
    if (*lines
        != files::LineScanner::countLineEnds(bytes)
               + (*lines > 0 && bytes.back() != '\r' && !bytes.ends_with("\r\n"))) {
        std::abort();
    }
    if (*lines == 0) {
        return 0;
    }
    const std::uint64_t k = files::WordListFile::lineForFraction(*lines, r);
    if (k < 1 || k > *lines) {
        std::abort();
    }
    for (const std::uint64_t line : {std::uint64_t {1}, k, *lines, *lines + 1}) {
        const auto a = small.readLine(line);
        if (!a || a != whole.readLine(line) || a->find(U'\r') != std::u32string::npos) {
            std::abort();
        }
    }
    return 0;
}
