/*
 * Tests the keyboard-choice dialog of Game. Opening it hides the console, and choosing a board
 * then applying shows the console again with only the chosen keyboard's panel. Applying while a
 * game runs stops that game: both keyboards go idle, while the masked text, the miss count, the
 * bars and the pieces stay as they stood. The topic panel comes back only on the keyboard that is
 * shown and idle.
 */
#include "game/Game.h"

#include "GameHelpers.h"

#include <gtest/gtest.h>

using game::Board;
using game::Effect;
using game::Game;
using game::PenaltyStyle;
using game::Step;

TEST(GameKeyboardChoice, OkCutsOffTheGameInProgress)
{
    Game g(PenaltyStyle::Classic);
    g.begin(Board::Extended, U"Eva");
    // E hits and X and Y miss, so the text reads "E--" after two misses; both values are checked
    // again once the choice is applied.
    test::guessAll(g, Board::Extended, U"EXY");
    EXPECT_EQ(g.openKeyboardChoice(), (Step {Effect::Done, {}, {}}));
    EXPECT_FALSE(g.consoleVisible());
    // Copy taken before applying, so that each bar can be compared with its state before the game
    // was cut off.
    const Game before = g;

    g.chooseKeyboard(Board::Extended);
    EXPECT_EQ(g.applyKeyboardChoice(), (Step {Effect::Done, {}, {}}));
    EXPECT_TRUE(g.consoleVisible());
    for (Board b : {Board::Simple, Board::Extended}) {
        const auto& k = g.keyboard(b);
        EXPECT_TRUE(k.newGameEnabled);
        EXPECT_FALSE(k.endGameEnabled);
        EXPECT_EQ(k.keyEnabled, std::vector<bool>(k.keyEnabled.size(), false));
        EXPECT_EQ(k.panelVisible, b == Board::Extended);
        EXPECT_TRUE(k.topicPanelVisible);  // the topic-panel timer brings the hidden one back
    }
    EXPECT_EQ(g.shownText(), U"E--");
    EXPECT_EQ(g.missCount(), 2);
    for (std::size_t row = 0; row < game::kBarCount; ++row) {
        EXPECT_EQ(g.barVisible(row), before.barVisible(row));
    }
    // BaseTop is the piece the second classic miss adds, so the pieces outlast the choice too.
    EXPECT_TRUE(g.pieceVisible(game::Piece::BaseTop));
}

TEST(GameKeyboardChoice, TopicPanelReturnsOnlyOnTheShownIdleKeyboard)
{
    Game g;
    g.begin(Board::Simple, U"Eva");
    g.begin(Board::Extended, U"Ivo");
    g.openKeyboardChoice();
    g.chooseKeyboard(Board::Simple);
    // Both boards had a game running; after applying both are idle, yet only the shown Simple
    // board gets its topic panel back.
    g.applyKeyboardChoice();
    EXPECT_TRUE(g.keyboard(Board::Simple).panelVisible);
    EXPECT_FALSE(g.keyboard(Board::Extended).panelVisible);
    EXPECT_TRUE(g.keyboard(Board::Simple).topicPanelVisible);
    EXPECT_FALSE(g.keyboard(Board::Extended).topicPanelVisible);  // its keyboard panel is hidden

    g.begin(Board::Simple, U"Jan");
    EXPECT_FALSE(g.keyboard(Board::Simple).topicPanelVisible);  // never shown while a game runs
}

TEST(GameKeyboardChoice, FirstOkWithoutChangeShowsTheSimpleKeyboard)
{
    Game g;
    // Without a chooseKeyboard call the choice stays on Simple, so applying shows that panel
    // alone.
    g.openKeyboardChoice();
    EXPECT_EQ(g.chosenKeyboard(), Board::Simple);
    g.applyKeyboardChoice();
    EXPECT_TRUE(g.keyboard(Board::Simple).panelVisible);
    EXPECT_FALSE(g.keyboard(Board::Extended).panelVisible);
}
