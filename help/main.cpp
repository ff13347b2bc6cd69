#include "help/HelpWindow.h"
#include "identity/Application.h"
#include "identity/ToolkitTranslation.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    identity::markApplication();
    identity::ToolkitTranslation::install();
    help::HelpWindow window;
    window.show();
    return app.exec();
}
