#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace frame {

// The one facility that starts outside programs, and the one place that knows how each use maps
// onto the system it runs on. A command is a program with its arguments, each argument passed as
// it stands, or an address for the desktop's opener; no command ever goes through a shell.
class ProgramStarter {
public:
    struct Command {
        QString program;  // empty: `url` is opened by the desktop's opener instead
        QStringList arguments;
        QUrl url;
        // The local file `url` names goes to the text editor, whatever its content looks like.
        bool inTextEditor = false;

        bool operator==(const Command&) const = default;
    };

    // Called on the event loop with the reason, when a failure shows only after the start.
    using LateFailure = std::function<void(const QString& reason)>;

    virtual ~ProgramStarter() = default;

    // Returns the reason when the program could not be started, an empty text once it runs. An
    // opener that reports its failure in its exit status calls `failedLater` when it exits; the
    // caller never waits for that.
    virtual QString start(const Command& command, LateFailure failedLater) = 0;

    // The help program's file name on this system, looked for beside the game.
    static const QString kHelpProgram;

    // "Nápověda": the help program.
    static Command help();
    // "Portál": the browser with the portal's address.
    static Command portal();
    // "Datedit": the editor with a word-list file of the current directory.
    static Command edit(const QString& file);
    // The credits screen's questionnaire, written to `path`, in the editor.
    static Command questionnaire(const QString& path);

#ifdef Q_OS_WIN
    // The system's notepad, by its full path.
    static QString notepad();
#endif
};

}  // namespace frame
