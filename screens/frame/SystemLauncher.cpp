/*
 * Runs a command and reports only failure: with no program set, the URL goes to the desktop's
 * opener, otherwise the program starts detached; an empty string means it started.
 */
#include "screens/frame/SystemLauncher.h"

#include <QDesktopServices>
#include <QProcess>

namespace frame {

QString SystemLauncher::start(const Command& command)
{
    if (command.program.isEmpty()) {
        if (QDesktopServices::openUrl(command.url))
            return {};
        // A local file is named by its path, not as a URL.
        return QStringLiteral("Adresu %1 se nepodařilo otevřít.")
            .arg(command.url.isLocalFile() ? command.url.toLocalFile() : command.url.toString());
    }
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (process.startDetached())
        return {};
    return QStringLiteral("Program %1 se nepodařilo spustit (%2).")
        .arg(command.program, process.errorString());
}

}  // namespace frame
