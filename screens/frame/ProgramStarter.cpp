#include "screens/frame/ProgramStarter.h"

#include "platform/SystemFolder.h"
#include "screens/common/Maker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace frame {

#ifdef Q_OS_WIN
const QString ProgramStarter::kHelpProgram = QStringLiteral("Help.exe");
#else
// Installed, programs beside the game share its private folder, so the name needs no suffix but
// must say whose help it is.
const QString ProgramStarter::kHelpProgram = QStringLiteral("talvenka-help");
#endif

// The default browser, on Windows too: current Windows has no Internet Explorer to name.
ProgramStarter::Command ProgramStarter::portal()
{
    return {{}, {}, QUrl(common::Maker::portal)};
}

// Only the game's own installation may supply the help: a program of that name in the play folder
// or on the PATH could be anyone's. Where none is installed, starting the one that should lie
// beside the game fails and the player sees why.
ProgramStarter::Command ProgramStarter::help()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kHelpProgram);
#ifdef TALVENKA_INSTALLED_HELP
    const QString installed = QStringLiteral(TALVENKA_INSTALLED_HELP);
    if (!QFileInfo(beside).isFile() && QFileInfo(installed).isFile())
        return {installed, {}, {}};
#endif
    return {QDir::toNativeSeparators(beside), {}, {}};
}

#ifdef Q_OS_WIN

// Named by its full path: Windows looks for a bare name in the current folder before its own, and
// the current folder is the player's, where any file may lie.
QString ProgramStarter::notepad()
{
    const std::filesystem::path folder = platform::SystemFolder::programs();
    if (folder.empty())
        return QStringLiteral("notepad.exe");
    return QDir::toNativeSeparators(
        QDir(QString::fromStdWString(folder.wstring())).filePath(QStringLiteral("notepad.exe")));
}

ProgramStarter::Command ProgramStarter::edit(const QString& file)
{
    return {notepad(), {file}, {}};
}

ProgramStarter::Command ProgramStarter::questionnaire(const QString& path)
{
    return {notepad(), {QDir::toNativeSeparators(path)}, {}};
}

#else

// A local-file address keeps any character of the name part of the name.
ProgramStarter::Command ProgramStarter::edit(const QString& file)
{
    return {{}, {}, QUrl::fromLocalFile(QDir::current().absoluteFilePath(file)), true};
}

ProgramStarter::Command ProgramStarter::questionnaire(const QString& path)
{
    return {{}, {}, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()), true};
}

#endif

}  // namespace frame
