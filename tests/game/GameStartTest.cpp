/*
 * Tests the state a Game has on load and how a game starts. Games start through begin with a given
 * line, or through newGame, which draws a line from a callback only while New game is enabled.
 * Starting changes only the keyboard it is called for, masks the secret and resets the penalty
 * display even after a full loss. Topic selection sets the word-list file, except for the own-file
 * option, which asks for a file instead.
 */
#include "game/Game.h"
#include "game/Topics.h"

#include "GameHelpers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using game::Board;
using game::Effect;
using game::Game;
using game::PenaltyStyle;
using game::Piece;
using game::Step;

TEST(GameStart, LoadedScreenState)
{
    const Game g(PenaltyStyle::Classic);
    EXPECT_EQ(g.secretText(), U"Chyba!!");
    EXPECT_EQ(g.shownText(), U"");
    EXPECT_EQ(g.maskedText(), U"");
    EXPECT_EQ(g.missCount(), 0);
    EXPECT_EQ(g.wordListFile(), U"jmena.tlv");
    EXPECT_TRUE(g.consoleVisible());
    EXPECT_EQ(g.chosenKeyboard(), Board::Simple);
    for (Board board : {Board::Simple, Board::Extended}) {
        const auto& k = g.keyboard(board);
        EXPECT_TRUE(k.newGameEnabled);
        EXPECT_FALSE(k.endGameEnabled);
        EXPECT_EQ(k.keyEnabled, std::vector<bool>(game::Keyboard::keys(board).size(), false));
        EXPECT_TRUE(k.topicPanelVisible);
        EXPECT_TRUE(k.panelVisible);
        EXPECT_EQ(k.topic, 0u);
    }
    for (std::size_t row = 0; row < game::kBarCount; ++row) {
        EXPECT_FALSE(g.barVisible(row));
    }
    for (std::size_t p = 0; p < game::kPieceCount; ++p) {
        EXPECT_FALSE(g.pieceVisible(static_cast<Piece>(p)));
    }
}

TEST(GameStart, BeginRunsTheNewGameStepsOnOneKeyboard)
{
    Game g(PenaltyStyle::Classic);
    test::quiet(g, Board::Simple);
    // This copy is lost with eleven misses on "ab", so that begin is seen clearing a full penalty
    // display.
    Game lost = g;
    lost.begin(Board::Extended, U"ab");
    test::guessAll(lost, Board::Extended, U"CDFGHIJKLMN");
    ASSERT_TRUE(lost.pieceVisible(Piece::LegLeft));

    const auto simpleBefore = lost.keyboard(Board::Simple);
    EXPECT_EQ(lost.begin(Board::Extended, U"Města ČR, 2000!"),
              (Step {Effect::Started, {}, game::TextChange::all()}));
    const auto& k = lost.keyboard(Board::Extended);
    EXPECT_FALSE(k.newGameEnabled);
    EXPECT_TRUE(k.endGameEnabled);
    EXPECT_FALSE(k.topicPanelVisible);
    // All 42 keys of the extended board become enabled.
    EXPECT_EQ(k.keyEnabled, std::vector<bool>(42, true));
    EXPECT_EQ(lost.keyboard(Board::Simple), simpleBefore);
    EXPECT_EQ(lost.secretText(), U"Města ČR, 2000!");
    // Every letter, accented ones included, becomes a hyphen; the space, the comma, the digits and
    // "!" stay.
    EXPECT_EQ(lost.shownText(), U"----- --, 2000!");
    EXPECT_EQ(lost.maskedText(), lost.shownText());
    EXPECT_EQ(lost.missCount(), 0);
    for (std::size_t row = 0; row < game::kBarCount; ++row) {
        EXPECT_TRUE(lost.barVisible(row));
    }
    for (std::size_t p = 0; p < game::kPieceCount; ++p) {
        EXPECT_FALSE(lost.pieceVisible(static_cast<Piece>(p)));
    }
}

TEST(GameStart, NewGameTakesALineOnlyWhileItsButtonIsEnabled)
{
    Game g;
    int asked = 0;
    const auto eva = [&asked]() -> std::optional<std::u32string> {
        ++asked;
        return U"Eva";
    };
    EXPECT_EQ(g.newGame(Board::Simple, eva), (Step {Effect::Started, {}, game::TextChange::all()}));
    EXPECT_EQ(g.secretText(), U"Eva");
    EXPECT_EQ(g.shownText(), U"---");
    // A second call while its own game runs returns an empty Step without calling the callback.
    EXPECT_EQ(g.newGame(Board::Simple, eva), Step {});
    EXPECT_EQ(asked, 1);  // a disabled button draws no line

    // Without a line to play nothing changes.
    g.endGame(Board::Simple);
    const Game before = g;
    // An empty optional from the callback leaves the Game equal to its copy.
    EXPECT_EQ(g.newGame(Board::Simple, [] { return std::optional<std::u32string>(); }), Step {});
    EXPECT_TRUE(g == before);
}

TEST(GameStart, TopicOptions)
{
    Game g;
    // The own-file option stores its topic index but leaves the word-list file as it was, asking
    // for a file instead.
    EXPECT_EQ(g.selectTopic(Board::Simple, game::Topics::kOwnFile).effect, Effect::OwnFileWanted);
    EXPECT_EQ(g.wordListFile(), U"jmena.tlv");
    EXPECT_EQ(g.keyboard(Board::Simple).topic, game::Topics::kOwnFile);
    // Index 8 is the Fauna topic in the Topics table.
    EXPECT_EQ(g.selectTopic(Board::Simple, 8).effect, Effect::Done);
    EXPECT_EQ(g.wordListFile(), U"Fauna.tlv");
    EXPECT_EQ(g.keyboard(Board::Simple).topic, 8u);
    EXPECT_EQ(g.keyboard(Board::Extended).topic, 0u);
    // 10 lies past the last topic, the own-file entry at index 9, so the request is ignored.
    EXPECT_EQ(g.selectTopic(Board::Simple, 10).effect, Effect::Ignored);
    EXPECT_EQ(g.wordListFile(), U"Fauna.tlv");
}
