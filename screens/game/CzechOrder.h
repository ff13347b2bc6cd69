#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace play {

// Names in the order a Czech reader looks for them: "č" after "c", "ch" after "h", capitals and
// small letters alike; the toolkit's collator for Czech, case left aside. Each name gets its
// collation key once: comparing keys costs far less than collating the names at every comparison
// of a sort over many thousands.
class CzechOrder {
public:
    CzechOrder();
    ~CzechOrder();
    CzechOrder(const CzechOrder&) = delete;
    CzechOrder& operator=(const CzechOrder&) = delete;

    void add(std::u16string_view name);
    // The numbers of the names added, by the order of adding, sorted; names that collate alike
    // as `before` orders them.
    std::vector<std::size_t> sorted(const std::function<bool(std::size_t, std::size_t)>& before) const;

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
};

}  // namespace play
