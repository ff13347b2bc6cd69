#pragma once

#include <filesystem>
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
    // Whether the name can be handed to other programs as text: its bytes are valid UTF-8 where
    // names are bytes; always where names are UTF-16.
    static bool isText(const std::filesystem::path& name);
};

}  // namespace game
