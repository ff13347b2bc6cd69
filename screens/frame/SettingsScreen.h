#pragma once

#include "game/MenuCursor.h"
#include "game/Settings.h"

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
    int row() const { return cursor_.row(); }

signals:
    void saveRequested(const game::Settings& values);  // "Uložit"
    void backRequested();                              // "Zpět"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValues();
    void render();  // the selected row

    game::MenuCursor cursor_;
    game::Settings values_;
    // The labels of rows 1 to 5: a name, and for the first three rows a value.
    std::array<QLabel*, game::MenuCursor::kRows> names_ {};
    std::array<QLabel*, 3> valueLabels_ {};
    QLabel* selectedRow_ = nullptr;
};

}  // namespace frame
