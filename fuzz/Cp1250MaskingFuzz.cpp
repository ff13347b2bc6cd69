#include "files/Cp1250.h"
#include "game/Masking.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Every byte decodes and encodes back to itself, and masking keeps the text's length and hides
// exactly the characters it does not show.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u32string text = files::Cp1250::decode(bytes);
    const auto encoded = files::Cp1250::encode(text);
    if (!encoded || *encoded != bytes) {
        std::abort();
    }
    const std::u32string masked = game::Masking::mask(text);
    if (masked.size() != text.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool shown = game::Masking::isShown(text[i]);
        if (masked[i] != (shown ? text[i] : game::Masking::kHidden)) {
            std::abort();
        }
    }
    return 0;
}
