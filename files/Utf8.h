#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File names reach the game library as UTF-8 (what std::filesystem::path::u8string gives).
namespace files::Utf8 {

std::string encode(std::u32string_view text);
// nullopt for bytes that are not well-formed UTF-8.
std::optional<std::u32string> decode(std::string_view bytes);
// File names are bytes on some systems and need not be UTF-8. Each byte that is not part of
// well-formed UTF-8 stands as a character U+DC80..U+DCFF, which UTF-8 text can never hold, so
// encodeName gives the very bytes back and every name can be listed and opened.
std::u32string decodeName(std::string_view bytes);
std::string encodeName(std::u32string_view name);
// The name as a player sees it: a byte that is not text shows as the replacement character.
std::u32string shownName(std::u32string_view name);

// Whether the name can be handed to other programs as text: its bytes are valid UTF-8 where
// names are bytes; always where names are UTF-16.
bool isText(const std::filesystem::path& name);

}  // namespace files::Utf8
