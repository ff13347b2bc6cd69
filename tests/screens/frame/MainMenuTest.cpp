/*
 * Drives the main menu through the navigator with key presses and clicks. It checks the
 * highlighted row, what each row runs, the failure box for the portal and the window-mode warning.
 * Each test reaches the menu through the game screen's Menu button, which closes the game screen
 * and shows the menu. The highlighted row is checked three ways: through MainMenu::row(), through
 * the colours of labels a1 to a5, and through the number in label cislo. The first line of the
 * settings file decides whether the warning is shown, and each navigator reads it only once.
 */
#include "FrameFixture.h"

#include "screens/common/Look.h"
#include "screens/frame/MainMenu.h"
#include "screens/game/GameScreen.h"

#include <QGroupBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QWindow>

namespace frametest {
namespace {

class MainMenuTest : public FrameFixture {
protected:
    // Goes the player's way, through the game screen's Menu button; the result is null if the menu
    // window is not a MainMenu.
    frame::MainMenu* openMenu()
    {
        navigator_->show(Screen::Game);
        pressGameMenu();
        return qobject_cast<frame::MainMenu*>(navigator_->window(Screen::Menu));
    }

    // The row whose labels are yellow, checked against every other row being white.
    int yellowRow() const
    {
        // 0 stands for no yellow row; a second yellow row records a failure and the later row is
        // returned.
        int yellow = 0;
        for (int row = 1; row <= 5; ++row) {
            // Labels a1 to a5 belong to the five rows, from "Do hry" (1) to "Konec" (5).
            auto* label = child<QLabel>(Screen::Menu, QStringLiteral("a%1").arg(row).toLatin1().constData());
            const QColor color = label->palette().color(QPalette::WindowText);
            if (color == common::Look::yellow) {
                EXPECT_EQ(yellow, 0) << "two yellow rows";
                yellow = row;
            } else {
                EXPECT_EQ(color, common::Look::white) << "row " << row;
            }
        }
        return yellow;
    }
};

TEST_F(MainMenuTest, ArrowsMoveTheHighlightAtOnceAndWrapAround)
{
    // Full-screen settings keep the window-mode warning hidden, so the arrow keys reach the rows
    // and not the warning's button.
    writeSettings("FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(yellowRow(), 1);

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row;
    };
    // Each case starts from the row the case before it left. Up from 1 gives 5, Down gives 1,
    // Shift+Down gives 2 and Ctrl+Down gives 3. Left and A leave the row at 3, and Alt+Up gives 2.
    const Case cases[] = {
        {Qt::Key_Up, Qt::NoModifier, 5},       // Up on the first row wraps to "Konec"
        {Qt::Key_Down, Qt::NoModifier, 1},     // and Down on "Konec" back to "Do hry"
        {Qt::Key_Down, Qt::ShiftModifier, 2},  // modifiers change nothing
        {Qt::Key_Down, Qt::ControlModifier, 3},
        {Qt::Key_Left, Qt::NoModifier, 3},  // keys the menu does not use
        {Qt::Key_A, Qt::NoModifier, 3},
        {Qt::Key_Up, Qt::AltModifier, 2},
    };
    for (const Case& c : cases) {
        press(menu, c.key, c.modifiers);
        EXPECT_EQ(menu->row(), c.row) << "key " << c.key;
        EXPECT_EQ(yellowRow(), c.row) << "key " << c.key;
        EXPECT_EQ(child<QLabel>(Screen::Menu, "cislo")->text(), QString::number(c.row));
    }
}

TEST_F(MainMenuTest, HeldDownKeyRepeatsAndWraps)
{
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    press(menu, Qt::Key_Down);
    // One plain Down and four auto-repeated ones make five steps from row 1: 2, 3, 4, 5, then a
    // wrap back to 1.
    for (int i = 0; i < 4; ++i)
        press(menu, Qt::Key_Down, Qt::NoModifier, true);
    EXPECT_EQ(menu->row(), 1);
    EXPECT_EQ(yellowRow(), 1);
}

TEST_F(MainMenuTest, EnterRunsTheSelectedRowOnly)
{
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Opening the menu closed the game screen, so a game window seen later can only come from "Do
    // hry".
    ASSERT_EQ(navigator_->window(Screen::Game), nullptr);

    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Enter, Qt::ShiftModifier);  // "Portál"
    // The portal only asks the starter to start something; no screen opens for it.
    ASSERT_EQ(launches_->started.size(), 1u);
    EXPECT_EQ(launches_->started.back(), frame::ProgramStarter::portal());
    EXPECT_EQ(navigator_->window(Screen::Game), nullptr);
    EXPECT_EQ(navigator_->window(Screen::Settings), nullptr);

    // Down from row 3 gives 4, "Kredity", which opens a screen and does not start a program.
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Return);  // "Kredity"
    ASSERT_NE(navigator_->window(Screen::Credits), nullptr);
    EXPECT_TRUE(navigator_->window(Screen::Credits)->isVisible());

    // Two Ups from row 4 give 2.
    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Return);  // "Nastavení"
    ASSERT_NE(navigator_->window(Screen::Settings), nullptr);
    EXPECT_TRUE(navigator_->window(Screen::Settings)->isVisible());

    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Return);  // "Do hry"
    ASSERT_NE(navigator_->window(Screen::Game), nullptr);
    EXPECT_TRUE(navigator_->window(Screen::Game)->isVisible());
    // Running the screens' rows added no start to the single one made by the portal.
    EXPECT_EQ(launches_->started.size(), 1u);
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(MainMenuTest, FailedPortalShowsItsMessageAndKeepsTheRow)
{
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // While this text is set, every start returns it, and the menu takes any non-empty text as a
    // failure.
    launches_->failure = QStringLiteral("no browser");
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Return);
    // The box shows the menu's own message, not the reason the starter gave.
    EXPECT_EQ(notices(),
              QStringList {QStringLiteral(
                  "Nebyl nalezen soubor Portál Vebrin.url Nebo nastala nějaká jiná neznámá chyba.")});
    acceptNotices();
    // After OK, the highlight stays on the portal row, row 3, and does not go back to the first
    // row.
    EXPECT_EQ(menu->row(), 3);
    EXPECT_EQ(yellowRow(), 3);
}

// A style that puts icons on dialog buttons, as some desktops' styles do.
class IconButtonStyle : public QProxyStyle {
public:
    // Makes every dialog button box ask for icons, so the test can check that the box's OK button
    // has none even under such a style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST_F(MainMenuTest, FailureBoxBlocksEveryOtherWindowAndItsOkHasNoIcon)
{
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const QString previousStyle = QApplication::style()->name();
    // The style is set before the failure, so the box is built under it; the old style is put back
    // by name before any ASSERT can leave the test.
    QApplication::setStyle(new IconButtonStyle);
    launches_->failure = QStringLiteral("no browser");
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Return);
    // The box must already be the active modal widget right after the key press, with no events
    // processed in between.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QApplication::setStyle(previousStyle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    // The transient parent ties the box to the menu's window, so the window system keeps the box
    // in front of it.
    EXPECT_EQ(box->windowHandle()->transientParent(), menu->windowHandle());  // never behind the menu
    acceptNotices();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MainMenuTest, AnOpenerThatFailsAfterItsStartShowsTheFailureBox)
{
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Return);
    ASSERT_EQ(launches_->started.size(), 1u);
    // An empty failure text means the start succeeded, so no box may be open yet.
    EXPECT_TRUE(notices().isEmpty());  // started, still running
    ASSERT_TRUE(launches_->failedLater);
    // Calling the stored callback stands for the opener exiting with a failure after the start had
    // succeeded.
    launches_->failedLater(QStringLiteral("exit status 3"));
    EXPECT_EQ(notices(),
              QStringList {QStringLiteral(
                  "Nebyl nalezen soubor Portál Vebrin.url Nebo nastala nějaká jiná neznámá chyba.")});
}

TEST_F(MainMenuTest, WarningFrameSpeaksInTheDialogFace)
{
    // Window mode shows the warning frame, whose font this test checks.
    writeSettings("Window\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    ASSERT_NE(openMenu(), nullptr);
    const QFont expected = common::Look::dialogFont();
    // These are the frame, its red text and its close button; each must use the family and point
    // size of Look::dialogFont.
    for (const char* name : {"Frame1", "Label1", "Command1"}) {
        const QFont font = child<QWidget>(Screen::Menu, name)->font();
        EXPECT_EQ(font.family(), expected.family()) << name;
        EXPECT_EQ(font.pointSizeF(), expected.pointSizeF()) << name;
    }
}

TEST_F(MainMenuTest, KonecClosesEveryScreenWhateverIsOpen)
{
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Credits, date-time and a hidden game screen are open, and a failure box below them, so
    // "Konec" has every kind of window to close.
    navigator_->show(Screen::Credits);
    navigator_->show(Screen::DateTime);
    navigator_->touchGameScreen();  // open and hidden
    launches_->failure = QStringLiteral("no browser");
    navigator_->show(Screen::Menu);
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Return);  // a portal failure box stays open
    ASSERT_EQ(notices().size(), 1);
    // From row 3, three Ups give 2, 1 and then a wrap to 5, "Konec".
    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Up);
    press(menu, Qt::Key_Return);  // "Konec"
    flush();

    // Every Screen value must have no window left, not only the screens opened above.
    for (Screen s : {Screen::Game, Screen::Menu, Screen::Settings, Screen::Chooser, Screen::Credits,
                     Screen::UnknownCommand, Screen::DateTime, Screen::Win, Screen::Loss, Screen::SecretText})
        EXPECT_EQ(navigator_->window(s), nullptr) << static_cast<int>(s);
    // This also covers the portal's failure box, which is not one of the navigator's screens.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

TEST_F(MainMenuTest, WindowModeWarnsAtTheFirstMenuAndHoldsTheKeysUntilClosed)
{
    writeSettings("Window\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    auto* warning = child<QGroupBox>(Screen::Menu, "Frame1");
    ASSERT_NE(warning, nullptr);
    EXPECT_TRUE(warning->isVisible());
    // Focus starts on the warning's button, so Enter presses it and arrow keys do not move the
    // rows.
    EXPECT_EQ(menu->focusWidget(), child<QPushButton>(Screen::Menu, "Command1"));
    // Framed like the game screen's panels: the outline's top line runs through the caption's
    // middle, not a title band below it.
    const QImage framed = warning->grab().toImage();
    // With a font 16 pixels high, captionMiddle is 8, so the walk below may go no further than row
    // 9.
    const int captionMiddle = warning->fontMetrics().height() / 2;
    int top = 0;
    // Walks down the column four pixels in from the right edge while the pixels are black; the
    // walk must stop by captionMiddle + 1.
    while (top <= captionMiddle + 1 && framed.pixelColor(framed.width() - 4, top) == QColor(Qt::black))
        ++top;
    EXPECT_LE(top, captionMiddle + 1) << "the warning frame's outline lies below its top edge";
    // The pointer cannot be seen over the rows; over the warning it is the red cross.
    EXPECT_EQ(menu->cursor().shape(), Qt::BlankCursor);
    // A pixel of the warning's cursor image that is not fully transparent shows a drawn cursor,
    // not a blank one.
    EXPECT_GT(warning->cursor().pixmap().toImage().pixelColor(16, 16).alpha(), 0);

    press(menu, Qt::Key_Down);
    // The focused button takes the Down, so the row stays 1.
    EXPECT_EQ(menu->row(), 1);

    // A click on the red text goes to the game and leaves the warning standing.
    QTest::mouseClick(child<QWidget>(Screen::Menu, "Label1"), Qt::LeftButton);
    ASSERT_NE(navigator_->window(Screen::Game), nullptr);
    EXPECT_TRUE(navigator_->window(Screen::Game)->isVisible());
    EXPECT_TRUE(warning->isVisible());
    // Menu on the new game screen brings back the same menu object, with the warning still up.
    pressGameMenu();
    EXPECT_EQ(navigator_->window(Screen::Menu), menu);

    // Enter goes to the focused "Zavřít", so the selected row, "Do hry", is not run and the game
    // screen stays closed.
    press(menu, Qt::Key_Return);  // presses "Zavřít", runs no row
    EXPECT_FALSE(warning->isVisible());
    EXPECT_EQ(navigator_->window(Screen::Game), nullptr);
    press(menu, Qt::Key_Down);
    // With the warning gone, the keys reach the rows again.
    EXPECT_EQ(menu->row(), 2);
}

TEST_F(MainMenuTest, WindowModeSavedDuringTheRunWaitsForTheNextRun)
{
    writeSettings("FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    frame::MainMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The menu has already read the settings, so this change stays unseen by it.
    writeSettings("Window\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    press(menu, Qt::Key_Return);  // "Do hry"
    pressGameMenu();
    EXPECT_EQ(navigator_->window(Screen::Menu), menu);
    EXPECT_FALSE(child<QWidget>(Screen::Menu, "Frame1")->isVisible());

    // A first line "window" is another text than "Window".
    frame::Navigator next(std::make_unique<FakeProgramStarter>(launches_));
    writeSettings("window\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    next.show(Screen::Menu);
    EXPECT_FALSE(next.window(Screen::Menu)->findChild<QWidget*>("Frame1")->isVisible());
    // The first line alone is enough for the warning.
    writeSettings("Window\r\n");
    frame::Navigator third(std::make_unique<FakeProgramStarter>(launches_));
    third.show(Screen::Menu);
    EXPECT_TRUE(third.window(Screen::Menu)->findChild<QWidget*>("Frame1")->isVisible());
}

}  // namespace
}  // namespace frametest
