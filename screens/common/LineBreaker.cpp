/*
 * Breaks a UTF-16 text into lines no wider than a given width, measuring each unit with the
 * caller's width function and stopping after the asked number of lines.
 */
#include "screens/common/LineBreaker.h"

namespace common {

namespace {

constexpr char16_t kBlank = u' ';

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

std::vector<LineBreaker::Line> LineBreaker::firstLines(std::u16string_view text, int lineWidth,
                                                       std::size_t maxLines, const Width& width)
{
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < maxLines) {
        // The last break seen on this line: where the line would end, and where the next begins.
        std::size_t breakEnd = 0;
        std::size_t breakNext = 0;
        bool canBreak = false;
        int used = 0;
        std::size_t i = start;
        while (i < text.size()) {
            if (text[i] == kBlank) {
                breakEnd = i;
                while (i < text.size() && text[i] == kBlank)
                    used += width(text[i++]);
                breakNext = i;
                canBreak = true;
                continue;
            }
            const int w = width(text[i]);
            // A unit that would overflow ends the line, but never a line's first unit, so each
            // line takes at least one unit and the loop always advances.
            if (used + w > lineWidth && i > start)
                break;
            used += w;
            ++i;
        }
        if (i == text.size()) {
            lines.push_back({start, i - start});
            break;
        }
        // Example, every unit one wide, width 8, text "aaaa bbbbbbb": the blank at 4 is the break,
        // and the "b" at 8 would make 9, so the line is {0, 4} and the next starts at 5.
        if (canBreak) {
            lines.push_back({start, breakEnd - start});
            start = breakNext;
        } else {
            // A surrogate pair is one character and stays together.
            if (isLowSurrogate(text[i]) && i - 1 > start)
                --i;
            lines.push_back({start, i - start});
            start = i;
        }
    }
    return lines;
}

}  // namespace common
