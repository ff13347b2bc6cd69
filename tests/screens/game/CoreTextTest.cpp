#include "screens/common/CoreText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace CoreText = common::CoreText;

TEST(CoreTextTest, ConvertsEveryCharacter)
{
    const std::u32string texts[] = {U"", U"Příliš žluťoučký kůň & ódy", U"a\U0001F600b"};
    for (const std::u32string& text : texts)
        EXPECT_EQ(CoreText::toQString(text), QString::fromStdU32String(text));
}

// Room taken beforehand is used whatever the text, so nothing is allocated once it is taken; a
// text that does not fit, or a string shared with a label, is converted anew.
TEST(CoreTextTest, AssignsWithinTheRoomTakenBeforehand)
{
    const std::u32string texts[] = {U"", U"Příliš žluťoučký", U"a\U0001F600b", std::u32string(3000, U'-')};
    for (const std::u32string& text : texts) {
        SCOPED_TRACE(text.size());
        QString shown;
        shown.reserve(2 * static_cast<qsizetype>(text.size()) + 1);
        const QChar* room = shown.constData();
        CoreText::assign(shown, text);
        EXPECT_EQ(shown, QString::fromStdU32String(text));
        EXPECT_EQ(shown.constData(), room);
    }
    QString small = QStringLiteral("ab");
    CoreText::assign(small, U"Příliš žluťoučký kůň");
    EXPECT_EQ(small, QStringLiteral("Příliš žluťoučký kůň"));
    QString roomy;
    roomy.reserve(10);
    const QString shared = roomy;
    CoreText::assign(roomy, U"kůň");
    EXPECT_EQ(roomy, QStringLiteral("kůň"));
    EXPECT_TRUE(shared.isEmpty());
}

// Only the places named are rewritten, in place; a change of length or a character beyond the
// basic plane converts the whole text.
TEST(CoreTextTest, RewritesOnlyThePlacesNamedInPlace)
{
    const std::u32string base(3000, U'-');
    QString shown = CoreText::toQString(base);
    const QChar* before = shown.constData();
    std::u32string uncovered = base;
    const std::vector<std::uint32_t> places {0, 1023, 1024, 2999};
    for (const std::uint32_t at : places)
        uncovered[at] = U'ř';
    uncovered[1500] = U'x';  // not named: left as shown
    CoreText::update(shown, uncovered, places);
    std::u32string expected = uncovered;
    expected[1500] = U'-';
    EXPECT_EQ(shown, QString::fromStdU32String(expected));
    EXPECT_EQ(shown.constData(), before);  // nothing else held it: no copy was made

    const QString shared = shown;  // a label still holding the old text keeps it
    const std::vector<std::uint32_t> middle {1500};
    CoreText::update(shown, uncovered, middle);
    EXPECT_EQ(shown, QString::fromStdU32String(uncovered));
    EXPECT_EQ(shared, QString::fromStdU32String(expected));

    std::u32string astral = uncovered;
    astral[1500] = U'\U0001F600';
    CoreText::update(shown, astral, middle);
    EXPECT_EQ(shown, QString::fromStdU32String(astral));
    // With a pair of units in it the lengths part, so any later change converts the whole again.
    astral[0] = U'a';
    CoreText::update(shown, astral, std::vector<std::uint32_t> {0});
    EXPECT_EQ(shown, QString::fromStdU32String(astral));
    CoreText::update(shown, base.substr(1), {});
    EXPECT_EQ(shown, QString::fromStdU32String(base.substr(1)));
}

}  // namespace
