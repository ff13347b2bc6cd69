/*
 * Tests how Game uncovers the masked text when keys are pressed. The helper play starts a game and
 * presses keys through test::guessAll, and stepByStep is a slow reference that the game's one-pass
 * result must equal. Random rounds compare the two on each board and on both boards sharing one
 * text. Another run checks that a Step's textChange is enough to keep a copy of the masked text up
 * to date. The last test checks that a key counts only once, and only while its board has a game.
 */
#include "game/Game.h"
#include "game/Masking.h"

#include "GameHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

using game::Board;
using game::Effect;
using game::Game;

namespace {

struct Played {
    std::u32string maskedText;
    int missCount;
};

// Starts a game on one board, presses the keys in order and returns the shown text and the misses.
Played play(Board board, std::u32string_view text, std::u32string_view keys)
{
    Game g;
    g.begin(board, std::u32string(text));
    test::guessAll(g, board, keys);
    // After a plain run of guesses the masked and the shown text must agree.
    EXPECT_EQ(g.maskedText(), g.shownText());
    return {g.shownText(), g.missCount()};
}

// The slow reference that the one-pass guess must match: the masked text rebuilt once per hit.
std::u32string stepByStep(std::u32string_view text, std::u32string copy, std::u32string_view matches)
{
    // For each position whose character equals one of the key's letters, the whole masked text is
    // copied again with that one position replaced, so "Ne-e" with a key matching "e" goes from
    // "----" to "-e--" to "-e-e".
    std::u32string rebuilt;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (char32_t v : matches) {
            if (text[i] == v) {
                const std::u32string s = copy;
                for (std::size_t j = 0; j < n; ++j) {
                    if (j == i) {
                        rebuilt.push_back(v);
                    } else if (j < s.size()) {
                        rebuilt.push_back(s[j]);
                    }
                }
                copy = rebuilt;
                rebuilt.clear();
            }
        }
    }
    return copy;
}

}  // namespace

TEST(GameGuess, UncoversEveryMatchOfTheKey)
{
    struct Case {
        Board board;
        std::u32string_view text;
        std::u32string_view keys;
        std::u32string_view maskedText;
        int missCount;
    };
    // A Simple key also matches accented forms (U uncovers Ú, ů and ü), while an Extended key
    // matches only its own letters, so U misses "Úryvky" and E and C miss "Města ČR" twice. Spaces
    // stay visible, other characters start masked, and each missed key adds one miss.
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
        {Board::Simple, U"ö;Ö'", U"ABCDEFGHIJ", U"----", 10},
        {Board::Simple, U"Ne-e", U"E", U"-e-e", 0},
        {Board::Simple, U"Eva", U"QXW", U"---", 3},
    };
    for (const Case& c : cases) {
        const Played p = play(c.board, c.text, c.keys);
        EXPECT_EQ(p.maskedText, c.maskedText) << std::string(c.keys.begin(), c.keys.end());
        EXPECT_EQ(p.missCount, c.missCount) << std::string(c.keys.begin(), c.keys.end());
    }
}

TEST(GameGuess, SameResultAsTheStepByStepRebuild)
{
    std::mt19937 random(11);
    const std::u32string alphabet = U"aAáÁeEěĚéÉuUůŮúÚüÜzZžŽöß -!0";
    for (Board board : {Board::Simple, Board::Extended}) {
        for (int round = 0; round < 200; ++round) {
            // random() % 12 gives texts of 0 to 11 characters, the empty one included.
            std::u32string text(random() % 12, U' ');
            for (char32_t& c : text) {
                c = alphabet[random() % alphabet.size()];
            }
            Game g;
            g.begin(board, text);
            const auto keys = game::Keyboard::keys(board);
            for (int guess = 0; guess < 6; ++guess) {
                const std::size_t k = random() % keys.size();
                const std::u32string before = g.shownText();
                const int misses = g.missCount();
                // Read before the guess, since a counted guess disables the key.
                const bool enabled = g.keyboard(board).keyEnabled[k];
                const Effect effect = g.guess(board, k).effect;
                if (!enabled) {
                    EXPECT_EQ(effect, Effect::Ignored);
                    EXPECT_EQ(g.shownText(), before);
                    continue;
                }
                const std::u32string expected = stepByStep(text, before, keys[k].matches);
                ASSERT_EQ(g.shownText(), expected);
                ASSERT_EQ(g.maskedText(), expected);
                // A press counts as a hit exactly when the reference rebuild changed the shown
                // text.
                EXPECT_EQ(effect, expected == before ? Effect::Miss : Effect::Hit);
                EXPECT_EQ(g.missCount(), misses + (effect == Effect::Miss ? 1 : 0));
                EXPECT_FALSE(g.keyboard(board).keyEnabled[k]);
            }
        }
    }
}

// Both keyboards play one text at once and their keys name some letters twice ("A" and "Á"): a
// letter the other keyboard uncovered still hits, and the win comes with the last covered letter.
TEST(GameGuess, BothKeyboardsTakeTurnsOnOneText)
{
    // Counts presses whose letters occur in the text; checking it above 100 at the end shows the
    // random rounds test hits, not only misses.
    int hits = 0;
    std::mt19937 random(17);
    const std::u32string alphabet = U"aAáÁeEěĚéÉuUůŮúÚzZžŽöß -!0";
    for (int round = 0; round < 300; ++round) {
        std::u32string text(random() % 10, U' ');
        for (char32_t& c : text) {
            c = alphabet[random() % alphabet.size()];
        }
        Game g;
        g.begin(Board::Simple, text);
        // Both boards start on the same text, so either keyboard's guesses uncover it.
        g.begin(Board::Extended, text);
        for (int guess = 0; guess < 8; ++guess) {
            const Board board = random() % 2 ? Board::Simple : Board::Extended;
            const auto keys = game::Keyboard::keys(board);
            const std::size_t k = random() % keys.size();
            const std::u32string before = g.shownText();
            const game::Step step = g.guess(board, k);
            if (step.effect == Effect::Ignored) {
                continue;
            }
            const std::u32string_view matches = keys[k].matches;
            ASSERT_EQ(g.shownText(), stepByStep(text, before, matches));
            const bool inText = text.find_first_of(matches) != std::u32string::npos;
            // Here a key hits whenever the text holds one of its letters, even one the other
            // keyboard already uncovered.
            EXPECT_EQ(step.effect, inText ? Effect::Hit : Effect::Miss);
            hits += inText ? 1 : 0;
            const bool won
                = std::find(step.boxes.begin(), step.boxes.end(), game::Box::Win) != step.boxes.end();
            EXPECT_EQ(won, g.shownText() == text);
        }
    }
    EXPECT_GT(hits, 100);  // the rounds do reach the letters
}

// A step's report of what it changed in the masked text is all a screen needs: a copy patched
// only there follows the text through guesses on both keyboards, losses and new games.
TEST(GameGuess, AStepReportsEveryCharacterItChanged)
{
    std::mt19937 random(29);
    const std::u32string alphabet = U"aAáÁeEěĚzZžŽkKoOöß -!0\U0001F600";
    std::map<std::string, int> seen;
    Game g;
    // followed starts from the masked text of a game that was never begun and is changed only as
    // each step reports.
    std::u32string followed = g.maskedText();
    for (int action = 0; action < 4000; ++action) {
        const Board board = random() % 2 ? Board::Simple : Board::Extended;
        game::Step step;
        // A new game is tried only where the board allows it, half of the time, with up to 299
        // characters that include a code point beyond 16 bits.
        if (g.keyboard(board).newGameEnabled && random() % 2 == 0) {
            std::u32string text(random() % 300, U' ');
            for (char32_t& c : text)
                c = alphabet[random() % alphabet.size()];
            step = g.begin(board, text);
        } else {
            step = g.guess(board, random() % game::Keyboard::keys(board).size());
        }
        const game::TextChange& changed = step.textChange;
        const std::u32string& copy = g.maskedText();
        // A whole change replaces the copy, while a letter change patches only the places g.places
        // gives for each letter.
        if (changed.whole) {
            followed = copy;
            ++seen[step.effect == Effect::Started ? "new text" : "whole"];
        } else if (!changed.none()) {
            for (const char32_t letter : changed.letters)
                for (const std::uint32_t at : g.places(letter))
                    followed.at(at) = copy.at(at);
            ++seen["letters"];
        }
        if (std::find(step.boxes.begin(), step.boxes.end(), game::Box::Loss) != step.boxes.end())
            ++seen["loss"];
        ASSERT_EQ(followed, copy) << "action " << action;
    }
    // Each kind of step must occur more than ten times, so the run does cover new texts, letter
    // changes and losses.
    for (const char* kind : {"new text", "letters", "loss"})
        EXPECT_GT(seen[kind], 10) << kind;
}

TEST(GameGuess, KeysGuessOncePerGameAndOnlyDuringIt)
{
    Game g;
    const std::size_t a = test::key(Board::Simple, U'A');
    // Before begin there is no game, so any press is ignored.
    EXPECT_EQ(g.guess(Board::Simple, a).effect, Effect::Ignored);  // no game yet
    g.begin(Board::Simple, U"Ahoj");
    EXPECT_EQ(g.guess(Board::Extended, 0).effect, Effect::Ignored);  // the other keyboard is idle
    EXPECT_EQ(g.guess(Board::Simple, a).effect, Effect::Hit);
    const Game before = g;
    // A second press of the same key gives an empty Step and, with the press of index 26, leaves
    // the game equal to its saved copy.
    EXPECT_EQ(g.guess(Board::Simple, a), game::Step {});
    EXPECT_EQ(g.guess(Board::Simple, 26), game::Step {});
    EXPECT_TRUE(g == before);
    const std::size_t b = test::key(Board::Simple, U'B');
    EXPECT_EQ(g.guess(Board::Simple, b).effect, Effect::Miss);
    EXPECT_EQ(g.missCount(), 1);
    // After endGame presses are ignored and the shown text stays as the game left it.
    g.endGame(Board::Simple);
    EXPECT_EQ(g.guess(Board::Simple, test::key(Board::Simple, U'H')).effect, Effect::Ignored);
    EXPECT_EQ(g.shownText(), U"A---");
}
