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

}  // namespace
