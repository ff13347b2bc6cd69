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
#include <numeric>
#include <string>

namespace play {

#ifdef TALVENKA_ICU_COLLATION

// The toolkit collates through this very ICU: its keys are asked of ICU directly, with the settings
// the toolkit gives a Czech collator that ignores case, into one buffer instead of an object each.
struct CzechOrder::Keys {
    Keys()
        : normalizing(czechCollator(UCOL_ON))
        , plain(czechCollator(UCOL_OFF))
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

    UCollator* normalizing = nullptr;
    UCollator* plain = nullptr;
    // The keys one after the other, each without its closing zero byte. No key holds a zero byte,
    // so comparing them as strings orders them as ICU means.
    std::string bytes;
    std::vector<std::size_t> bounds {0};  // where each key starts, and where the last ends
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

std::vector<std::size_t> CzechOrder::sorted(const std::function<bool(std::size_t, std::size_t)>& before) const
{
    // The first sixteen bytes of each key beside its number, as two numbers that compare as the
    // bytes do: most comparisons end there, without a look into the buffer.
    struct Item {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::size_t name = 0;
    };
    const auto bigEndian = [](std::string_view bytes) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < 8; ++i)
            value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u);
        return value;
    };
    constexpr std::size_t kHead = 16;
    std::vector<Item> items(keys_->bounds.size() - 1);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view key = keys_->key(i);
        items[i] = {bigEndian(key), bigEndian(key.substr(std::min<std::size_t>(8, key.size()))), i};
    }
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        const std::string_view keyA = keys_->key(a.name);
        const std::string_view keyB = keys_->key(b.name);
        const int byRest
            = keyA.substr(std::min(kHead, keyA.size())).compare(keyB.substr(std::min(kHead, keyB.size())));
        return byRest != 0 ? byRest < 0 : before(a.name, b.name);
    });
    std::vector<std::size_t> order;
    order.reserve(items.size());
    for (const Item& item : items)
        order.push_back(item.name);
    return order;
}

#else

// Without ICU (Qt for Windows) the toolkit's collator makes the keys, one object each.
struct CzechOrder::Keys {
    Keys() { collator.setCaseSensitivity(Qt::CaseInsensitive); }

    QCollator collator {QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    std::vector<QCollatorSortKey> keys;
};

void CzechOrder::add(std::u16string_view name)
{
    keys_->keys.push_back(
        keys_->collator.sortKey(QString::fromUtf16(name.data(), static_cast<qsizetype>(name.size()))));
}

std::vector<std::size_t> CzechOrder::sorted(const std::function<bool(std::size_t, std::size_t)>& before) const
{
    std::vector<std::size_t> order(keys_->keys.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int byKey = keys_->keys[a].compare(keys_->keys[b]);
        return byKey != 0 ? byKey < 0 : before(a, b);
    });
    return order;
}

#endif

CzechOrder::CzechOrder()
    : keys_(std::make_unique<Keys>())
{ }

CzechOrder::~CzechOrder() = default;

}  // namespace play
