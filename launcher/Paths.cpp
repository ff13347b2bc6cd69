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

Paths Paths::fromArguments(const QStringList& arguments)
{
    const QCommandLineOption data(QStringLiteral("data"), QString(), QStringLiteral("folder"));
    const QCommandLineOption play(QStringLiteral("play"), QString(), QStringLiteral("folder"));
    const QCommandLineOption game(QStringLiteral("game"), QString(), QStringLiteral("program"));
    QCommandLineParser parser;
    parser.addOptions({data, play, game});
    Paths paths;
    const bool parsed = parser.parse(arguments);
    const QStringList unknown = parser.unknownOptionNames() + parser.positionalArguments();
    if (!parsed || !unknown.isEmpty()) {
        // A value missing after an option is the one failure that names no argument.
        paths.error = QStringLiteral("Neznámý parametr: %1")
                          .arg(unknown.isEmpty() ? parser.errorText() : unknown.join(u' '));
        return paths;
    }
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
