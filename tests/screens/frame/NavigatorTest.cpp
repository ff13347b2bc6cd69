/*
 * Drives frame::Navigator through the game screen's controls and the main menu. It checks which
 * screen windows exist and are shown, and what the fake starter was asked to start.
 * navigator_->window returns null for a closed screen, and flush lets closed windows be deleted
 * before that is checked. Commands reach the game as a player's would: they are typed into Text1
 * and sent by a click on Label6. Later tests follow the chooser when it outlives the game screen,
 * a player's own list played to a win, the file Datedit hands to an editor, and the boxes the game
 * screen asks for.
 */
#include "FrameFixture.h"

#include "screens/game/GameScreen.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

namespace frametest {
namespace {

class NavigatorTest : public FrameFixture {
protected:
    play::GameScreen* game() const
    {
        // Null when the game screen is closed or the window is not a GameScreen.
        return qobject_cast<play::GameScreen*>(navigator_->window(Screen::Game));
    }

    void typeCommand(const QString& command)
    {
        auto* line = child<QLineEdit>(Screen::Game, "Text1");
        ASSERT_NE(line, nullptr);
        line->setText(command);
        // The click on Label6 sends the typed command; flush then lets the screens it opens appear
        // and the closed ones be deleted.
        QTest::mouseClick(child<QWidget>(Screen::Game, "Label6"), Qt::LeftButton);
        flush();
    }
};

TEST_F(NavigatorTest, StartsOnTheGameScreenAloneCentredAndFrameless)
{
    navigator_->show(Screen::Game);
    QWidget* w = navigator_->window(Screen::Game);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    // A Tool window gets no task-bar button; the menu is the one Qt::Window, as a later test
    // checks.
    EXPECT_EQ(w->windowType(), Qt::Tool);  // no task-bar button
    EXPECT_EQ(w->size(), QSize(800, 600));
    // The 800 by 600 window is centred in the available area of the primary screen.
    EXPECT_EQ(w->geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
    for (Screen s :
         {Screen::Menu, Screen::Settings, Screen::Chooser, Screen::Credits, Screen::Win, Screen::Loss})
        EXPECT_EQ(navigator_->window(s), nullptr);
}

TEST_F(NavigatorTest, MenuLosesTheGameAndDoHryShowsAFreshOne)
{
    navigator_->show(Screen::Game);
    // A QPointer becomes null once its widget is deleted, so it tells a destroyed screen apart
    // from a hidden one.
    QPointer<QWidget> first = navigator_->window(Screen::Game);
    // The list is changed so that a fresh game screen can be told from this one by its default
    // list, jmena.tlv.
    navigator_->touchGameScreen()->setWordListFile(QStringLiteral("Vtipy.tlv"));
    pressGameMenu();
    EXPECT_EQ(navigator_->window(Screen::Game), nullptr);
    EXPECT_TRUE(first.isNull());
    QWidget* menu = navigator_->window(Screen::Menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->windowType(), Qt::Window);  // the one screen with a task-bar button
    EXPECT_EQ(menu->windowTitle(), QStringLiteral("Talvenka"));
    EXPECT_FALSE(menu->windowIcon().isNull());

    press(menu, Qt::Key_Return);  // "Do hry"
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->isVisible());
    EXPECT_EQ(game()->game().wordListFile(), U"jmena.tlv");

    // An open game screen is only brought to the front, its game untouched.
    game()->setWordListFile(QStringLiteral("Hry.tlv"));
    QWidget* second = game();
    navigator_->show(Screen::Menu);
    press(menu, Qt::Key_Return);
    EXPECT_EQ(game(), second);
    EXPECT_EQ(game()->game().wordListFile(), U"Hry.tlv");
}

TEST_F(NavigatorTest, ChooserOutlivingTheGameScreenLeavesItsChoiceInAHiddenOne)
{
    // An empty file is enough for it to be listed in the chooser.
    QFile own(filePath("Moje.tlv"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    navigator_->show(Screen::Game);
    // Option22 opens the chooser, which stays open after Menu has closed the game screen.
    QTest::mouseClick(child<QRadioButton>(Screen::Game, "Option22"), Qt::LeftButton);
    flush();
    QWidget* chooser = navigator_->window(Screen::Chooser);
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    pressGameMenu();
    ASSERT_EQ(navigator_->window(Screen::Game), nullptr);

    auto* files = chooser->findChild<QListView*>("File1");
    ASSERT_NE(files, nullptr);
    // The search starts at row 0, and -1 asks for all exact matches; exactly one must be found.
    const auto found = files->model()->match(files->model()->index(0, 0), Qt::DisplayRole, "Moje.tlv", -1,
                                             Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentIndex(found.first());
    QTest::mouseClick(chooser->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    flush();

    EXPECT_EQ(navigator_->window(Screen::Chooser), nullptr);
    ASSERT_NE(game(), nullptr);
    // The choice has no game screen to go to, so a hidden one is made to hold it.
    EXPECT_FALSE(game()->isVisible());
    EXPECT_EQ(game()->game().wordListFile(), U"Moje.tlv");
    QWidget* hidden = game();
    // "Do hry" shows that hidden screen rather than making a new one, and the chosen list is kept.
    press(navigator_->window(Screen::Menu), Qt::Key_Return);  // "Do hry"
    EXPECT_EQ(game(), hidden);
    EXPECT_TRUE(game()->isVisible());
    EXPECT_EQ(game()->game().wordListFile(), U"Moje.tlv");
}

TEST_F(NavigatorTest, PlayersOwnFileChosenThroughTheChooserIsPlayedToAWin)
{
    QFile own(filePath("VLASTNI.TLV"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    // One word, "Ahoj", ended with CR LF as in the game's files.
    own.write("Ahoj\r\n");
    own.close();
    navigator_->show(Screen::Game);
    QTest::mouseClick(child<QRadioButton>(Screen::Game, "Option22"), Qt::LeftButton);  // "Vlastní"
    flush();
    auto* files = child<QListView>(Screen::Chooser, "File1");
    ASSERT_NE(files, nullptr);
    const auto found = files->model()->match(files->model()->index(0, 0), Qt::DisplayRole, "VLASTNI.TLV", -1,
                                             Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentIndex(found.first());
    QTest::mouseClick(child<QPushButton>(Screen::Chooser, "Command1"), Qt::LeftButton);  // "Vybrat"
    flush();

    QTest::mouseClick(child<QPushButton>(Screen::Game, "Command15"), Qt::LeftButton);  // "Nová hra"
    flush();
    // A new game shows one dash for each letter of the four-letter word.
    EXPECT_EQ(game()->game().shownText(), U"----");
    // "A", "H", "O", "J" of the extended keyboard.
    for (const char* key : {"Command41", "Command34", "Command27", "Command32"}) {
        // The win box must not open before the last letter is pressed.
        EXPECT_EQ(navigator_->window(Screen::Win), nullptr);
        QTest::mouseClick(child<QPushButton>(Screen::Game, key), Qt::LeftButton);
        flush();
    }
    EXPECT_EQ(game()->game().shownText(), U"Ahoj");
    ASSERT_NE(navigator_->window(Screen::Win), nullptr);
    EXPECT_TRUE(navigator_->window(Screen::Win)->isVisible());
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(NavigatorTest, OpenScreensAreRaisedNotMadeTwice)
{
    navigator_->show(Screen::Game);
    QTest::mouseClick(child<QPushButton>(Screen::Game, "Command11"), Qt::LeftButton);  // "O programu"
    QWidget* credits = navigator_->window(Screen::Credits);
    ASSERT_NE(credits, nullptr);
    EXPECT_TRUE(credits->isVisible());
    // A second click raises the open credits window and does not make another one.
    QTest::mouseClick(child<QPushButton>(Screen::Game, "Command11"), Qt::LeftButton);
    EXPECT_EQ(navigator_->window(Screen::Credits), credits);
    int made = 0;
    // Counts visible Form5 windows to prove that only one credits window exists.
    for (QWidget* w : QApplication::topLevelWidgets())
        made += w->objectName() == "Form5" && w->isVisible();
    EXPECT_EQ(made, 1);

    // "OK" closes it and the screen beneath is the active one again.
    QTest::mouseClick(credits->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    flush();
    EXPECT_EQ(navigator_->window(Screen::Credits), nullptr);
    // Closing the credits makes the game screen, the one beneath it, active again.
    EXPECT_EQ(QApplication::activeWindow(), navigator_->window(Screen::Game));
}

TEST_F(NavigatorTest, LossBoxPushesTheWinBoxAside)
{
    navigator_->show(Screen::Game);
    navigator_->show(Screen::Win);
    ASSERT_NE(navigator_->window(Screen::Win), nullptr);
    // The loss box closes the open win box.
    navigator_->show(Screen::Loss);
    flush();
    EXPECT_EQ(navigator_->window(Screen::Win), nullptr);
    ASSERT_NE(navigator_->window(Screen::Loss), nullptr);
    // While the loss box is up, a request for the win box is refused and the loss box stays shown.
    navigator_->show(Screen::Win);
    flush();
    EXPECT_EQ(navigator_->window(Screen::Win), nullptr);
    EXPECT_TRUE(navigator_->window(Screen::Loss)->isVisible());
}

TEST_F(NavigatorTest, FailedHelpShowsItsMessageAndTheGameGoesOn)
{
    navigator_->show(Screen::Game);
    // Kept to show that the failed help start leaves the game's list as it was.
    const std::u32string soubor = game()->game().wordListFile();
    launches_->failure = QStringLiteral("not found");
    QTest::mouseClick(child<QPushButton>(Screen::Game, "Command12"), Qt::LeftButton);  // "Nápověda"
    ASSERT_EQ(launches_->started.size(), 1u);
    EXPECT_EQ(launches_->started[0], frame::ProgramStarter::help());
    EXPECT_EQ(notices(), QStringList {QStringLiteral(
                             "Nebyl nalezen soubor Help.exe !!! Nebo nastala nějaká jiná neznámá chyba.")});
    acceptNotices();
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->isVisible());
    EXPECT_EQ(game()->game().wordListFile(), soubor);
}

TEST_F(NavigatorTest, DateditHandsTheFileNameOverWhole)
{
    const QString name = QStringLiteral("a b;c'$(x).tlv");
    navigator_->show(Screen::Game);
    game()->setWordListFile(name);
    typeCommand(QStringLiteral("Datedit"));
    ASSERT_EQ(launches_->started.size(), 1u);
    const frame::ProgramStarter::Command& started = launches_->started[0];
#ifdef Q_OS_WIN
    // On Windows, Notepad gets the native absolute path as its only argument, so the spaces, ';',
    // quote and $( ) stay inside one argument.
    EXPECT_EQ(started.program, frame::ProgramStarter::notepad());
    EXPECT_EQ(started.arguments,
              QStringList {QDir::toNativeSeparators(QDir::current().absoluteFilePath(name))});
#else
    // Elsewhere, no program is named and the file is opened by its URL.
    EXPECT_TRUE(started.program.isEmpty());
    ASSERT_TRUE(started.url.isLocalFile());
    EXPECT_EQ(started.url.toLocalFile(), QDir::current().absoluteFilePath(name));
#endif
    EXPECT_TRUE(notices().isEmpty());

    // An editor that cannot start is reported, and the game screen stays.
    launches_->failure = QStringLiteral("no editor");
    // The command is also taken in capitals.
    typeCommand(QStringLiteral("DATEDIT"));
    const QStringList shown = notices();
    ASSERT_EQ(shown.size(), 1);
    // The notice names the file and includes the starter's reason.
    EXPECT_TRUE(shown[0].contains(name));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("no editor")));
    EXPECT_NE(game(), nullptr);
}

#ifndef Q_OS_WIN
// The editor gets the name as text; a name that is not would open another file. The notice
// blames the part of the path that is not text.
TEST_F(NavigatorTest, DateditRefusesANameThatIsNotTextAndSaysWhose)
{
    navigator_->show(Screen::Game);
    // U+DCFF stands for the undecodable byte 0xFF in the file name.
    game()->setWordListFile(QStringLiteral("Zv") + QChar(0xDCFF) + QStringLiteral(".tlv"));  // byte 0xFF
    typeCommand(QStringLiteral("Datedit"));
    // Nothing is started; the notice shows the path with U+FFFD where the bad byte is.
    EXPECT_TRUE(launches_->started.empty());
    EXPECT_EQ(notices(),
              QStringList {QStringLiteral("Soubor %1 nelze otevřít v textovém editoru: název souboru "
                                          "není platný text.")
                               .arg(filePath(QStringLiteral("Zv\uFFFD.tlv")))})
        << notices().join(QLatin1Char('\n')).toStdString();
}
#endif

TEST_F(NavigatorTest, DateditOpensTheFileANewGameReadsWhateverTheCaseOfItsName)
{
    // The file on disk is "Jmena.tlv", while the game's list name is "jmena.tlv".
    QFile list(filePath("Jmena.tlv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Jan\r\n");
    list.close();
    navigator_->show(Screen::Game);
    ASSERT_EQ(game()->game().wordListFile(), U"jmena.tlv");
    typeCommand(QStringLiteral("Datedit"));
    ASSERT_EQ(launches_->started.size(), 1u);
    // The editor gets the file with the case it has on disk, in native separators.
    EXPECT_EQ(launches_->started[0],
              frame::ProgramStarter::edit(QDir::toNativeSeparators(filePath("Jmena.tlv"))));
}

TEST_F(NavigatorTest, OkOnTheCreditsReturnsToTheWindowReallyBeneath)
{
    navigator_->show(Screen::Menu);
    QWidget* menu = navigator_->window(Screen::Menu);
    press(menu, Qt::Key_Return);  // "Do hry": the game screen in front of the menu
    flush();
    // After "Do hry", the game screen is in front of the menu.
    ASSERT_EQ(QApplication::activeWindow(), navigator_->window(Screen::Game));
    // The player brings the menu to the front from the task bar, and opens "Kredity" there.
    menu->activateWindow();
    flush();
    ASSERT_EQ(QApplication::activeWindow(), menu);
    // From row 1, Up twice goes 5 and then 4, "Kredity".
    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Return);
    QWidget* credits = navigator_->window(Screen::Credits);
    ASSERT_NE(credits, nullptr);
    QTest::mouseClick(credits->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    flush();
    // OK returns to the menu, the window really beneath the credits, not the game screen.
    EXPECT_EQ(QApplication::activeWindow(), menu);
    // Down from row 4 gives 5, "Konec", which closes the menu.
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Return);  // "Konec"
    flush();
    EXPECT_EQ(navigator_->window(Screen::Menu), nullptr);
}

TEST_F(NavigatorTest, GameScreenRequestsOpenTheirBoxes)
{
    navigator_->show(Screen::Game);
    typeCommand(QStringLiteral("Time"));
    // "Time" opens the date-time box, and an unknown word such as "nic" opens the unknown-command
    // box.
    EXPECT_NE(navigator_->window(Screen::DateTime), nullptr);
    typeCommand(QStringLiteral("nic"));
    EXPECT_NE(navigator_->window(Screen::UnknownCommand), nullptr);
    // The box opens with the game's secret text, whatever a label of the screen holds.
    child<QLabel>(Screen::Game, "text")->setText(QStringLiteral("Jiný text"));
    typeCommand(QStringLiteral("Message"));
    QWidget* secret = navigator_->window(Screen::SecretText);
    ASSERT_NE(secret, nullptr);
    QStringList texts;
    for (QLabel* label : secret->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(QString::fromStdU32String(game()->game().secretText())))
        << texts.join('|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("Jiný text")));

    // A word list that cannot be played is told in the system's message box.
    game()->setWordListFile(QStringLiteral("chybi.tlv"));
    QTest::mouseClick(child<QPushButton>(Screen::Game, "Command15"), Qt::LeftButton);  // "Nová hra"
    flush();
    const QStringList failures = notices();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("chybi.tlv")));
}

}  // namespace
}  // namespace frametest
