#include "screens/frame/SystemProgramStarter.h"

#include "files/ErrorCause.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace frame {

namespace {

// What is started or opened is a file.
QString cause(std::errc error)
{
    return QString::fromStdString(
        files::ErrorCause::of(std::make_error_code(error), files::ErrorCause::Subject::File));
}

// The toolkit says why a program did not start only in English; what the player can mend is
// whether the file is there and may be run.
QString whyNotStarted(const QString& program)
{
    const QFileInfo file(program);
    if (file.isAbsolute() && !file.exists())
        return cause(std::errc::no_such_file_or_directory);
    if (file.isAbsolute() && !file.isExecutable())
        return cause(std::errc::permission_denied);
    return QStringLiteral("program nelze spustit");
}

// What the desktop's opener says by its exit status (xdg-open's documented codes).
QString openerFailure(int code)
{
    switch (code) {
    case 2:
        return cause(std::errc::no_such_file_or_directory);
    case 3:
        return QStringLiteral("chybí program, který by ho otevřel");
    case 4:
        return QStringLiteral("otevření se nezdařilo");
    default:
        return QStringLiteral("chyba %1").arg(code);
    }
}

// A file is named as a file, an address of the web as an address.
QString failedToOpen(const QUrl& url, const QString& address, const QString& why)
{
    return (url.isLocalFile() ? QStringLiteral("Soubor %1 se nepodařilo otevřít (%2).")
                              : QStringLiteral("Adresu %1 se nepodařilo otevřít (%2)."))
        .arg(address, why);
}

}  // namespace

SystemProgramStarter::SystemProgramStarter(QString opener)
    : opener_(std::move(opener))
{ }

QString SystemProgramStarter::start(const Command& command, [[maybe_unused]] LateFailure failedLater)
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
        .arg(command.program, whyNotStarted(command.program));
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
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failedLater, url, address, opener = opener_](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         failedLater(failedToOpen(url, address, whyNotStarted(opener)));
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater, url, address](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failedLater(failedToOpen(url, address, openerFailure(code)));
                         process->deleteLater();
                     });
    process->start();
}

}  // namespace frame
