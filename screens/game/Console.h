#pragma once

#include <QObject>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace gamescreen {

// The console panel (Frame6): the command line Text1 and the label "Potvrď" that runs it.
// What a command means is game::Console's business; this only gathers the text and the click.
class Console : public QObject {
    Q_OBJECT
public:
    explicit Console(QWidget* window);

    QGroupBox* frame() const { return frame_; }
    QLineEdit* line() const { return line_; }
    QLabel* confirm() const { return confirm_; }
    QString typed() const;

    // "Potvrď" is bold while the mouse was last over it, regular once it was over the command
    // line or the bare window, and left as it is over anything else.
    void setConfirmBold(bool bold);

signals:
    void confirmed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* frame_ = nullptr;
    QLineEdit* line_ = nullptr;
    QLabel* confirm_ = nullptr;
};

}  // namespace gamescreen
