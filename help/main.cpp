#include "help/HelpWindow.h"
#include "screens/frame/Pictures.h"
#include "screens/frame/ToolkitTranslation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    frame::Pictures::markApplication();
    frame::ToolkitTranslation::install();
    help::HelpWindow window;
    window.show();
    return app.exec();
}
