/*
 * Keeps a folder's word-list names in two flat buffers: the raw bytes, and the UTF-16 text that is
 * shown. Each buffer has an offsets vector that starts at 0, so name n spans starts[n] to
 * starts[n+1]. Names are numbered in the order forEachWordList gives them. order_ maps view rows
 * to those numbers, and data() returns shown text while name() decodes the raw bytes.
 */
#include "screens/game/WordListModel.h"

#include "files/FileLookup.h"
#include "files/Utf8.h"
#include "screens/common/CoreText.h"

#include <algorithm>

namespace play {

WordListModel::WordListModel(const std::filesystem::path& folder, QObject* parent)
    : QAbstractListModel(parent)
    // Names that collate alike come as the folder listing orders them, so the order does not hang
    // on the order the system keeps them in.
    , order_([this](std::size_t a, std::size_t b) {
        return files::FileLookup::listedBefore(listedName(a), listedName(b));
    })
{
    // Each name is appended by add in listing order, and that order becomes its name index.
    files::FileLookup::forEachWordList(folder, [this](std::string_view bytes) { add(bytes); });
}

void WordListModel::add(std::string_view bytes)
{
    bytes_.append(bytes);
    // Adding the new end offset gives byteStarts_ one more entry than there are names.
    byteStarts_.push_back(bytes_.size());
    // Most names are ASCII, which decodes and shows as itself; the others as every name is shown.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        // ASCII bytes are widened one by one into char16_t units, with no decoding call.
        const std::size_t start = shown_.size();
        shown_.resize(start + bytes.size());
        std::copy(bytes.begin(), bytes.end(), shown_.begin() + static_cast<std::ptrdiff_t>(start));
    } else {
        const QString shown
            = common::CoreText::toQString(files::Utf8::shownName(files::Utf8::decodeName(bytes)));
        shown_.append(reinterpret_cast<const char16_t*>(shown.utf16()),
                      static_cast<std::size_t>(shown.size()));
    }
    shownStarts_.push_back(shown_.size());
    // The entry before last is the new name's start; for example, after a first name of 5 units
    // shownStarts_ is {0, 5}, and substr(0) views exactly that name, since it ends shown_.
    order_.add(std::u16string_view(shown_).substr(shownStarts_[shownStarts_.size() - 2]));
}

std::u32string WordListModel::listedName(std::size_t name) const
{
    return files::Utf8::decodeName(
        std::string_view(bytes_).substr(byteStarts_[name], byteStarts_[name + 1] - byteStarts_[name]));
}

int WordListModel::rowCount(const QModelIndex& parent) const
{
    // The leading 0 makes the row count the entry count minus one; three names give four offsets
    // and three rows.
    return parent.isValid() ? 0 : static_cast<int>(byteStarts_.size() - 1);
}

QVariant WordListModel::data(const QModelIndex& index, int role) const
{
    // A bad index or any role other than display and edit gets an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
        || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    // Rows reach names only through order_, which is mutable so this const call may let it order
    // further.
    const std::size_t name = order_.at(static_cast<std::size_t>(index.row()));
    return QString(reinterpret_cast<const QChar*>(shown_.data() + shownStarts_[name]),
                   static_cast<qsizetype>(shownStarts_[name + 1] - shownStarts_[name]));
}

QString WordListModel::name(int row) const
{
    // Unlike data(), the name returned here is decoded from the raw bytes, not copied from the
    // shown text.
    return common::CoreText::toQString(listedName(order_.at(static_cast<std::size_t>(row))));
}

}  // namespace play
