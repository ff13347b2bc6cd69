#pragma once

#include "game/Game.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The three settings of Talvenka.ini, one per line, Windows-1250 with CR LF.
struct Settings {
    std::u32string screenMode = U"FullScreen";
    std::u32string music = U"Vypnutá";
    std::u32string penaltyStyle = U"Klasická";

    bool windowMode() const { return screenMode == U"Window"; }
    PenaltyStyle style() const;  // "Klasická" or "klasická": classic; anything else: indicator
};

// What the settings screen's Left and Right do to a value; a value that is neither of its
// row's two stays as it is.
class SettingsSwitch {
public:
    static std::u32string screenMode(std::u32string_view value);
    static std::u32string penaltyStyle(std::u32string_view value);
    // Left or Right on a row of the settings screen: row 1 switches the screen mode, row 3 the
    // penalty style, every other row nothing.
    static void onRow(Settings& settings, int row);
};

class SettingsFile {
public:
    static constexpr std::u32string_view kName = U"Talvenka.ini";

    // Delimited fields, as sequential text input reads them: blanks before a field are skipped,
    // a quoted field runs to the next quote (the rest up to the comma or line end is passed over),
    // any other field runs to the first comma or line end, an empty line is one empty field.
    // At most `count` fields; fewer when the text ends first.
    static std::vector<std::u32string> fields(std::u32string_view text, std::size_t count);

    // Reads the file in the directory (name found without regard to case). A field that cannot
    // be read (missing file, too few fields) keeps its design value.
    static Settings read(const std::filesystem::path& directory);
    // Writes the three values through a temporary file renamed over the old one, so a failed
    // save never leaves a half-written file. Returns the reason of a failure, empty on success.
    static std::string write(const std::filesystem::path& directory, const Settings& settings);
};

}  // namespace game
