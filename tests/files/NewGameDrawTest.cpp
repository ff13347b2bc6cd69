#include "files/WordListFile.h"
#include "game/Game.h"
#include "game/RandomSource.h"

#include "GameHelpers.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

using files::DrawError;
using game::Board;
using game::Effect;
using game::Game;
using game::PenaltyStyle;
using game::Step;

namespace {

// What the game screen gives a new game: a line of the word list that the game names, in the
// current directory. `drawn` keeps what the draw found.
Game::LineSource fromWordList(const Game& g, game::RandomSource& random, files::Draw& drawn)
{
    return [&g, &random, &drawn]() -> std::optional<std::u32string> {
        drawn = files::WordListFile::drawNamed(g.wordListFile(), random);
        if (drawn.error != DrawError::None)
            return std::nullopt;
        return drawn.line;
    };
}

}  // namespace

TEST(NewGameDraw, NewGameDrawsFromTheCurrentFile)
{
    test::CurrentTempDir dir;
    dir.write("Jmena.tlv", "Jan\r\nEva\r\nIvo\r\n");
    dir.write("Vtipy.tlv", "Vtip\r\n");
    Game g;
    game::FixedRandom middle(0.5);
    files::Draw drawn;
    // "jmena.tlv" finds "Jmena.tlv".
    EXPECT_EQ(g.newGame(Board::Simple, fromWordList(g, middle, drawn)),
              (Step {Effect::Started, {}, game::TextChange::all()}));
    EXPECT_EQ(g.secretText(), U"Eva");
    EXPECT_EQ(g.shownText(), U"---");
    EXPECT_EQ(g.newGame(Board::Simple, fromWordList(g, middle, drawn)), Step {});

    // A topic chosen on the other panel decides the next game's file.
    EXPECT_EQ(g.selectTopic(Board::Extended, 2), (Step {Effect::Done, {}, {}}));
    EXPECT_EQ(g.wordListFile(), U"Vtipy.tlv");
    EXPECT_EQ(g.secretText(), U"Eva");
    g.endGame(Board::Simple);
    EXPECT_EQ(g.newGame(Board::Simple, fromWordList(g, middle, drawn)).effect, Effect::Started);
    EXPECT_EQ(g.secretText(), U"Vtip");
}

TEST(NewGameDraw, FileWithoutAPuzzleStartsNothing)
{
    test::CurrentTempDir dir;
    dir.write("prazdny.tlv", "");
    std::filesystem::create_directory(dir.path() / "slozka.tlv");
    // One line of zero bytes that takes no room on the disk.
    std::filesystem::resize_file(dir.write("dlouhy.tlv", ""), files::WordListFile::kMaxLineBytes + 1);
    const auto directory = std::make_error_code(std::errc::is_a_directory);
    const std::tuple<std::u32string, DrawError, std::error_code> cases[] = {
        {U"chybi.tlv", DrawError::Missing, {}},
        {U"prazdny.tlv", DrawError::NoLines, {}},
        {U"slozka.tlv", DrawError::Unreadable, directory},
        {U"dlouhy.tlv", DrawError::LineTooLong, {}},
    };
    for (const auto& [file, error, cause] : cases) {
        Game g(PenaltyStyle::Classic);
        g.setWordListFile(file);
        const Game before = g;
        game::FixedRandom random(0.0);
        files::Draw drawn;
        EXPECT_EQ(g.newGame(Board::Extended, fromWordList(g, random, drawn)), Step {});
        EXPECT_EQ(drawn.error, error);
        EXPECT_EQ(drawn.cause, cause);
        EXPECT_TRUE(g == before) << std::string(file.begin(), file.end());
    }
}

TEST(NewGameDraw, EmptyLineIsAPuzzleWonAtOnce)
{
    test::CurrentTempDir dir;
    dir.write("jmena.tlv", "Jan\r\n\r\n");
    Game g;
    game::FixedRandom last(0.99);
    files::Draw drawn;
    EXPECT_EQ(g.newGame(Board::Simple, fromWordList(g, last, drawn)),
              (Step {Effect::Started, {game::Box::Win}, game::TextChange::all()}));
    EXPECT_EQ(g.secretText(), U"");
    EXPECT_TRUE(g.keyboard(Board::Simple).newGameEnabled);  // the won game is over at once
}

// Written on Linux, a list is UTF-8; read as Windows-1250 its "Ř" would be "Ĺ˜", which no
// key uncovers.
TEST(NewGameDraw, AUtf8WordListIsWonWithItsAccentedKeys)
{
    test::CurrentTempDir dir;
    dir.write("Bylinky.tlv", "\305\230e\305\231icha\r\n");
    Game g(PenaltyStyle::Classic);
    test::quiet(g, Board::Simple);
    g.setWordListFile(U"bylinky.tlv");
    game::FixedRandom first(0.0);
    files::Draw drawn;
    ASSERT_EQ(g.newGame(Board::Extended, fromWordList(g, first, drawn)).effect, Effect::Started);
    EXPECT_EQ(g.shownText(), U"-------");
    EXPECT_TRUE(test::guessAll(g, Board::Extended, U"ŘECHI").empty());
    EXPECT_EQ(g.shownText(), U"Řeřich-");
    EXPECT_EQ(g.guess(Board::Extended, test::key(Board::Extended, U'A')),
              (game::Step {Effect::Hit, {game::Box::Win}, {false, U"a"}}));
    EXPECT_EQ(g.missCount(), 0);
}
