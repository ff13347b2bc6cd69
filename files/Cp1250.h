#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// Windows-1250, the code page of every file the game reads or writes.
class Cp1250 {
public:
    static char32_t decode(unsigned char byte);
    static std::u32string decode(std::string_view bytes);
    // nullopt when the code page has no byte for the character.
    static std::optional<unsigned char> encode(char32_t character);
    // nullopt when any character has no byte.
    static std::optional<std::string> encode(std::u32string_view text);
};

}  // namespace files
