#include "screens/frame/SystemProgramStarter.h"

#include "files/FailureText.h"
#include "screens/frame/TextEditor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace frame {

namespace {

using Cause = files::StartFailure::Cause;
using Kind = files::StartFailure::Kind;

QString told(const files::StartFailure& failure)
{
    return QString::fromStdString(files::FailureText::of(failure));
}

// The toolkit says why a program did not start only in English; what the player can mend is
// whether the file is there and may be run.
Cause whyNotStarted(const QString& program)
{
    const QFileInfo file(program);
    if (file.isAbsolute() && !file.exists())
        return Cause::Missing;
    if (file.isAbsolute() && !file.isExecutable())
        return Cause::NotExecutable;
    if (!file.isAbsolute() && QStandardPaths::findExecutable(program).isEmpty())
        return Cause::NotOnPath;
    return Cause::NotStarted;
}

// What the desktop's opener says by its exit status (xdg-open's documented codes).
Cause openerFailure(int code)
{
    switch (code) {
    case 2:
        return Cause::TargetMissing;
    case 3:
        return Cause::NoProgramForIt;
    case 4:
        return Cause::OpenFailed;
    default:
        return Cause::ExitStatus;
    }
}

// A file is named as a file, an address of the web as an address.
QString failedToOpen(const QUrl& url, const QString& address, const QString& opener, Cause cause,
                     int code = 0)
{
    return told({url.isLocalFile() ? Kind::FileNotOpened : Kind::AddressNotOpened, address.toStdString(),
                 cause, opener.toStdString(), code});
}

// Returns the reason when the program could not be started.
QString startDetached(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (process.startDetached())
        return {};
    return told({Kind::ProgramNotStarted, program.toStdString(), whyNotStarted(program), {}, 0});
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
        return told({Kind::AddressNotOpened, command.url.toString().toStdString(), Cause::Untold, {}, 0});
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
                         failedLater(failedToOpen(url, address, opener, whyNotStarted(opener)));
                         process->deleteLater();
                     });
    QObject::connect(
        process, &QProcess::finished, process,
        [process, failedLater, url, address, opener = opener_](int code, QProcess::ExitStatus status) {
            // After a crash the code is the signal's number, no status of the opener's.
            if (status == QProcess::CrashExit)
                failedLater(failedToOpen(url, address, opener, Cause::Crashed, code));
            else if (code != 0)
                failedLater(failedToOpen(url, address, opener, openerFailure(code), code));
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
            failedLater(told({Kind::NoTextEditor, {}, Cause::Untold, {}, 0}));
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
