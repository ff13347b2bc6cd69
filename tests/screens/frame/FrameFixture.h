#pragma once

#include "screens/frame/Navigator.h"
#include "screens/frame/ProgramStarter.h"

#include "TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace frametest {

// Records what would have been started, and fails the start when told to.
class FakeProgramStarter : public frame::ProgramStarter {
public:
    struct Record {
        std::vector<Command> started;
        QString failure;          // returned by every start while set
        LateFailure failedLater;  // of the last start
    };

    explicit FakeProgramStarter(std::shared_ptr<Record> record)
        : record_(std::move(record))
    { }

    QString start(const Command& command, LateFailure failedLater) override
    {
        record_->started.push_back(command);
        record_->failedLater = std::move(failedLater);
        return record_->failure;
    }

private:
    std::shared_ptr<Record> record_;
};

// A navigator over a temporary current directory holding the settings file the test writes,
// with the program starter replaced by a recorder.
class FrameFixture : public ::testing::Test {
protected:
    using Screen = frame::Navigator::Screen;

    void SetUp() override
    {
        launches_ = std::make_shared<FakeProgramStarter::Record>();
        navigator_ = std::make_unique<frame::Navigator>(std::make_unique<FakeProgramStarter>(launches_));
        navigator_->setQuestionnairePath(dir_.path() / "Dotaznik.txt");
    }

    void TearDown() override
    {
        navigator_.reset();
        QApplication::closeAllWindows();
        flush();
    }

    // Settings lines as the game writes them: Windows-1250, CR LF.
    void writeSettings(const QByteArray& latin2Bytes)
    {
        QFile file(filePath(QStringLiteral("Talvenka.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(latin2Bytes);
    }

    QByteArray settingsBytes() const
    {
        QFile file(filePath(QStringLiteral("Talvenka.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs what is queued: closed windows are deleted, single-shot work is done.
    static void flush()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A key as the window system delivers it: to the control that holds the focus, if any.
    static void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      bool autoRepeat = false)
    {
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &event);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &release);
    }

    template <typename T = QWidget> T* child(Screen screen, const char* name) const
    {
        QWidget* window = navigator_->window(screen);
        return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // The texts of the system's message boxes now open.
    static QStringList notices()
    {
        QStringList texts;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->isVisible() && box->objectName() == "Notice")
                texts << box->text();
        return texts;
    }

    static void acceptNotices()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w);
                box && box->isVisible() && box->objectName() == "Notice")
                box->button(QMessageBox::Ok)->click();
        flush();
    }

    // "Menu" on the game screen's keyboard panel in front.
    void pressGameMenu()
    {
        auto* menu = child<QAbstractButton>(Screen::Game, "Command13");
        ASSERT_NE(menu, nullptr);
        QTest::mouseClick(menu, Qt::LeftButton);
        flush();
    }

    QString filePath(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString questionnaireFile() const { return filePath(QStringLiteral("Dotaznik.txt")); }

    test::CurrentTempDir dir_;
    std::shared_ptr<FakeProgramStarter::Record> launches_;
    std::unique_ptr<frame::Navigator> navigator_;
};

}  // namespace frametest
