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

// The settings screen's rows, top to bottom: the first three show a setting each.
enum class SettingsRow { ScreenMode = 1, Music, PenaltyStyle, Save, Back };

// What the settings screen's Left and Right do to a value; a value that is neither of its
// row's two stays as it is.
class SettingsSwitch {
public:
    static std::u32string screenMode(std::u32string_view value);
    static std::u32string penaltyStyle(std::u32string_view value);
    // Left or Right on a row of the settings screen: only the screen mode and the penalty style
    // switch.
    static void onRow(Settings& settings, SettingsRow row);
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
    // Writes the three values, one a line, whole or not at all. Returns why it failed, in Czech
    // and naming the file; empty on success.
    static std::string write(const std::filesystem::path& directory, const Settings& settings);
};

}  // namespace game
