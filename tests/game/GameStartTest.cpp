#include "game/Game.h"
#include "game/Topics.h"
#include "game/WordListFile.h"

#include "GameHelpers.h"
#include "TempDir.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(g.maskedText(), U"");
    EXPECT_EQ(g.maskedTextCopy(), U"");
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
    Game lost = g;
    lost.begin(Board::Extended, U"ab");
    test::guessAll(lost, Board::Extended, U"CDFGHIJKLMN");
    ASSERT_TRUE(lost.pieceVisible(Piece::LegLeft));

    const auto simpleBefore = lost.keyboard(Board::Simple);
    EXPECT_EQ(lost.begin(Board::Extended, U"Města ČR, 2000!"),
              (Step {Effect::Started, {}, game::TextChange::all(), {}}));
    const auto& k = lost.keyboard(Board::Extended);
    EXPECT_FALSE(k.newGameEnabled);
    EXPECT_TRUE(k.endGameEnabled);
    EXPECT_FALSE(k.topicPanelVisible);
    EXPECT_EQ(k.keyEnabled, std::vector<bool>(42, true));
    EXPECT_EQ(lost.keyboard(Board::Simple), simpleBefore);
    EXPECT_EQ(lost.secretText(), U"Města ČR, 2000!");
    EXPECT_EQ(lost.maskedText(), U"----- --, 2000!");
    EXPECT_EQ(lost.maskedTextCopy(), lost.maskedText());
    EXPECT_EQ(lost.missCount(), 0);
    for (std::size_t row = 0; row < game::kBarCount; ++row) {
        EXPECT_TRUE(lost.barVisible(row));
    }
    for (std::size_t p = 0; p < game::kPieceCount; ++p) {
        EXPECT_FALSE(lost.pieceVisible(static_cast<Piece>(p)));
    }
}

TEST(GameStart, NewGameDrawsFromTheCurrentFile)
{
    test::CurrentTempDir dir;
    dir.write("Jmena.tlv", "Jan\r\nEva\r\nIvo\r\n");
    dir.write("Vtipy.tlv", "Vtip\r\n");
    Game g;
    game::FixedRandom middle(0.5);
    // "jmena.tlv" finds "Jmena.tlv".
    EXPECT_EQ(g.newGame(Board::Simple, middle), (Step {Effect::Started, {}, game::TextChange::all(), {}}));
    EXPECT_EQ(g.secretText(), U"Eva");
    EXPECT_EQ(g.maskedText(), U"---");
    EXPECT_EQ(g.newGame(Board::Simple, middle), Step {});

    // A topic chosen on the other panel decides the next game's file.
    EXPECT_EQ(g.selectTopic(Board::Extended, 2), (Step {Effect::Done, {}, {}, {}}));
    EXPECT_EQ(g.wordListFile(), U"Vtipy.tlv");
    EXPECT_EQ(g.secretText(), U"Eva");
    g.endGame(Board::Simple);
    EXPECT_EQ(g.newGame(Board::Simple, middle).effect, Effect::Started);
    EXPECT_EQ(g.secretText(), U"Vtip");
}

TEST(GameStart, FileWithoutAPuzzleStartsNothing)
{
    test::CurrentTempDir dir;
    dir.write("prazdny.tlv", "");
    std::filesystem::create_directory(dir.path() / "slozka.tlv");
    // One line of zero bytes that takes no room on the disk.
    std::filesystem::resize_file(dir.write("dlouhy.tlv", ""), game::WordListFile::kMaxLineBytes + 1);
    const auto directory = std::make_error_code(std::errc::is_a_directory);
    const std::tuple<std::u32string, Effect, std::error_code> cases[] = {
        {U"chybi.tlv", Effect::FileMissing, {}},
        {U"prazdny.tlv", Effect::FileEmpty, {}},
        {U"slozka.tlv", Effect::FileUnreadable, directory},
        {U"dlouhy.tlv", Effect::FileLineTooLong, {}},
    };
    for (const auto& [file, effect, cause] : cases) {
        Game g(PenaltyStyle::Classic);
        g.setWordListFile(file);
        const Game before = g;
        game::FixedRandom random(0.0);
        EXPECT_EQ(g.newGame(Board::Extended, random), (Step {effect, {}, {}, cause}));
        EXPECT_TRUE(g == before) << std::string(file.begin(), file.end());
    }
}

TEST(GameStart, EmptyLineIsAPuzzleWonAtOnce)
{
    test::CurrentTempDir dir;
    dir.write("jmena.tlv", "Jan\r\n\r\n");
    Game g;
    game::FixedRandom last(0.99);
    EXPECT_EQ(g.newGame(Board::Simple, last),
              (Step {Effect::Started, {game::Box::Win}, game::TextChange::all(), {}}));
    EXPECT_EQ(g.secretText(), U"");
    EXPECT_TRUE(g.keyboard(Board::Simple).newGameEnabled);  // the won game is over at once
}

TEST(GameStart, TopicOptions)
{
    Game g;
    EXPECT_EQ(g.selectTopic(Board::Simple, game::Topics::kOwnFile).effect, Effect::OwnFileWanted);
    EXPECT_EQ(g.wordListFile(), U"jmena.tlv");
    EXPECT_EQ(g.keyboard(Board::Simple).topic, game::Topics::kOwnFile);
    EXPECT_EQ(g.selectTopic(Board::Simple, 8).effect, Effect::Done);
    EXPECT_EQ(g.wordListFile(), U"Fauna.tlv");
    EXPECT_EQ(g.keyboard(Board::Simple).topic, 8u);
    EXPECT_EQ(g.keyboard(Board::Extended).topic, 0u);
    EXPECT_EQ(g.selectTopic(Board::Simple, 10).effect, Effect::Ignored);
    EXPECT_EQ(g.wordListFile(), U"Fauna.tlv");
}
