// The letters as the platform's own font engine draws them. A face that lacks Czech letters, or
// glyphs fitted to the pixel grid until strokes vanish, leaves a key blank or shrinks an accent to
// a dot, so that two keys read alike; every letter must leave ink of its own.
#include "game/Keyboard.h"
#include "game/Topics.h"
#include "screens/common/CoreText.h"
#include "screens/game/KeyboardPanel.h"
#include "screens/game/WordListChooser.h"

#include "TempDir.h"

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QStringList>
#include <QStringListModel>
#include <gtest/gtest.h>

#include <string>

namespace {

// Fewer pixels than this are no letter one can read: a stray dot, an edge.
constexpr int kLeastInk = 4;

QImage shot(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What a text adds to a widget: the pixels where the widget drawn with the text differs from it
// drawn without, the rest transparent.
struct Ink {
    QImage marks;
    int pixels = 0;
};

Ink inkBetween(const QImage& with, const QImage& without)
{
    Ink ink {QImage(with.size(), QImage::Format_ARGB32), 0};
    ink.marks.fill(Qt::transparent);
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink.marks.setPixel(x, y, with.pixel(x, y));
                ++ink.pixels;
            }
        }
    }
    return ink;
}

Ink captionInk(QAbstractButton* key)
{
    const QString caption = key->text();
    const QImage with = shot(key);
    key->setText(QString());
    const QImage without = shot(key);
    key->setText(caption);
    return inkBetween(with, without);
}

std::string utf8(const QString& text)
{
    return text.toStdString();
}

TEST(LetterInkTest, EveryKeyOfBothKeyboardsShowsACaptionOfItsOwn)
{
    for (const game::Board board : {game::Board::Simple, game::Board::Extended}) {
        for (const bool playing : {false, true}) {
            SCOPED_TRACE(std::string(board == game::Board::Simple ? "simple" : "extended")
                         + (playing ? ", in play" : ", at load"));
            QWidget screen;
            auto* panel = new play::KeyboardPanel(board, &screen);
            game::KeyboardStatus status;
            status.keyEnabled.assign(game::Keyboard::keys(board).size(), playing);
            panel->render(status, QString());
            screen.show();

            std::vector<std::pair<QString, Ink>> inks;
            for (const game::Key& letterKey : game::Keyboard::keys(board)) {
                auto* key = panel->findChild<QAbstractButton*>(
                    QString::fromLatin1(letterKey.name.data(), letterKey.name.size()));
                ASSERT_NE(key, nullptr);
                ASSERT_EQ(key->isEnabled(), playing);
                Ink ink = captionInk(key);
                EXPECT_GE(ink.pixels, kLeastInk) << "the key " << utf8(key->text()) << " is blank";
                inks.emplace_back(key->text(), std::move(ink));
            }
            for (std::size_t i = 0; i < inks.size(); ++i)
                for (std::size_t j = i + 1; j < inks.size(); ++j)
                    EXPECT_FALSE(inks[i].second.marks == inks[j].second.marks)
                        << "the keys " << utf8(inks[i].first) << " and " << utf8(inks[j].first)
                        << " look alike";
        }
    }
}

TEST(LetterInkTest, TheChooserShowsTheFirstLetterOfEveryShippedList)
{
    test::CurrentTempDir folder;
    for (const game::Topic& topic : game::Topics::all()) {
        if (topic.file.empty())
            continue;
        QFile list(common::CoreText::toQString(topic.file));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("Praha\r\n");
    }
    play::WordListChooser chooser;
    chooser.show();
    auto* files = chooser.findChild<QListView*>(QStringLiteral("File1"));
    ASSERT_NE(files, nullptr);
    ASSERT_EQ(files->model()->rowCount(), static_cast<int>(game::Topics::all().size()) - 1);

    // The chooser's rows are read-only: the same names in an editable model in the same view.
    QStringList names;
    for (int row = 0; row < files->model()->rowCount(); ++row)
        names << files->model()->index(row, 0).data().toString();
    QStringListModel rows(names);
    files->setModel(&rows);
    files->doItemsLayout();
    // Each name against itself with its first letter left out, so only that letter's ink differs.
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex index = rows.index(row, 0);
        const QString name = index.data().toString();
        const QImage with = shot(files->viewport());
        ASSERT_TRUE(rows.setData(index, QString(name).replace(0, 1, QLatin1Char(' '))));
        const QImage without = shot(files->viewport());
        ASSERT_TRUE(rows.setData(index, name));
        EXPECT_GE(inkBetween(with, without).pixels, kLeastInk) << "the first letter of " << utf8(name);
    }
}

}  // namespace
