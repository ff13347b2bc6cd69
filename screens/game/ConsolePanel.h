#pragma once

#include "screens/common/CaptionedPanel.h"

class QLabel;
class QLineEdit;

namespace play {

// The console panel (Frame6): the command line Text1 and the label "Potvrď" that runs it.
// What a command means is game::CommandParser's business; this only gathers the text and the click.
class ConsolePanel : public common::CaptionedPanel {
    Q_OBJECT
public:
    explicit ConsolePanel(QWidget* parent);

    QString typed() const;
    // Puts the cursor in the command line as a click would: the text stays as typed, unselected.
    void focusCommandLine();

    // "Potvrď" is bold while the mouse was last over it, regular once it was over the command
    // line or the bare window, and left as it is over anything else.
    void setConfirmBold(bool bold);

signals:
    void confirmed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* line_ = nullptr;
    QLabel* confirm_ = nullptr;
};

}  // namespace play
