/*
 * Drives the credits screen through FrameFixture's navigator. It reaches the screen from the menu
 * and clicks the questionnaire link. Notices, the questionnaire file and the programs started
 * through launches_ are checked, along with the layout of the invitation labels and the way back
 * to the menu with OK. A click first shows a notice naming the target file; only after
 * acceptNotices is the file written and the questionnaire started. A filled-in questionnaire is
 * kept and a new one is written under a numbered name, and a folder that does not exist or an
 * editor that fails to start is reported.
 */
#include "FrameFixture.h"

#include <QPushButton>

namespace frametest {
namespace {

class CreditsScreenTest : public FrameFixture {
protected:
    QWidget* openCredits()
    {
        navigator_->show(Screen::Menu);
        // From the first row one Up goes to the last row, "Konec", and a second Up to the row
        // above it, "Kredity".
        press(navigator_->window(Screen::Menu), Qt::Key_Up);
        press(navigator_->window(Screen::Menu), Qt::Key_Up);
        press(navigator_->window(Screen::Menu), Qt::Key_Return);  // "Kredity"
        return navigator_->window(Screen::Credits);
    }

    void clickQuestionnaire()
    {
        // Label9 is the link over the blanks that starts the questionnaire.
        QTest::mouseClick(child<QWidget>(Screen::Credits, "Label9"), Qt::LeftButton);
    }

    static QByteArray expected()
    {
        // The blank questionnaire as it should be written; empty if the file is missing, which the
        // first test rules out before relying on it.
        QFile file(QStringLiteral(TALVENKA_TEST_DIR "/files/Dotaznik.expected.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray written() const
    {
        QFile file(questionnaireFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(CreditsScreenTest, QuestionnaireIsWrittenAfterTheNoticeThenOpened)
{
    QWidget* credits = openCredits();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->size(), QSize(500, 448));
    ASSERT_FALSE(expected().isEmpty());

    clickQuestionnaire();
    // The notice names the target in native separators, and nothing is written or started until it
    // is accepted.
    EXPECT_EQ(notices(), QStringList {QStringLiteral("Dotazník bude uložen do ")
                                      + QDir::toNativeSeparators(questionnaireFile())});
    EXPECT_FALSE(QFile::exists(questionnaireFile()));  // not before the player has read it
    EXPECT_TRUE(launches_->started.empty());
    acceptNotices();

    EXPECT_EQ(written(), expected());
    ASSERT_EQ(launches_->started.size(), 1u);
    // The launch must equal what ProgramStarter::questionnaire builds for that file.
    EXPECT_EQ(launches_->started[0], frame::ProgramStarter::questionnaire(questionnaireFile()));
    EXPECT_EQ(navigator_->window(Screen::Credits), credits);

    // A blank questionnaire is written afresh under its name.
    clickQuestionnaire();
    acceptNotices();
    EXPECT_EQ(written(), expected());
    ASSERT_EQ(launches_->started.size(), 2u);
    EXPECT_EQ(launches_->started[1], launches_->started[0]);
}

TEST_F(CreditsScreenTest, AFilledInQuestionnaireIsKeptAndTheNewOneNamed)
{
    ASSERT_NE(openCredits(), nullptr);
    QFile file(questionnaireFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Content beyond the blank form marks it as filled in, so it has to stay untouched.
    file.write(expected() + "moje odpovedi\r\n");
    file.close();

    clickQuestionnaire();
    // The new one goes beside it as "Dotaznik (2).txt", and the notice names that file.
    const QString beside = filePath(QStringLiteral("Dotaznik (2).txt"));
    EXPECT_EQ(notices(),
              QStringList {QStringLiteral("Dotazník bude uložen do ") + QDir::toNativeSeparators(beside)});
    acceptNotices();
    EXPECT_EQ(written(), expected() + "moje odpovedi\r\n");
    QFile made(beside);
    ASSERT_TRUE(made.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), expected());
    ASSERT_EQ(launches_->started.size(), 1u);
    EXPECT_EQ(launches_->started[0], frame::ProgramStarter::questionnaire(QDir::toNativeSeparators(beside)));
}

TEST_F(CreditsScreenTest, UnwritableQuestionnaireIsReportedAndNothingStarts)
{
    const QString missing = filePath(QStringLiteral("chybi/Dotaznik.txt"));
    // A file in a folder that does not exist; built from UTF-32 so non-ASCII names survive.
    navigator_->setQuestionnairePath(std::filesystem::path(missing.toStdU32String()));
    ASSERT_NE(openCredits(), nullptr);
    clickQuestionnaire();
    acceptNotices();
    // After the first notice is accepted, the one notice shown is the failure, and nothing is
    // started.
    const QStringList shown = notices();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0],
              QStringLiteral("Dotazník se nepodařilo uložit.\nSoubor „%1“ nelze uložit: složka neexistuje.")
                  .arg(QDir::toNativeSeparators(missing)));
    EXPECT_TRUE(launches_->started.empty());
    EXPECT_NE(navigator_->window(Screen::Credits), nullptr);
}

TEST_F(CreditsScreenTest, EditorThatCannotStartIsReported)
{
    ASSERT_NE(openCredits(), nullptr);
    // Makes the recorded start fail with this text; the file is still written, and the failure
    // text must reach the player.
    launches_->failure = QStringLiteral("no editor");
    clickQuestionnaire();
    acceptNotices();
    EXPECT_EQ(written(), expected());
    const QStringList shown = notices();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("no editor")));
}

TEST_F(CreditsScreenTest, InvitationTextsEndInsideTheirPlaces)
{
    QWidget* credits = openCredits();
    ASSERT_NE(credits, nullptr);
    const auto width = [&](const char* name, const QString& text) {
        return QFontMetrics(credits->findChild<QLabel*>(name)->font()).horizontalAdvance(text);
    };
    const auto* firstLine = credits->findChild<QLabel*>("Label7");
    const auto* secondLine = credits->findChild<QLabel*>("Label8");
    const auto* link = credits->findChild<QLabel*>("Label9");
    const QWidget* frame = credits->findChild<QWidget*>("Shape3");
    ASSERT_TRUE(firstLine && secondLine && link && frame);

    // On one line, clear of the frame's right side.
    EXPECT_LT(firstLine->x() + width("Label7", firstLine->text()), frame->geometry().right());
    EXPECT_LE(width("Label7", firstLine->text()), firstLine->width());
    // The words before the blanks end before the link that lies over the blanks begins.
    const QString words = secondLine->text().left(secondLine->text().indexOf(QStringLiteral("  ")));
    ASSERT_TRUE(words.endsWith(QStringLiteral("vyplněný")));
    EXPECT_LT(secondLine->x() + width("Label8", words), link->x());
    EXPECT_LE(width("Label9", link->text()), link->width());
    // Drawn in the screen's own size, and the full stop after the blanks stands right after the
    // link's word, not inside it.
    EXPECT_EQ(firstLine->font().pointSizeF(), 8.0);
    EXPECT_EQ(secondLine->font().pointSizeF(), 8.0);
    const QString beforeStop = secondLine->text().chopped(1);
    const int stop = secondLine->x() + width("Label8", beforeStop);
    const int linkEnd = link->x() + width("Label9", link->text());
    // The full stop's left edge has to lie between one pixel before and two pixels after the end
    // of the link's text.
    EXPECT_GE(stop, linkEnd - 1);
    EXPECT_LE(stop, linkEnd + 2);
}

TEST_F(CreditsScreenTest, OkReturnsToTheMenuWhoseKeysWork)
{
    QWidget* credits = openCredits();
    ASSERT_NE(credits, nullptr);
    QTest::mouseClick(credits->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    flush();
    EXPECT_EQ(navigator_->window(Screen::Credits), nullptr);
    QWidget* menu = navigator_->window(Screen::Menu);
    EXPECT_EQ(QApplication::activeWindow(), menu);
    // The menu kept "Kredity", the second-to-last row, so Down moves to "Konec"; this works only
    // if the menu has focus again and still has its row.
    press(menu, Qt::Key_Down);
    press(menu, Qt::Key_Return);  // "Konec"
    flush();
    EXPECT_EQ(navigator_->window(Screen::Menu), nullptr);
}

}  // namespace
}  // namespace frametest
