#include "screens/frame/Navigator.h"

#include "files/Settings.h"
#include "identity/Notice.h"
#include "screens/frame/CreditsScreen.h"
#include "screens/frame/MainMenu.h"
#include "screens/frame/SettingsScreen.h"
#include "screens/game/DateTimeBox.h"
#include "screens/game/GameScreen.h"
#include "screens/game/IconBox.h"
#include "screens/game/SecretTextBox.h"
#include "screens/game/WordListChooser.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <filesystem>

namespace frame {

namespace {

files::Settings readSettings(std::size_t longest = files::SettingsFile::kLongestValue)
{
    return files::SettingsFile::read(longest);
}

// The full-screen screens have neither border nor task-bar button, except the menu, which the
// player finds in the task bar under its caption and icon. Tool windows keep no task-bar button,
// so they must be told that closing the last of them ends the program.
void makeFullScreen(QWidget* window, bool taskBarButton)
{
    window->setWindowFlags((taskBarButton ? Qt::Window : Qt::Tool) | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_QuitOnClose, true);
}

// A small window floats over the screen it was opened from, as that screen's transient: where the
// compositor places windows (Wayland) it is kept over that screen instead of being tiled beside it,
// and window managers keep it above. The screen does not own it, so it may outlive the screen.
void floatOver(QWidget* window, const QWidget* opener)
{
    if (!opener || !opener->isVisible() || !opener->windowHandle())
        return;
    // Made now, so the tie is there when the window system first hears of the window.
    window->winId();
    window->windowHandle()->setTransientParent(opener->windowHandle());
}

// What floats over a screen that closes stays open: it is untied first, as the toolkit hides the
// windows tied to one it hides.
void untieFrom(const QWidget* screen)
{
    const QWindow* handle = screen->windowHandle();
    if (!handle)
        return;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->transientParent() == handle)
            window->setTransientParent(nullptr);
}

void centre(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace

Navigator::Navigator(std::unique_ptr<ProgramStarter> starter, QObject* parent)
    : QObject(parent)
    , files_(std::move(starter))
{ }

Navigator::~Navigator()
{
    for (QPointer<QWidget>& window : windows_)
        delete window.data();
}

QWidget* Navigator::window(Screen screen) const
{
    return windows_[static_cast<std::size_t>(screen)].data();
}

void Navigator::show(Screen screen)
{
    showOver(screen, nullptr);
}

void Navigator::showOver(Screen screen, const QWidget* opener)
{
    // A win box never stands beside the loss box: the loss box would close it within one tick.
    if (screen == Screen::Win && window(Screen::Loss))
        return;
    QWidget* w = touch(screen, opener);
    w->show();
    w->raise();
    w->activateWindow();
    putInFront(screen);
}

void Navigator::close(Screen screen)
{
    QPointer<QWidget>& s = slot(screen);
    if (!s)
        return;
    QWidget* w = s.data();
    s = nullptr;
    removeFromOrder(screen);
    // The screen may be closing itself from one of its own handlers, which goes on to its end.
    w->close();
    w->deleteLater();
    activateTopmost();
}

void Navigator::removeFromOrder(Screen screen)
{
    order_.erase(std::remove(order_.begin(), order_.end(), screen), order_.end());
}

void Navigator::putInFront(Screen screen)
{
    removeFromOrder(screen);
    order_.push_back(screen);
}

void Navigator::activateTopmost()
{
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        QWidget* w = window(*it);
        if (w && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return;
        }
    }
}

play::GameScreen* Navigator::touchGameScreen()
{
    return static_cast<play::GameScreen*>(touch(Screen::Game));
}

QWidget* Navigator::touch(Screen screen, const QWidget* opener)
{
    QPointer<QWidget>& s = slot(screen);
    if (!s) {
        s = create(screen);
        s->installEventFilter(this);
        centre(s);
        floatOver(s, opener);
    }
    return s;
}

QWidget* Navigator::create(Screen screen)
{
    switch (screen) {
    case Screen::Game:
        return createGameScreen();
    case Screen::Menu:
        return createMenu();
    case Screen::Settings:
        return createSettings();
    case Screen::Chooser:
        return createChooser();
    case Screen::Credits:
        return createCredits();
    case Screen::UnknownCommand:
        return play::IconBox::unknownCommand();
    case Screen::DateTime:
        return new play::DateTimeBox;
    case Screen::Win:
        return play::IconBox::win();
    case Screen::Loss:
        close(Screen::Win);
        return play::IconBox::loss();
    case Screen::SecretText:
        return new play::SecretTextBox(QString::fromStdU32String(touchGameScreen()->game().secretText()));
    }
    return nullptr;
}

QWidget* Navigator::createGameScreen()
{
    auto* game = new play::GameScreen(readSettings(files::SettingsFile::kComparedLength).style());
    makeFullScreen(game, false);
    connect(game, &play::GameScreen::menuRequested, this, [this] {
        show(Screen::Menu);
        close(Screen::Game);
    });
    // What the game screen opens floats over it.
    const auto over
        = [this, game](Screen screen) { return [this, game, screen] { showOver(screen, game); }; };
    connect(game, &play::GameScreen::creditsRequested, this, over(Screen::Credits));
    connect(game, &play::GameScreen::helpRequested, this, [this] { files_.openHelp(); });
    connect(game, &play::GameScreen::chooserRequested, this, over(Screen::Chooser));
    // The game goes on whether or not the editor starts.
    connect(game, &play::GameScreen::editRequested, &files_, &FileActions::editWordList);
    connect(game, &play::GameScreen::winBoxRequested, this, over(Screen::Win));
    connect(game, &play::GameScreen::lossBoxRequested, this, over(Screen::Loss));
    connect(game, &play::GameScreen::secretTextBoxRequested, this, over(Screen::SecretText));
    connect(game, &play::GameScreen::dateTimeBoxRequested, this, over(Screen::DateTime));
    connect(game, &play::GameScreen::unknownCommandBoxRequested, this, over(Screen::UnknownCommand));
    connect(game, &play::GameScreen::failureReported, this,
            [](const QString& message) { identity::showNotice(message); });
    return game;
}

QWidget* Navigator::createMenu()
{
    // The screen mode is read once a run, when the menu is made: a mode saved later waits for
    // the next run.
    auto* menu = new MainMenu(readSettings(files::SettingsFile::kComparedLength).windowMode());
    makeFullScreen(menu, true);
    connect(menu, &MainMenu::playRequested, this, [this] { show(Screen::Game); });
    connect(menu, &MainMenu::settingsRequested, this, [this] { show(Screen::Settings); });
    connect(menu, &MainMenu::portalRequested, this, [this] { files_.openPortal(); });
    connect(menu, &MainMenu::creditsRequested, this, [this, menu] { showOver(Screen::Credits, menu); });
    connect(menu, &MainMenu::endRequested, this, &Navigator::endSystem);
    return menu;
}

QWidget* Navigator::createSettings()
{
    // A file that is missing or short leaves the design value in each field it lacks, so the
    // screen always opens.
    auto* settings = new SettingsScreen(readSettings());
    makeFullScreen(settings, false);
    connect(settings, &SettingsScreen::saveRequested, &files_, &FileActions::saveSettings);
    connect(settings, &SettingsScreen::backRequested, this, &Navigator::backFromSettings);
    return settings;
}

QWidget* Navigator::createCredits()
{
    auto* credits = new CreditsScreen;
    makeFullScreen(credits, false);
    connect(credits, &CreditsScreen::okClicked, this, [this] { close(Screen::Credits); });
    connect(credits, &CreditsScreen::questionnaireRequested, &files_, &FileActions::writeQuestionnaire);
    return credits;
}

QWidget* Navigator::createChooser()
{
    auto* chooser = new play::WordListChooser;
    // The chooser may outlive the game screen; its choice then waits in a new, hidden one.
    connect(chooser, &play::WordListChooser::chosen, this,
            [this](const QString& name) { touchGameScreen()->setWordListFile(name); });
    return chooser;
}

void Navigator::backFromSettings()
{
    show(Screen::Menu);
    close(Screen::Settings);
    // A fresh settings screen waits hidden, holding the file as it is now, so the next visit
    // shows what was saved and none of the dropped changes.
    touch(Screen::Settings);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event)
{
    // The stacking order follows every activation, also one the navigator did not ask for (the
    // player's click on the task bar), so a closed screen uncovers the window really beneath it.
    // However the screen closes: through the navigator or by the window system's close button.
    if (event->type() == QEvent::Close && watched->isWidgetType())
        untieFrom(static_cast<QWidget*>(watched));
    if (event->type() == QEvent::WindowActivate) {
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            if (windows_[i] == watched) {
                const auto screen = static_cast<Screen>(i);
                putInFront(screen);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void Navigator::endSystem()
{
    files_.stopReporting();
    for (QPointer<QWidget>& s : windows_) {
        if (QWidget* w = s.data()) {
            s = nullptr;
            w->close();
            w->deleteLater();
        }
    }
    order_.clear();
    // Message boxes of the frame and any other stray window go too; started programs run on.
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace frame
