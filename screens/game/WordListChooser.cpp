#include "screens/game/WordListChooser.h"

#include "files/FileLookup.h"
#include "files/Utf8.h"
#include "game/Topics.h"
#include "screens/common/CoreText.h"
#include "screens/common/Look.h"
#include "screens/common/Picture.h"

#include <QCollator>
#include <QListView>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QStringListModel>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace play {

namespace {

// What a choice without a file of the player's own falls back to: the names topic's file.
QString namesFile()
{
    return common::CoreText::toQString(game::Topics::all()[game::Topics::kNames].file);
}

// A name that is not text is shown readable and chosen by its real bytes, which only it carries.
struct Entry {
    QString shown;
    QString name;           // empty where it is the name shown
    std::u32string listed;  // as the folder gives it, for names that collate alike
};

// A working directory that has vanished lists nothing, like an empty one.
std::vector<Entry> wordListsHere()
{
    std::vector<Entry> entries;
    for (std::u32string& name : files::FileLookup::findWordLists(files::FileLookup::currentDirectory())) {
        const std::u32string shown = files::Utf8::shownName(name);
        entries.push_back({common::CoreText::toQString(shown),
                           shown == name ? QString() : common::CoreText::toQString(name), std::move(name)});
    }
    return entries;
}

// In the order a Czech reader looks for them: "č" after "c", "ch" after "h". Each name's
// collation key is made once: comparing keys costs far less than collating the names at every
// comparison of a sort over many thousands. Names that collate alike come as the folder
// listing orders them, so the order does not hang on the order the system keeps them in.
std::vector<std::size_t> czechOrder(const std::vector<Entry>& entries)
{
    QCollator czech(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    czech.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, std::size_t>> keys;
    keys.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(czech.sortKey(entries[i].shown), i);
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        const int byKey = a.first.compare(b.first);
        return byKey != 0
                   ? byKey < 0
                   : files::FileLookup::listedBefore(entries[a.second].listed, entries[b.second].listed);
    });
    std::vector<std::size_t> order;
    order.reserve(keys.size());
    for (const auto& key : keys)
        order.push_back(key.second);
    return order;
}

}  // namespace

WordListChooser::WordListChooser(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Vlastní..."));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(common::Look::dialogFont());
    // Only the surface is black: the buttons keep the toolkit's own face and text.
    common::Look::blackSurface(this);
    resize(common::Look::px(3780), common::Look::px(3495));

    files_ = new QListView(this);
    files_->setObjectName(QStringLiteral("File1"));
    files_->setGeometry(common::Look::rect(120, 120, 2055, 3210));
    files_->setSelectionMode(QAbstractItemView::SingleSelection);
    files_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    common::Look::paint(files_, common::Look::green, common::Look::black);
    listWordLists();
    addButtons();
    new common::Picture(this, QStringLiteral("Image1"), QStringLiteral(":/game/floppy.svg"),
                        {2760, 1560, 480, 480});
}

void WordListChooser::listWordLists()
{
    std::vector<Entry> entries = wordListsHere();
    const std::vector<std::size_t> order = czechOrder(entries);
    // The rows are the names themselves, handed over in one list, each of one line in one font:
    // a folder of many thousands of lists is neither inserted nor measured row by row.
    files_->setUniformItemSizes(true);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(entries.size()));
    realNames_.reserve(entries.size());
    for (const std::size_t i : order) {
        shown.append(std::move(entries[i].shown));
        realNames_.push_back(std::move(entries[i].name));
    }
    files_->setModel(new QStringListModel(shown, files_));
}

void WordListChooser::addButtons()
{
    auto* choose = new QPushButton(QStringLiteral("Vybrat"), this);
    choose->setObjectName(QStringLiteral("Command1"));
    choose->setGeometry(common::Look::rect(2280, 120, 1335, 255));
    connect(choose, &QPushButton::clicked, this, &WordListChooser::choose);

    auto* back = new QPushButton(QStringLiteral("Zpět"), this);
    back->setObjectName(QStringLiteral("Command2"));
    back->setGeometry(common::Look::rect(2280, 480, 1335, 255));
    connect(back, &QPushButton::clicked, this, &WordListChooser::back);
}

void WordListChooser::choose()
{
    const QModelIndexList selected = files_->selectionModel()->selectedIndexes();
    // Only a name that is not shown as it is carries its real one.
    QString name = namesFile();
    if (!selected.isEmpty()) {
        const QString& real = realNames_[static_cast<std::size_t>(selected.first().row())];
        name = real.isEmpty() ? selected.first().data().toString() : real;
    }
    emit chosen(name);
    close();
}

void WordListChooser::back()
{
    emit chosen(namesFile());
    close();
}

}  // namespace play
