/*
 * Tests common::LineBreaker::firstLines. It splits UTF-16 text into at most maxLines lines of a
 * given width and measures each code unit with a width function. Each line comes back as a start
 * and a length into the text. linesOf turns these into substrings so that cases can list the
 * expected lines as text.
 */
#include "screens/common/LineBreaker.h"
#include "game/Masking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::LineBreaker;

// Gives every code unit width 1, so a line width equals a count of characters.
int one(char16_t)
{
    return 1;
}

// A maximum of 100 lines is more than any case here produces, so the cap only matters where a test
// passes its own.
std::vector<std::u16string> linesOf(std::u16string_view text, int lineWidth, std::size_t maxLines = 100,
                                    const LineBreaker::Width& width = one)
{
    std::vector<std::u16string> lines;
    for (const LineBreaker::Line& line : LineBreaker::firstLines(text, lineWidth, maxLines, width))
        lines.emplace_back(text.substr(line.start, line.length));
    return lines;
}

struct BreakCase {
    const char* what;
    std::u16string text;
    int lineWidth;
    std::vector<std::u16string> lines;
};

// Blanks hang at a break and are dropped from both lines: "ab   cd" at width 3 gives "ab" and
// "cd". Hyphens are not break points: the nine-hyphen word at width 6 is cut into 6 and 3. Width 0
// still yields one character per line.
TEST(LineBreakerTest, BreaksOnlyAtBlanksAndCutsWordsLongerThanALine)
{
    const BreakCase cases[] = {
        {"fits whole", u"ab cd", 5, {u"ab cd"}},
        {"word moves down whole", u"Abcdefghijklmnopq Rstuvwxyz", 20, {u"Abcdefghijklmnopq", u"Rstuvwxyz"}},
        {"word that exactly fills a line", u"abcd efgh", 4, {u"abcd", u"efgh"}},
        {"blanks at a break hang", u"ab   cd", 3, {u"ab", u"cd"}},
        {"leading blanks stay", u"  ab", 10, {u"  ab"}},
        {"hyphens are no break", u"--- ---------", 6, {u"---", u"------", u"---"}},
        {"long word cut at the line's end", u"abcdefghij", 4, {u"abcd", u"efgh", u"ij"}},
        {"long word after a short one", u"ab cdefghij", 4, {u"ab", u"cdef", u"ghij"}},
        {"a line narrower than a character", u"ab", 0, {u"a", u"b"}},
        {"empty", u"", 5, {}},
    };
    for (const BreakCase& c : cases)
        EXPECT_EQ(linesOf(c.text, c.lineWidth), c.lines) << c.what;
}

// Masking keeps every blank and the length of every word, so the breaks must come out the same.
// The Line values themselves are compared at every width from 1 to 30.
TEST(LineBreakerTest, BreaksDependOnTheSecretAloneNotOnWhatIsUncovered)
{
    const std::u32string secrets[] = {U"Abcdefghijklmnopq Rstuvwxyz", U"Žluťoučký kůň úpěl ďábelské ódy",
                                      U"a bb ccc dddd eeeee ffffff ggggggg hhhhhhhhhhhhhhhhhhhhhh"};
    for (const std::u32string& secret : secrets) {
        const std::u32string masked = game::Masking::mask(secret);
        const std::u16string a(secret.begin(), secret.end());
        const std::u16string b(masked.begin(), masked.end());
        for (int width = 1; width <= 30; ++width)
            EXPECT_EQ(LineBreaker::firstLines(a, width, 100, one),
                      LineBreaker::firstLines(b, width, 100, one))
                << "width " << width;
    }
}

// At width 4, "aW" costs 1 + 3 = 4 and fills a line. "aWW" costs 7 and is cut into "aW" (4) and
// "W" (3).
TEST(LineBreakerTest, MeasuresEachCharacter)
{
    const auto wide = [](char16_t c) { return c == u'W' ? 3 : 1; };
    EXPECT_EQ(linesOf(u"aW aWW", 4, 100, wide), (std::vector<std::u16string> {u"aW", u"aW", u"W"}));
}

// At width 3 the high surrogate would fit after "ab", but the pair is kept together. The pair then
// shares a line with "c", and "d" goes on its own line.
TEST(LineBreakerTest, KeepsASurrogatePairTogether)
{
    const std::u16string text = u"ab\U0001F600cd";  // the pair sits at positions 2 and 3
    EXPECT_EQ(linesOf(text, 3), (std::vector<std::u16string> {u"ab", u"\U0001F600c", u"d"}));
}

// A text of 2^20 units is broken into at most 10 lines of 40. Those lines end at 400, and at most
// one unit beyond each line, 410 in all, may be measured.
TEST(LineBreakerTest, ReadsOnlyWhatTheRequestedLinesHold)
{
    const std::u16string huge(1 << 20, u'x');
    std::size_t measured = 0;
    const auto counting = [&measured](char16_t) {
        ++measured;
        return 1;
    };
    const auto lines = LineBreaker::firstLines(huge, 40, 10, counting);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.back().start + lines.back().length, 400u);
    EXPECT_LE(measured, 10u * 41u);

    // The same cap applies when breaking at blanks: two lines of four words are returned.
    const std::u16string words = u"ab cd ef gh";
    EXPECT_EQ(linesOf(words, 2, 2), (std::vector<std::u16string> {u"ab", u"cd"}));
}

}  // namespace
