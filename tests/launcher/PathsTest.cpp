#include "launcher/Paths.h"

#include <gtest/gtest.h>

#include <QDir>

using launcher::Options;
using launcher::Paths;
namespace fs = std::filesystem;

TEST(LauncherPaths, BuildTreeNamesAllThreePlaces)
{
    const Paths paths = Paths::from(Options::fromArguments(
        {QStringLiteral("talvenka"), QStringLiteral("--data"), QStringLiteral("data"),
         QStringLiteral("--play=/tmp/hráč"), QStringLiteral("--game"), QStringLiteral("/b/talvenka")}));
    EXPECT_TRUE(paths.error.isEmpty()) << paths.error.toStdString();
    EXPECT_EQ(paths.sharedData, QDir::current().filesystemAbsolutePath() / "data");
    // Absolute as the system has it: on Windows on the current drive.
    EXPECT_EQ(paths.playFolder, fs::absolute(fs::path(u8"/tmp/hráč")));
    EXPECT_EQ(paths.game, fs::absolute(fs::path("/b/talvenka")));
}

TEST(LauncherOptions, AnythingElseOnTheCommandLineIsRefused)
{
    for (const QString& extra : {QStringLiteral("--verbose"), QStringLiteral("soubor.tlv")}) {
        const Options options = Options::fromArguments({QStringLiteral("talvenka"), extra});
        EXPECT_TRUE(options.error.startsWith(QStringLiteral("Neznámý parametr")))
            << options.error.toStdString();
        EXPECT_TRUE(options.error.contains(extra.mid(extra.lastIndexOf(u'-') + 1)))
            << options.error.toStdString();
    }
}

#ifdef _WIN32
// The system's answer for the roaming application data, which the environment repeats.
TEST(LauncherPaths, OnWindowsThePlayerPlaysInHisApplicationData)
{
    const Paths paths = Paths::from(Options::fromArguments({QStringLiteral("talvenka-start")}));
    ASSERT_TRUE(paths.error.isEmpty()) << paths.error.toStdString();
    ASSERT_FALSE(qEnvironmentVariable("APPDATA").isEmpty());
    EXPECT_EQ(paths.playFolder, fs::path(qEnvironmentVariable("APPDATA").toStdWString()) / L"Talvenka");
}
#endif
