/*
 * Works out the launcher's three paths, keeping each place the command line names and finding the
 * others. Shared data and the game lie at fixed places beside the launcher; the play folder is
 * under the application-data folder on Windows, and elsewhere comes from XDG_DATA_HOME or HOME.
 */
#include "launcher/Paths.h"

#include "launcher/PlayFolder.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace launcher {

namespace {

std::filesystem::path besideLauncher(const char* relative)
{
    // Taken relative to the launcher's own folder, not the current one, so it holds from any start
    // folder; this needs the application to exist.
    return QFileInfo(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(relative))
        .filesystemAbsoluteFilePath();
}

#ifndef Q_OS_WIN
// The bytes as the environment holds them: a folder name need not be valid text.
std::optional<std::string> environment(const char* name)
{
    if (!qEnvironmentVariableIsSet(name)) {
        return std::nullopt;
    }
    return qgetenv(name).toStdString();
}
#endif

}  // namespace

Paths Paths::from(const Options& options)
{
    Paths paths;
    paths.sharedData
        = options.sharedData ? *options.sharedData : besideLauncher(TALVENKA_SHARED_FROM_LAUNCHER);
    paths.game = options.game ? *options.game : besideLauncher(TALVENKA_GAME_FROM_LAUNCHER);
    if (options.playFolder) {
        paths.playFolder = *options.playFolder;
#ifdef Q_OS_WIN
    } else if (auto folder = platform::FileSystem::appDataFolder()) {
        paths.playFolder = *folder / L"Talvenka";
#else
    } else if (auto folder = PlayFolder::locate(environment("XDG_DATA_HOME"), environment("HOME"))) {
        paths.playFolder = *folder;
#endif
    } else {
        // Only the play folder can fail to be found; the error is PlayFolder's text for a missing
        // home.
        paths.error = QString::fromStdString(PlayFolder::describe({PlayFolder::Problem::NoHome, {}, {}, {}}));
    }
    return paths;
}

}  // namespace launcher
