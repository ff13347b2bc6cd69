#pragma once

#include <string_view>

namespace game {

enum class Command { Keyboard, Datedit, Message, DateTime, Unknown };

// The game screen's command line. The whole text is compared exactly: case and accents count
// and nothing is trimmed; each command has its three accepted forms only.
namespace CommandParser {

Command parse(std::u32string_view typed);

}  // namespace CommandParser

}  // namespace game
