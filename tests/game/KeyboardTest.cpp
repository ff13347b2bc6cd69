/*
 * Pins down both keyboards' key tables: for each key in screen order, its control name, its
 * caption, the characters it uncovers and its face flag, plus the length of the first row. Further
 * checks hold for every key. A match list starts with a small letter followed by the caption and
 * comes in pairs, and no character is named by two keys. The two boards must cover the same 84
 * characters, and masking must leave none of them shown.
 */
#include "game/Keyboard.h"
#include "game/Masking.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using game::Board;
namespace Keyboard = game::Keyboard;

namespace {

// Gathers every character the keys of a board uncover. An insert that finds the character already
// present means two keys share it, and that character is reported in hex.
std::set<char32_t> covered(Board board)
{
    std::set<char32_t> all;
    for (const auto& key : Keyboard::keys(board)) {
        for (char32_t c : key.matches) {
            EXPECT_TRUE(all.insert(c).second) << "shared by two keys: " << std::hex << unsigned(c);
        }
    }
    return all;
}

}  // namespace

// Every key in screen order with its control's name and all it uncovers, in order: a letter moved
// to another key, lost or added shows here even where the two keyboards still cover the same
// letters together.
TEST(Keyboard, EachKeyInScreenOrderWithItsNameAndLetters)
{
    // lighterFace defaults to false; in these tables only the extended B key sets it.
    struct Expected {
        std::string_view name;
        char32_t caption;
        std::u32string_view matches;
        bool lighterFace = false;
    };
    // The simple board folds accented letters into their base key. For example, U uncovers eight
    // characters: u, ů, ú and ü with their capitals.
    const std::vector<Expected> simple {
        {"ca", U'A', U"aAáÁ"},     {"cb", U'B', U"bB"},   {"CC", U'C', U"cCčČ"}, {"cd", U'D', U"dDďĎ"},
        {"ce", U'E', U"eEěĚéÉ"},   {"cf", U'F', U"fF"},   {"cg", U'G', U"gG"},   {"ch", U'H', U"hH"},
        {"CI", U'I', U"iIíÍ"},     {"CJ", U'J', U"jJ"},   {"CK", U'K', U"kK"},   {"CL", U'L', U"lL"},
        {"CM", U'M', U"mM"},       {"CN", U'N', U"nNňŇ"}, {"CO", U'O', U"oOóÓ"}, {"CP", U'P', U"pP"},
        {"cq", U'Q', U"qQ"},       {"cr", U'R', U"rRřŘ"}, {"cs", U'S', U"sSšŠ"}, {"ct", U'T', U"tTťŤ"},
        {"CU", U'U', U"uUůŮúÚüÜ"}, {"cv", U'V', U"vV"},   {"cw", U'W', U"wW"},   {"cx", U'X', U"xX"},
        {"cy", U'Y', U"yYýÝ"},     {"cz", U'Z', U"zZžŽ"},
    };
    // The extended board gives each accented letter a key of its own: 26 base keys plus 16
    // accented ones make 42.
    const std::vector<Expected> extended {
        {"Command41", U'A', U"aA"}, {"Command42", U'Á', U"áÁ"}, {"Command40", U'B', U"bB", true},
        {"Command39", U'C', U"cC"}, {"Command43", U'Č', U"čČ"}, {"Command38", U'D', U"dD"},
        {"Command44", U'Ď', U"ďĎ"}, {"Command37", U'E', U"eE"}, {"Command45", U'Ě', U"ěĚ"},
        {"Command46", U'É', U"éÉ"}, {"Command36", U'F', U"fF"}, {"Command35", U'G', U"gG"},
        {"Command34", U'H', U"hH"}, {"Command33", U'I', U"iI"}, {"Command47", U'Í', U"íÍ"},
        {"Command32", U'J', U"jJ"}, {"Command31", U'K', U"kK"}, {"Command30", U'L', U"lL"},
        {"Command29", U'M', U"mM"}, {"Command48", U'N', U"nN"}, {"Command28", U'Ň', U"ňŇ"},
        {"Command27", U'O', U"oO"}, {"Command49", U'Ó', U"óÓ"}, {"Command26", U'P', U"pP"},
        {"Command25", U'Q', U"qQ"}, {"Command24", U'R', U"rR"}, {"Command50", U'Ř', U"řŘ"},
        {"Command23", U'S', U"sS"}, {"Command51", U'Š', U"šŠ"}, {"Command22", U'T', U"tT"},
        {"Command52", U'Ť', U"ťŤ"}, {"Command21", U'U', U"uU"}, {"Command53", U'Ú', U"úÚ"},
        {"Command54", U'Ů', U"ůŮ"}, {"Command55", U'Ü', U"üÜ"}, {"Command20", U'V', U"vV"},
        {"Command19", U'W', U"wW"}, {"Command18", U'X', U"xX"}, {"Command17", U'Y', U"yY"},
        {"Command56", U'Ý', U"ýÝ"}, {"Command16", U'Z', U"zZ"}, {"Command57", U'Ž', U"žŽ"},
    };
    for (const auto& [board, expected] :
         {std::pair {Board::Simple, simple}, std::pair {Board::Extended, extended}}) {
        const auto keys = Keyboard::keys(board);
        ASSERT_EQ(keys.size(), expected.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].name, expected[i].name) << "key " << i;
            EXPECT_EQ(keys[i].caption, expected[i].caption) << "key " << i;
            EXPECT_TRUE(keys[i].matches == expected[i].matches) << "key " << i << " (" << keys[i].name << ")";
            EXPECT_EQ(keys[i].lighterFace, expected[i].lighterFace) << "key " << i;
        }
    }
    // The first row holds 15 of the 26 simple keys and 21 of the 42 extended keys.
    EXPECT_EQ(Keyboard::firstRowLength(Board::Simple), 15u);
    EXPECT_EQ(Keyboard::firstRowLength(Board::Extended), 21u);
}

// The shape every match list has, whatever letters it names.
TEST(Keyboard, MatchListsStartSmallThenCapital)
{
    for (Board board : {Board::Simple, Board::Extended}) {
        for (const auto& key : Keyboard::keys(board)) {
            // An ASSERT comes first, so that reading matches[1] never runs on a list that is too
            // short.
            ASSERT_GE(key.matches.size(), 2u);
            EXPECT_EQ(key.matches[1], key.caption) << key.name;
            EXPECT_NE(key.matches[0], key.matches[1]) << key.name;
            EXPECT_EQ(key.matches.size() % 2, 0u) << key.name;
        }
    }
}

TEST(Keyboard, BothKeyboardsUncoverTheSame84LettersAndNoShownCharacter)
{
    const auto simple = covered(Board::Simple);
    const auto extended = covered(Board::Extended);
    // 84 characters are 42 small and capital pairs, one pair for each extended key.
    EXPECT_EQ(simple.size(), 84u);
    EXPECT_EQ(simple, extended);
    for (char32_t c : simple) {
        EXPECT_FALSE(game::Masking::isShown(c));
    }
}
