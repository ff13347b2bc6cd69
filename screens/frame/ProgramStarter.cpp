#include "screens/frame/ProgramStarter.h"

#include "screens/common/Maker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

#ifdef Q_OS_WIN

// Windows finds these programs by its own rules, so the names stand as they are.
ProgramStarter::Command ProgramStarter::help()
{
    return {kHelpProgram, {}, {}};
}

ProgramStarter::Command ProgramStarter::edit(const QString& file)
{
    return {QStringLiteral("notepad"), {file}, {}};
}

ProgramStarter::Command ProgramStarter::questionnaire(const QString& path)
{
    return {QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)}, {}};
}

#else

// Without Windows' search rules the help program is looked for beside the game first, then in
// the current directory; when neither holds it, starting the name that is not there fails and
// the player sees why.
ProgramStarter::Command ProgramStarter::help()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kHelpProgram);
    if (QFileInfo(beside).isFile())
        return {beside, {}, {}};
    return {QDir::current().absoluteFilePath(kHelpProgram), {}, {}};
}

// The desktop's opener chooses the editor; a local-file address keeps any character of the name
// part of the name.
ProgramStarter::Command ProgramStarter::edit(const QString& file)
{
    return {{}, {}, QUrl::fromLocalFile(QDir::current().absoluteFilePath(file))};
}

ProgramStarter::Command ProgramStarter::questionnaire(const QString& path)
{
    return {{}, {}, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())};
}

#endif

}  // namespace frame
