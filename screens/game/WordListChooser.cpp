#include "screens/game/WordListChooser.h"

#include "files/FileLookup.h"
#include "game/Topics.h"
#include "screens/common/CoreText.h"
#include "screens/common/Look.h"
#include "screens/common/Picture.h"
#include "screens/game/WordListModel.h"

#include <QListView>
#include <QPalette>
#include <QPushButton>

namespace play {

namespace {

// What a choice without a file of the player's own falls back to: the names topic's file.
QString namesFile()
{
    return common::CoreText::toQString(game::Topics::all()[game::Topics::kNames].file);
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
    // Each row one line in one font: a folder of many thousands of lists is not measured row by row.
    files_->setUniformItemSizes(true);
    wordLists_ = new WordListModel(files::FileLookup::currentDirectory(), files_);
    files_->setModel(wordLists_);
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
    emit chosen(selected.isEmpty() ? namesFile() : wordLists_->name(selected.first().row()));
    close();
}

void WordListChooser::back()
{
    emit chosen(namesFile());
    close();
}

}  // namespace play
