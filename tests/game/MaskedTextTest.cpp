#include "game/MaskedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using game::MaskedText;
using game::TextChange;

namespace {

std::vector<std::uint32_t> placesOf(const MaskedText& text, char32_t letter)
{
    const auto places = text.places(letter);
    return {places.begin(), places.end()};
}

}  // namespace

TEST(MaskedText, UncoversTheNamedLettersOnceAndReportsWhatChanged)
{
    MaskedText text(U"Ne-e, eNe!");
    EXPECT_EQ(text.masked(), U"----, ---!");
    EXPECT_EQ(placesOf(text, U'e'), (std::vector<std::uint32_t> {1, 3, 6, 8}));
    EXPECT_EQ(placesOf(text, U'N'), (std::vector<std::uint32_t> {0, 7}));

    const MaskedText::Uncovered first = text.uncover(U"eE");
    EXPECT_TRUE(first.hit);
    EXPECT_EQ(first.change, (TextChange {false, U"e"}));  // only the letters it found covered
    EXPECT_EQ(text.masked(), U"-e-e, e-e!");
    EXPECT_FALSE(text.allUncovered());

    const MaskedText::Uncovered again = text.uncover(U"eE");
    EXPECT_TRUE(again.hit);  // a letter already shown is still a hit
    EXPECT_TRUE(again.change.none());

    const MaskedText::Uncovered miss = text.uncover(U"qQ");
    EXPECT_FALSE(miss.hit);
    EXPECT_TRUE(miss.change.none());

    EXPECT_EQ(text.uncover(U"nN").change, (TextChange {false, U"N"}));  // no "n" to uncover
    EXPECT_EQ(text.masked(), U"Ne-e, eNe!");
    EXPECT_TRUE(text.allUncovered());  // the hyphen of the secret was never covered
}

// Many places are uncovered in one pass over the text, few one by one: both give the same text.
TEST(MaskedText, DenseAndSparseLettersUncoverAlike)
{
    std::u32string secret(1000, U'x');
    secret[10] = U'a';
    secret[500] = U'A';
    MaskedText sparse(secret);
    EXPECT_EQ(sparse.uncover(U"aA").change, (TextChange {false, U"aA"}));
    EXPECT_EQ(sparse.masked().find_first_not_of(U'-'), 10u);
    EXPECT_EQ(sparse.masked()[500], U'A');
    EXPECT_EQ(std::count(sparse.masked().begin(), sparse.masked().end(), U'-'), 998);

    MaskedText dense(secret);
    EXPECT_EQ(dense.uncover(U"xX").change, (TextChange {false, U"x"}));
    EXPECT_EQ(dense.uncover(U"aA").change, (TextChange {false, U"aA"}));
    EXPECT_EQ(dense.masked(), secret);
    EXPECT_TRUE(dense.allUncovered());
}

// A character no key names today is not indexed: the whole text is passed over and reported.
TEST(MaskedText, UnindexedCharactersChangeTheWholeText)
{
    MaskedText text(U"€ a €");
    EXPECT_TRUE(text.places(U'€').empty());
    const MaskedText::Uncovered found = text.uncover(U"€");
    EXPECT_TRUE(found.hit);
    EXPECT_EQ(found.change, TextChange::all());
    EXPECT_EQ(text.masked(), U"€ - €");
    EXPECT_TRUE(text.uncover(U"ΩaA").hit);
    EXPECT_TRUE(text.allUncovered());
}

TEST(MaskedText, UncoverAllShowsTheSecretAndCountsItUncovered)
{
    MaskedText text(U"Eva");
    text.uncoverAll();
    EXPECT_EQ(text.masked(), U"Eva");
    EXPECT_TRUE(text.allUncovered());
    EXPECT_TRUE(text.uncover(U"eE").change.none());

    // Texts of different lengths compare only as far as the shorter reaches.
    MaskedText designed(U"Chyba!!", U"");
    EXPECT_EQ(designed.masked(), U"");
    EXPECT_TRUE(designed.allUncovered());
}
