#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

namespace play {

// The base of the five message boxes: a small black tool window (title bar with caption and close
// button, no minimise or maximise, no task-bar button), fixed or sizable, deleted on close, with
// its OK label. The OK label is the box's button: "Ok", white, transparent; bold while the mouse
// is over it, regular again over the box's own surface and over the controls the box names; a
// click on it closes the box.
class BoxWindow : public QWidget {
    Q_OBJECT
public:
    QLabel* okLabel() const { return ok_; }

protected:
    enum class Border { Fixed, Sizable };

    // Size in twips of the client area.
    BoxWindow(QWidget* parent, const QString& name, const QString& caption, int widthTwips, int heightTwips,
              Border border);

    QLabel* addOkLabel(const QString& name, const QRect& twipsRect);
    // Moving the mouse over `control` (and, if asked, clicking it) returns the OK label to
    // regular weight.
    void calmsOkLabel(QWidget* control, bool byClickToo = false);
    void setOkBold(bool bold);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QLabel* ok_ = nullptr;
    QList<QObject*> calmingMoves_;
    QList<QObject*> calmingClicks_;
};

}  // namespace play
