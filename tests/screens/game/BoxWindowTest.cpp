/*
 * Tests the game's small message boxes through one parameterised suite and a few box-specific
 * tests. The suite builds and shows a fresh box per test from a BoxCase and checks its window
 * kind, caption, size and white "Ok" label. It also checks that "Ok" turns bold under the mouse
 * and regular only over the controls or the surface the case names. A click released on "Ok", or
 * the close button, must delete the box through deferred deletion. The remaining tests check the
 * icons, the secret text's plain, fixed layout, and the date and time format and its ticking
 * timer.
 */
#include "screens/common/Picture.h"
#include "screens/game/DateTimeBox.h"
#include "screens/game/IconBox.h"
#include "screens/game/SecretTextBox.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A move without a pressed button, delivered the way the window system delivers it: controls
// that do not track the mouse swallow it, controls that ignore it pass it to the surface.
void moveOver(QWidget* widget, QPoint at)
{
    // The local point and its global position go into a buttonless move, and sendEvent delivers it
    // at once, so the weight of "Ok" can be read right after the call.
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void moveOver(QWidget* widget)
{
    moveOver(widget, widget->rect().center());
}

bool bold(const play::BoxWindow& box)
{
    // The weight of the "Ok" font is the only hover state the tests read.
    return box.okLabel()->font().bold();
}

// A point of the box's own surface, outside every control.
QPoint surfacePoint(const QWidget& box)
{
    // Scans from the bottom-right corner in box-local coordinates and returns the first pixel no
    // child covers; if every pixel is covered it records a failure and returns (0, 0).
    for (int y = box.height() - 1; y >= 0; --y)
        for (int x = box.width() - 1; x >= 0; --x)
            if (box.childAt(x, y) == nullptr)
                return {x, y};
    ADD_FAILURE() << "no free surface in " << box.objectName().toStdString();
    return {};
}

struct BoxCase {
    const char* name;
    // Builds a new box each time, so every test starts from a box nobody has touched.
    std::function<play::BoxWindow*()> make;
    QString caption;
    // Compared with the widget's size, the client area without the window frame.
    QSize clientPixels;
    // True where the box's minimum and maximum sizes differ, that is, where it can be resized.
    bool sizable;
    QString okName;
    QStringList calming;  // moves over these make "Ok" regular
    QStringList neutral;  // moves over these leave its weight
};

// Lets googletest print a case by its name instead of dumping its bytes.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class BoxTest : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override
    {
        // Each test gets its own shown box from the case's factory.
        box_ = GetParam().make();
        box_->show();
    }
    // The QPointer is null once a test has deleted the box, and deleting null does nothing.
    void TearDown() override { delete box_.data(); }

    template <typename T = QWidget> T* child(const QString& name) const
    {
        // A missing child is recorded as a failure, but null is still returned to the caller.
        auto* found = box_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // Becomes null when the box is deleted, which is how the closing tests see the deletion.
    QPointer<play::BoxWindow> box_;
};

TEST_P(BoxTest, IsASmallToolWindowWithItsCaptionAndSize)
{
    const BoxCase& c = GetParam();
    EXPECT_TRUE(box_->isWindow());
    EXPECT_EQ(box_->windowTitle(), c.caption);
    EXPECT_EQ(box_->size(), c.clientPixels);
    const Qt::WindowFlags flags = box_->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Whether the box can be resized must match the case.
    EXPECT_EQ(box_->minimumSize() != box_->maximumSize(), c.sizable);
    EXPECT_EQ(box_->palette().color(QPalette::Window), QColor(Qt::black));

    QLabel* ok = box_->okLabel();
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->objectName(), c.okName);
    EXPECT_EQ(ok->text(), "Ok");
    EXPECT_EQ(ok->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(bold(*box_));
}

TEST_P(BoxTest, OkTurnsBoldUnderTheMouseAndRegularOnlyWhereTheBoxSays)
{
    const BoxCase& c = GetParam();
    moveOver(box_->okLabel());
    ASSERT_TRUE(bold(*box_));

    for (const QString& name : c.neutral) {
        // A neutral control must leave "Ok" bold.
        moveOver(child(name));
        EXPECT_TRUE(bold(*box_)) << "over " << name.toStdString();
    }
    for (const QString& name : c.calming) {
        // "Ok" is made bold again before each calming control, since the previous one made it
        // regular.
        moveOver(box_->okLabel());
        moveOver(child(name));
        EXPECT_FALSE(bold(*box_)) << "over " << name.toStdString();
    }
    moveOver(box_->okLabel());
    // A point of the bare surface always makes "Ok" regular.
    moveOver(box_, surfacePoint(*box_));
    EXPECT_FALSE(bold(*box_));
}

TEST_P(BoxTest, AClickOnOkClosesAndDiscardsTheBox)
{
    QTest::mouseClick(box_->okLabel(), Qt::LeftButton);
    // Closing deletes the box later; running the deferred deletions now lets the QPointer show
    // that it happened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box_.isNull());
}

TEST_P(BoxTest, ThePressMustBeReleasedOnOkToClose)
{
    QLabel* ok = box_->okLabel();
    QTest::mousePress(ok, Qt::LeftButton);
    // The release lands 20 pixels past the label's bottom-right corner, outside "Ok", so the box
    // stays.
    QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(ok->width() + 20, ok->height() + 20));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(box_.isNull());
    EXPECT_TRUE(box_->isVisible());
}

TEST_P(BoxTest, TheCloseButtonClosesAndDiscardsTheBox)
{
    EXPECT_TRUE(box_->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box_.isNull());
}

// Empty list for a case with no control in that role.
const QStringList kNone;

INSTANTIATE_TEST_SUITE_P(Boxes, BoxTest,
                         ::testing::Values(BoxCase {"UnknownCommand",
                                                    [] { return play::IconBox::unknownCommand(); },
                                                    "Upozornění:",
                                                    {150, 71},
                                                    false,
                                                    "Label2",
                                                    {"Image1", "Label1"},
                                                    kNone},
                                           BoxCase {"DateTime",
                                                    [] { return new play::DateTimeBox; },
                                                    "Datum a čas",
                                                    {107, 99},
                                                    false,
                                                    "Label5",
                                                    kNone,
                                                    {"Label1", "Label2", "Label3", "Label4"}},
                                           BoxCase {"Win",
                                                    [] { return play::IconBox::win(); },
                                                    "Zpráva:",
                                                    {111, 77},
                                                    false,
                                                    "Label5",
                                                    {"Image1", "Label1"},
                                                    kNone},
                                           BoxCase {"Loss",
                                                    [] { return play::IconBox::loss(); },
                                                    "Zpráva:",
                                                    {119, 75},
                                                    false,
                                                    "Label5",
                                                    {"Image1", "Label1"},
                                                    kNone},
                                           BoxCase {"SecretText",
                                                    [] { return new play::SecretTextBox("x"); },
                                                    "Message",
                                                    {347, 265},
                                                    true,
                                                    "Label2",
                                                    {"Label1"},
                                                    kNone}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) {
                             // The case name becomes the test name's suffix, such as "DateTime".
                             return std::string(info.param.name);
                         });

// The icons come from the library's own resources, drawn at the label's pixel size.
TEST(BoxPictures, EachBoxShowsItsYellowIcon)
{
    // Each factory pairs with the resource its picture must come from.
    struct {
        std::function<QWidget*()> make;
        QString resource;
    } const cases[] = {
        {[] { return play::IconBox::unknownCommand(); }, ":/game/warning.svg"},
        {[] { return play::IconBox::win(); }, ":/game/smile.svg"},
        {[] { return play::IconBox::loss(); }, ":/game/frown.svg"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> box(c.make());
        auto* picture = box->findChild<common::Picture*>("Image1");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->resource(), c.resource);
        // The icon sits 8 pixels in from the top left and is 32 by 32.
        EXPECT_EQ(picture->geometry(), QRect(8, 8, 32, 32));
        const QImage image = picture->pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(32, 32)) << c.resource.toStdString();
        // Near the top of the disc, clear of eyes, mouth and the exclamation mark.
        const QColor top = image.pixelColor(16, 4);
        // Yellow here means red and green above 200 and blue below 60.
        EXPECT_GT(top.red(), 200);
        EXPECT_GT(top.green(), 200);
        EXPECT_LT(top.blue(), 60);
    }
}

TEST(SecretTextBox, ShowsTheTextItWasOpenedWithExactlyAsItStands)
{
    // The ampersand and accented letters must reach the label unchanged, neither read as markup
    // nor as a shortcut.
    const QString secret = QStringLiteral("Tom & Jerry: Příliš žluťoučký kůň úpěl ďábelské ódy");
    play::SecretTextBox box(secret);
    auto* text = box.findChild<QLabel*>("Label1");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), secret);
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_TRUE(text->wordWrap());
    EXPECT_EQ(text->palette().color(QPalette::WindowText), QColor(Qt::yellow));
}

TEST(SecretTextBox, AClickOnTheTextMakesOkRegularAndKeepsTheBoxOpen)
{
    play::SecretTextBox box(QStringLiteral("Praha"));
    box.show();
    auto* text = box.findChild<QLabel*>("Label1");
    moveOver(box.okLabel());
    ASSERT_TRUE(box.okLabel()->font().bold());
    // A click on the text makes "Ok" regular without closing the box.
    QTest::mouseClick(text, Qt::LeftButton);
    EXPECT_FALSE(box.okLabel()->font().bold());
    EXPECT_TRUE(box.isVisible());
}

TEST(SecretTextBox, ItsControlsStayInPlaceWhenTheBoxIsResized)
{
    play::SecretTextBox box(QStringLiteral("Praha"));
    box.show();
    const QRect text = box.findChild<QLabel*>("Label1")->geometry();
    const QRect ok = box.okLabel()->geometry();
    // Resized by 100 by 80 pixels, the children keep their geometry and do not stretch.
    box.resize(box.width() + 100, box.height() + 80);
    EXPECT_EQ(box.findChild<QLabel*>("Label1")->geometry(), text);
    EXPECT_EQ(box.okLabel()->geometry(), ok);
}

QDateTime shownDateTime(const QWidget& box)
{
    const QString date = box.findChild<QLabel*>("Label1")->text();
    const QString time = box.findChild<QLabel*>("Label2")->text();
    // Ten and eight characters match "MM-dd-yyyy" and "HH:mm:ss"; a text that does not parse gives
    // an invalid date and time.
    EXPECT_EQ(date.size(), 10) << date.toStdString();
    EXPECT_EQ(time.size(), 8) << time.toStdString();
    return QDateTime::fromString(date + ' ' + time, QStringLiteral("MM-dd-yyyy HH:mm:ss"));
}

TEST(DateTimeBox, ShowsTheClockAsMonthDayYearAndTwentyFourHourTime)
{
    play::DateTimeBox box;
    const QDateTime shown = shownDateTime(box);
    ASSERT_TRUE(shown.isValid());
    // The shown time may differ from the clock by at most 2 seconds.
    EXPECT_LE(std::abs(shown.secsTo(QDateTime::currentDateTime())), 2);
}

TEST(DateTimeBox, KeepsTickingWhileOpenAndStopsWhenClosed)
{
    QPointer<play::DateTimeBox> box = new play::DateTimeBox;
    box->show();
    auto* time = box->findChild<QLabel*>("Label2");
    const QString first = time->text();
    // Waits up to 2.5 seconds, longer than one tick, for the time label to change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return time->text() != first; }, 2500));
    EXPECT_LE(std::abs(shownDateTime(*box).secsTo(QDateTime::currentDateTime())), 2);

    auto* timer = box->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    // A one-second wake-up, not a poll of the clock.
    EXPECT_GT(timer->interval(), 1);
    // The interval is in milliseconds, so 2 to 1001 means about a second between updates.
    EXPECT_LE(timer->interval(), 1001);
    box->close();
    // Closing stops the timer before the box is deleted.
    EXPECT_FALSE(timer->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(box.isNull());
}

}  // namespace
