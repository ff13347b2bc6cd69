#include "launcher/Paths.h"

#include <gtest/gtest.h>

#include <QDir>

using launcher::Paths;
using launcher::PlayFolder;
namespace fs = std::filesystem;

TEST(LauncherPaths, BuildTreeNamesAllThreePlaces)
{
    const Paths paths = Paths::fromArguments({QStringLiteral("talvenka"), QStringLiteral("--data"),
                                              QStringLiteral("data"), QStringLiteral("--play=/tmp/hráč"),
                                              QStringLiteral("--game"), QStringLiteral("/b/talvenka")});
    EXPECT_TRUE(paths.error.isEmpty()) << paths.error.toStdString();
    EXPECT_EQ(paths.sharedData, QDir::current().filesystemAbsolutePath() / "data");
    // Absolute as the system has it: on Windows on the current drive.
    EXPECT_EQ(paths.playFolder, fs::absolute(fs::path(u8"/tmp/hráč")));
    EXPECT_EQ(paths.game, fs::absolute(fs::path("/b/talvenka")));
}

TEST(LauncherPaths, AnythingElseOnTheCommandLineIsRefused)
{
    for (const QString& extra : {QStringLiteral("--verbose"), QStringLiteral("soubor.tlv")}) {
        const Paths paths = Paths::fromArguments({QStringLiteral("talvenka"), extra});
        EXPECT_TRUE(paths.error.startsWith(QStringLiteral("Neznámý parametr"))) << paths.error.toStdString();
        EXPECT_TRUE(paths.error.contains(extra.mid(extra.lastIndexOf(u'-') + 1)))
            << paths.error.toStdString();
    }
}

TEST(LauncherPaths, EachProblemIsToldWithItsPlaceAndReason)
{
    const PlayFolder::Problem problems[]
        = {PlayFolder::Problem::SharedDataMissing, PlayFolder::Problem::CannotCreate,
           PlayFolder::Problem::CannotSeed};
    QStringList messages;
    for (const auto problem : problems) {
        const QString message = Paths::describe({problem, fs::path(u8"/home/hráč/x"), "Disk full", {}});
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QStringLiteral("/home/hráč/x"))
                                     + QStringLiteral(" (Disk full)")))
            << message.toStdString();
        EXPECT_FALSE(messages.contains(message));
        messages << message;
    }
    EXPECT_FALSE(Paths::describe({PlayFolder::Problem::NoHome, {}, {}, {}}).isEmpty());
    EXPECT_TRUE(Paths::describe({}).isEmpty());
}

#ifdef _WIN32
// The system's answer for the roaming application data, which the environment repeats.
TEST(LauncherPaths, OnWindowsThePlayerPlaysInHisApplicationData)
{
    const Paths paths = Paths::fromArguments({QStringLiteral("talvenka-start")});
    ASSERT_TRUE(paths.error.isEmpty()) << paths.error.toStdString();
    ASSERT_FALSE(qEnvironmentVariable("APPDATA").isEmpty());
    EXPECT_EQ(paths.playFolder, fs::path(qEnvironmentVariable("APPDATA").toStdWString()) / L"Talvenka");
}
#endif
