#include "screens/frame/SystemProgramStarter.h"

#include <QDesktopServices>
#include <QProcess>

namespace frame {

SystemProgramStarter::SystemProgramStarter(QString opener)
    : opener_(std::move(opener))
{ }

QString SystemProgramStarter::start(const Command& command, LateFailure failedLater)
{
    if (command.program.isEmpty()) {
#ifdef Q_OS_WIN
        if (QDesktopServices::openUrl(command.url))
            return {};
        return QStringLiteral("Adresu %1 se nepodařilo otevřít.").arg(command.url.toString());
#else
        open(command.url, std::move(failedLater));
        return {};
#endif
    }
    QProcess process;
    process.setProgram(command.program);
    process.setArguments(command.arguments);
    if (process.startDetached())
        return {};
    return QStringLiteral("Program %1 se nepodařilo spustit (%2).")
        .arg(command.program, process.errorString());
}

// The opener starts at once and only its exit status tells whether it found a program for the
// address, so it is watched from the event loop; one still running has not failed.
void SystemProgramStarter::open(const QUrl& url, LateFailure failedLater) const
{
    const QString address = url.isLocalFile() ? url.toLocalFile() : url.toString();
    auto* process = new QProcess;
    process->setProgram(opener_);
    process->setArguments({address});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, failedLater, address](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            failedLater(
                QStringLiteral("Adresu %1 se nepodařilo otevřít (%2).").arg(address, process->errorString()));
            process->deleteLater();
        });
    QObject::connect(
        process, &QProcess::finished, process,
        [process, failedLater, address](int code, QProcess::ExitStatus status) {
            if (status != QProcess::NormalExit || code != 0)
                failedLater(
                    QStringLiteral("Adresu %1 se nepodařilo otevřít (chyba %2).").arg(address).arg(code));
            process->deleteLater();
        });
    process->start();
}

}  // namespace frame
