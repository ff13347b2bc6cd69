/*
 * Runs the help window as a program of its own until it is closed; the display is chosen before
 * the application is made, and the name, icon and Czech toolkit texts are set after.
 */
#include "help/HelpWindow.h"
#include "identity/Application.h"
#include "identity/ToolkitTranslation.h"
#include "platform/RunningMark.h"
#include "platform/window/DisplayChoice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::RunningMark::hold();
    platform::DisplayChoice::apply();
    QApplication app(argc, argv);
    identity::markApplication();
    identity::ToolkitTranslation::install();
    help::HelpWindow window;
    window.show();
    return app.exec();
}
