#pragma once

#include "files/Settings.h"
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
    explicit SettingsScreen(files::Settings settings, QWidget* parent = nullptr);

    const files::Settings& values() const { return values_; }
    int row() const { return menu_.row(); }

signals:
    void saveRequested(const files::Settings& values);  // "Uložit"
    void backRequested();                               // "Zpět"

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showValues();

    KeyboardMenu menu_;
    files::Settings values_;
    std::array<QLabel*, 3> valueLabels_ {};
};

}  // namespace frame
