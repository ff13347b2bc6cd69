#include "files/FailureText.h"
#include "identity/Application.h"
#include "identity/Notice.h"
#include "launcher/Options.h"
#include "launcher/Paths.h"
#include "launcher/PlayFolder.h"
#include "platform/ProcessImage.h"
#include "platform/ProcessSignals.h"
#include "platform/RunningMark.h"
#include "platform/window/DisplayChoice.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

// The player may have started us from a menu, where stderr goes nowhere: say it in a box too.
int fail(const QString& message)
{
    std::fprintf(stderr, "talvenka: %s\n", message.toLocal8Bit().constData());
    identity::waitForNotice(message);
    return 1;
}

void say(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Before the application exists, the toolkit's only failure is finding no display to show
// windows on, which it reports in English and then aborts: one Czech line and status 1 instead.
bool starting = true;

void quietWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!starting) {
        qt_message_output(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        const std::string told = files::FailureText::of({files::Failure::Kind::NoDisplay, {}, {}});
        say(stderr, QStringLiteral("talvenka: %1\n").arg(QString::fromStdString(told)));
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    platform::RunningMark::hold();
    // A copy past a file-size limit fails and is reported, and the game is not started.
    platform::ProcessSignals::failWritesPastFileSizeLimit();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Answered without a display, so they work in a terminal and a build script.
    const launcher::Options options = launcher::Options::fromArguments(arguments);
    switch (options.request) {
    case launcher::Options::Request::Help:
        say(stdout, launcher::Options::usage());
        return 0;
    case launcher::Options::Request::Version:
        say(stdout, launcher::Options::version());
        return 0;
    case launcher::Options::Request::Wrong:
        say(stderr, QStringLiteral("talvenka: %1 (nápověda: talvenka --help)\n").arg(options.error));
        return 2;
    case launcher::Options::Request::Play:
        break;
    }

    platform::DisplayChoice::apply();
    qInstallMessageHandler(quietWhileStarting);
    QApplication app(argc, argv);
    starting = false;
    qInstallMessageHandler(nullptr);
    identity::markApplication();
    const launcher::Paths paths = launcher::Paths::from(options);
    if (!paths.error.isEmpty()) {
        return fail(paths.error);
    }
    const launcher::PlayFolder::Outcome outcome
        = launcher::PlayFolder::seed(paths.sharedData, paths.playFolder);
    if (outcome.problem != launcher::PlayFolder::Problem::None) {
        return fail(QString::fromStdString(launcher::PlayFolder::describe(outcome)));
    }
    const std::error_code error = platform::ProcessImage::replace(paths.game, paths.playFolder);
    // A game program that is there may still miss something it needs to start.
    const files::Failure failure {QFileInfo(paths.game).exists() ? files::Failure::Kind::GameNotStarted
                                                                 : files::Failure::Kind::GameFileNotStarted,
                                  paths.game, error};
    return fail(QString::fromStdString(files::FailureText::of(failure)));
}
