/*
 * Checks the two identity helpers. waitForNotice shows a modal box with the game's name as title
 * and the text as plain text, and returns after OK; markApplication sets the application and
 * desktop file names and a window icon that is actually drawn at 16, 32, 48 and 64 pixels.
 */
#include "identity/Application.h"
#include "identity/Notice.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(Notice, AWaitingNoticeShowsMarkupAsItStandsAndReturnsOnOk)
{
    // A Linux folder may well be called "<b>hra</b>".
    const QString text = QStringLiteral("Nelze vytvořit složku pro hru: /home/<b>hráč</b>/talvenka");
    QPointer<QMessageBox> seen;
    bool plain = false;
    // waitForNotice runs the box's own event loop and returns only when it closes, so this
    // zero-delay timer is what inspects and closes the box once that loop runs; if no box is
    // modal, seen stays null.
    QTimer::singleShot(0, [&] {
        seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_FALSE(seen.isNull());
        const auto* label = seen->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // True only if the label treats the text as plain and shows it unchanged, so "<b>" is
        // shown literally.
        plain = label->textFormat() == Qt::PlainText && label->text() == text;
        seen->button(QMessageBox::Ok)->click();
    });
    identity::waitForNotice(text);
    EXPECT_TRUE(plain) << "the box rendered the path as markup";
    ASSERT_FALSE(seen.isNull()) << "no box was shown";
    EXPECT_EQ(seen->objectName(), identity::kNoticeName);
    EXPECT_EQ(seen->windowTitle(), QStringLiteral("Talvenka"));
    EXPECT_FALSE(seen->isVisible());
    // The box is still alive after the call returns, as the assertions above need, so the test
    // deletes it itself.
    delete seen.data();
}

TEST(Application, EveryWindowGetsTheGamesNameAndIconAtEachSize)
{
    identity::markApplication();
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Talvenka"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("cz.talvenka.Talvenka"));
    const QIcon icon = QApplication::windowIcon();
    for (int size : {16, 32, 48, 64}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 1.0);
        ASSERT_EQ(pixmap.size(), QSize(size, size)) << size;
        // Drawn, not empty: a good part of it is covered.
        const QImage image = pixmap.toImage();
        int covered = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                covered += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
        // More than an eighth of the pixels must have some alpha: at 16 that is more than 32 of
        // 256.
        EXPECT_GT(covered, size * size / 8) << size;
    }
}

}  // namespace
