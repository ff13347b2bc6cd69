#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace common {

// Where a text breaks into lines of a fixed width: only at blanks, so a word stays whole on one
// line; a word wider than a whole line is cut at the line's end instead, so nothing is lost at the
// right edge. The blanks at a break hang past the line's end and are not part of either line.
class LineBreaker {
public:
    struct Line {
        std::size_t start = 0;
        std::size_t length = 0;
        bool operator==(const Line&) const = default;
    };
    using Width = std::function<int(char16_t)>;

    // The first `maxLines` lines. Only as much of the text is read as those lines hold (plus the
    // blanks after the last of them), so a huge text costs no more than what can be seen.
    static std::vector<Line> firstLines(std::u16string_view text, int lineWidth, std::size_t maxLines,
                                        const Width& width);
};

}  // namespace common
