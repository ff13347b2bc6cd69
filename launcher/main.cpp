#include "launcher/Paths.h"
#include "launcher/PlayFolder.h"
#include "platform/ProcessImage.h"
#include "platform/ProcessSignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

namespace {

// The player may have started us from a menu, where stderr goes nowhere: say it in a box too.
int fail(const QString& message)
{
    std::fprintf(stderr, "talvenka: %s\n", message.toLocal8Bit().constData());
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Talvenka"), message, QMessageBox::Ok);
    box.exec();
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    // A copy past a file-size limit fails and is reported, and the game is not started.
    platform::ProcessSignals::failWritesPastFileSizeLimit();
    QApplication app(argc, argv);
    const launcher::Paths paths = launcher::Paths::fromArguments(QApplication::arguments());
    if (!paths.error.isEmpty()) {
        return fail(paths.error);
    }
    const launcher::PlayFolder::Outcome outcome
        = launcher::PlayFolder::seed(paths.sharedData, paths.playFolder);
    if (outcome.problem != launcher::PlayFolder::Problem::None) {
        return fail(launcher::Paths::describe(outcome));
    }
    const std::string reason = platform::ProcessImage::replace(paths.game, paths.playFolder);
    return fail(QStringLiteral("Hru %1 nelze spustit: %2")
                    .arg(QFileInfo(paths.game).filePath(), QString::fromLocal8Bit(reason)));
}
