/*
 * Drives the settings screen through the fixture's navigator by pressing keys, then reads its
 * labels and the settings file on disk. Each test writes the file first or leaves it missing,
 * opens the screen from the menu, and moves the selection with Up and Down. Left and Right change
 * values, and Enter acts on the "Uložit" and "Zpět" rows. Labels a1 to a6 hold the rows' names and
 * b1 to b3 the values of rows 1 to 3. Changes stay in memory until saved, unknown or oversized
 * values survive, and failures to save show up as notices.
 */
#include "FrameFixture.h"

#include "screens/common/Look.h"
#include "screens/frame/SettingsScreen.h"

namespace frametest {
namespace {

// Three CRLF-ended lines for display mode, music and indicator style; comparing the file to these
// bytes proves nothing was written.
const QByteArray kShipped = "FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n";

class SettingsScreenTest : public FrameFixture {
protected:
    // "Nastavení" from the main menu, which the game screen's "Menu" opened.
    frame::SettingsScreen* openSettings()
    {
        navigator_->show(Screen::Menu);
        navigator_->show(Screen::Settings);
        // qobject_cast yields null if the navigator's settings window is not a SettingsScreen, so
        // each test asserts on the result before using it.
        return qobject_cast<frame::SettingsScreen*>(navigator_->window(Screen::Settings));
    }

    // The text of a settings label found by object name; the tests read b1, b2 and b3 as the
    // values of rows 1, 2 and 3.
    QString value(const char* name) const { return child<QLabel>(Screen::Settings, name)->text(); }

    void goToRow(frame::SettingsScreen* screen, int row)
    {
        // A row above the current one is reached only by wrapping past "Zpět", as in the step from
        // row 3 to row 2 below; the row must be one the screen can select, 1 to 5, or this never
        // ends.
        while (screen->row() != row)
            press(screen, Qt::Key_Down);
    }
};

TEST_F(SettingsScreenTest, LeftAndRightSwitchOnlyTheSelectedRowsKnownValues)
{
    writeSettings("FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    frame::SettingsScreen* screen = openSettings();
    ASSERT_NE(screen, nullptr);

    // Each case presses one key at one row and gives b1 and b3 as expected after it; the cases run
    // in order, so each starts from the previous one's values.
    struct Case {
        int row;
        Qt::Key key;
        QString b1, b3;
    };
    // Row 1 flips FullScreen to Window on either key: Left gives Window, Left again FullScreen,
    // Right Window. Row 3 flips Klasická and Ukazatel the same way, while rows 2, 4 and 5 change
    // nothing.
    const Case cases[] = {
        {1, Qt::Key_Left, "Window", "Klasická"},  {1, Qt::Key_Left, "FullScreen", "Klasická"},
        {1, Qt::Key_Right, "Window", "Klasická"}, {2, Qt::Key_Right, "Window", "Klasická"},
        {3, Qt::Key_Right, "Window", "Ukazatel"}, {3, Qt::Key_Left, "Window", "Klasická"},
        {3, Qt::Key_Left, "Window", "Ukazatel"},  {4, Qt::Key_Left, "Window", "Ukazatel"},
        {5, Qt::Key_Right, "Window", "Ukazatel"},
    };
    for (const Case& c : cases) {
        goToRow(screen, c.row);
        // Shift is held throughout, so the switch must not depend on the key being pressed bare.
        press(screen, c.key, Qt::ShiftModifier);
        EXPECT_EQ(value("b1"), c.b1) << "row " << c.row;
        EXPECT_EQ(value("b2"), QStringLiteral("Vypnutá")) << "row " << c.row;
        EXPECT_EQ(value("b3"), c.b3) << "row " << c.row;
        // A value key never moves the selection.
        EXPECT_EQ(screen->row(), c.row);
    }
    EXPECT_EQ(settingsBytes(), kShipped);  // nothing saved without "Uložit"
}

TEST_F(SettingsScreenTest, HighlightFollowsTheRowOverNamesAndValues)
{
    frame::SettingsScreen* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    press(screen, Qt::Key_Up);  // "Style" wraps to "Zpět"
    // Up from the first row "Style" wraps to the fifth.
    EXPECT_EQ(screen->row(), 5);
    press(screen, Qt::Key_Down);
    press(screen, Qt::Key_Down);
    // From row 5, two Downs go through row 1 to row 2.
    EXPECT_EQ(screen->row(), 2);
    // Only the selected row's name and value turn yellow; the labels of every other row, including
    // the one just left, stay white.
    for (const char* name : {"a1", "b1", "a3", "b3", "a5", "a6"})
        EXPECT_EQ(child<QLabel>(Screen::Settings, name)->palette().color(QPalette::WindowText),
                  common::Look::white)
            << name;
    for (const char* name : {"a2", "b2"})
        EXPECT_EQ(child<QLabel>(Screen::Settings, name)->palette().color(QPalette::WindowText),
                  common::Look::yellow)
            << name;
}

TEST_F(SettingsScreenTest, UnknownValuesAreShownKeptAndWrittenBackUnchanged)
{
    // A quoted first field with a comma, a lowercase style, and a fourth line that no row reads.
    writeSettings("\"window\", x\r\nklasick\xE1\r\nNahlas\r\nfourth\r\n");
    frame::SettingsScreen* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    // The comma makes two fields of the first line, which moves the others up by one.
    EXPECT_EQ(value("b1"), QStringLiteral("window"));
    EXPECT_EQ(value("b2"), QStringLiteral("x"));
    // The third row shows the second line's text, moved up by the extra field.
    EXPECT_EQ(value("b3"), QStringLiteral("klasická"));
    press(screen, Qt::Key_Left);
    goToRow(screen, 3);
    // Lowercase "klasická" is not one of the values the row switches between, so Right leaves it
    // as it stands.
    press(screen, Qt::Key_Right);
    press(screen, Qt::Key_Return);  // Enter on a value row does nothing
    EXPECT_EQ(value("b1"), QStringLiteral("window"));
    EXPECT_EQ(value("b3"), QStringLiteral("klasická"));

    goToRow(screen, 2);
    press(screen, Qt::Key_Return);  // "Hudba": the screen is shown already
    // Enter on "Hudba" keeps this same window; no new settings screen replaces it.
    EXPECT_EQ(navigator_->window(Screen::Settings), screen);

    goToRow(screen, 4);
    press(screen, Qt::Key_Return);  // "Uložit"
    // Only the three shown values are written, CRLF-ended, with the quotes gone and the unknown
    // values as read; "Nahlas" and "fourth" are not written back.
    EXPECT_EQ(settingsBytes(), QByteArray("window\r\nx\r\nklasick\xE1\r\n"));
    // A successful save keeps the selection on "Uložit" and shows no notice.
    EXPECT_EQ(screen->row(), 4);
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(SettingsScreenTest, BackWithoutSavingDropsTheChangesAndWaitsHidden)
{
    writeSettings(kShipped);
    frame::SettingsScreen* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    press(screen, Qt::Key_Left);  // "Window", not saved
    goToRow(screen, 5);
    press(screen, Qt::Key_Return);  // "Zpět"
    flush();

    // After "Zpět" the navigator holds a new, hidden settings screen in place of the one used, and
    // the menu is shown.
    auto* waiting = qobject_cast<frame::SettingsScreen*>(navigator_->window(Screen::Settings));
    ASSERT_NE(waiting, nullptr);
    EXPECT_NE(waiting, screen);
    EXPECT_FALSE(waiting->isVisible());
    EXPECT_TRUE(navigator_->window(Screen::Menu)->isVisible());

    // What the file holds at "Zpět" is what the next visit shows, without reading it again.
    writeSettings("Window\r\nHlasit\xE1\r\nUkazatel\r\n");
    navigator_->show(Screen::Settings);
    EXPECT_EQ(navigator_->window(Screen::Settings), waiting);
    EXPECT_TRUE(waiting->isVisible());
    // Shown again, the waiting screen starts at row 1 with the values the file held at "Zpět".
    // Neither the unsaved "Window" nor the rewritten file appears.
    EXPECT_EQ(waiting->row(), 1);
    EXPECT_EQ(value("b1"), QStringLiteral("FullScreen"));
    EXPECT_EQ(value("b2"), QStringLiteral("Vypnutá"));
    EXPECT_EQ(value("b3"), QStringLiteral("Klasická"));
}

TEST_F(SettingsScreenTest, SavedIndicatorStyleShowsOnTheNextGameScreen)
{
    writeSettings(kShipped);
    navigator_->show(Screen::Game);
    // With "Klasická" saved, the game screen hides Frame10.
    EXPECT_FALSE(child<QWidget>(Screen::Game, "Frame10")->isVisibleTo(navigator_->window(Screen::Game)));
    pressGameMenu();
    // The game screen's menu discards its window, so the next game screen is a new one that reads
    // the saved style.
    ASSERT_EQ(navigator_->window(Screen::Game), nullptr);

    navigator_->show(Screen::Settings);
    auto* screen = qobject_cast<frame::SettingsScreen*>(navigator_->window(Screen::Settings));
    goToRow(screen, 3);
    // Right on row 3 gives "Ukazatel", and Down selects "Uložit".
    press(screen, Qt::Key_Right);
    press(screen, Qt::Key_Down);
    press(screen, Qt::Key_Return);  // "Uložit"
    EXPECT_EQ(settingsBytes(), QByteArray("FullScreen\r\nVypnut\xE1\r\nUkazatel\r\n"));
    // Down from "Uložit" selects "Zpět".
    press(screen, Qt::Key_Down);
    press(screen, Qt::Key_Return);  // "Zpět"
    flush();

    auto* menu = navigator_->window(Screen::Menu);
    press(menu, Qt::Key_Return);  // "Do hry"
    QWidget* game = navigator_->window(Screen::Game);
    ASSERT_NE(game, nullptr);
    // The new game window shows Frame10 and hides Frame3 for the saved "Ukazatel".
    EXPECT_TRUE(child<QWidget>(Screen::Game, "Frame10")->isVisibleTo(game));
    EXPECT_FALSE(child<QWidget>(Screen::Game, "Frame3")->isVisibleTo(game));
}

TEST_F(SettingsScreenTest, UnwritableFileIsReportedAndTheValuesStay)
{
    writeSettings(kShipped);
    frame::SettingsScreen* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    // Row 1 becomes "Window", not yet saved.
    press(screen, Qt::Key_Right);
    // A folder where the file should be cannot be replaced by a file, on any system.
    ASSERT_TRUE(QFile::remove(filePath("Talvenka.ini")));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("Talvenka.ini"));
    goToRow(screen, 4);
    press(screen, Qt::Key_Return);

    const QStringList shown = notices();
    ASSERT_EQ(shown.size(), 1);
    // One notice: a general line, then the file's own reason, with the path in native separators.
    EXPECT_EQ(shown[0],
              QStringLiteral("Nastavení se nepodařilo uložit.\nSoubor „%1“ nelze uložit: je to složka.")
                  .arg(QDir::toNativeSeparators(filePath("Talvenka.ini"))));
    acceptNotices();
    // After the notice the screen stays open with the unsaved "Window", and "Uložit" is still
    // selected.
    EXPECT_EQ(navigator_->window(Screen::Settings), screen);
    EXPECT_EQ(value("b1"), QStringLiteral("Window"));
    EXPECT_EQ(screen->row(), 4);
}

TEST_F(SettingsScreenTest, AHugeValueIsShownInPartAndNeverSavedInPart)
{
    // One byte longer than the settings file allows for a value.
    QByteArray bytes(static_cast<qsizetype>(files::SettingsFile::kLongestValue) + 1, 'W');
    bytes += "\r\nVypnut\xE1\r\nKlasick\xE1\r\n";
    writeSettings(bytes);
    frame::SettingsScreen* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    // The label shows only the start of the value, well under 1000 characters.
    EXPECT_LT(value("b1").size(), 1000);
    EXPECT_TRUE(value("b1").startsWith(QStringLiteral("WWW")));
    goToRow(screen, 4);
    press(screen, Qt::Key_Return);
    const QStringList shown = notices();
    ASSERT_EQ(shown.size(), 1);
    // Saving would cut the value, so a notice says so, and the file keeps its bytes exactly.
    EXPECT_TRUE(shown[0].contains(QStringLiteral("by se uložením ztratila"))) << shown[0].toStdString();
    acceptNotices();
    EXPECT_EQ(settingsBytes(), bytes);
}

TEST_F(SettingsScreenTest, MissingFileOpensWithTheDesignValues)
{
    frame::SettingsScreen* screen = openSettings();
    ASSERT_NE(screen, nullptr);
    // With no file written, the rows show FullScreen, Vypnutá and Klasická.
    EXPECT_EQ(value("b1"), QStringLiteral("FullScreen"));
    EXPECT_EQ(value("b2"), QStringLiteral("Vypnutá"));
    EXPECT_EQ(value("b3"), QStringLiteral("Klasická"));
}

}  // namespace
}  // namespace frametest
