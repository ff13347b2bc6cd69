#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows-1250, the code page of every file the game reads or writes.
namespace files::Cp1250 {

char32_t decode(unsigned char byte);
std::u32string decode(std::string_view bytes);
// nullopt when the code page has no byte for the character.
std::optional<unsigned char> encode(char32_t character);
// nullopt when any character has no byte.
std::optional<std::string> encode(std::u32string_view text);

}  // namespace files::Cp1250
