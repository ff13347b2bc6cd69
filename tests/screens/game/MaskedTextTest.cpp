#include "GameScreenFixture.h"
#include "screens/game/SecretTextBox.h"
#include "screens/game/WrappedLabel.h"

namespace {

using game::Board;

class MaskedTextTest : public test::GameScreenFixture {
protected:
    // The top `rows` pixel rows of the masked text, as painted.
    QImage topOfMaskedText(int rows) const
    {
        auto* talv = child<QLabel>(QStringLiteral("talv"));
        return talv->grab(QRect(0, 0, talv->width(), rows)).toImage();
    }
};

TEST_F(MaskedTextTest, LinesBreakWhereTheSecretDoesNotWhereLettersAreUncovered)
{
    writeList("jmena.tlv", {"Abcdefghijklmnopq Rstuvwxyz"});
    open();
    click("Command15");
    auto* talv = child<gamescreen::WrappedLabel>(QStringLiteral("talv"));
    ASSERT_NE(talv, nullptr);
    EXPECT_EQ(talv->visibleLines(), (QStringList {"-----------------", "---------"}));
    const int firstLine = QFontMetrics(talv->font()).height();
    const QImage before = topOfMaskedText(firstLine);

    press(Board::Extended, U'U');
    EXPECT_EQ(talv->text(), "----------------- ---u-----");
    EXPECT_EQ(talv->visibleLines(), (QStringList {"-----------------", "---u-----"}));
    EXPECT_EQ(topOfMaskedText(firstLine), before);
}

TEST_F(MaskedTextTest, AHugeSecretIsShownFromItsStart)
{
    QString line;
    while (line.size() < (1 << 20))
        line += QStringLiteral("Žluťoučký kůň ");
    writeList("jmena.tlv", {line.trimmed()});
    open();
    click("Command15");
    auto* talv = child<gamescreen::WrappedLabel>(QStringLiteral("talv"));
    ASSERT_NE(talv, nullptr);
    EXPECT_EQ(talv->text().size(), line.trimmed().size());
    const QStringList lines = talv->visibleLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LT(lines.size(), 20);
    EXPECT_EQ(lines.first().toStdString(), "--------- --- ---------");
}

TEST(SecretTextBoxLines, BreakOnlyBetweenWords)
{
    QString secret;
    for (int i = 0; i < 40; ++i)
        secret += QStringLiteral("Abcdefghijklmnopq Rstuvwxyz ");
    gamescreen::SecretTextBox box(secret.trimmed());
    auto* text = box.findChild<gamescreen::WrappedLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->visibleLines();
    ASSERT_GT(lines.size(), 2);
    for (const QString& line : lines)
        for (const QString& word : line.split(u' '))
            EXPECT_TRUE(word == "Abcdefghijklmnopq" || word == "Rstuvwxyz") << word.toStdString();
}

}  // namespace
