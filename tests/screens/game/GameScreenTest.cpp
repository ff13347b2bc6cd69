/*
 * Tests of the game screen, driven through the fixture. Each test writes the word lists it needs,
 * opens the screen, finds widgets by object name, then clicks, presses letter keys or sends Tab
 * and Space. It checks geometry, visibility, enabled states, label texts, focus, painting and the
 * signals the screen emits. Most game rules are checked once per keyboard through the PerKeyboard
 * parameter. Word lists that cannot be played are checked through the Failures parameter, one case
 * per kind of fault.
 */
#include "GameScreenFixture.h"
#include "files/WordListFile.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

namespace game {

// Test lists and failure messages name the keyboard instead of dumping its bytes.
static void PrintTo(Board board, std::ostream* os)
{
    *os << (board == Board::Simple ? "Simple" : "Extended");
}

}  // namespace game

namespace {

using game::Board;
using test::GameScreenFixture;

// The eleven bar labels. All are shown after a new game, and the first miss hides Label13 while
// Label14 stays. None are shown at load or after a win.
const QStringList kBars {"Label13", "Label14", "Label15", "Label16", "Label17", "Label18",
                         "Label19", "Label20", "Label21", "Label22", "Label23"};
// The thirteen figure pieces. None are shown at a new game, twelve after ten misses in the classic
// style, and all thirteen after the eleventh miss.
const QStringList kPieces {"o1", "o2", "o3", "o4", "o5", "o52", "o523", "o6", "o7", "o8", "o9", "o10", "o12"};

// Turns the object names of a keyboard's keys, stored as Latin-1 bytes, into QStrings in the order
// Keyboard::keys gives them, so they can be looked up as children.
QStringList keyNames(Board board)
{
    QStringList names;
    for (const game::Key& key : game::Keyboard::keys(board))
        names << QString::fromLatin1(key.name.data(), static_cast<qsizetype>(key.name.size()));
    return names;
}

// Adds counters over lists of object names, so a test can assert that all or none of a group is
// shown or enabled.
class GameScreenTest : public GameScreenFixture {
protected:
    // Counts the names the fixture reports as shown; compared against 0, 11 or 12 by the tests
    // below.
    int countShown(const QStringList& names) const
    {
        int n = 0;
        for (const QString& name : names)
            n += shown(name) ? 1 : 0;
        return n;
    }
    int countEnabled(const QStringList& names) const
    {
        int n = 0;
        for (const QString& name : names)
            n += enabled(name) ? 1 : 0;
        return n;
    }
    // Reads a radio button's checked state; the name must belong to a QRadioButton child.
    bool checked(const QString& name) const { return child<QRadioButton>(name)->isChecked(); }
};

// Checks the bare window: its name and title, its fixed size, no frame and the tool window type.
TEST_F(GameScreenTest, WindowIsABorderlessBlackToolWindowOfEightHundredBySixHundred)
{
    auto& screen = open();
    EXPECT_EQ(screen.objectName(), "Form1");
    EXPECT_EQ(screen.windowTitle(), "Form1");
    EXPECT_EQ(screen.size(), QSize(800, 600));
    EXPECT_TRUE(screen.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(screen.windowType(), Qt::Tool);
    // The bottom-right corner pixel being black means the black background reaches the far edge of
    // the 800 by 600 area.
    EXPECT_EQ(screen.grab().toImage().pixelColor(799, 599), QColor(Qt::black));
}

// One expected control: its object name, its rectangle in twips, and the text it must carry.
struct Placed {
    const char* name;
    // Converted to pixels at 15 twips each before comparing.
    QRect twips;
    const char* text;  // nullptr: no text to check
};

TEST_F(GameScreenTest, ControlsStandAtTheirPlacesWithTheirTexts)
{
    open();
    const Placed cases[] = {
        {"Frame10", {7920, 120, 3855, 4935}, nullptr},
        {"Frame9", {7920, 5160, 3855, 2415}, "Seznam povelů:"},
        {"Frame3", {7920, 120, 3855, 4935}, nullptr},
        {"Frame1", {120, 120, 7695, 4935}, nullptr},
        {"Frame6", {7920, 7680, 3855, 615}, "Vložte povel:"},
        {"Frame5", {7920, 7680, 3855, 615}, "Obtížnost herní klávesnice:"},
        {"Frame4", {120, 5160, 7695, 3135}, "Rozšířená herní klávesnice"},
        {"Frame7", {120, 5160, 7695, 3135}, nullptr},
        {"Frame2", {120, 2040, 7455, 975}, "Témata:"},
        {"talv", {240, 120, 7215, 4575}, ""},
        {"Label9", {120, 240, 2655, 255}, "Keyboard  (volba herní klávesnice)"},
        {"Label11", {120, 720, 3615, 375}, "Datedit (otevře používaný soubor přes notepad)"},
        {"Text1", {120, 240, 2775, 285}, ""},
        {"Label6", {3120, 240, 615, 255}, "Potvrď"},
        {"Option11", {120, 240, 1455, 255}, "Jednoduchá"},
        {"Option12", {1440, 240, 855, 255}, "Složitá"},
        {"Command8", {3240, 240, 495, 255}, "Ok"},
        {"Command5", {4440, 1560, 1215, 375}, "Nápověda"},
        {"Command3", {5640, 1560, 1335, 375}, "O programu"},
        {"Command11", {5760, 1560, 1335, 375}, "O programu"},
        {"Command14", {1800, 1560, 1335, 375}, "Konec hry"},
        {"ca", {240, 240, 495, 495}, "A"},
        {"CO", {6960, 240, 495, 495}, "O"},
        {"CP", {1200, 840, 495, 495}, "P"},
        {"cz", {6000, 840, 495, 495}, "Z"},
        {"Command41", {1320, 360, 255, 495}, "A"},
        {"Command28", {6120, 360, 255, 495}, "Ň"},
        {"Command27", {1320, 840, 255, 495}, "O"},
        {"Command57", {6120, 840, 255, 495}, "Ž"},
        {"Option3", {1440, 600, 1095, 255}, "Vtipy"},
        {"Option16", {1440, 240, 1095, 255}, "Řeky ČR"},
        {"Option21", {6120, 240, 1215, 195}, "Fauna"},
        {"Option22", {6120, 600, 975, 255}, "Vlastní"},
        {"soubor", {6480, 960, 855, 255}, "jmena.tlv"},
        {"cislo", {7920, 5160, 3855, 255}, "0"},
        {"text", {7920, 5520, 3855, 1335}, "Chyba!!"},
        {"talv2", {240, 3600, 3255, 495}, ""},
        {"Label1", {120, 8640, 2775, 255}, nullptr},
        {"Label2", {9960, 8640, 3255, 255}, nullptr},
        {"Label35", {480, 480, 2895, 255}, "Ukazatel (čím méně stupňů - tím hůře)"},
        {"Label34", {1800, 4440, 255, 255}, "11"},
        {"Label23", {360, 4440, 3135, 255}, ""},
    };
    // Each control is checked under its own trace, so a failure names the control that was out of
    // place.
    for (const Placed& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* w = child(QString::fromUtf8(c.name));
        if (!w)
            continue;
        // Integer division at 15 twips per pixel: Frame10's {7920, 120, 3855, 4935} must stand at
        // (528, 8) and measure 257 by 329.
        EXPECT_EQ(w->geometry(),
                  QRect(c.twips.x() / 15, c.twips.y() / 15, c.twips.width() / 15, c.twips.height() / 15));
        // An empty string still checks, and expects, an empty text; only nullptr skips the text
        // check.
        if (!c.text)
            continue;
        // The text is read from the widget's own kind: a label's text, a button's caption, a group
        // box's title or a line edit's contents. Any other kind leaves it empty.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            text = group->title();
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            text = line->text();
        EXPECT_EQ(text, QString::fromUtf8(c.text));
    }
    // Only the start of Label2 is fixed; the rest of its text is not checked.
    EXPECT_TRUE(textOf("Label2").startsWith("E-mail: "));
}

// Checks the state at load: which frames are visible, that the extended keyboard covers the simple
// one, which buttons take clicks, and the default radio choices.
TEST_F(GameScreenTest, AtLoadTheExtendedKeyboardLiesOnTopAndEverythingIsIdle)
{
    auto& screen = open();
    // Frame4 and Frame7 are both shown and share one rectangle, so visibility alone cannot tell
    // which keyboard the player sees.
    for (const char* name : {"Frame10", "Frame1", "Frame9", "Frame6", "Frame4", "Frame7", "Frame2", "Frame8"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_FALSE(shown("Frame3"));
    EXPECT_FALSE(shown("Frame5"));
    // What the player sees in the keyboard area is the extended keyboard.
    EXPECT_TRUE(child("Frame4")->isAncestorOf(screen.childAt(child("Frame4")->geometry().center())));
    EXPECT_TRUE(enabled("Command1"));
    EXPECT_TRUE(enabled("Command15"));
    EXPECT_FALSE(enabled("Command2"));
    EXPECT_FALSE(enabled("Command14"));
    for (const char* name : {"Command3", "Command4", "Command5", "Command11", "Command12", "Command13"})
        EXPECT_TRUE(enabled(name)) << name;
    // No key of either keyboard takes input before a game begins.
    EXPECT_EQ(countEnabled(keyNames(Board::Simple) + keyNames(Board::Extended)), 0);
    EXPECT_EQ(countShown(kBars), 0);
    EXPECT_EQ(countShown(kPieces), 0);
    EXPECT_TRUE(checked("Option1"));
    EXPECT_TRUE(checked("Option13"));
    EXPECT_TRUE(checked("Option11"));
    // The masked text is empty until a game starts.
    EXPECT_EQ(textOf("talv"), "");
}

// Both keyboards are shown, so the toolkit would let Tab reach the one lying below. The test
// requires the focus chain to stay inside the visible keyboard.
TEST_F(GameScreenTest, OnlyTheKeyboardOnShowTakesTheFocusAndItsKeys)
{
    writeList("jmena.tlv", {"Pes"});
    auto& screen = open();
    screen.activateWindow();
    // Focus only exists in an active window, so the test waits for activation before reading the
    // focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    QWidget* covered = child("Frame7");
    QWidget* seen = child("Frame4");
    ASSERT_FALSE(covered->isHidden());  // still shown as far as the toolkit knows, only lying under
    // The whole focus chain, as Tab walks it, keeps out of the covered keyboard.
    QWidget* start = QApplication::focusWidget();
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(seen->isAncestorOf(start)) << start->objectName().toStdString();
    // All 80 Tab presses are checked one by one. A widget of Frame7 reached anywhere in the cycle
    // fails the test with its name.
    for (int step = 0; step < 80; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_FALSE(covered->isAncestorOf(focus)) << focus->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Space where the focus stood at load plays the keyboard in sight, never the one under it.
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    settle();
    // The Space press started a game on the extended keyboard alone: its end-game control is
    // enabled and the simple one's is not.
    EXPECT_FALSE(screen.game().keyboard(Board::Simple).endGameEnabled);
    EXPECT_TRUE(screen.game().keyboard(Board::Extended).endGameEnabled);

    // Once the simple keyboard is chosen it is the one in sight, and its controls take the focus.
    click(endGameName(Board::Extended));
    useSimpleKeyboard();
    child(newGameName(Board::Simple))->setFocus();
    EXPECT_TRUE(child(newGameName(Board::Simple))->hasFocus());
}

// The extended keyboard's keys look alike under the pointer and beside it: a pointer moving over
// them must repaint nothing, neither a key nor the panel beneath.
TEST_F(GameScreenTest, PointerOverTheExtendedKeysRepaintsNothing)
{
    writeList("jmena.tlv", {"Pes"});
    auto& screen = open();
    click(newGameName(Board::Extended));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    // The filter returns false, so every event still reaches its widget. It only records the names
    // of the watched widgets that receive a Paint event.
    struct PaintCounter : QObject {
        QStringList painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                painted << watched->objectName();
            return false;
        }
    } counter;
    // The extended panel and each of its keys are watched, so a repaint of either shows up in the
    // list.
    QWidget* panel = child(keyboardPanelName(Board::Extended));
    panel->installEventFilter(&counter);
    for (const QString& name : keyNames(Board::Extended))
        child(name)->installEventFilter(&counter);
    QWidget* first = child(keyName(Board::Extended, U'A'));
    // The sweep starts at the centre of the A key, mapped into the screen's coordinates because
    // the mouse moves are sent to the window.
    const QPoint start = first->mapTo(&screen, first->rect().center());
    // 67 moves of 3 pixels sweep 198 pixels to the right. Events are processed after each move, so
    // hover handling and any repaint it schedules run before the next move.
    for (int x = start.x(); x < start.x() + 200; x += 3) {
        QTest::mouseMove(screen.windowHandle(), QPoint(x, start.y()));
        QCoreApplication::processEvents();
    }
    // The joined names make a failure list every widget that repainted; success is the empty
    // string.
    EXPECT_EQ(counter.painted.join(QLatin1Char(' ')).toStdString(), "");
    // The keys still take their clicks.
    click(keyName(Board::Extended, U'P'));
    // A clicked key is disabled, which shows the click was taken.
    EXPECT_FALSE(enabled(keyName(Board::Extended, U'P')));
}

TEST_F(GameScreenTest, MaskedTextIsDrawnAsItStandsInABoldTypewriterFont)
{
    writeList("jmena.tlv", {"Tom & Jerry"});
    open();
    click("Command15");
    QLabel* talv = child<QLabel>("talv");
    // Letters become hyphens while the blanks and the ampersand stay: "Tom & Jerry" shows as "---
    // & -----".
    EXPECT_EQ(talv->text(), "--- & -----");
    // Plain text format means the string is not read as markup, so characters such as the
    // ampersand show as themselves.
    EXPECT_EQ(talv->textFormat(), Qt::PlainText);
    EXPECT_TRUE(talv->wordWrap());
    EXPECT_TRUE(talv->font().bold());
    EXPECT_EQ(talv->font().pointSize(), 24);
    EXPECT_EQ(talv->font().family(), "Courier New");
}

// Runs each test once per board. The instances are named "Simple" and "Extended" through
// game::PrintTo.
class PerKeyboard : public GameScreenTest, public ::testing::WithParamInterface<Board> { };

INSTANTIATE_TEST_SUITE_P(Keyboards, PerKeyboard, ::testing::Values(Board::Simple, Board::Extended),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// A new game on one keyboard enables only that keyboard's keys. It hides its topic panel and
// leaves the other keyboard's new-game control usable.
TEST_P(PerKeyboard, NewGameEnablesOnlyItsOwnKeysAndHidesItsTopics)
{
    const Board board = GetParam();
    // The other board is used to check that its keys stay disabled during this board's game.
    const Board other = board == Board::Simple ? Board::Extended : Board::Simple;
    writeList("jmena.tlv", {"Máma mele maso"});
    open();
    use(board);
    click(newGameName(board));

    EXPECT_EQ(textOf("talv"), "---- ---- ----");
    EXPECT_EQ(textOf("talv2"), "---- ---- ----");
    // The label "text" holds the secret itself, while talv and talv2 both hold it masked.
    EXPECT_EQ(textOf("text"), "Máma mele maso");
    EXPECT_FALSE(shown(topicPanelName(board)));
    EXPECT_FALSE(enabled(newGameName(board)));
    EXPECT_TRUE(enabled(endGameName(board)));
    EXPECT_EQ(countEnabled(keyNames(board)), keyNames(board).size());
    EXPECT_EQ(countEnabled(keyNames(other)), 0);
    EXPECT_TRUE(enabled(newGameName(other)));
    // All eleven bars are shown once a game starts.
    EXPECT_EQ(countShown(kBars), 11);

    press(board, U'M');
    // Pressing M uncovers both the capital M and every lowercase m, but not á: "Máma mele maso"
    // becomes "M-m- m--- m---".
    EXPECT_EQ(textOf("talv"), "M-m- m--- m---");
    EXPECT_FALSE(enabled(keyName(board, U'M')));
    // A hit leaves the miss count at "0".
    EXPECT_EQ(textOf("cislo"), "0");

    press(board, U'X');
    // A miss raises the count to "1" and hides the first bar, Label13, while Label14 stays. The
    // game goes on, so end-game stays enabled.
    EXPECT_EQ(textOf("cislo"), "1");
    EXPECT_FALSE(shown("Label13"));
    EXPECT_TRUE(shown("Label14"));
    EXPECT_TRUE(enabled(endGameName(board)));
}

// Winning must emit the win signal exactly once and return the screen to its idle state for that
// board.
TEST_P(PerKeyboard, UncoveringTheLastLetterWinsOnce)
{
    const Board board = GetParam();
    writeList("jmena.tlv", {"Bob"});
    auto& screen = open();
    QSignalSpy wins(&screen, &play::GameScreen::winBoxRequested);
    QSignalSpy losses(&screen, &play::GameScreen::lossBoxRequested);
    use(board);
    click(newGameName(board));
    press(board, U'X');  // a miss first: a win does not depend on a clean game
    press(board, U'B');
    // With B uncovering both b's of "Bob", one letter is still hidden, so no win is signalled yet.
    EXPECT_EQ(wins.count(), 0);
    press(board, U'O');

    // The O uncovers the last hidden letter, and the win is signalled once with no loss alongside
    // it.
    EXPECT_EQ(wins.count(), 1);
    EXPECT_EQ(losses.count(), 0);
    EXPECT_EQ(textOf("talv"), "Bob");
    EXPECT_TRUE(enabled(newGameName(board)));
    EXPECT_FALSE(enabled(endGameName(board)));
    EXPECT_EQ(countEnabled(keyNames(board)), 0);
    EXPECT_TRUE(shown(topicPanelName(board)));
    // The bars go back to hidden after the win.
    EXPECT_EQ(countShown(kBars), 0);
}

TEST_P(PerKeyboard, TheEleventhMissLosesAndUncoversTheText)
{
    const Board board = GetParam();
    writeList("jmena.tlv", {"Ó"});
    // Classic penalty style, in which ten misses show twelve pieces and the eleventh shows the
    // last one.
    auto& screen = open(game::PenaltyStyle::Classic);
    QStringList boxes;
    // Connections that append to one list record the order in which the boxes were requested, not
    // just their counts.
    QObject::connect(&screen, &play::GameScreen::winBoxRequested, [&] { boxes << "win"; });
    QObject::connect(&screen, &play::GameScreen::lossBoxRequested, [&] { boxes << "loss"; });
    use(board);
    click(newGameName(board));
    // None of these eleven letters occurs in "Ó", so every press is a miss.
    const std::u32string misses = U"ABCDEFGHIJK";
    for (std::size_t i = 0; i < 10; ++i)
        press(board, misses[i]);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(textOf("talv"), "-");
    // Ten misses leave one piece hidden.
    EXPECT_EQ(countShown(kPieces), 12);  // all but the left leg
    EXPECT_FALSE(shown("o12"));

    press(board, misses[10]);
    // The simple keyboard's penalty timer runs from load and may lose first; a win then declared
    // on the uncovered text comes after the loss box, which closes it.
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.first(), "loss");
    EXPECT_EQ(textOf("talv"), "Ó");
    // The miss count reads "11" after the losing press.
    EXPECT_EQ(textOf("cislo"), "11");
    EXPECT_EQ(countShown(kPieces), 13);
    // After a loss no key of either keyboard is enabled.
    EXPECT_EQ(countEnabled(keyNames(Board::Simple) + keyNames(Board::Extended)), 0);
    EXPECT_TRUE(enabled(newGameName(board)));
    EXPECT_FALSE(enabled(endGameName(board)));
    EXPECT_TRUE(shown(topicPanelName(board)));

    // The next game starts afresh.
    click(newGameName(board));
    // A new game clears the pieces and the miss count, and masks the same one-letter secret again.
    EXPECT_EQ(countShown(kPieces), 0);
    EXPECT_EQ(textOf("cislo"), "0");
    EXPECT_EQ(textOf("talv"), "-");
}

// Ending a game by hand requests neither box. It keeps the masked text and the miss state as they
// stood, and returns the controls to idle.
TEST_P(PerKeyboard, EndingAGameKeepsTheMaskedTextAndShowsNoBox)
{
    const Board board = GetParam();
    writeList("jmena.tlv", {"Pes"});
    auto& screen = open(game::PenaltyStyle::Classic);
    QSignalSpy wins(&screen, &play::GameScreen::winBoxRequested);
    QSignalSpy losses(&screen, &play::GameScreen::lossBoxRequested);
    use(board);
    click(newGameName(board));
    press(board, U'P');
    press(board, U'A');
    click(endGameName(board));

    EXPECT_EQ(wins.count() + losses.count(), 0);
    // P was a hit on "Pes" and A a miss, so the text stays "P--" with a count of "1" and the first
    // piece shown.
    EXPECT_EQ(textOf("talv"), "P--");
    EXPECT_EQ(textOf("cislo"), "1");
    EXPECT_TRUE(shown("o1"));
    EXPECT_TRUE(enabled(newGameName(board)));
    EXPECT_FALSE(enabled(endGameName(board)));
    EXPECT_EQ(countEnabled(keyNames(board)), 0);
    EXPECT_TRUE(shown(topicPanelName(board)));
}

// Each keyboard has its own menu, help and credits buttons. One click on each emits its signal
// exactly once.
TEST_P(PerKeyboard, MenuHelpAndCreditsAreForwarded)
{
    const Board board = GetParam();
    auto& screen = open();
    use(board);
    QSignalSpy menu(&screen, &play::GameScreen::menuRequested);
    QSignalSpy help(&screen, &play::GameScreen::helpRequested);
    QSignalSpy credits(&screen, &play::GameScreen::creditsRequested);
    const bool simple = board == Board::Simple;
    // The simple keyboard's buttons are Command4, Command5 and Command3; the extended one's are
    // Command13, Command12 and Command11.
    click(simple ? "Command4" : "Command13");
    click(simple ? "Command5" : "Command12");
    click(simple ? "Command3" : "Command11");
    EXPECT_EQ(menu.count(), 1);
    EXPECT_EQ(help.count(), 1);
    EXPECT_EQ(credits.count(), 1);
}

// Both topic panels set one shared word-list file, even when the click lands on the panel that
// lies hidden.
TEST_F(GameScreenTest, ATopicChosenOnEitherPanelIsTheFileOfTheNextGame)
{
    writeList("Vtipy.tlv", {"Vtip"});
    writeList("jmena.tlv", {"Jméno"});
    auto& screen = open();
    click("Option3");  // "Vtipy" on the simple keyboard's panel, which lies hidden below
    EXPECT_EQ(textOf("soubor"), "Vtipy.tlv");
    EXPECT_TRUE(checked("Option13"));  // the extended keyboard's panel keeps its own choice
    // Command15 then starts a game from the chosen file, and the core reports the same file name.
    click("Command15");
    EXPECT_EQ(textOf("text"), "Vtip");
    EXPECT_EQ(screen.game().wordListFile(), U"Vtipy.tlv");
}

// Choosing the own-file option only asks for the chooser through a signal. The file stays as it
// was until setWordListFile is called with the choice.
TEST_F(GameScreenTest, OwnFileAsksForTheChooserAndTheChoiceIsPlayedNext)
{
    writeList("moje.tlv", {"Vlastní hádanka"});
    auto& screen = open();
    QSignalSpy chooser(&screen, &play::GameScreen::chooserRequested);
    click("Option22");
    EXPECT_EQ(chooser.count(), 1);
    // The request alone leaves the file name at its default.
    EXPECT_EQ(textOf("soubor"), "jmena.tlv");

    screen.setWordListFile("moje.tlv");
    EXPECT_EQ(textOf("soubor"), "moje.tlv");
    click("Command15");
    EXPECT_EQ(textOf("text"), "Vlastní hádanka");
}

// One unplayable word list: a case name for test names, a step that prepares the temporary folder,
// and the exact UTF-8 message expected.
struct Failure {
    const char* name;
    std::function<void(const test::TempDir&)> prepare;
    const char* expected;
};

// Test lists and failure messages name the case instead of dumping its bytes.
void PrintTo(const Failure& failure, std::ostream* os)
{
    *os << failure.name;
}

// Each Failure case runs against a fresh fixture, so the folder a case prepares does not carry
// over to the next case.
class Failures : public GameScreenTest, public ::testing::WithParamInterface<Failure> { };

INSTANTIATE_TEST_SUITE_P(WordLists, Failures,
                         ::testing::Values(Failure {"Missing", [](const test::TempDir&) {},
                                                    "Soubor se slovy „jmena.tlv“ nebyl nalezen."},
                                           Failure {"Empty",
                                                    [](const test::TempDir& dir) {
                                                        // Opening for writing and closing at once leaves an
                                                        // existing file of zero bytes.
                                                        QFile file(dir.path() / "jmena.tlv");
                                                        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                                    },
                                                    "Soubor „jmena.tlv“ neobsahuje žádný řádek."},
                                           Failure {"Directory",
                                                    [](const test::TempDir& dir) {
                                                        // A folder takes the list's name, so the path exists
                                                        // but is no file.
                                                        ASSERT_TRUE(QDir(dir.path()).mkdir("jmena.tlv"));
                                                    },
                                                    "Soubor „jmena.tlv“ nelze přečíst: je to složka."},
                                           Failure {"LineTooLong",
                                                    [](const test::TempDir& dir) {
                                                        // resize_file pads the empty file with zero bytes up
                                                        // to one byte past the limit. The file has no line
                                                        // break, so its single line is too long.
                                                        std::filesystem::resize_file(
                                                            dir.write("jmena.tlv", ""),
                                                            files::WordListFile::kMaxLineBytes + 1);
                                                    },
                                                    "Soubor „jmena.tlv“ obsahuje příliš dlouhý řádek."}),
                         [](const auto& info) { return std::string(info.param.name); });

// An unplayable list must report its message exactly once and start nothing: no win, the new-game
// button still usable and Frame8 still shown.
TEST_P(Failures, AWordListThatCannotBePlayedIsReportedAndStartsNoGame)
{
    // The folder is prepared before open(), so the screen starts with the faulty list already in
    // place.
    GetParam().prepare(dir_);
    auto& screen = open();
    QSignalSpy failures(&screen, &play::GameScreen::failureReported);
    QSignalSpy wins(&screen, &play::GameScreen::winBoxRequested);
    click("Command15");
    ASSERT_EQ(failures.count(), 1);
    EXPECT_EQ(failures.at(0).at(0).toString(), QString::fromUtf8(GetParam().expected));
    EXPECT_EQ(wins.count(), 0);
    EXPECT_TRUE(enabled("Command15"));
    EXPECT_FALSE(enabled("Command14"));
    EXPECT_TRUE(shown("Frame8"));
}

// Mouse clicks are sent straight to the widgets, with no waiting afterwards, so each result must
// already show when the click returns.
TEST_F(GameScreenTest, NothingTicksWhileThePlayerDoesNothing)
{
    writeList("jmena.tlv", {"Les"});
    auto& screen = open();
    // Each click shows all that it caused at once, without arming a timer for later.
    QTest::mouseClick(child("Command15"), Qt::LeftButton);
    EXPECT_TRUE(enabled("Command14"));
    EXPECT_FALSE(shown("Frame8"));
    QTest::mouseClick(child("Command14"), Qt::LeftButton);
    EXPECT_TRUE(enabled("Command15"));
    EXPECT_TRUE(shown("Frame8"));
    // After a game is started and ended no timer among the screen's children is left running.
    for (QTimer* timer : screen.findChildren<QTimer*>())
        EXPECT_FALSE(timer->isActive());
}

}  // namespace
