#include "identity/Application.h"
#include "identity/ToolkitTranslation.h"
#include "platform/ProcessSignals.h"
#include "platform/RunningMark.h"
#include "platform/window/DisplayChoice.h"
#include "screens/frame/Navigator.h"
#include "screens/frame/SystemProgramStarter.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    platform::RunningMark::hold();
    // A save past a file-size limit fails and is reported; the old file stays whole.
    platform::ProcessSignals::failWritesPastFileSizeLimit();
    platform::DisplayChoice::apply();
    QApplication app(argc, argv);
    identity::markApplication();
    identity::ToolkitTranslation::install();
    // The game ends by "Konec" on the menu, or when the player has closed every window.
    QApplication::setQuitOnLastWindowClosed(true);

    frame::Navigator navigator(std::make_unique<frame::SystemProgramStarter>());
    navigator.show(frame::Navigator::Screen::Game);
    return app.exec();
}
