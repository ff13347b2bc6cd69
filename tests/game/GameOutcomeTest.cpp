#include "game/Game.h"

#include "GameHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

using game::Board;
using game::Game;
using game::KeyboardState;
using game::Outcome;
using game::PenaltyStyle;
using game::Piece;

namespace {

using Boxes = std::vector<Outcome>;

// Keys of the simple keyboard that miss on a text of digits.
constexpr std::u32string_view kMisses = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::set<Piece> visiblePieces(const Game& g)
{
    std::set<Piece> shown;
    for (std::size_t p = 0; p < game::kPieceCount; ++p) {
        if (g.pieceVisible(static_cast<Piece>(p))) {
            shown.insert(static_cast<Piece>(p));
        }
    }
    return shown;
}

std::set<int> visibleBars(const Game& g)
{
    std::set<int> shown;
    for (std::size_t row = 0; row < game::kBarCount; ++row) {
        if (g.barVisible(row)) {
            shown.insert(static_cast<int>(row) + 1);
        }
    }
    return shown;
}

std::set<int> barsExcept(std::set<int> hidden)
{
    std::set<int> shown;
    for (int row = 1; row <= 11; ++row) {
        if (!hidden.count(row)) {
            shown.insert(row);
        }
    }
    return shown;
}

void expectIdleButtons(const Game& g, Board board)
{
    const auto& k = g.keyboard(board);
    EXPECT_TRUE(k.newGameEnabled);
    EXPECT_FALSE(k.endGameEnabled);
    EXPECT_TRUE(std::none_of(k.keyEnabled.begin(), k.keyEnabled.end(), [](bool on) { return on; }));
}

}  // namespace

// The display after one penalty tick at miss count m, with no earlier tick.
TEST(GameOutcome, PenaltyDisplayForEachMissCount)
{
    struct Case {
        int m;
        std::set<Piece> pieces;  // classic style
        std::set<int> bars;      // indicator style
    };
    const Case cases[] = {
        {0, {}, barsExcept({})},
        {1, {Piece::o1}, barsExcept({1})},
        {2, {Piece::o2}, barsExcept({2})},
        {3, {Piece::o3}, barsExcept({3})},
        {4, {Piece::o4}, barsExcept({4})},
        {5, {Piece::o5, Piece::o52, Piece::o523}, barsExcept({5})},
        {6, {Piece::o6}, barsExcept({6})},
        {7, {Piece::o7}, barsExcept({7})},
        {8, {Piece::o8}, barsExcept({8})},
        {9, {Piece::o9}, barsExcept({9})},
        {10, {Piece::o10}, barsExcept({10})},
        {12, {}, barsExcept({})},
        {13, {}, barsExcept({})},
    };
    for (const Case& c : cases) {
        for (PenaltyStyle style : {PenaltyStyle::Classic, PenaltyStyle::Indicator}) {
            Game g(style);
            test::quiet(g, Board::Extended);
            g.begin(Board::Simple, U"1");
            test::guessAll(g, Board::Simple, kMisses.substr(0, static_cast<std::size_t>(c.m)));
            ASSERT_EQ(g.cislo(), c.m);
            EXPECT_EQ(g.tickPenalty(Board::Simple), Outcome::None) << c.m;
            EXPECT_EQ(visiblePieces(g), style == PenaltyStyle::Classic ? c.pieces : std::set<Piece> {})
                << c.m;
            EXPECT_EQ(visibleBars(g), style == PenaltyStyle::Indicator ? c.bars : barsExcept({})) << c.m;
            EXPECT_EQ(g.keyboard(Board::Simple).state, KeyboardState::Playing) << c.m;
        }
    }
}

TEST(GameOutcome, EleventhMissLoses)
{
    for (PenaltyStyle style : {PenaltyStyle::Classic, PenaltyStyle::Indicator}) {
        for (Board board : {Board::Simple, Board::Extended}) {
            Game g(style);
            test::quiet(g, test::other(board));
            g.begin(board, U"Eva 7");
            const auto keys = game::Keyboard::keys(board);
            int misses = 0;
            for (std::size_t k = 0; misses < 11; ++k) {
                if (g.guess(board, k) == game::GuessResult::Miss) {
                    ++misses;
                }
                const Boxes boxes = g.settle().boxes;
                EXPECT_EQ(boxes, misses == 11 ? Boxes {Outcome::Lost} : Boxes {}) << misses;
                ASSERT_LT(k, keys.size());
            }
            const auto& k = g.keyboard(board);
            EXPECT_EQ(k.state, KeyboardState::Lost);
            expectIdleButtons(g, board);
            EXPECT_FALSE(k.winPollRunning);
            EXPECT_FALSE(k.penaltyTimerRunning);
            EXPECT_TRUE(k.topicPanelVisible);
            EXPECT_EQ(g.talv(), U"Eva 7");
            EXPECT_EQ(g.cislo(), 11);
            EXPECT_TRUE(visibleBars(g).empty());
            EXPECT_EQ(visiblePieces(g).size(), style == PenaltyStyle::Classic ? 13u : 1u);
            EXPECT_TRUE(g.pieceVisible(Piece::o12));
            EXPECT_TRUE(g.settle().boxes.empty());  // talv equals text, but the win poll is stopped
        }
    }
}

TEST(GameOutcome, UncoveringTheLastLetterWins)
{
    Game g(PenaltyStyle::Classic);
    test::quiet(g, Board::Extended);
    g.begin(Board::Simple, U"Úryvky");
    EXPECT_TRUE(test::playAll(g, Board::Simple, U"ABCUYRV").empty());  // three misses
    test::guessAll(g, Board::Simple, U"K");
    EXPECT_EQ(g.talv(), U"Úryvky");
    EXPECT_TRUE(g.keyboard(Board::Simple).winPollRunning);  // the guess detects nothing itself
    EXPECT_EQ(g.settle().boxes, Boxes {Outcome::Won});
    const auto& k = g.keyboard(Board::Simple);
    EXPECT_EQ(k.state, KeyboardState::Won);
    expectIdleButtons(g, Board::Simple);
    EXPECT_FALSE(k.winPollRunning);
    EXPECT_FALSE(k.penaltyTimerRunning);
    EXPECT_EQ(visiblePieces(g), (std::set<Piece> {Piece::o1, Piece::o2, Piece::o3}));
    EXPECT_TRUE(visibleBars(g).empty());
    EXPECT_EQ(g.cislo(), 3);
}

TEST(GameOutcome, HiddenCharacterNoKeyUncoversBlocksTheWin)
{
    Game g;
    test::quiet(g, Board::Extended);
    g.begin(Board::Simple, U"Öl");
    test::guessAll(g, Board::Simple, U"L");
    EXPECT_TRUE(g.settle().boxes.empty());
    EXPECT_EQ(g.talv(), U"-l");
    EXPECT_EQ(g.keyboard(Board::Simple).state, KeyboardState::Playing);
}

TEST(GameOutcome, EndGameKeepsTheMaskedTextAndPieces)
{
    Game g(PenaltyStyle::Classic);
    g.begin(Board::Extended, U"Eva");
    g.endGame(Board::Simple);  // disabled on the idle keyboard: nothing happens
    EXPECT_EQ(g.keyboard(Board::Simple).state, KeyboardState::Idle);
    test::playAll(g, Board::Extended, U"EXY");
    g.endGame(Board::Extended);
    const auto& k = g.keyboard(Board::Extended);
    EXPECT_EQ(k.state, KeyboardState::Ended);
    expectIdleButtons(g, Board::Extended);
    EXPECT_TRUE(k.winPollRunning);
    EXPECT_FALSE(k.penaltyTimerRunning);
    EXPECT_TRUE(k.topicPanelVisible);
    EXPECT_EQ(g.talv(), U"E--");
    EXPECT_EQ(g.cislo(), 2);
    EXPECT_EQ(visiblePieces(g), (std::set<Piece> {Piece::o1, Piece::o2}));
    EXPECT_TRUE(visibleBars(g).empty());
    EXPECT_TRUE(g.settle().boxes.empty());

    g.begin(Board::Extended, U"Ivo");
    EXPECT_TRUE(visiblePieces(g).empty());
    EXPECT_EQ(visibleBars(g).size(), 11u);
    EXPECT_EQ(g.cislo(), 0);
}

// The other keyboard's penalty timer still runs from the screen's load and reads the same miss
// counter. Whatever order the timers tick in, the game ends lost with the secret text on show.
TEST(GameOutcome, BothKeyboardsAtOnceLoseInEveryOrderOfTicks)
{
    const std::function<Outcome(Game&)> timers[] = {
        [](Game& g) { return g.tickWinPoll(Board::Simple); },
        [](Game& g) { return g.tickPenalty(Board::Simple); },
        [](Game& g) { return g.tickWinPoll(Board::Extended); },
        [](Game& g) { return g.tickPenalty(Board::Extended); },
    };
    for (PenaltyStyle style : {PenaltyStyle::Classic, PenaltyStyle::Indicator}) {
        for (Board board : {Board::Simple, Board::Extended}) {
            Game g(style);
            g.begin(board, U"Eva 7");
            test::guessAll(g, board, U"BCDFGHJ");
            g.settle();
            test::guessAll(g, board, U"KLMN");  // the eleventh miss, no tick yet
            ASSERT_EQ(g.cislo(), 11);

            int orders = 0;
            const std::function<void(const Game&, Boxes)> explore = [&](const Game& state, Boxes boxes) {
                bool moved = false;
                for (const auto& tick : timers) {
                    Game next = state;
                    const Outcome outcome = tick(next);
                    if (next == state) {
                        continue;  // this timer is stopped or has nothing to do here
                    }
                    moved = true;
                    Boxes more = boxes;
                    if (outcome != Outcome::None) {
                        more.push_back(outcome);
                    }
                    explore(next, more);
                }
                if (moved) {
                    return;
                }
                ++orders;
                EXPECT_NE(std::find(boxes.begin(), boxes.end(), Outcome::Lost), boxes.end());
                EXPECT_EQ(state.talv(), U"Eva 7");
                for (Board b : {Board::Simple, Board::Extended}) {
                    expectIdleButtons(state, b);
                    EXPECT_FALSE(state.keyboard(b).winPollRunning);
                    EXPECT_FALSE(state.keyboard(b).penaltyTimerRunning);
                }
            };
            explore(g, {});
            EXPECT_GT(orders, 2);

            Game settled = g;
            const Boxes boxes = settled.settle().boxes;
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), Outcome::Lost), boxes.end());
            EXPECT_EQ(settled.talv(), U"Eva 7");
        }
    }
}
