#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

// Takes typed values off the front of a fuzzer's input; past the end it gives zeros.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size)
    { }
    std::uint8_t byte()
    {
        if (rest_.empty()) {
            return 0;
        }
        const auto b = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    double number()
    {
        std::uint64_t bits = 0;
        const std::size_t n = rest_.size() < sizeof bits ? rest_.size() : sizeof bits;
        std::memcpy(&bits, rest_.data(), n);
        rest_.remove_prefix(n);
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);  // every bit pattern, NaNs and infinities too
        return value;
    }
    // Bytes up to the next `separator` (or the end), the separator dropped.
    std::string_view until(char separator)
    {
        const std::size_t stop = rest_.find(separator);
        const std::string_view part = rest_.substr(0, stop);
        rest_.remove_prefix(stop == std::string_view::npos ? rest_.size() : stop + 1);
        return part;
    }
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

}  // namespace fuzz
