#pragma once

#include <QAbstractListModel>
#include <QString>

#include "screens/game/CzechOrder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace play {

// The word lists of a folder as the chooser lists them, in Czech order. The names lie in two
// buffers, as the folder gives them and as they are shown; a row becomes text only when the view
// asks for it, and the rows are ordered only as far as the view looks: a folder of many thousands
// of lists costs no object per row, nor a whole sort before the first screenful shows.
class WordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    WordListModel(const std::filesystem::path& folder, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The name the row's file is opened by: the name shown, unless bytes of it are no text.
    QString name(int row) const;

private:
    void add(std::string_view bytes);
    std::u32string listedName(std::size_t name) const;

    std::string bytes_;
    std::vector<std::size_t> byteStarts_ {0};  // and the end of the last
    std::u16string shown_;
    std::vector<std::size_t> shownStarts_ {0};  // and the end of the last
    // Row by row, the names; ordered as far as the view has looked.
    mutable CzechOrder order_;
};

}  // namespace play
