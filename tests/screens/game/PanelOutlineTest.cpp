#include "GameScreenFixture.h"

#include <QGroupBox>

namespace {

class PanelOutlineTest : public test::GameScreenFixture { };

bool ink(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y) != QColor(Qt::black);
}

// Like a Windows frame, the outline's top line runs at the caption's middle (the very top when
// there is none), and no control of the panel cuts it between the caption and the right edge.
TEST_F(PanelOutlineTest, TopLinesRunUnbrokenAtThePanelsTopEdge)
{
    open();
    for (const char* name : {"Frame9", "Frame6", "Frame5", "Frame4", "Frame8", "Frame2"}) {
        auto* panel = child<QGroupBox>(name);
        ASSERT_NE(panel, nullptr);
        const QImage image = panel->grab().toImage();
        const QFontMetrics metrics = panel->fontMetrics();
        const bool captioned = !panel->title().isEmpty();
        const int lowest = captioned ? metrics.height() / 2 + 1 : 1;
        const int right = image.width() - 4;
        int top = 0;
        while (top <= lowest && !ink(image, right, top))
            ++top;
        ASSERT_LE(top, lowest) << name << ": the outline's top line lies too low";
        const int from
            = captioned ? metrics.horizontalAdvance(panel->title()) + 3 * metrics.averageCharWidth() : 3;
        for (int x = from; x <= right; ++x)
            ASSERT_TRUE(ink(image, x, top)) << name << ": the top line is cut at x " << x;
        for (int y = top; y < image.height() - 2; ++y)
            ASSERT_TRUE(ink(image, 0, y)) << name << ": the left line is cut at y " << y;
    }
}

}  // namespace
