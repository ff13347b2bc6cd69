#include "Scales.h"

#include "screens/common/CaptionedPanel.h"
#include "screens/game/GameScreen.h"

#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using game::PenaltyStyle;

const QColor kEtchShadow {128, 128, 128};
const QColor kEtchHighlight {255, 255, 255};

// The game screen shown on the screen of one display scale, and what it paints there, in that
// scale's device pixels.
class DisplayScaleTest : public ::testing::TestWithParam<double> {
protected:
    double scale() const { return GetParam(); }

    void open(PenaltyStyle style)
    {
        QScreen* target = nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            if (qFuzzyCompare(screen->devicePixelRatio(), scale()))
                target = screen;
        ASSERT_NE(target, nullptr) << "no screen at " << scale();
        window_ = std::make_unique<play::GameScreen>(style);
        window_->setScreen(target);
        window_->move(target->geometry().topLeft());
        window_->show();
        QCoreApplication::processEvents();
        ASSERT_EQ(window_->devicePixelRatio(), scale());
    }

    template <typename T = QWidget> T* child(const char* name) const
    {
        auto* found = window_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QImage picture() const { return window_->grab().toImage(); }

    // Where a layout coordinate of the window starts in device pixels, as the toolkit rounds it.
    int device(double layout) const { return static_cast<int>(std::lround(layout * scale())); }

    // The device pixels a widget covers in the window.
    QRect deviceRect(const QWidget* widget, int topInset = 0) const
    {
        const QPoint at = widget->mapTo(window_.get(), QPoint(0, topInset));
        return QRect(
            QPoint(device(at.x()), device(at.y())),
            QPoint(device(at.x() + widget->width()) - 1, device(at.y() + widget->height() - topInset) - 1));
    }

    // A line one pixel wide at 100 % is one layout pixel rounded to whole device pixels.
    void expectOneLayoutPixel(int width, const std::string& what) const
    {
        EXPECT_GT(width, 0) << what;
        EXPECT_LT(std::abs(width - scale()), 1.0) << what << " is " << width << " device pixels";
    }

    test::CurrentTempDir dir_;
    std::unique_ptr<play::GameScreen> window_;
};

// Pixels of `color` in a row from `from` on, stepping by `step`.
int runOf(const QImage& image, QPoint from, QPoint step, const QColor& color)
{
    int n = 0;
    for (QPoint p = from; image.rect().contains(p) && image.pixelColor(p) == color; p += step)
        ++n;
    return n;
}

// The first run of pixels passing `test` met from `from` on, within `limit` steps.
template <typename Test> int firstRun(const QImage& image, QPoint from, QPoint step, int limit, Test test)
{
    int i = 0;
    while (i < limit && !test(image.pixelColor(from + i * step)))
        ++i;
    int n = 0;
    while (i < limit && test(image.pixelColor(from + i * step))) {
        ++i;
        ++n;
    }
    return n;
}

// Each key lies one pixel over the one to its left and the one above it, as at 100 %: what is
// left of the lower key's bevel is its inner shadow, which must still show at every scale, as wide
// as the light edge of the key lying over it.
TEST_P(DisplayScaleTest, EveryKeyBoundaryKeepsTheShadowOfTheKeyBeneath)
{
    open(PenaltyStyle::Indicator);
    const QImage image = picture();
    const auto keys = child("Frame4")->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
    int boundaries = 0;
    for (const QAbstractButton* lower : keys) {
        if (lower->width() > 20)
            continue;  // the panel's wide buttons
        const QColor shadow = lower->palette().color(QPalette::Dark);
        for (const QAbstractButton* upper : keys) {
            const QPoint offset = upper->pos() - lower->pos();
            const bool right = offset == QPoint(lower->width() - 1, 0);
            const bool below = offset == QPoint(0, lower->height() - 1);
            if (!right && !below)
                continue;
            ++boundaries;
            const QRect over = deviceRect(upper);
            const QColor light = upper->palette().color(QPalette::Light);
            // Across the boundary a few layout pixels in from the corner, clear of the caption.
            const QPoint edge
                = right ? QPoint(over.left(), device(upper->mapTo(window_.get(), QPoint()).y() + 4.5))
                        : QPoint(device(upper->mapTo(window_.get(), QPoint()).x() + 4.5), over.top());
            const QPoint back = right ? QPoint(-1, 0) : QPoint(0, -1);
            const int shade = runOf(image, edge + back, back, shadow);
            const int lit = runOf(image, edge, -back, light);
            const std::string where
                = (lower->objectName() + (right ? " | " : " / ") + upper->objectName()).toStdString();
            EXPECT_GT(shade, 0) << where;
            EXPECT_EQ(shade, lit) << where;
        }
    }
    EXPECT_EQ(boundaries, 2 * 20 + 21);
}

// The indicator's yellow frame: one thickness on all four sides, from the widget's very edge, so
// no side sits inside it or is cut by its clip.
TEST_P(DisplayScaleTest, DrawnFrameIsEquallyThickOnEverySide)
{
    open(PenaltyStyle::Indicator);
    const QImage image = picture();
    const QColor yellow(255, 255, 0);
    const QRect r = deviceRect(child("Shape1"));
    const QPoint mid = r.center();
    const int left = runOf(image, {r.left(), mid.y()}, {1, 0}, yellow);
    const int right = runOf(image, {r.right(), mid.y()}, {-1, 0}, yellow);
    const int top = runOf(image, {mid.x(), r.top()}, {0, 1}, yellow);
    const int bottom = runOf(image, {mid.x(), r.bottom()}, {0, -1}, yellow);
    expectOneLayoutPixel(left, "the left edge");
    EXPECT_EQ(right, left);
    EXPECT_EQ(top, left);
    EXPECT_EQ(bottom, left);
}

// The captioned panels' etched outline: a grey line outside a white one on the left and top,
// white outside grey on the right and bottom, every line the same width and every corner closed.
TEST_P(DisplayScaleTest, EtchedOutlinesAreEvenAndClosed)
{
    open(PenaltyStyle::Indicator);
    const QImage image = picture();
    for (const char* name : {"Frame4", "Frame8", "Frame9", "Frame6"}) {
        SCOPED_TRACE(name);
        auto* panel = child<common::CaptionedPanel>(name);
        const QRect r = deviceRect(panel, panel->outlineTop());
        const int midY = r.center().y();
        const int nearRight = r.right() - device(8);  // clear of the caption on the top line
        const int leftGrey = runOf(image, {r.left(), midY}, {1, 0}, kEtchShadow);
        const int topGrey = runOf(image, {nearRight, r.top()}, {0, 1}, kEtchShadow);
        const int rightWhite = runOf(image, {r.right(), midY}, {-1, 0}, kEtchHighlight);
        const int bottomWhite = runOf(image, {r.center().x(), r.bottom()}, {0, -1}, kEtchHighlight);
        expectOneLayoutPixel(leftGrey, "the outer grey line");
        EXPECT_EQ(topGrey, leftGrey);
        EXPECT_EQ(rightWhite, leftGrey);
        EXPECT_EQ(bottomWhite, leftGrey);
        EXPECT_EQ(runOf(image, {r.left() + leftGrey, midY}, {1, 0}, kEtchHighlight), leftGrey);
        EXPECT_EQ(runOf(image, {nearRight, r.top() + topGrey}, {0, 1}, kEtchHighlight), leftGrey);
        EXPECT_EQ(runOf(image, {r.right() - rightWhite, midY}, {-1, 0}, kEtchShadow), leftGrey);
        EXPECT_EQ(runOf(image, {r.center().x(), r.bottom() - bottomWhite}, {0, -1}, kEtchShadow), leftGrey);
        // Closed at the bottom right: the white line's corner, and the grey one's inside it.
        EXPECT_EQ(image.pixelColor(r.bottomRight()), kEtchHighlight);
        EXPECT_EQ(image.pixelColor(r.bottomRight() - QPoint(leftGrey, leftGrey)), kEtchShadow);
    }
}

struct PieceMiddle {
    const char* name;
    int x, y;   // twips within the gallows panel
    bool wide;  // runs more across than down: measured up and down, else left to right
};

// Every straight piece of the gallows and the figure: posts, beams, the slanted brace, arms, legs.
const PieceMiddle kPieces[] = {
    {"o1", 1200, 4200, false},  {"o2", 2160, 3840, true},   {"o3", 3120, 4200, false},
    {"o4", 3120, 2220, false},  {"o5", 2220, 600, true},    {"o52", 2700, 900, true},
    {"o523", 1320, 840, false}, {"o7", 1320, 2040, false},  {"o8", 1560, 1860, true},
    {"o9", 1080, 1860, true},   {"o10", 1500, 2820, false}, {"o12", 1140, 2820, false},
};

// Straight and slanted lines of one figure are one width: a slanted arm is no bolder than the beam.
TEST_P(DisplayScaleTest, GallowsLinesAreOneWidth)
{
    open(PenaltyStyle::Classic);
    QWidget* gallows = child("Frame3");
    for (const PieceMiddle& piece : kPieces)
        child(piece.name)->show();
    QCoreApplication::processEvents();
    const QImage image = picture();
    const QPoint panel = gallows->mapTo(window_.get(), QPoint());
    auto white = [](const QColor& c) { return c == QColor(255, 255, 255); };
    const int beam = firstRun(image, {device(panel.x() + 2160 / 15.0), device(panel.y() + 3840 / 15 - 4)},
                              {0, 1}, device(8), white);
    expectOneLayoutPixel(beam, "the beam");
    for (const PieceMiddle& piece : kPieces) {
        const double x = panel.x() + piece.x / 15.0;
        const double y = panel.y() + piece.y / 15.0;
        const int width = piece.wide ? firstRun(image, {device(x), device(y - 4)}, {0, 1}, device(8), white)
                                     : firstRun(image, {device(x - 4), device(y)}, {1, 0}, device(8), white);
        EXPECT_EQ(width, beam) << piece.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DisplayScaleTest, ::testing::ValuesIn(scaletest::kScales),
                         [](const ::testing::TestParamInfo<double>& info) {
                             return "percent" + std::to_string(std::lround(info.param * 100));
                         });

}  // namespace
