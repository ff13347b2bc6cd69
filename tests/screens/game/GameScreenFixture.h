#pragma once

#include "files/Cp1250.h"
#include "game/Keyboard.h"
#include "game/RandomSource.h"
#include "screens/game/GameScreen.h"

#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace test {

// Always the same number, so a test knows which line a new game draws: 0 is the first line.

// A game screen playing in a temporary directory that holds its word lists.
class GameScreenFixture : public ::testing::Test {
protected:
    void TearDown() override { screen_.reset(); }

    // Lines in the word lists' own form: Windows-1250, CR LF after each.
    void writeList(const QString& name, const QStringList& lines)
    {
        std::string bytes;
        for (const QString& line : lines) {
            const auto encoded = files::Cp1250::encode(line.toStdU32String());
            ASSERT_TRUE(encoded.has_value()) << line.toStdString();
            bytes += *encoded + "\r\n";
        }
        QFile file(QDir(dir_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    play::GameScreen& open(game::PenaltyStyle style = game::PenaltyStyle::Indicator)
    {
        screen_ = std::make_unique<play::GameScreen>(style);
        screen_->setRandomSource(std::make_unique<game::FixedRandom>(0.0));
        screen_->show();
        settle();
        return *screen_;
    }

    // Lets queued events run; the screen itself must leave no timer armed.
    void settle()
    {
        for (int round = 0; round < 50 && anyTimerActive(); ++round)
            QCoreApplication::processEvents();
        EXPECT_FALSE(anyTimerActive()) << "the screen keeps a timer running";
    }

    bool anyTimerActive() const
    {
        for (const QTimer* timer : screen_->findChildren<QTimer*>())
            if (timer->isActive())
                return true;
        return false;
    }

    template <typename T = QWidget> T* child(const QString& name) const
    {
        auto* found = screen_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    // The panel's own visible setting, whether or not another panel covers it.
    bool shown(const QString& name) const { return !child(name)->isHidden(); }
    bool enabled(const QString& name) const { return child(name)->isEnabled(); }
    QString textOf(const QString& name) const { return child<QLabel>(name)->text(); }

    void click(const QString& name)
    {
        QTest::mouseClick(child(name), Qt::LeftButton);
        settle();
    }

    static QString keyName(game::Board board, char32_t caption)
    {
        for (const game::Key& key : game::Keyboard::keys(board))
            if (key.caption == caption)
                return QString::fromLatin1(key.name.data(), static_cast<qsizetype>(key.name.size()));
        ADD_FAILURE() << "no key " << static_cast<unsigned>(caption);
        return {};
    }

    void press(game::Board board, char32_t caption) { click(keyName(board, caption)); }

    static QString newGameName(game::Board board)
    {
        return board == game::Board::Simple ? QStringLiteral("Command1") : QStringLiteral("Command15");
    }
    static QString endGameName(game::Board board)
    {
        return board == game::Board::Simple ? QStringLiteral("Command2") : QStringLiteral("Command14");
    }
    static QString topicPanelName(game::Board board)
    {
        return board == game::Board::Simple ? QStringLiteral("Frame2") : QStringLiteral("Frame8");
    }
    static QString keyboardPanelName(game::Board board)
    {
        return board == game::Board::Simple ? QStringLiteral("Frame7") : QStringLiteral("Frame4");
    }

    // The extended keyboard is the one on show at load; the simple one needs the console.
    void useSimpleKeyboard()
    {
        typeCommand(QStringLiteral("Keyboard"));
        click(QStringLiteral("Command8"));
    }

    void use(game::Board board)
    {
        if (board == game::Board::Simple)
            useSimpleKeyboard();
    }

    // Czech letters go in as key events carrying their text; keyClicks cannot type them.
    void type(QWidget* into, const QString& text)
    {
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, into, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    void typeCommand(const QString& command)
    {
        auto* line = child<QLineEdit>(QStringLiteral("Text1"));
        line->clear();
        type(line, command);
        click(QStringLiteral("Label6"));
    }

    // A move without a pressed button, as the window system sends it.
    static void moveOver(QWidget* widget, QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    test::CurrentTempDir dir_;
    std::unique_ptr<play::GameScreen> screen_;
};

}  // namespace test
