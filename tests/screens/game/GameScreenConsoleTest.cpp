/*
 * Tests the game screen's command console. Text typed into the line "Text1" runs only when
 * "Label6" is clicked, and each command either swaps panel "Frame6" for the keyboard choice
 * "Frame5" or emits one of the screen's request signals. Parameterized suites give one case per
 * command and per keyboard switch during a game. Each test opens a fresh screen through the
 * fixture, which draws the first line of a list. Other tests check that Enter runs nothing, that
 * Label6 turns bold while hovered, and that the typed text is kept after a command runs.
 */
#include "GameScreenFixture.h"

#include <QRadioButton>

namespace {

using game::Board;
using test::GameScreenFixture;

// The one outcome a typed text should produce; Unknown covers the empty text, a Czech word, and a
// valid name with a leading space.
enum class Expect { KeyboardChoice, Edit, SecretText, DateTime, Unknown };

struct CommandCase {
    const char* typed;
    Expect expect;
};

// Lets the test framework name a failing case by its quoted text instead of dumping the struct's
// bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class Commands : public GameScreenFixture, public ::testing::WithParamInterface<CommandCase> { };

// Each command once: which forms name a command is the parser's own table, tested beside it.
INSTANTIATE_TEST_SUITE_P(
    Console, Commands,
    ::testing::Values(CommandCase {"Keyboard", Expect::KeyboardChoice}, CommandCase {"DATEDIT", Expect::Edit},
                      CommandCase {"message", Expect::SecretText}, CommandCase {"Time", Expect::DateTime},
                      CommandCase {"Date", Expect::DateTime}, CommandCase {"", Expect::Unknown},
                      CommandCase {"Klávesnice", Expect::Unknown},
                      CommandCase {" Keyboard", Expect::Unknown}));

TEST_P(Commands, PotvrdRunsWhatTheTypedTextNamesAndKeepsTheText)
{
    auto& screen = open();
    // Set beforehand so that the argument carried by the edit request can be checked.
    screen.setWordListFile("Jmena.tlv");
    QSignalSpy edits(&screen, &play::GameScreen::editRequested);
    QSignalSpy secrets(&screen, &play::GameScreen::secretTextBoxRequested);
    QSignalSpy clocks(&screen, &play::GameScreen::dateTimeBoxRequested);
    QSignalSpy unknowns(&screen, &play::GameScreen::unknownCommandBoxRequested);
    // Read as UTF-8 because "Klávesnice" holds non-ASCII letters.
    const QString typed = QString::fromUtf8(GetParam().typed);
    typeCommand(typed);

    const Expect expect = GetParam().expect;
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), typed);
    // Frame5 and Frame6 are checked both ways, because the choice panel replaces the console panel
    // instead of lying over it.
    EXPECT_EQ(shown("Frame5"), expect == Expect::KeyboardChoice);
    EXPECT_EQ(shown("Frame6"), expect != Expect::KeyboardChoice);
    EXPECT_EQ(edits.count(), expect == Expect::Edit ? 1 : 0);
    // The argument is read only if the signal came, so a missing signal fails the count check
    // without indexing an empty spy.
    if (!edits.isEmpty()) {
        EXPECT_EQ(edits.at(0).at(0).toString(), "Jmena.tlv");
    }
    EXPECT_EQ(secrets.count(), expect == Expect::SecretText ? 1 : 0);
    EXPECT_EQ(clocks.count(), expect == Expect::DateTime ? 1 : 0);
    EXPECT_EQ(unknowns.count(), expect == Expect::Unknown ? 1 : 0);
}

class ConsoleTest : public GameScreenFixture {
protected:
    bool potvrdBold() const { return child<QLabel>("Label6")->font().bold(); }
};

// Two clicks in a row must give two requests, so running a command neither clears the line nor
// blocks a repeat.
TEST_F(ConsoleTest, EnterRunsNothingAndASecondClickRunsTheCommandAgain)
{
    auto& screen = open();
    QSignalSpy clocks(&screen, &play::GameScreen::dateTimeBoxRequested);
    QSignalSpy unknowns(&screen, &play::GameScreen::unknownCommandBoxRequested);
    auto* line = child<QLineEdit>("Text1");
    type(line, "Time");
    QTest::keyClick(line, Qt::Key_Return);
    QTest::keyClick(line, Qt::Key_Enter);
    // Lets queued events run first, so a command that Enter started late would still be counted.
    settle();
    EXPECT_EQ(clocks.count() + unknowns.count(), 0);
    click("Label6");
    click("Label6");
    EXPECT_EQ(clocks.count(), 2);
}

TEST_F(ConsoleTest, MessageShowsTheSecretTextOfTheGameInPlay)
{
    // "Řeřicha" has seven letters, hence the seven dashes below.
    writeList("jmena.tlv", {"Řeřicha"});
    auto& screen = open();
    QSignalSpy secrets(&screen, &play::GameScreen::secretTextBoxRequested);
    // Command15 starts a game on the extended keyboard, the one shown at load.
    click("Command15");
    typeCommand("message");
    ASSERT_EQ(secrets.count(), 1);
    EXPECT_EQ(screen.game().secretText(), U"Řeřicha");
    EXPECT_EQ(textOf("talv"), "-------");  // the game goes on, still masked
    EXPECT_TRUE(enabled("Command14"));
}

TEST_F(ConsoleTest, PotvrdTurnsBoldOverItselfAndRegularOverTheLineOrTheBareWindow)
{
    auto& screen = open();
    QLabel* potvrd = child<QLabel>("Label6");
    EXPECT_FALSE(potvrdBold());
    moveOver(potvrd, potvrd->rect().center());
    EXPECT_TRUE(potvrdBold());

    // Over other panels and labels it stays as it is.
    moveOver(child("Frame9"), QPoint(100, 100));
    moveOver(child("Label1"), QPoint(5, 5));
    moveOver(child("Frame4"), QPoint(5, 150));
    EXPECT_TRUE(potvrdBold());

    // Only the command line and the bare window turn it back to regular.
    moveOver(child("Text1"), QPoint(5, 5));
    EXPECT_FALSE(potvrdBold());

    moveOver(potvrd, potvrd->rect().center());
    ASSERT_TRUE(potvrdBold());
    const QPoint bare(795, 100);  // right of the penalty panel
    // Makes sure the point really is bare window, or the move would go to a child widget instead.
    ASSERT_EQ(screen.childAt(bare), nullptr);
    moveOver(&screen, bare);
    EXPECT_FALSE(potvrdBold());
}

// One switch of keyboard: the board played on, the radio button chosen, and the board expected
// afterwards.
struct ChoiceCase {
    const char* name;
    Board playedOn;
    const char* option;  // the option chosen before "Ok"
    Board shownAfter;
};

void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeyboardChoice : public GameScreenFixture, public ::testing::WithParamInterface<ChoiceCase> { };

// The lambda turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    DuringAGame, KeyboardChoice,
    ::testing::Values(ChoiceCase {"ExtendedKeptExtended", Board::Extended, "Option12", Board::Extended},
                      ChoiceCase {"ExtendedToSimple", Board::Extended, "Option11", Board::Simple},
                      ChoiceCase {"SimpleKeptSimple", Board::Simple, "Option11", Board::Simple},
                      ChoiceCase {"SimpleToExtended", Board::Simple, "Option12", Board::Extended}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(KeyboardChoice, OkCutsOffTheGameAndLeavesItsDisplayAsItWas)
{
    const ChoiceCase& c = GetParam();
    writeList("jmena.tlv", {"Kos"});
    auto& screen = open();
    QSignalSpy wins(&screen, &play::GameScreen::winBoxRequested);
    QSignalSpy losses(&screen, &play::GameScreen::lossBoxRequested);
    use(c.playedOn);
    click(newGameName(c.playedOn));
    // With "Kos", K is a hit and A a miss, which gives the "K--" and "1" checked below.
    press(c.playedOn, U'K');
    press(c.playedOn, U'A');

    typeCommand("Keyboard");
    EXPECT_TRUE(shown("Frame5"));
    click(c.option);
    click("Command8");

    // The board that was not chosen, whose keyboard panel must be hidden.
    const Board other = c.shownAfter == Board::Simple ? Board::Extended : Board::Simple;
    EXPECT_TRUE(shown(keyboardPanelName(c.shownAfter)));
    EXPECT_FALSE(shown(keyboardPanelName(other)));
    EXPECT_FALSE(shown("Frame5"));
    EXPECT_TRUE(shown("Frame6"));
    EXPECT_TRUE(child<QRadioButton>(c.option)->isChecked());
    // The game is cut off, so on both boards only new game stays enabled.
    for (Board board : {Board::Simple, Board::Extended}) {
        EXPECT_TRUE(enabled(newGameName(board)));
        EXPECT_FALSE(enabled(endGameName(board)));
        for (const game::Key& key : game::Keyboard::keys(board))
            EXPECT_FALSE(
                enabled(QString::fromLatin1(key.name.data(), static_cast<qsizetype>(key.name.size()))));
    }
    EXPECT_TRUE(shown(topicPanelName(c.shownAfter)));
    EXPECT_EQ(textOf("talv"), "K--");
    EXPECT_EQ(textOf("cislo"), "1");
    EXPECT_FALSE(shown("Label13"));
    EXPECT_TRUE(shown("Label14"));  // the cut-off game's bars stay
    EXPECT_EQ(wins.count() + losses.count(), 0);
}

TEST_F(ConsoleTest, TheFirstChoiceOffersTheSimpleKeyboardAndOkSwitchesToIt)
{
    open();
    typeCommand("Keyboard");
    // Before any choice, Option11 is preselected, and Ok switches to the simple keyboard.
    EXPECT_TRUE(child<QRadioButton>("Option11")->isChecked());
    EXPECT_FALSE(shown("Frame6"));
    click("Command8");
    EXPECT_TRUE(shown("Frame7"));
    EXPECT_FALSE(shown("Frame4"));
    EXPECT_TRUE(shown("Frame2"));
    EXPECT_TRUE(enabled("Command1"));
    EXPECT_TRUE(shown("Frame6"));
    EXPECT_EQ(child<QLineEdit>("Text1")->text(), "Keyboard");
}

}  // namespace

TEST_F(ConsoleTest, OkOfTheChoiceLeavesTheCommandLineAsTypedAndUnselected)
{
    auto& screen = open();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    typeCommand("Keyboard");
    // mouseClick alone leaves focus where it was, so the focus a real click gives is set by hand.
    child("Command8")->setFocus(Qt::MouseFocusReason);  // as a real click on "Ok" gives it
    click("Command8");
    auto* line = child<QLineEdit>("Text1");
    EXPECT_EQ(line->text(), "Keyboard");
    EXPECT_FALSE(line->hasSelectedText());
    // A key typed next goes after the text instead of replacing it.
    type(line, "X");
    EXPECT_EQ(line->text(), "KeyboardX");
}
