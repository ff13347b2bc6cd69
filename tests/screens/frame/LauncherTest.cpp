/*
 * Checks how frame::SystemLauncher starts programs and openers, and the commands frame::Launcher
 * builds for the questionnaire and for help. A start that cannot begin returns a non-empty reason
 * at once. A start whose opener fails only after it began returns an empty string, and the reason
 * comes later through the late-failure callback. The opener can be given to the constructor, which
 * lets the tests use `true`, `false` or a missing path as the opener.
 */
#include "screens/frame/Launcher.h"
#include "screens/frame/SystemLauncher.h"

#include "TempDir.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(LauncherTest, ProgramThatIsNotThereFailsWithAReason)
{
    test::TempDir dir;
    frame::SystemLauncher launcher;
    // Help.exe is looked for in a fresh empty directory, so the start must fail at once, and the
    // late-failure callback can do nothing.
    const QString reason = launcher.start({QDir(dir.path()).filePath(QStringLiteral("Help.exe")), {}, {}},
                                          [](const QString&) {});
    EXPECT_FALSE(reason.isEmpty());
}

#ifndef Q_OS_WIN
TEST(LauncherTest, AnOpenerThatExitsWithAFailureReportsItLaterAndASuccessfulOneDoesNot)
{
    // Only the URL is set, with no program and no arguments, so the start goes to the opener.
    const frame::Launcher::Command portal {{}, {}, QUrl(QStringLiteral("https://www.talvenka.cz/"))};
    QStringList succeeded;
    frame::SystemLauncher opens(QStringLiteral("true"));
    // `true` exits with status 0, so this callback must stay uncalled; that is checked only at the
    // end, after the failing opener's wait has run the event loop.
    EXPECT_EQ(opens.start(portal, [&](const QString& reason) { succeeded << reason; }), QString());

    QStringList failed;
    frame::SystemLauncher findsNoBrowser(QStringLiteral("false"));
    // Returns at once: the failure is known only once the opener has exited.
    EXPECT_EQ(findsNoBrowser.start(portal, [&](const QString& reason) { failed << reason; }), QString());
    EXPECT_TRUE(failed.isEmpty());
    // qWaitFor runs the event loop for up to 10000 ms, which is what lets the opener's exit be
    // noticed and reported.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(QStringLiteral("https://www.talvenka.cz/"))) << failed[0].toStdString();
    EXPECT_TRUE(succeeded.isEmpty());

    QStringList missing;
    frame::SystemLauncher noOpener(QStringLiteral("/nonexistent/xdg-open"));
    // Even a path to no program returns an empty string here; the reason arrives only later,
    // through the callback.
    EXPECT_EQ(noOpener.start(portal, [&](const QString& reason) { missing << reason; }), QString());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !missing.isEmpty(); }, 10000));
}

TEST(LauncherTest, WithoutDriveLettersFilesOpenByAddress)
{
    const frame::Launcher::Command questionnaire
        = frame::Launcher::questionnaire(QStringLiteral("/x/a b;c'$(x).txt"));
    // An empty program means the file is opened by its URL, and the name with spaces, a semicolon,
    // a quote and $( ) comes back whole from toLocalFile.
    EXPECT_TRUE(questionnaire.program.isEmpty());
    EXPECT_EQ(questionnaire.url.toLocalFile(), QStringLiteral("/x/a b;c'$(x).txt"));

    // Help.exe is not beside the test program, so the one of the current directory is meant.
    test::CurrentTempDir dir;
    const frame::Launcher::Command help = frame::Launcher::help();
    EXPECT_EQ(QDir(help.program), QDir(QDir(dir.path()).filePath(QStringLiteral("Help.exe"))));
    EXPECT_TRUE(help.arguments.isEmpty());
}
#endif

}  // namespace
