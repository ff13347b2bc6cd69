/*
 * Checks that CommandParser::parse accepts each command only when spelt exactly, in all capitals
 * or in all lower case, and returns Command::Unknown for anything else.
 */
#include "game/CommandParser.h"

#include <gtest/gtest.h>

using game::Command;
namespace CommandParser = game::CommandParser;

TEST(CommandParser, AcceptsOnlyTheThreeFormsOfEachCommand)
{
    // Time and Date both give DateTime; mixed case, surrounding spaces, line ends, an argument or
    // a misspelling all give Unknown.
    const std::pair<std::u32string_view, Command> cases[] = {
        {U"Keyboard", Command::Keyboard},
        {U"KEYBOARD", Command::Keyboard},
        {U"keyboard", Command::Keyboard},
        {U"Datedit", Command::Datedit},
        {U"DATEDIT", Command::Datedit},
        {U"datedit", Command::Datedit},
        {U"Message", Command::Message},
        {U"MESSAGE", Command::Message},
        {U"message", Command::Message},
        {U"Time", Command::DateTime},
        {U"TIME", Command::DateTime},
        {U"time", Command::DateTime},
        {U"Date", Command::DateTime},
        {U"DATE", Command::DateTime},
        {U"date", Command::DateTime},
        {U"", Command::Unknown},
        {U"Date/Time", Command::Unknown},
        {U"KeyBoard", Command::Unknown},
        {U" Keyboard", Command::Unknown},
        {U"Keyboard ", Command::Unknown},
        {U"Keyboard\r\n", Command::Unknown},
        {U"tIME", Command::Unknown},
        {U"Datedit Jmena.tlv", Command::Unknown},
        {U"Mesage", Command::Unknown},
    };
    for (const auto& [typed, command] : cases) {
        // The message narrows each code point to a char, which reads right because every case is
        // ASCII.
        EXPECT_EQ(CommandParser::parse(typed), command) << std::string(typed.begin(), typed.end());
    }
}
