/*
 * Tests how a game ends: the penalty display growing miss by miss in both styles, the loss at the
 * eleventh miss, the win when the last coverable letter is uncovered, and ending by hand. The
 * helpers read the visible pieces and bars into sets, numbering bars from one so that miss m can
 * erase bar m. Each keyboard's penalty timer runs from the screen's load and reads the shared miss
 * counter. Several tests therefore first call test::quiet on the other board so that only one loss
 * box comes back. Two tests count the extra box that appears when this is not done.
 */
#include "game/Game.h"

#include "GameHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using game::Board;
using game::Box;
using game::Effect;
using game::Game;
using game::PenaltyStyle;
using game::Piece;

namespace {

using Boxes = std::vector<Box>;

// Keys of the simple keyboard that miss on a text without letters; no key uncovers "#".
constexpr std::u32string_view kMisses = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Casts each index from 0 to kPieceCount - 1 to Piece and keeps those the game reports visible.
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

// Stores row 0 as bar 1, so that a test can erase bar m right after miss m.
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

// The idle state after a game ends: New game enabled, End game disabled and no key enabled.
void expectIdleButtons(const Game& g, Board board)
{
    const auto& k = g.keyboard(board);
    EXPECT_TRUE(k.newGameEnabled);
    EXPECT_FALSE(k.endGameEnabled);
    EXPECT_TRUE(std::none_of(k.keyEnabled.begin(), k.keyEnabled.end(), [](bool on) { return on; }));
}

bool has(const Boxes& boxes, Box box)
{
    return std::find(boxes.begin(), boxes.end(), box) != boxes.end();
}

}  // namespace

TEST(GameOutcome, PenaltyDisplayBuildsUpMissByMiss)
{
    // The pieces that miss 1 to 10 add, in the classic style.
    const std::vector<std::vector<Piece>> added = {
        {Piece::BaseLeft},
        {Piece::BaseTop},
        {Piece::BaseRight},
        {Piece::Upright},
        {Piece::Beam, Piece::Brace, Piece::Rope},
        {Piece::Head},
        {Piece::Body},
        {Piece::ArmRight},
        {Piece::ArmLeft},
        {Piece::LegRight},
    };
    for (PenaltyStyle style : {PenaltyStyle::Classic, PenaltyStyle::Indicator}) {
        Game g(style);
        test::quiet(g, Board::Extended);
        // "#1" holds no letter that any key uncovers, so every key in kMisses misses and ten
        // misses never win the game.
        g.begin(Board::Simple, U"#1");
        std::set<Piece> pieces;
        std::set<int> bars = visibleBars(g);
        // A new game shows every bar, which makes the starting set hold all kBarCount rows.
        ASSERT_EQ(bars.size(), game::kBarCount);
        for (int m = 1; m <= 10; ++m) {
            const game::Step step = g.guess(Board::Simple, test::key(Board::Simple, kMisses[m - 1]));
            EXPECT_EQ(step, (game::Step {Effect::Miss, {}, {}})) << m;
            pieces.insert(added[m - 1].begin(), added[m - 1].end());
            bars.erase(m);
            // Classic shows the union of the added lists up to miss m. After miss 5 that is
            // BaseLeft, BaseTop, BaseRight, Upright, Beam, Brace and Rope. Indicator shows no
            // piece before the loss.
            EXPECT_EQ(visiblePieces(g), style == PenaltyStyle::Classic ? pieces : std::set<Piece> {}) << m;
            // Classic keeps all 11 bars. Indicator hides bar m at miss m, so after miss 3 eight
            // bars remain.
            EXPECT_EQ(visibleBars(g).size(), style == PenaltyStyle::Indicator ? bars.size() : 11u) << m;
            EXPECT_TRUE(g.keyboard(Board::Simple).endGameEnabled) << m;
        }
        if (style == PenaltyStyle::Indicator) {
            EXPECT_EQ(visibleBars(g), std::set<int> {11});  // only the bright red bar is left
        }
    }
}

TEST(GameOutcome, EleventhMissLoses)
{
    for (PenaltyStyle style : {PenaltyStyle::Classic, PenaltyStyle::Indicator}) {
        for (Board board : {Board::Simple, Board::Extended}) {
            Game g(style);
            test::quiet(g, test::other(board));
            // "Eva 7" has only three letters, so walking the keys in screen order reaches eleven
            // misses well before the last key; the ASSERT_LT guards the index.
            g.begin(board, U"Eva 7");
            int misses = 0;
            for (std::size_t key = 0; misses < 11; ++key) {
                ASSERT_LT(key, game::Keyboard::keys(board).size());
                const game::Step step = g.guess(board, key);
                misses += step.effect == Effect::Miss ? 1 : 0;
                // Only the step of the eleventh miss asks for the loss box; hits and earlier
                // misses ask for none.
                EXPECT_EQ(step.boxes, misses == 11 ? Boxes {Box::Loss} : Boxes {}) << misses;
            }
            const auto& k = g.keyboard(board);
            expectIdleButtons(g, board);
            EXPECT_TRUE(k.topicPanelVisible);
            EXPECT_EQ(g.shownText(), U"Eva 7");
            // On the simple board A and E hit while B, C, D and F through M give the eleven
            // misses. V is never pressed, so it stays covered in the masked text while the shown
            // text carries the whole secret.
            EXPECT_EQ(g.maskedText(), U"E-a 7");  // the loss uncovers only the masked text
            EXPECT_TRUE(g.lossShown());
            EXPECT_EQ(g.missCount(), 11);
            EXPECT_TRUE(visibleBars(g).empty());
            // Classic shows 13 pieces: the 12 added by misses 1 to 10, plus LegLeft. Indicator
            // shows LegLeft alone.
            EXPECT_EQ(visiblePieces(g).size(), style == PenaltyStyle::Classic ? 13u : 1u);
            EXPECT_TRUE(g.pieceVisible(Piece::LegLeft));
        }
    }
}

TEST(GameOutcome, ANewGameAfterALossMasksItsOwnSecret)
{
    Game g;
    g.begin(Board::Simple, U"Eva 7");
    // B, C, D and F to M are eleven keys absent from "Eva 7", so the game is lost.
    test::guessAll(g, Board::Simple, U"BCDFGHIJKLM");
    ASSERT_EQ(g.shownText(), U"Eva 7");
    g.begin(Board::Simple, U"Ota 1");
    EXPECT_EQ(g.shownText(), U"--- 1");
    EXPECT_FALSE(g.lossShown());
    EXPECT_EQ(g.maskedText(), U"--- 1");
    test::guessAll(g, Board::Simple, U"O");
    EXPECT_EQ(g.shownText(), U"O-- 1");
}

// Both penalty timers run from the screen's load; each keyboard's stops at its own first loss or end.
TEST(GameOutcome, TheOtherKeyboardLosesAlongUntilItsFirstGameEnded)
{
    Game g;
    g.begin(Board::Simple, U"#1");
    // The extended keyboard's timer, still running since load, sees the same eleven misses and
    // asks for a second loss box. Afterwards that keyboard is idle as well.
    EXPECT_EQ(test::guessAll(g, Board::Simple, kMisses.substr(0, 11)), (Boxes {Box::Loss, Box::Loss}));
    expectIdleButtons(g, Board::Extended);

    // Both timers stopped at that first loss, so the second lost game yields one box.
    g.begin(Board::Simple, U"#2");
    EXPECT_EQ(test::guessAll(g, Board::Simple, kMisses.substr(0, 11)), Boxes {Box::Loss});
}

TEST(GameOutcome, UncoveringTheLastLetterWins)
{
    Game g(PenaltyStyle::Classic);
    test::quiet(g, Board::Extended);
    g.begin(Board::Simple, U"Úryvky");
    // A, B and C miss; U uncovers Ú, and Y, R and V hit.
    EXPECT_TRUE(test::guessAll(g, Board::Simple, U"ABCUYRV").empty());  // three misses
    // K uncovers the last covered letter. The step reports a hit, the win box and a change naming
    // only "k".
    EXPECT_EQ(g.guess(Board::Simple, test::key(Board::Simple, U'K')),
              (game::Step {Effect::Hit, {Box::Win}, {false, U"k"}}));
    EXPECT_EQ(g.shownText(), U"Úryvky");
    expectIdleButtons(g, Board::Simple);
    // The three misses showed the first three base pieces, and a win hides every bar.
    EXPECT_EQ(visiblePieces(g), (std::set<Piece> {Piece::BaseLeft, Piece::BaseTop, Piece::BaseRight}));
    EXPECT_TRUE(visibleBars(g).empty());
    EXPECT_EQ(g.missCount(), 3);
}

TEST(GameOutcome, HiddenCharacterNoKeyUncoversBlocksTheWin)
{
    Game g;
    test::quiet(g, Board::Extended);
    // Ö is on no key of the simple board (its O key covers o, O, ó and Ó only). It stays covered,
    // the game cannot be won and End game stays enabled.
    g.begin(Board::Simple, U"Öl");
    EXPECT_TRUE(test::guessAll(g, Board::Simple, U"LO").empty());
    EXPECT_EQ(g.shownText(), U"-l");
    EXPECT_TRUE(g.keyboard(Board::Simple).endGameEnabled);
}

TEST(GameOutcome, EndGameKeepsTheMaskedTextAndPieces)
{
    Game g(PenaltyStyle::Classic);
    g.begin(Board::Extended, U"Eva");
    // End game on a board with no running game returns an empty Step and changes nothing.
    EXPECT_EQ(g.endGame(Board::Simple), game::Step {});  // disabled on the idle keyboard
    EXPECT_FALSE(g.keyboard(Board::Simple).endGameEnabled);
    test::guessAll(g, Board::Extended, U"EXY");
    EXPECT_EQ(g.endGame(Board::Extended), (game::Step {Effect::Ended, {}, {}}));
    const auto& k = g.keyboard(Board::Extended);
    expectIdleButtons(g, Board::Extended);
    EXPECT_TRUE(k.topicPanelVisible);
    EXPECT_EQ(g.shownText(), U"E--");
    EXPECT_EQ(g.missCount(), 2);
    // The misses X and Y showed BaseLeft and BaseTop; ending the game hides the bars but keeps the
    // pieces.
    EXPECT_EQ(visiblePieces(g), (std::set<Piece> {Piece::BaseLeft, Piece::BaseTop}));
    EXPECT_TRUE(visibleBars(g).empty());

    // A new game clears the pieces, shows all 11 bars and resets the miss count.
    g.begin(Board::Extended, U"Ivo");
    EXPECT_TRUE(visiblePieces(g).empty());
    EXPECT_EQ(visibleBars(g).size(), 11u);
    EXPECT_EQ(g.missCount(), 0);
}

// The other keyboard's penalty timer still runs from the screen's load and reads the same miss
// counter. Whatever order the timers tick in, the game ends lost with the secret text on show.
TEST(GameOutcome, BothKeyboardsAtOnceLoseInEveryOrderOfTicks)
{
    game::TickOrder order = game::kDefaultTickOrder;
    // Sorting gives the first permutation, so next_permutation walks every ordering of the tick
    // list. Together with the two boards that gives the 48 runs counted below.
    std::sort(order.begin(), order.end());
    int orders = 0;
    bool winThenClosed = false;
    do {
        for (Board board : {Board::Simple, Board::Extended}) {
            Game g(PenaltyStyle::Classic, order);
            g.begin(board, U"Eva 7");
            // Ten keys absent from "Eva 7", so the step for N is the eleventh miss.
            ASSERT_TRUE(test::guessAll(g, board, U"BCDFGHJKLM").empty());
            const Boxes boxes = g.guess(board, test::key(board, U'N')).boxes;  // the eleventh miss
            ASSERT_EQ(g.missCount(), 11);
            EXPECT_TRUE(has(boxes, Box::Loss));
            EXPECT_EQ(g.shownText(), U"Eva 7");
            EXPECT_TRUE(g.pieceVisible(Piece::LegLeft));
            for (Board b : {Board::Simple, Board::Extended}) {
                expectIdleButtons(g, b);
            }
            winThenClosed = winThenClosed || has(boxes, Box::Win);

            // Both penalty timers have stopped: the next lost game asks for one loss box only.
            g.begin(board, U"#1");
            EXPECT_EQ(test::guessAll(g, board, U"BCDFGHJKLMN"), Boxes {Box::Loss});
            ++orders;
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(orders, 48);
    EXPECT_TRUE(winThenClosed);  // some order lets the win poll see the other keyboard's loss first
}
