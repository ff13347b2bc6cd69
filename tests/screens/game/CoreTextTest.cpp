#include "screens/common/CoreText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using common::CoreText;

TEST(CoreTextTest, ConvertsEveryCharacter)
{
    const std::u32string texts[] = {U"", U"Příliš žluťoučký kůň & ódy", U"a\U0001F600b"};
    for (const std::u32string& text : texts)
        EXPECT_EQ(CoreText::toQString(text), QString::fromStdU32String(text));
}

TEST(CoreTextTest, FindsADifferenceAnywhere)
{
    const std::u32string base(3000, U'-');
    const QString shown = CoreText::toQString(base);
    EXPECT_TRUE(CoreText::same(shown, base));
    for (const std::size_t at :
         {std::size_t {0}, std::size_t {1023}, std::size_t {1024}, std::size_t {2999}}) {
        std::u32string changed = base;
        changed[at] = U'ř';
        EXPECT_FALSE(CoreText::same(shown, changed)) << at;
    }
    // A character beyond the basic plane whose low bits match the shown unit.
    std::u32string astral = base;
    astral[5] = U'-' + 0x10000;
    EXPECT_FALSE(CoreText::same(shown, astral));
    EXPECT_FALSE(CoreText::same(shown, base.substr(1)));
}

// The shown text is rewritten in place, block by block, and ends equal to the core's whatever
// changed: a letter in any block, the length, a character beyond the basic plane.
TEST(CoreTextTest, UpdatesInPlaceToTheCoreText)
{
    const std::u32string base(3000, U'-');
    QString shown = CoreText::toQString(base);
    const QChar* before = shown.constData();
    EXPECT_FALSE(CoreText::update(shown, base));

    std::u32string uncovered = base;
    for (const std::size_t at : {std::size_t {0}, std::size_t {1500}, std::size_t {2999}})
        uncovered[at] = U'ř';
    EXPECT_TRUE(CoreText::update(shown, uncovered));
    EXPECT_EQ(shown, QString::fromStdU32String(uncovered));
    EXPECT_EQ(shown.constData(), before);  // nothing else held it: no copy was made

    const QString shared = shown;  // a label still holding the old text keeps it
    EXPECT_TRUE(CoreText::update(shown, base));
    EXPECT_EQ(shown, QString::fromStdU32String(base));
    EXPECT_EQ(shared, QString::fromStdU32String(uncovered));

    for (const std::u32string& other : {base.substr(1), std::u32string(2999, U'-') + U"\U0001F600"}) {
        EXPECT_TRUE(CoreText::update(shown, other));
        EXPECT_EQ(shown, QString::fromStdU32String(other));
    }
}

}  // namespace
