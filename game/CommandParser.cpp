/*
 * Maps the whole typed command line to a Command by scanning a fixed table of accepted spellings
 * in order. Anything not in the table is Unknown.
 */
#include "game/CommandParser.h"

#include <array>

namespace game {

namespace {

struct Form {
    std::u32string_view text;
    Command command;
};

// Each command has its capitalized, all-caps and all-small spelling, and Time and Date both give
// DateTime. So 15 entries cover four commands.
constexpr std::array<Form, 15> kForms = {{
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
}};

}  // namespace

Command CommandParser::parse(std::u32string_view typed)
{
    for (const Form& form : kForms) {
        // Exact comparison: "Time " with a trailing blank, or "tIME", falls through to Unknown.
        if (form.text == typed) {
            return form.command;
        }
    }
    return Command::Unknown;
}

}  // namespace game
