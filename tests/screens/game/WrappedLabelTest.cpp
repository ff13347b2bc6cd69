/*
 * Tests play::WrappedLabel, which breaks its text into lines that fit its width and exposes them
 * through visibleLines(). Each test sets font and size before the text. The tests check that every
 * line fits and none starts with a space, and that the joined lines lose nothing but spaces. They
 * also check that a text of about a million characters yields only the lines the height holds, and
 * that painting follows each change of text.
 */
#include "screens/game/WrappedLabel.h"
#include "screens/common/Look.h"

#include <QFontMetricsF>
#include <QImage>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

using play::WrappedLabel;

QFont courier()
{
    QFont font = common::Look::font(QStringLiteral("Courier New"), 24, true);
    // The TypeWriter hint lets Qt's font matching fall back to a monospace face where Courier New
    // is not installed.
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

// The masked text's place and face, and the secret-text box's.
struct Face {
    const char* what;
    QFont font;
    QSize size;
};

std::vector<Face> faces()
{
    return {{"masked text", courier(), common::Look::rect(0, 0, 7215, 4575).size()},
            {"secret-text box", common::Look::dialogFont(), common::Look::rect(0, 0, 4935, 2775).size()}};
}

TEST(WrappedLabelTest, EveryLineFitsAndTogetherTheyHoldTheWholeText)
{
    // The long unspaced word has to be broken where there is no space. Comparing with spaces
    // removed lets breaks drop spaces but nothing else.
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy & "
                                        "Nejdelšíslovokteréseneveslonajedenřádekanidokonceanikdyž "
                                        "se zkusí víc, a pak už jen krátká slova.");
    for (const Face& face : faces()) {
        WrappedLabel label;
        label.setFont(face.font);
        label.resize(face.size);
        label.setText(text);
        EXPECT_EQ(label.text(), text) << face.what;

        const QStringList lines = label.visibleLines();
        ASSERT_GT(lines.size(), 1) << face.what;
        QString joined;
        for (const QString& line : lines) {
            EXPECT_LE(QFontMetricsF(face.font).horizontalAdvance(line), face.size.width())
                << face.what << ": " << line.toStdString();
            EXPECT_FALSE(line.startsWith(u' ')) << face.what;
            joined += line;
        }
        QString unbroken = text;
        unbroken.remove(u' ');
        joined.remove(u' ');
        EXPECT_EQ(joined, unbroken) << face.what;
    }
}

TEST(WrappedLabelTest, AHugeTextLaysOutOnlyWhatFits)
{
    WrappedLabel label;
    label.setFont(courier());
    label.resize(common::Look::rect(0, 0, 7215, 4575).size());
    QString huge;
    // Numbered words are added until the text reaches 1 << 20 = 1048576 UTF-16 units.
    for (int i = 0; huge.size() < (1 << 20); ++i)
        huge += QStringLiteral("slovo%1 ").arg(i);
    label.setText(huge);

    const QStringList lines = label.visibleLines();
    // As many lines as the height holds, the last one perhaps cut by the bottom edge.
    const qreal fits = label.height() / QFontMetricsF(label.font()).lineSpacing();
    ASSERT_GE(lines.size(), qFloor(fits));
    ASSERT_LE(lines.size(), qCeil(fits) + 1);
    EXPECT_TRUE(huge.startsWith(lines.first()));
    // The last line starting with a whole word shows the layout stopped at a word boundary and did
    // not run through the rest of the text.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("slovo")));
}

TEST(WrappedLabelTest, PaintsTheLinesItLaidOutAndFollowsAChange)
{
    WrappedLabel label;
    label.setFont(courier());
    label.resize(common::Look::rect(0, 0, 7215, 4575).size());
    common::Look::paint(&label, common::Look::white, common::Look::black);
    // Counts image rows holding any pixel other than the black background, so any drawn text adds
    // to it.
    const auto inkRows = [&label] {
        const QImage image = label.grab().toImage();
        int rows = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != common::Look::black) {
                    ++rows;
                    break;
                }
        return rows;
    };
    label.setText(QStringLiteral("abc"));
    const int oneLine = inkRows();
    EXPECT_GT(oneLine, 0);
    label.setText(QStringLiteral("abc def ghi jkl mno pqr stu vwx yz"));
    EXPECT_GT(inkRows(), oneLine);
    label.setText(QString());
    // An empty text must clear the old lines rather than leave them painted.
    EXPECT_EQ(inkRows(), 0);
}

}  // namespace
