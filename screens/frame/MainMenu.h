#pragma once

#include "screens/frame/KeyboardMenu.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QPushButton;

namespace frame {

// Form2: five rows driven by Up, Down and Enter, and a warning frame for players who asked for
// a window. It renders the menu cursor and forwards each row's Enter as a request.
class MainMenu : public QWidget {
    Q_OBJECT
public:
    explicit MainMenu(bool windowWarning, QWidget* parent = nullptr);

    int row() const { return menu_.row(); }

signals:
    void playRequested();  // "Do hry", and a click on the warning text
    void settingsRequested();
    void portalRequested();
    void creditsRequested();
    void endRequested();  // "Konec"

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void addDecoration();
    void addWarning();
    void closeWarning();

    KeyboardMenu menu_;
    QGroupBox* warning_ = nullptr;
    QPushButton* closeWarning_ = nullptr;
};

}  // namespace frame
