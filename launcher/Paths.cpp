#include "launcher/Paths.h"

#include "platform/FileSystem.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace launcher {

namespace {

std::filesystem::path besideLauncher(const char* relative)
{
    return QFileInfo(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(relative))
        .filesystemAbsoluteFilePath();
}

#ifndef Q_OS_WIN
std::optional<std::string> environment(const char* name)
{
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qEnvironmentVariable(name).toStdString();
}
#endif

QString shown(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).filePath());
}

}  // namespace

QList<QCommandLineOption> Paths::options()
{
    return {
        {QStringLiteral("data"), QStringLiteral("sdílená data hry (seznamy slov a výchozí nastavení)"),
         QStringLiteral("složka")},
        {QStringLiteral("play"), QStringLiteral("složka hráče"), QStringLiteral("složka")},
        {QStringLiteral("game"), QStringLiteral("program hry"), QStringLiteral("program")},
    };
}

QString Paths::argumentError(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(options());
    const bool parsed = parser.parse(arguments);
    const QStringList unknown = parser.unknownOptionNames() + parser.positionalArguments();
    if (!unknown.isEmpty())
        return QStringLiteral("Neznámý parametr: %1").arg(unknown.join(u' '));
    // A value missing after the last option is the one failure that names no argument; the
    // parser's own words for it are English.
    if (!parsed)
        return QStringLiteral("Chybí hodnota parametru %1").arg(arguments.value(arguments.size() - 1));
    return {};
}

Paths Paths::fromArguments(const QStringList& arguments)
{
    Paths paths;
    paths.error = argumentError(arguments);
    if (!paths.error.isEmpty())
        return paths;
    const QList<QCommandLineOption> known = options();
    const QCommandLineOption& data = known[0];
    const QCommandLineOption& play = known[1];
    const QCommandLineOption& game = known[2];
    QCommandLineParser parser;
    parser.addOptions(known);
    parser.parse(arguments);
    const auto given = [&](const QCommandLineOption& option) {
        return QFileInfo(parser.value(option)).filesystemAbsoluteFilePath();
    };
    paths.sharedData = parser.isSet(data) ? given(data) : besideLauncher(TALVENKA_SHARED_FROM_LAUNCHER);
    paths.game = parser.isSet(game) ? given(game) : besideLauncher(TALVENKA_GAME_FROM_LAUNCHER);
    if (parser.isSet(play)) {
        paths.playFolder = given(play);
#ifdef Q_OS_WIN
    } else if (auto folder = platform::FileSystem::appDataFolder()) {
        paths.playFolder = *folder / L"Talvenka";
#else
    } else if (auto folder = PlayFolder::locate(environment("XDG_DATA_HOME"), environment("HOME"))) {
        paths.playFolder = *folder;
#endif
    } else {
        paths.error = describe({PlayFolder::Problem::NoHome, {}, {}, {}});
    }
    return paths;
}

QString Paths::describe(const PlayFolder::Outcome& outcome)
{
    using Problem = PlayFolder::Problem;
    QString message;
    switch (outcome.problem) {
    case Problem::None:
        return QString();
    case Problem::NoHome:
#ifdef Q_OS_WIN
        return QStringLiteral("Nelze určit složku pro hru: systém nesdělil složku dat aplikací (APPDATA).");
#else
        return QStringLiteral("Nelze určit složku pro hru: není nastavena proměnná HOME.");
#endif
    case Problem::SharedDataMissing:
        message = QStringLiteral("Chybí sdílená data hry: %1");
        break;
    case Problem::CannotCreate:
        message = QStringLiteral("Nelze vytvořit složku pro hru: %1");
        break;
    case Problem::CannotSeed:
        message = QStringLiteral("Nelze zkopírovat soubor hry: %1");
        break;
    }
    message = message.arg(shown(outcome.path));
    if (!outcome.reason.empty()) {
        message += QStringLiteral(" (%1)").arg(QString::fromStdString(outcome.reason));
    }
    return message;
}

}  // namespace launcher
