/*
 * Checks the help window and the text it shows: the window puts the text under its title and hides
 * on Escape, and the raw help text is checked against the game's code. Its console table may name
 * only forms that game::CommandParser accepts, and must name all four console commands. Every
 * topic caption and both places of the player's files must appear in it. A last check is that the
 * help program is built in the game's folder under the name frame::ProgramStarter keeps as
 * kHelpProgram. The text checks read the file through source(), not the rendered browser, so they
 * see the markup as written.
 */
#include "help/HelpWindow.h"
#include "game/CommandParser.h"
#include "game/Topics.h"
#include "screens/frame/ProgramStarter.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <set>

namespace {

// A failed open is only an EXPECT, so the test goes on with an empty string and fails in its later
// checks instead of stopping here.
QString source()
{
    QFile file(help::HelpWindow::kText);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

TEST(HelpWindowTest, ShowsTheHelpTextUnderItsTitleAndClosesWithEscape)
{
    help::HelpWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Talvenka – nápověda"));
    const QString shown = window.browser()->toPlainText();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Talvenka – nápověda"))) << shown.left(80).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("jedenáctá chyba hru prohrává")));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.browser()->setFocus();
    // The key goes to the focused browser, not the window, so the window has to react to Escape
    // arriving at its child.
    QTest::keyClick(window.browser(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

// A command the help names in a form the console does not take would send players astray.
TEST(HelpWindowTest, EveryConsoleFormItNamesIsACommandAndEveryCommandIsNamed)
{
    const QString text = source();
    // Keeps what follows the "## Konzole" heading and cuts it at the next line that starts with
    // "## ", so only that section's table is scanned; with no such heading this is empty and only
    // the final set comparison fails.
    const QString console
        = text.section(QStringLiteral("## Konzole"), 1).section(QStringLiteral("\n## "), 0, 0);
    std::set<game::Command> named;
    // Matches a table line whose first cell is one word and whose second cell starts with „;
    // capture 2 is that second cell, so "| slovo | „a“, „b“, „c“ |" yields the three forms a, b
    // and c.
    static const QRegularExpression row(QStringLiteral("^\\| (\\w+) \\| („[^|]*) \\|"),
                                        QRegularExpression::MultilineOption);
    static const QRegularExpression quoted(QStringLiteral("„([^“]*)“"));
    for (auto rows = row.globalMatch(console); rows.hasNext();) {
        const QString forms = rows.next().captured(2);
        int count = 0;
        for (auto it = quoted.globalMatch(forms); it.hasNext(); ++count) {
            const QString form = it.next().captured(1);
            const game::Command command = game::CommandParser::parse(form.toStdU32String());
            EXPECT_NE(command, game::Command::Unknown) << form.toStdString();
            named.insert(command);
        }
        // Each row has to give exactly three quoted forms.
        EXPECT_EQ(count, 3) << forms.toStdString();
    }
    // The parsed commands must be exactly these four: a command the table leaves out, or a row
    // parsing to some other command, fails.
    EXPECT_EQ(named, (std::set {game::Command::Keyboard, game::Command::Datedit, game::Command::Message,
                                game::Command::DateTime}));
}

TEST(HelpWindowTest, NamesEveryTopicAndWhereThePlayersFilesAre)
{
    const QString text = source();
    for (const game::Topic& topic : game::Topics::all()) {
        const QString caption = QString::fromStdU32String(std::u32string(topic.caption));
        // A caption only counts when it stands between „ and “ in the source.
        EXPECT_TRUE(text.contains(QStringLiteral("„%1“").arg(caption))) << caption.toStdString();
    }
    EXPECT_TRUE(text.contains(QStringLiteral("~/.local/share/talvenka")));
    EXPECT_TRUE(text.contains(QStringLiteral("%APPDATA%\\Talvenka")));
}

TEST(HelpWindowTest, IsBuiltBesideTheGameUnderTheNameTheGameLooksFor)
{
    // Both paths come from the build; the help binary must be in the game's directory.
    const QFileInfo game(QStringLiteral(TALVENKA_GAME_PROGRAM));
    const QFileInfo help(QStringLiteral(TALVENKA_HELP_PROGRAM));
    EXPECT_EQ(help.absolutePath(), game.absolutePath());
    EXPECT_EQ(help.fileName(), frame::ProgramStarter::kHelpProgram);
}

}  // namespace
