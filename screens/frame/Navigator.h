#pragma once

#include "screens/frame/FileActions.h"
#include "screens/frame/ProgramStarter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace play {
class GameScreen;
}

namespace frame {

// Owns the screens of the game and is the one place that creates, shows and closes them,
// wires their requests to each other and to the file actions, and ends the system.
// A screen is closed (no window), open and hidden, or open and shown. Touching a closed screen
// creates it hidden, with its load step; showing creates it when needed, then brings it to the
// front. Everything is modeless.
class Navigator : public QObject {
    Q_OBJECT
public:
    enum class Screen {
        Game,
        Menu,
        Settings,
        Chooser,
        Credits,
        UnknownCommand,
        DateTime,
        Win,
        Loss,
        SecretText  // stays last: the count below is taken from it
    };
    static constexpr std::size_t kScreenCount = static_cast<std::size_t>(Screen::SecretText) + 1;

    explicit Navigator(std::unique_ptr<ProgramStarter> starter, QObject* parent = nullptr);
    ~Navigator() override;

    void show(Screen screen);
    void close(Screen screen);
    QWidget* window(Screen screen) const;  // nullptr while the screen is closed
    play::GameScreen* touchGameScreen();
    void endSystem();

    // Where the credits screen writes its questionnaire; nothing when there is no place for it.
    void setQuestionnairePath(std::optional<std::filesystem::path> path)
    {
        files_.setQuestionnairePath(std::move(path));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A screen made anew while opened from another floats over that one.
    void showOver(Screen screen, const QWidget* opener);
    QWidget* touch(Screen screen, const QWidget* opener = nullptr);
    QWidget* create(Screen screen);
    QWidget* createGameScreen();
    QWidget* createMenu();
    QWidget* createSettings();
    QWidget* createCredits();
    QWidget* createChooser();
    void backFromSettings();
    void removeFromOrder(Screen screen);
    void putInFront(Screen screen);
    void activateTopmost();

    QPointer<QWidget>& slot(Screen screen) { return windows_[static_cast<std::size_t>(screen)]; }

    FileActions files_;
    std::array<QPointer<QWidget>, kScreenCount> windows_;
    std::vector<Screen> order_;  // shown screens, the front one last
};

}  // namespace frame
