#include "files/Utf8.h"
#include "game/CommandParser.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Any typed text parses to one command; a command is recognised only for a short text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto typed = files::Utf8::decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!typed) {
        return 0;
    }
    const game::Command command = game::CommandParser::parse(*typed);
    if (command != game::Command::Unknown && typed->size() > 64) {
        std::abort();
    }
    return 0;
}
