#pragma once

#include "game/Settings.h"
#include "screens/frame/KeyboardMenu.h"

#include <QWidget>

#include <array>

class QLabel;

namespace frame {

// Form3: the three settings as the file held them when the screen was created, switched with
// Left and Right, saved with "Uložit" and left with "Zpět". Changes live only here until saved.
class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit SettingsScreen(game::Settings settings, QWidget* parent = nullptr);

    const game::Settings& values() const { return values_; }
    int row() const { return menu_.row(); }

signals:
    void saveRequested(const game::Settings& values);  // "Uložit"
    void backRequested();                              // "Zpět"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValues();

    KeyboardMenu menu_;
    game::Settings values_;
    std::array<QLabel*, 3> valueLabels_ {};
};

}  // namespace frame
