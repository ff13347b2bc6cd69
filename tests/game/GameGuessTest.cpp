#include "game/Game.h"
#include "game/Masking.h"

#include "GameHelpers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using game::Board;
using game::Game;
using game::GuessResult;

namespace {

struct Played {
    std::u32string talv;
    int cislo;
};

Played play(Board board, std::u32string_view text, std::u32string_view keys)
{
    Game g;
    g.begin(board, std::u32string(text));
    test::guessAll(g, board, keys);
    EXPECT_EQ(g.talv2(), g.talv());
    return {g.talv(), g.cislo()};
}

// The guess rebuilt step by step, the masked text once per hit, as the game was first described.
std::u32string stepByStep(std::u32string_view text, std::u32string talv2, std::u32string_view matches)
{
    std::u32string talv;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (char32_t v : matches) {
            if (text[i] == v) {
                const std::u32string s = talv2;
                for (std::size_t j = 0; j < n; ++j) {
                    if (j == i) {
                        talv.push_back(v);
                    } else if (j < s.size()) {
                        talv.push_back(s[j]);
                    }
                }
                talv2 = talv;
                talv.clear();
            }
        }
    }
    return talv2;
}

}  // namespace

TEST(GameGuess, UncoversEveryMatchOfTheKey)
{
    struct Case {
        Board board;
        std::u32string_view text;
        std::u32string_view keys;
        std::u32string_view talv;
        int cislo;
    };
    const Case cases[] = {
        {Board::Simple, U"Úryvky", U"U", U"Ú-----", 0},
        {Board::Simple, U"Úryvky", U"UY", U"Ú-y--y", 0},
        {Board::Simple, U"Města ČR", U"M", U"M---- --", 0},
        {Board::Extended, U"Města ČR", U"M", U"M---- --", 0},
        {Board::Simple, U"Města ČR", U"EC", U"-ě--- Č-", 0},
        {Board::Extended, U"Města ČR", U"EC", U"----- --", 2},
        {Board::Extended, U"Města ČR", U"ĚČ", U"-ě--- Č-", 0},
        {Board::Extended, U"Úryvky", U"U", U"------", 1},
        {Board::Extended, U"Úryvky", U"Ú", U"Ú-----", 0},
        {Board::Simple, U"uUůŮúÚüÜ", U"U", U"uUůŮúÚüÜ", 0},
        {Board::Extended, U"uUůŮúÚüÜ", U"UŮÚ", U"uUůŮúÚ--", 0},
        {Board::Simple, U"ö;Ö'", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ", U"----", 26},
        {Board::Simple, U"Ne-e", U"E", U"-e-e", 0},
        {Board::Simple, U"", U"A", U"", 1},
        {Board::Simple, U"Eva", U"QXW", U"---", 3},
    };
    for (const Case& c : cases) {
        const Played p = play(c.board, c.text, c.keys);
        EXPECT_EQ(p.talv, c.talv) << std::string(c.keys.begin(), c.keys.end());
        EXPECT_EQ(p.cislo, c.cislo) << std::string(c.keys.begin(), c.keys.end());
    }
}

TEST(GameGuess, SameResultAsTheStepByStepRebuild)
{
    std::mt19937 random(11);
    const std::u32string alphabet = U"aAáÁeEěĚéÉuUůŮúÚüÜzZžŽöß -!0";
    for (Board board : {Board::Simple, Board::Extended}) {
        for (int round = 0; round < 200; ++round) {
            std::u32string text(random() % 12, U' ');
            for (char32_t& c : text) {
                c = alphabet[random() % alphabet.size()];
            }
            Game g;
            g.begin(board, text);
            const auto keys = game::Keyboard::keys(board);
            for (int guess = 0; guess < 6; ++guess) {
                const std::size_t k = random() % keys.size();
                const std::u32string before = g.talv();
                const int misses = g.cislo();
                const bool enabled = g.keyboard(board).keyEnabled[k];
                const GuessResult result = g.guess(board, k);
                if (!enabled) {
                    EXPECT_EQ(result, GuessResult::Ignored);
                    EXPECT_EQ(g.talv(), before);
                    continue;
                }
                const std::u32string expected = stepByStep(text, before, keys[k].matches);
                ASSERT_EQ(g.talv(), expected);
                ASSERT_EQ(g.talv2(), expected);
                EXPECT_EQ(result, expected == before ? GuessResult::Miss : GuessResult::Hit);
                EXPECT_EQ(g.cislo(), misses + (result == GuessResult::Miss ? 1 : 0));
                EXPECT_FALSE(g.keyboard(board).keyEnabled[k]);
            }
        }
    }
}

TEST(GameGuess, KeysGuessOncePerGameAndOnlyDuringIt)
{
    Game g;
    const std::size_t a = test::key(Board::Simple, U'A');
    EXPECT_EQ(g.guess(Board::Simple, a), GuessResult::Ignored);  // no game yet
    g.begin(Board::Simple, U"Ahoj");
    EXPECT_EQ(g.guess(Board::Extended, 0), GuessResult::Ignored);  // the other keyboard is idle
    EXPECT_EQ(g.guess(Board::Simple, a), GuessResult::Hit);
    EXPECT_EQ(g.guess(Board::Simple, a), GuessResult::Ignored);
    EXPECT_EQ(g.guess(Board::Simple, 26), GuessResult::Ignored);
    const std::size_t b = test::key(Board::Simple, U'B');
    EXPECT_EQ(g.guess(Board::Simple, b), GuessResult::Miss);
    EXPECT_EQ(g.cislo(), 1);
    g.endGame(Board::Simple);
    EXPECT_EQ(g.guess(Board::Simple, test::key(Board::Simple, U'H')), GuessResult::Ignored);
    EXPECT_EQ(g.talv(), U"A---");
}

TEST(GameGuess, MissesHaveNoUpperBound)
{
    Game g;
    g.begin(Board::Extended, U"1");
    for (std::size_t k = 0; k < 42; ++k) {
        EXPECT_EQ(g.guess(Board::Extended, k), GuessResult::Miss);
    }
    EXPECT_EQ(g.cislo(), 42);
}
