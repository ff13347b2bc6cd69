// Loaded into the installed game (LD_PRELOAD) by scripts/check-package: plays the first steps a
// new player takes and reports them on stderr, so the package is tried as it is shipped, with no
// hook in the game itself.
#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

QWidget* shownWindow(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name) && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QAbstractButton* shownButton(QWidget* window, const char* name)
{
    for (auto* button : window->findChildren<QAbstractButton*>(QLatin1String(name))) {
        if (button->isVisible() && button->isEnabled()) {
            return button;
        }
    }
    return nullptr;
}

void report(const char* key, const QString& value)
{
    std::fprintf(stderr, "probe %s=%s\n", key, value.toUtf8().constData());
}

[[noreturn]] void give_up(const char* why)
{
    std::fprintf(stderr, "probe failed: %s\n", why);
    std::fflush(stderr);
    std::_Exit(3);
}

void key(QWidget* window, int code)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QApplication::sendEvent(window, &release);
}

// Each step waits for what the one before it should have brought up.
void endThroughMenu()
{
    QWidget* menu = shownWindow("Form2");
    if (!menu) {
        give_up("the main menu did not come up after \"Menu\"");
    }
    key(menu, Qt::Key_Up);  // from the first row up to the last, "Konec"
    key(menu, Qt::Key_Return);
    QTimer::singleShot(5000, [] { give_up("\"Konec\" did not end the game"); });
}

void playOneGame()
{
    // A failing launcher says why in a box, which the player closes with "OK".
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        report("box", box->text());
        box->accept();
        return;
    }
    QWidget* game = shownWindow("Form1");
    if (!game) {
        QTimer::singleShot(10, playOneGame);
        return;
    }
    report("shown-ms", QString::number(QDateTime::currentMSecsSinceEpoch()));
    QAbstractButton* newGame = shownButton(game, "Command1");
    if (!newGame) {
        give_up("no enabled \"Nová hra\"");
    }
    newGame->click();
    const auto text = [game](const char* name) {
        QWidget* widget = game->findChild<QWidget*>(QLatin1String(name));
        return widget ? widget->property("text").toString() : QString();
    };
    report("secret", text("text"));
    report("masked", text("talv"));
    QAbstractButton* menu = shownButton(game, "Command4");
    if (!menu) {
        give_up("no \"Menu\" button");
    }
    menu->click();
    QTimer::singleShot(0, endThroughMenu);
}

void start()
{
    // The launcher is a Qt program too, but it hands over before any event is processed.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QTimer::singleShot(0, playOneGame);
        QTimer::singleShot(30000, [] { give_up("the game screen did not come up"); });
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
