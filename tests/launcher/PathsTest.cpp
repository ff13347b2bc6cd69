#include "launcher/Paths.h"

#include <gtest/gtest.h>

#include <QDir>

#include <optional>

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

#ifndef _WIN32
// The environment names folders in bytes, not text: a name that is not valid UTF-8 is used as
// given, and a relative one is ignored, as the XDG rules say.
TEST(LauncherPaths, ThePlayFolderIsTakenFromTheEnvironmentAsItStands)
{
    const auto saved = [](const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<QByteArray>& value) {
        value ? qputenv(name, *value) : qunsetenv(name);
    };
    const std::optional<QByteArray> home = saved("HOME");
    const std::optional<QByteArray> dataHome = saved("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/tmp/\xFF");
    const Paths named = Paths::from({});
    EXPECT_EQ(named.playFolder, fs::path("/tmp/\xFF/talvenka")) << named.playFolder;
    qputenv("XDG_DATA_HOME", "relative");
    qputenv("HOME", "also/relative");
    const Paths relative = Paths::from({});
    EXPECT_FALSE(relative.error.isEmpty()) << relative.playFolder;
    restore("HOME", home);
    restore("XDG_DATA_HOME", dataHome);
}
#else
// The system's answer for the roaming application data, which the environment repeats.
TEST(LauncherPaths, OnWindowsThePlayerPlaysInHisApplicationData)
{
    const Paths paths = Paths::from(Options::fromArguments({QStringLiteral("talvenka-start")}));
    ASSERT_TRUE(paths.error.isEmpty()) << paths.error.toStdString();
    ASSERT_FALSE(qEnvironmentVariable("APPDATA").isEmpty());
    EXPECT_EQ(paths.playFolder, fs::path(qEnvironmentVariable("APPDATA").toStdWString()) / L"Talvenka");
}
#endif
