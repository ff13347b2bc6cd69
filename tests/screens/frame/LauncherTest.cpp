#include "screens/frame/Launcher.h"
#include "screens/frame/SystemLauncher.h"

#include "TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(LauncherTest, ProgramThatIsNotThereFailsWithAReason)
{
    test::TempDir dir;
    frame::SystemLauncher launcher;
    const QString reason = launcher.start({QDir(dir.path()).filePath(QStringLiteral("Help.exe")), {}, {}});
    EXPECT_FALSE(reason.isEmpty());
}

#ifndef Q_OS_WIN
TEST(LauncherTest, WithoutDriveLettersFilesOpenByAddress)
{
    const frame::Launcher::Command questionnaire
        = frame::Launcher::questionnaire(QStringLiteral("/x/a b;c'$(x).txt"));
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
