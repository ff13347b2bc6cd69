/*
 * Tests of how the masked secret is laid out and kept in step with the core. The WrappedLabel
 * named talv must break lines where the secret breaks and keep the pixels of its first line
 * unchanged when letters are uncovered. It must show a huge secret from its start. After each
 * action it must hold the same texts as the core, as must talv2 and the accessible name.
 * SecretTextBox must break its lines only between words.
 */
#include "GameScreenFixture.h"
#include "screens/game/SecretTextBox.h"
#include "screens/game/WrappedLabel.h"

#include <QAccessible>

#include <string_view>

namespace {

using game::Board;

// Adds a grab of the masked text's top rows, so that the painting of the first line can be
// compared before and after a press.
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
    auto* talv = child<play::WrappedLabel>(QStringLiteral("talv"));
    ASSERT_NE(talv, nullptr);
    // The 17-letter word and the 9-letter word fall on separate lines.
    EXPECT_EQ(talv->visibleLines(), (QStringList {"-----------------", "---------"}));
    // One font line height covers the first line of the masked text.
    const int firstLine = QFontMetrics(talv->font()).height();
    const QImage before = topOfMaskedText(firstLine);

    press(Board::Extended, U'U');
    EXPECT_EQ(talv->text(), "----------------- ---u-----");
    EXPECT_EQ(talv->visibleLines(), (QStringList {"-----------------", "---u-----"}));
    // Uncovering a letter on the second line leaves the first line's pixels identical.
    EXPECT_EQ(topOfMaskedText(firstLine), before);
}

TEST_F(MaskedTextTest, AHugeSecretIsShownFromItsStart)
{
    QString line;
    // The phrase is repeated until the line reaches 2^20 UTF-16 units. Trimming drops the trailing
    // blank, so the secret ends in a word.
    while (line.size() < (1 << 20))
        line += QStringLiteral("Žluťoučký kůň ");
    writeList("jmena.tlv", {line.trimmed()});
    open();
    click("Command15");
    auto* talv = child<play::WrappedLabel>(QStringLiteral("talv"));
    ASSERT_NE(talv, nullptr);
    // The label keeps the whole masked text, while fewer than 20 lines are made visible.
    EXPECT_EQ(talv->text().size(), line.trimmed().size());
    const QStringList lines = talv->visibleLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LT(lines.size(), 20);
    // The first visible line is the start of the secret, "Žluťoučký kůň Žluťoučký", with every
    // letter masked.
    EXPECT_EQ(lines.first().toStdString(), "--------- --- ---------");
}

// Each action converts only what it changed: both masked-text labels, and what a screen reader
// is told, still hold the core's texts after letters at both ends of a long secret, a loss that
// shows the secret and a new game of another length.
TEST_F(MaskedTextTest, BothLabelsFollowEveryChangeOfALongSecret)
{
    QString line = QStringLiteral("Kolo ");
    for (int i = 0; i < 600; ++i)
        line += QStringLiteral("mlýn ");
    line += QStringLiteral("okolo");
    writeList("jmena.tlv", {line});
    auto& screen = open(game::PenaltyStyle::Classic);
    auto* talv = child<QLabel>(QStringLiteral("talv"));
    ASSERT_NE(talv, nullptr);
    // Checks the label against the core's shown text and talv2 against the core's masked text. It
    // also checks that the screen reader's name for the label equals the label's text; `when`
    // names the step in a failure.
    const auto expectCoreTexts = [&](const char* when) {
        const game::Game& core = screen.game();
        EXPECT_EQ(talv->text(), QString::fromStdU32String(core.shownText())) << when;
        EXPECT_EQ(textOf("talv2"), QString::fromStdU32String(core.maskedText())) << when;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(talv);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), talv->text()) << when;
    };

    click("Command15");
    expectCoreTexts("new game");
    press(Board::Extended, U'O');
    // Both ends of the long secret change: "Kolo" shows as "-o-o" and "okolo" as "o-o-o".
    EXPECT_TRUE(talv->text().startsWith(QStringLiteral("-o-o ----"))) << talv->text().left(20).toStdString();
    EXPECT_TRUE(talv->text().endsWith(QStringLiteral(" o-o-o")));
    expectCoreTexts("O");
    press(Board::Extended, U'Ý');
    expectCoreTexts("Ý");
    // None of these eleven letters occurs in the secret, so they are eleven misses and end the
    // game in a loss.
    for (const char32_t miss : std::u32string_view(U"ABCDEFGHIJP"))
        press(Board::Extended, miss);
    ASSERT_TRUE(screen.game().lossShown());
    EXPECT_EQ(talv->text(), line);
    expectCoreTexts("loss");

    // The list is rewritten before the next game, and the label must now follow a secret of
    // another length.
    writeList("jmena.tlv", {"Pes"});
    click("Command15");
    EXPECT_EQ(talv->text(), "---");
    expectCoreTexts("next game");
}

// Forty copies of a 17-letter and a 9-letter word make many lines. Each word found on any line
// must be whole, so no line breaks inside a word or carries a blank at its edge.
TEST(SecretTextBoxLines, BreakOnlyBetweenWords)
{
    QString secret;
    for (int i = 0; i < 40; ++i)
        secret += QStringLiteral("Abcdefghijklmnopq Rstuvwxyz ");
    play::SecretTextBox box(secret.trimmed());
    auto* text = box.findChild<play::WrappedLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->visibleLines();
    ASSERT_GT(lines.size(), 2);
    for (const QString& line : lines)
        for (const QString& word : line.split(u' '))
            EXPECT_TRUE(word == "Abcdefghijklmnopq" || word == "Rstuvwxyz") << word.toStdString();
}

}  // namespace
