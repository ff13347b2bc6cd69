/*
 * Tests Masking. isShown holds for exactly the listed punctuation, the space and the digits among
 * all characters below U+0250. mask turns every other character, including tabs, newlines and
 * letters no keyboard covers, into a hyphen.
 */
#include "game/Masking.h"

#include <gtest/gtest.h>

#include <string>

namespace Masking = game::Masking;

TEST(Masking, ShowsExactlyTheFixedSet)
{
    const std::u32string shown = U".+-*:,!?()\u00B4`& 0123456789";
    for (char32_t c = 0; c < 0x250; ++c) {
        EXPECT_EQ(Masking::isShown(c), shown.find(c) != std::u32string::npos) << std::hex << unsigned(c);
    }
}

TEST(Masking, MasksTexts)
{
    struct Case {
        std::u32string text;
        std::u32string masked;
    };
    const Case cases[] = {
        {U"Města ČR", U"----- --"},
        {U"2000", U"2000"},
        {U"", U""},
        {U"Ne-e!", U"----!"},
        {U"a;b=c\td\n", U"--------"},
        {U"Kdo (to) je? 1+1=2, ok: *&`´.", U"--- (--) --? 1+1-2, --: *&`´."},
        {U"öÖ ß", U"-- -"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Masking::mask(c.text), c.masked);
    }
}
