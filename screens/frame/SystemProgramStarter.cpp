#include "screens/frame/SystemProgramStarter.h"

#include "files/ErrorCause.h"
#include "screens/frame/TextEditor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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
    if (!file.isAbsolute() && QStandardPaths::findExecutable(program).isEmpty())
        return QStringLiteral("nebyl nalezen");
    return QStringLiteral("program nelze spustit");
}

// The opener is not the program the player asked for, so it is named.
QString openerNotStarted(const QString& opener)
{
    return QStringLiteral("program %1: %2").arg(opener, whyNotStarted(opener));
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

// Returns the reason when the program could not be started.
QString startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return {};
    return QStringLiteral("Program %1 se nepodařilo spustit (%2).").arg(program, whyNotStarted(program));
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
        if (command.inTextEditor)
            edit(command.url.toLocalFile(), std::move(failedLater));
        else
            open(command.url, std::move(failedLater));
        return {};
#endif
    }
    return startDetached(command.program, command.arguments);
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
                         failedLater(failedToOpen(url, address, openerNotStarted(opener)));
                         process->deleteLater();
                     });
    QObject::connect(
        process, &QProcess::finished, process,
        [process, failedLater, url, address, opener = opener_](int code, QProcess::ExitStatus status) {
            // After a crash the code is the signal's number, no status of the opener's.
            if (status == QProcess::CrashExit)
                failedLater(failedToOpen(
                    url, address,
                    QStringLiteral("program %1 skončil pádem, signál %2").arg(opener).arg(code)));
            else if (code != 0)
                failedLater(failedToOpen(url, address, openerFailure(code)));
            process->deleteLater();
        });
    process->start();
}

// The desktop names its default editor through its own tool, which is asked without waiting for
// it; without an answer a usual editor is looked for.
void SystemProgramStarter::edit(const QString& file, LateFailure failedLater) const
{
    auto* query = new QProcess;
    query->setProgram(QStringLiteral("xdg-mime"));
    query->setArguments({QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    query->setStandardErrorFile(QProcess::nullDevice());
    const auto startEditor = [query, file, failedLater](const QString& defaultEntry) {
        query->deleteLater();
        const std::optional<QStringList> editor = TextEditor::command(defaultEntry, file);
        if (!editor) {
            failedLater(QStringLiteral("Nebyl nalezen žádný textový editor."));
            return;
        }
        const QString reason = startDetached(editor->first(), editor->mid(1));
        if (!reason.isEmpty())
            failedLater(reason);
    };
    QObject::connect(query, &QProcess::errorOccurred, query, [startEditor](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            startEditor({});
    });
    QObject::connect(
        query, &QProcess::finished, query, [query, startEditor](int code, QProcess::ExitStatus status) {
            const QString answer = QString::fromUtf8(query->readAllStandardOutput())
                                       .section(QLatin1Char('\n'), 0, 0)
                                       .section(QLatin1Char(';'), 0, 0);
            startEditor(status == QProcess::NormalExit && code == 0 ? answer.trimmed() : QString());
        });
    query->start();
}

}  // namespace frame
