#include "game/Keyboard.h"
#include "game/Masking.h"
#include "game/Topics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using game::Board;
using game::Keyboard;

namespace {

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

std::u32string captions(Board board)
{
    std::u32string out;
    for (const auto& key : Keyboard::keys(board)) {
        out.push_back(key.caption);
    }
    return out;
}

}  // namespace

TEST(Keyboard, KeysComeInScreenOrder)
{
    EXPECT_EQ(captions(Board::Simple), U"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(captions(Board::Extended), U"AÁBCČDĎEĚÉFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮÜVWXYÝZŽ");
    EXPECT_EQ(Keyboard::firstRowLength(Board::Simple), 15u);
    EXPECT_EQ(Keyboard::firstRowLength(Board::Extended), 21u);
    EXPECT_EQ(Keyboard::keys(Board::Simple)[14].caption, U'O');
    EXPECT_EQ(Keyboard::keys(Board::Extended)[20].caption, U'Ň');
}

TEST(Keyboard, ControlNamesFollowTheScreen)
{
    std::string simple;
    for (const auto& key : Keyboard::keys(Board::Simple)) {
        simple += std::string(key.name) + " ";
    }
    EXPECT_EQ(simple, "ca cb CC cd ce cf cg ch CI CJ CK CL CM CN CO CP cq cr cs ct CU cv cw cx cy cz ");
    std::set<int> numbers;
    for (const auto& key : Keyboard::keys(Board::Extended)) {
        ASSERT_EQ(key.name.substr(0, 7), "Command");
        numbers.insert(std::stoi(std::string(key.name.substr(7))));
    }
    EXPECT_EQ(numbers.size(), 42u);
    EXPECT_EQ(*numbers.begin(), 16);
    EXPECT_EQ(*numbers.rbegin(), 57);
    EXPECT_EQ(Keyboard::keys(Board::Extended)[0].name, "Command41");
    EXPECT_EQ(Keyboard::keys(Board::Extended)[41].name, "Command57");
    EXPECT_EQ(Keyboard::keys(Board::Extended)[40].name, "Command16");
}

TEST(Keyboard, MatchListsStartSmallThenCapital)
{
    for (Board board : {Board::Simple, Board::Extended}) {
        for (const auto& key : Keyboard::keys(board)) {
            ASSERT_GE(key.matches.size(), 2u);
            EXPECT_EQ(key.matches[1], key.caption) << key.name;
            EXPECT_NE(key.matches[0], key.matches[1]) << key.name;
            EXPECT_EQ(key.matches.size() % 2, 0u) << key.name;
        }
    }
    EXPECT_EQ(Keyboard::keys(Board::Simple)[20].matches, U"uUůŮúÚüÜ");
    EXPECT_EQ(Keyboard::keys(Board::Simple)[4].matches, U"eEěĚéÉ");
}

// Every key with all it uncovers, in order: a letter moved to another key, lost or added shows
// here even where the two keyboards still cover the same letters together.
TEST(Keyboard, EachKeyUncoversExactlyItsLetters)
{
    struct Expected {
        char32_t caption;
        std::u32string_view matches;
    };
    const std::vector<Expected> simple {
        {U'A', U"aAáÁ"},     {U'B', U"bB"}, {U'C', U"cCčČ"}, {U'D', U"dDďĎ"}, {U'E', U"eEěĚéÉ"},
        {U'F', U"fF"},       {U'G', U"gG"}, {U'H', U"hH"},   {U'I', U"iIíÍ"}, {U'J', U"jJ"},
        {U'K', U"kK"},       {U'L', U"lL"}, {U'M', U"mM"},   {U'N', U"nNňŇ"}, {U'O', U"oOóÓ"},
        {U'P', U"pP"},       {U'Q', U"qQ"}, {U'R', U"rRřŘ"}, {U'S', U"sSšŠ"}, {U'T', U"tTťŤ"},
        {U'U', U"uUůŮúÚüÜ"}, {U'V', U"vV"}, {U'W', U"wW"},   {U'X', U"xX"},   {U'Y', U"yYýÝ"},
        {U'Z', U"zZžŽ"},
    };
    const std::vector<Expected> extended {
        {U'A', U"aA"}, {U'Á', U"áÁ"}, {U'B', U"bB"}, {U'C', U"cC"}, {U'Č', U"čČ"}, {U'D', U"dD"},
        {U'Ď', U"ďĎ"}, {U'E', U"eE"}, {U'Ě', U"ěĚ"}, {U'É', U"éÉ"}, {U'F', U"fF"}, {U'G', U"gG"},
        {U'H', U"hH"}, {U'I', U"iI"}, {U'Í', U"íÍ"}, {U'J', U"jJ"}, {U'K', U"kK"}, {U'L', U"lL"},
        {U'M', U"mM"}, {U'N', U"nN"}, {U'Ň', U"ňŇ"}, {U'O', U"oO"}, {U'Ó', U"óÓ"}, {U'P', U"pP"},
        {U'Q', U"qQ"}, {U'R', U"rR"}, {U'Ř', U"řŘ"}, {U'S', U"sS"}, {U'Š', U"šŠ"}, {U'T', U"tT"},
        {U'Ť', U"ťŤ"}, {U'U', U"uU"}, {U'Ú', U"úÚ"}, {U'Ů', U"ůŮ"}, {U'Ü', U"üÜ"}, {U'V', U"vV"},
        {U'W', U"wW"}, {U'X', U"xX"}, {U'Y', U"yY"}, {U'Ý', U"ýÝ"}, {U'Z', U"zZ"}, {U'Ž', U"žŽ"},
    };
    for (const auto& [board, expected] :
         {std::pair {Board::Simple, simple}, std::pair {Board::Extended, extended}}) {
        const auto keys = Keyboard::keys(board);
        ASSERT_EQ(keys.size(), expected.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].caption, expected[i].caption) << "key " << i;
            EXPECT_TRUE(keys[i].matches == expected[i].matches) << "key " << i << " (" << keys[i].name << ")";
        }
    }
}

TEST(Keyboard, BothKeyboardsUncoverTheSame84LettersAndNoShownCharacter)
{
    const auto simple = covered(Board::Simple);
    const auto extended = covered(Board::Extended);
    EXPECT_EQ(simple.size(), 84u);
    EXPECT_EQ(simple, extended);
    for (char32_t c : simple) {
        EXPECT_FALSE(game::Masking::isShown(c));
    }
}

TEST(Topics, CaptionsAndFilesInOptionOrder)
{
    const std::pair<std::u32string_view, std::u32string_view> expected[] = {
        {U"Jména", U"Jmena.tlv"},        {U"Města ČR", U"Mesta.tlv"},
        {U"Vtipy", U"Vtipy.tlv"},        {U"Řeky ČR", U"Reky.tlv"},
        {U"Počítačové hry", U"Hry.tlv"}, {U"Hudební interpreti", U"Interpreti.tlv"},
        {U"Úryvky", U"Uryvky.tlv"},      {U"Citáty a výroky", U"Citaty.tlv"},
        {U"Fauna", U"Fauna.tlv"},        {U"Vlastní", U""},
    };
    const auto topics = game::Topics::all();
    ASSERT_EQ(topics.size(), std::size(expected));
    for (std::size_t i = 0; i < topics.size(); ++i) {
        EXPECT_EQ(topics[i].caption, expected[i].first) << i;
        EXPECT_EQ(topics[i].file, expected[i].second) << i;
    }
    EXPECT_EQ(topics[game::Topics::kOwnFile].caption, U"Vlastní");
}
