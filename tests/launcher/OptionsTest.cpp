#include "launcher/Options.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using launcher::Options;
using Request = launcher::Options::Request;

namespace {

TEST(LauncherOptions, HelpAndVersionAreAnsweredBeforeAnythingElse)
{
    const struct {
        QStringList arguments;
        Request request;
    } cases[] = {
        {{}, Request::Play},
        {{"--play", "/tmp/x"}, Request::Play},
        {{"--help"}, Request::Help},
        {{"-h"}, Request::Help},
        {{"--play", "/tmp/x", "--help"}, Request::Help},
        {{"--bogus", "--help"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"--bogus"}, Request::Wrong},
        {{"soubor.tlv"}, Request::Wrong},
        {{"--play"}, Request::Wrong},
    };
    for (const auto& c : cases) {
        const Options options = Options::fromArguments(QStringList {"talvenka"} + c.arguments);
        EXPECT_EQ(options.request, c.request) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(options.error.isEmpty(), c.request != Request::Wrong) << options.error.toStdString();
    }
    // The parser's own English words never reach the player.
    EXPECT_EQ(Options::fromArguments({"talvenka", "--play"}).error,
              QStringLiteral("Chybí hodnota parametru --play"));
}

TEST(LauncherOptions, UsageNamesEveryOption)
{
    const QString usage = Options::usage();
    for (const char* option : {"--data", "--play", "--game", "--help", "--version"})
        EXPECT_TRUE(usage.contains(QLatin1String(option))) << option;
}

// Windows has no display to be without, and there the launcher is a windowed program that
// answers in boxes, not on a terminal; started without a display, it would start the game.
#ifndef _WIN32
struct Finished {
    int status;
    QString out;
    QString err;
};

// The installed launcher, as a terminal or a build script starts it: with no display at all.
Finished runWithoutDisplay(const QStringList& arguments)
{
    int argc = 1;
    char name[] = "launcher_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/nonexistent"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TALVENKA_LAUNCHER), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

TEST(LauncherProgram, AnswersInATerminalWithoutADisplay)
{
    const Finished help = runWithoutDisplay({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Použití: talvenka"))) << help.out.toStdString();
    EXPECT_EQ(help.err, QString());

    const Finished version = runWithoutDisplay({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QStringLiteral("talvenka " TALVENKA_VERSION "\n"));

    const Finished wrong = runWithoutDisplay({"--bogus"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err, QStringLiteral("talvenka: Neznámý parametr: bogus (nápověda: talvenka --help)\n"));
    EXPECT_EQ(wrong.out, QString());

    // No core dump and no English from the toolkit: one line of Czech.
    const Finished play = runWithoutDisplay({});
    EXPECT_EQ(play.status, 1);
    EXPECT_TRUE(play.err.startsWith(QStringLiteral("talvenka: Hru nelze zobrazit")))
        << play.err.toStdString();
    EXPECT_EQ(play.err.count(u'\n'), 1) << play.err.toStdString();
}

#endif

}  // namespace
