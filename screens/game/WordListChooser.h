#pragma once

#include <QString>
#include <QWidget>

class QListView;
class QPushButton;

namespace play {

class WordListModel;

// Form4, "Vlastní...": picks one of the player's own word-list files of the current directory.
class WordListChooser : public QWidget {
    Q_OBJECT
public:
    explicit WordListChooser(QWidget* parent = nullptr);  // lists the current directory at creation

signals:
    // "Vybrat" (the selected name, or the names topic's file) and "Zpět" (that file); the chooser then
    // closes itself. Its window's close button closes it without a word.
    void chosen(const QString& name);

private:
    // Fills the list with the word lists of the current directory, in Czech order.
    void listWordLists();
    void addButtons();
    void choose();
    void back();

    QListView* files_ = nullptr;
    WordListModel* wordLists_ = nullptr;
};

}  // namespace play
