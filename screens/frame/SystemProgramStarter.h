#pragma once

#include "screens/frame/ProgramStarter.h"

namespace frame {

// Starts commands for real: a program as a detached process that the game never waits for, an
// address through the desktop's opener, a file to edit in the desktop's text editor.
class SystemProgramStarter : public ProgramStarter {
public:
    // `opener` opens addresses where the desktop offers no call that answers at once.
    explicit SystemProgramStarter(QString opener = QStringLiteral("xdg-open"));

    QString start(const Command& command, LateFailure failedLater) override;

private:
    void open(const QUrl& url, LateFailure failedLater) const;
    void edit(const QString& file, LateFailure failedLater) const;

    QString opener_;
};

}  // namespace frame
