#include "help/HelpWindow.h"
#include "identity/Application.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    identity::markApplication();
    help::HelpWindow window;
    window.show();
    return app.exec();
}
