#include "GameScreenFixture.h"

#include <QPixmap>

namespace {

using game::Board;
using game::PenaltyStyle;
using test::GameScreenFixture;

// Both penalty panels lie at 7920, 120 twips on the window.
QPoint onWindow(int panelTwipsX, int panelTwipsY)
{
    return {(7920 + panelTwipsX) / 15, (120 + panelTwipsY) / 15};
}

bool isWhite(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

bool isRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

// Whether a pixel within one pixel of `at` passes; one-pixel lines land on either side of a
// rounded end point.
template <typename Test> bool near(const QImage& image, QPoint at, Test test)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (test(image.pixelColor(at + QPoint(dx, dy))))
                return true;
    return false;
}

template <typename Test> bool anyIn(const QImage& image, const QRect& area, Test test)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                return true;
    return false;
}

struct PiecePoint {
    const char* piece;
    int x, y;  // a point on the piece, in twips within the panel
};

// The midpoint of each line; for the head, its leftmost point.
const PiecePoint kPiecePoints[] = {
    {"o1", 1200, 4200}, {"o2", 2160, 3840},  {"o3", 3120, 4200},  {"o4", 3120, 2220}, {"o5", 2220, 600},
    {"o52", 2700, 900}, {"o523", 1320, 840}, {"o6", 1080, 1320},  {"o7", 1320, 2040}, {"o8", 1560, 1860},
    {"o9", 1080, 1860}, {"o10", 1500, 2820}, {"o12", 1140, 2820},
};

class PenaltyTest : public GameScreenFixture {
protected:
    QImage picture() { return screen_->grab().toImage(); }
};

TEST_F(PenaltyTest, GallowsGrowsPieceByPieceOnTheScreen)
{
    writeList("jmena.tlv", {"Ó"});
    open(PenaltyStyle::Classic);
    EXPECT_TRUE(shown("Frame3"));
    EXPECT_FALSE(shown("Frame10"));
    click("Command15");

    // After five misses: the base, the upright, and beam, brace and rope at once.
    for (char32_t c : std::u32string(U"QWXYZ"))
        press(Board::Extended, c);
    QImage image = picture();
    for (const PiecePoint& p : kPiecePoints) {
        const bool expected = QString(p.piece) == "o1" || QString(p.piece) == "o2" || QString(p.piece) == "o3"
                              || QString(p.piece) == "o4" || QString(p.piece).startsWith("o5");
        EXPECT_EQ(near(image, onWindow(p.x, p.y), isWhite), expected) << p.piece;
    }

    for (char32_t c : std::u32string(U"VKJHGF"))  // misses six to eleven
        press(Board::Extended, c);
    image = picture();
    for (const PiecePoint& p : kPiecePoints)
        EXPECT_TRUE(near(image, onWindow(p.x, p.y), isWhite)) << p.piece;
    // The inside of the head stays black.
    EXPECT_FALSE(near(image, onWindow(1080 + 247, 1080 + 247), isWhite));
}

TEST_F(PenaltyTest, IndicatorShowsNumberedBarsThatTheMissesTakeAway)
{
    writeList("jmena.tlv", {"Ó"});
    open(PenaltyStyle::Indicator);
    EXPECT_TRUE(shown("Frame10"));
    EXPECT_FALSE(shown("Frame3"));

    // Before the first game: the numbers on black, red up to five and white from six.
    QImage image = picture();
    for (int row = 0; row < 11; ++row) {
        SCOPED_TRACE(row + 1);
        const QPoint number = onWindow(1800, 840 + 360 * row);
        const QRect numberArea(number, QSize(17, 17));
        EXPECT_EQ(anyIn(image, numberArea, isRed), row < 5);
        EXPECT_EQ(anyIn(image, numberArea, isWhite), row >= 5);
        EXPECT_EQ(image.pixelColor(onWindow(600, 840 + 360 * row) + QPoint(0, 8)), QColor(Qt::black));
    }
    // The yellow frame around the scale.
    EXPECT_EQ(image.pixelColor(onWindow(240, 2400)), QColor(255, 255, 0));

    click("Command15");
    const QColor bars[]
        = {{255, 255, 192}, {128, 255, 128}, {255, 255, 128}, {255, 255, 0}, {255, 128, 0}, {192, 64, 0},
           {128, 64, 64},   {64, 0, 0},      {128, 0, 0},     {192, 0, 0},   {255, 0, 0}};
    image = picture();
    for (int row = 0; row < 11; ++row)
        EXPECT_EQ(image.pixelColor(onWindow(600, 840 + 360 * row) + QPoint(0, 8)), bars[row]) << row + 1;

    press(Board::Extended, U'Q');
    image = picture();
    EXPECT_EQ(image.pixelColor(onWindow(600, 840) + QPoint(0, 8)), QColor(Qt::black));
    EXPECT_TRUE(anyIn(image, QRect(onWindow(1800, 840), QSize(17, 17)), isRed));
    EXPECT_EQ(image.pixelColor(onWindow(600, 1200) + QPoint(0, 8)), bars[1]);

    for (char32_t c : std::u32string(U"WXYZVKJHG"))  // misses two to ten
        press(Board::Extended, c);
    image = picture();
    EXPECT_EQ(image.pixelColor(onWindow(600, 3960) + QPoint(0, 8)), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(onWindow(600, 4440) + QPoint(0, 8)), bars[10]);

    press(Board::Extended, U'F');  // the eleventh miss
    image = picture();
    EXPECT_EQ(image.pixelColor(onWindow(600, 4440) + QPoint(0, 8)), QColor(Qt::black));
    // The gallows panel, hidden in this style, never shows through.
    EXPECT_FALSE(near(image, onWindow(1140, 2820), isWhite));
}

TEST_F(PenaltyTest, TheLighterKeyAndEveryCaptionAreVisibleOnTheNarrowKeys)
{
    open();
    const QImage image = picture();
    // The "B" key's face is light grey and its neighbour's is the system's button colour.
    QWidget* b = child("Command40");
    const QPoint bFace = b->mapTo(screen_.get(), QPoint(4, 28));
    EXPECT_EQ(image.pixelColor(bFace), QColor(192, 192, 192));
    QWidget* a = child("Command41");
    EXPECT_EQ(image.pixelColor(a->mapTo(screen_.get(), QPoint(4, 28))),
              QApplication::palette().color(QPalette::Button));
    // A caption draws darker pixels than the face in the middle of each 17-pixel key.
    for (const game::Key& key : game::Keyboard::keys(Board::Extended)) {
        QWidget* w = child(QString::fromLatin1(key.name.data(), static_cast<qsizetype>(key.name.size())));
        const QRect middle(w->mapTo(screen_.get(), QPoint(3, 8)), QSize(11, 18));
        const QColor face = image.pixelColor(w->mapTo(screen_.get(), QPoint(4, 28)));
        EXPECT_TRUE(anyIn(image, middle, [&](const QColor& c) {
            return c.lightness() + 40 < face.lightness();
        })) << key.name;
    }
}

}  // namespace
