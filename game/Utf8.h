#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// File names reach the game library as UTF-8 (what std::filesystem::path::u8string gives).
class Utf8 {
public:
    static std::string encode(std::u32string_view text);
    // nullopt for bytes that are not well-formed UTF-8.
    static std::optional<std::u32string> decode(std::string_view bytes);
};

}  // namespace game
