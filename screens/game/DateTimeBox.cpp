/*
 * Shows the clock's date and time in a fixed-border box. The constructor lays out the labels and
 * arms a single-shot timer whose timeout calls tick. tick fills both labels and rearms the timer,
 * so each tick schedules the next until closing the box stops the chain.
 */
#include "screens/game/DateTimeBox.h"

#include "screens/common/Look.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace play {

DateTimeBox::DateTimeBox(QWidget* parent)
    : BoxWindow(parent, QStringLiteral("Form7"), QStringLiteral("Datum a čas"), 1605, 1485, Border::Fixed)
{
    addOkLabel(QStringLiteral("Label5"), {720, 1080, 375, 255});
    common::Look::label(this, QStringLiteral("Label4"), QStringLiteral("Čas:"), {120, 480, 495, 255},
                        common::Look::white);
    common::Look::label(this, QStringLiteral("Label3"), QStringLiteral("Datum:"), {120, 120, 615, 255},
                        common::Look::white);
    time_ = common::Look::label(this, QStringLiteral("Label2"), QStringLiteral("0"), {720, 480, 855, 495},
                                common::Look::yellow);
    // Wider than the box, so the box's edge cuts off the end of the year.
    date_ = common::Look::label(this, QStringLiteral("Label1"), QStringLiteral("0"), {720, 120, 2775, 375},
                                common::Look::yellow);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &DateTimeBox::tick);
    // Called directly so the labels show the clock at once rather than "0", which also starts the
    // chain.
    tick();
}

void DateTimeBox::closeEvent(QCloseEvent* event)
{
    // Stopped first, or a pending timeout would still fire and rearm itself.
    timer_->stop();
    BoxWindow::closeEvent(event);
}

void DateTimeBox::tick()
{
    // One reading feeds both labels and the wait: at 250 ms past a second, the next wake comes 751
    // ms later.
    const QDateTime now = QDateTime::currentDateTime();
    date_->setText(now.toString(QStringLiteral("MM-dd-yyyy")));
    time_->setText(now.toString(QStringLiteral("HH:mm:ss")));
    // Wake once, just past the next whole second, rather than polling the clock.
    timer_->start(1000 - now.time().msec() + 1);
}

}  // namespace play
