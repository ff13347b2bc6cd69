#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace play {

// Names in the order a Czech reader looks for them: "č" after "c", "ch" after "h", capitals and
// small letters alike; the toolkit's collator for Czech, case left aside. Each name gets its
// collation key once: comparing keys costs far less than collating the names at every comparison
// of a sort over many thousands.
class CzechOrder {
public:
    // Names that collate alike come as `before` orders their numbers.
    explicit CzechOrder(std::function<bool(std::size_t, std::size_t)> before);
    ~CzechOrder();
    CzechOrder(const CzechOrder&) = delete;
    CzechOrder& operator=(const CzechOrder&) = delete;

    // Gives the name the next number, from 0; all names come before the first look at the order.
    void add(std::u16string_view name);
    // The number of the name at `place` in the order. The order is made only as far as it is
    // looked at: a list's first screenful at first, the rest at the first look beyond it.
    std::size_t at(std::size_t place);

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
};

}  // namespace play
