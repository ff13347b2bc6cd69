#include "help/HelpWindow.h"
#include "platform/window/DisplayChoice.h"
#include "screens/frame/Pictures.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::DisplayChoice::apply();
    QApplication app(argc, argv);
    frame::Pictures::markApplication();
    help::HelpWindow window;
    window.show();
    return app.exec();
}
