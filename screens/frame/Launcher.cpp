#include "screens/frame/Launcher.h"

#include "screens/common/Maker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace frame {

namespace {
const QString kHelp = QStringLiteral("Help.exe");
}

#ifdef Q_OS_WIN

// Windows finds these programs by its own rules, so the names stand as they are.
Launcher::Command Launcher::help()
{
    return {kHelp, {}, {}};
}

Launcher::Command Launcher::portal()
{
    return {
        QStringLiteral("C:\\Program Files\\Internet Explorer\\iexplore.exe"), {common::Maker::portal}, {}};
}

Launcher::Command Launcher::edit(const QString& file)
{
    return {QStringLiteral("notepad"), {file}, {}};
}

Launcher::Command Launcher::questionnaire(const QString& path)
{
    return {QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(path)}, {}};
}

#else

// Without Windows' search rules the help program is looked for beside the game first, then in
// the current directory; when neither holds it, starting the name that is not there fails and
// the player sees why.
Launcher::Command Launcher::help()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(kHelp);
    if (QFileInfo(beside).isFile())
        return {beside, {}, {}};
    return {QDir::current().absoluteFilePath(kHelp), {}, {}};
}

Launcher::Command Launcher::portal()
{
    return {{}, {}, QUrl(common::Maker::portal)};
}

// The desktop's opener chooses the editor; a local-file address keeps any character of the name
// part of the name.
Launcher::Command Launcher::edit(const QString& file)
{
    return {{}, {}, QUrl::fromLocalFile(QDir::current().absoluteFilePath(file))};
}

Launcher::Command Launcher::questionnaire(const QString& path)
{
    return {{}, {}, QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())};
}

#endif

}  // namespace frame
