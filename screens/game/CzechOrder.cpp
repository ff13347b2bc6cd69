#include "screens/game/CzechOrder.h"

#ifdef TALVENKA_ICU_COLLATION
#include <unicode/ucol.h>
#else
#include <QCollator>
#include <QLocale>
#include <QString>
#endif

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace play {

namespace {

// More rows than a list shows at once, at any size of its font.
constexpr std::size_t kFirstScreen = 256;

// How far the order is made: the first `top` places, and the last `bottom` ones.
struct Ordered {
    std::size_t top = 0;
    std::size_t bottom = 0;
};

// Orders `items` as far as `place` needs. A list view looks at its first screenful and at its
// last row (the toolkit takes that row's size for all), which cost a small part of a whole sort:
// only a look at the rows between them sorts them all.
template <typename Item, typename Less>
void orderTo(std::vector<Item>& items, Ordered& ordered, std::size_t place, Less less)
{
    const auto at = [&](std::size_t i) { return items.begin() + static_cast<std::ptrdiff_t>(i); };
    const std::size_t middleEnd = items.size() - ordered.bottom;
    if (place < ordered.top || place >= middleEnd)
        return;
    if (place + 1 == items.size() && middleEnd - ordered.top > 1) {
        std::iter_swap(std::max_element(at(ordered.top), at(middleEnd), less), at(middleEnd - 1));
        ordered.bottom = 1;
    } else if (ordered.top == 0 && place < kFirstScreen && middleEnd > kFirstScreen) {
        std::partial_sort(at(0), at(kFirstScreen), at(middleEnd), less);
        ordered.top = kFirstScreen;
    } else {
        std::sort(at(ordered.top), at(middleEnd), less);
        ordered.top = middleEnd;
    }
}

}  // namespace

#ifdef TALVENKA_ICU_COLLATION

// The toolkit collates through this very ICU: its keys are asked of ICU directly, with the settings
// the toolkit gives a Czech collator that ignores case, into one buffer instead of an object each.
struct CzechOrder::Keys {
    explicit Keys(std::function<bool(std::size_t, std::size_t)> tieBreak)
        : normalizing(czechCollator(UCOL_ON))
        , plain(czechCollator(UCOL_OFF))
        , before(std::move(tieBreak))
    { }
    ~Keys()
    {
        for (UCollator* collator : {normalizing, plain}) {
            if (collator)
                ucol_close(collator);
        }
    }
    Keys(const Keys&) = delete;
    Keys& operator=(const Keys&) = delete;

    // Nothing where ICU has no Czech rules at hand: all names collate alike then, as the toolkit's
    // keys do.
    static UCollator* czechCollator(UColAttributeValue normalization)
    {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* collator = ucol_open("cs_CZ", &status);
        if (U_FAILURE(status))
            return nullptr;
        ucol_setAttribute(collator, UCOL_NORMALIZATION_MODE, normalization, &status);
        ucol_setAttribute(collator, UCOL_STRENGTH, UCOL_SECONDARY, &status);  // case aside
        ucol_setAttribute(collator, UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
        ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
        if (U_FAILURE(status)) {
            ucol_close(collator);
            return nullptr;
        }
        return collator;
    }

    // Normalizing costs a fifth of the time, and text all below U+0300 (Czech among it) holds no
    // combining mark, so it is in the form the collator needs already: only other text is normalized.
    const UCollator* collatorFor(std::u16string_view name) const
    {
        return std::all_of(name.begin(), name.end(), [](char16_t unit) { return unit < 0x300; })
                   ? plain
                   : normalizing;
    }

    std::string_view key(std::size_t name) const
    {
        return std::string_view(bytes).substr(bounds[name], bounds[name + 1] - bounds[name]);
    }

    // The first sixteen bytes of a key beside its name's number, as two numbers that compare as the
    // bytes do: most comparisons end there, without a look into the buffer.
    struct Item {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::size_t name = 0;
    };
    static constexpr std::size_t kHead = 16;

    void makeItems()
    {
        const auto bigEndian = [](std::string_view bytes) {
            std::uint64_t value = 0;
            for (std::size_t i = 0; i < 8; ++i)
                value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
            return value;
        };
        items.resize(bounds.size() - 1);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string_view whole = key(i);
            items[i] = {bigEndian(whole), bigEndian(whole.substr(std::min<std::size_t>(8, whole.size()))), i};
        }
    }

    bool less(const Item& a, const Item& b) const
    {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const std::string_view keyA = key(a.name);
        const std::string_view keyB = key(b.name);
        const int byRest
            = keyA.substr(std::min(kHead, keyA.size())).compare(keyB.substr(std::min(kHead, keyB.size())));
        return byRest != 0 ? byRest < 0 : before(a.name, b.name);
    }

    UCollator* normalizing = nullptr;
    UCollator* plain = nullptr;
    std::function<bool(std::size_t, std::size_t)> before;
    // The keys one after the other, each without its closing zero byte. No key holds a zero byte,
    // so comparing them as strings orders them as ICU means.
    std::string bytes;
    std::vector<std::size_t> bounds {0};  // where each key starts, and where the last ends
    std::vector<Item> items;              // in order as far as `ordered` says
    Ordered ordered;
};

void CzechOrder::add(std::u16string_view name)
{
    Keys& keys = *keys_;
    const std::size_t start = keys.bytes.size();
    std::int32_t length = 0;
    if (const UCollator* collator = keys.collatorFor(name)) {
        // Room for most keys at the first try: one or two bytes a character, a few to part the levels.
        auto room = static_cast<std::int32_t>(2 * name.size() + 16);
        for (;;) {
            keys.bytes.resize(start + static_cast<std::size_t>(room));
            length = ucol_getSortKey(collator, name.data(), static_cast<std::int32_t>(name.size()),
                                     reinterpret_cast<std::uint8_t*>(keys.bytes.data() + start), room);
            if (length <= room)
                break;
            room = length;
        }
    }
    keys.bytes.resize(start + static_cast<std::size_t>(std::max(length - 1, 0)));
    keys.bounds.push_back(keys.bytes.size());
}

std::size_t CzechOrder::at(std::size_t place)
{
    Keys& keys = *keys_;
    if (keys.items.empty())
        keys.makeItems();
    orderTo(keys.items, keys.ordered, place,
            [&](const Keys::Item& a, const Keys::Item& b) { return keys.less(a, b); });
    return keys.items[place].name;
}

#else

// Without ICU (Qt for Windows) the toolkit's collator makes the keys, one object each.
struct CzechOrder::Keys {
    explicit Keys(std::function<bool(std::size_t, std::size_t)> tieBreak)
        : before(std::move(tieBreak))
    {
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }

    QCollator collator {QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::function<bool(std::size_t, std::size_t)> before;
    std::vector<QCollatorSortKey> keys;
    std::vector<std::size_t> names;  // in order as far as `ordered` says
    Ordered ordered;
};

void CzechOrder::add(std::u16string_view name)
{
    keys_->keys.push_back(
        keys_->collator.sortKey(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()))));
    keys_->names.push_back(keys_->names.size());
}

std::size_t CzechOrder::at(std::size_t place)
{
    Keys& keys = *keys_;
    orderTo(keys.names, keys.ordered, place, [&](std::size_t a, std::size_t b) {
        const int byKey = keys.keys[a].compare(keys.keys[b]);
        return byKey != 0 ? byKey < 0 : keys.before(a, b);
    });
    return keys.names[place];
}

#endif

CzechOrder::CzechOrder(std::function<bool(std::size_t, std::size_t)> before)
    : keys_(std::make_unique<Keys>(std::move(before)))
{ }

CzechOrder::~CzechOrder() = default;

}  // namespace play
