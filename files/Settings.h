#pragma once

#include "files/Failure.h"
#include "game/Game.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The three settings of Talvenka.ini, one per line, Windows-1250 with CR LF.
struct Settings {
    std::u32string screenMode = U"FullScreen";
    std::u32string music = U"Vypnutá";
    std::u32string penaltyStyle = U"Klasická";
    // A value was longer than the reader keeps, so saving these values would lose its end.
    bool cut = false;

    bool windowMode() const { return screenMode == U"Window"; }
    game::PenaltyStyle style() const;  // "Klasická" or "klasická": classic; anything else: indicator
};

// The settings screen's rows, top to bottom: the first three show a setting each.
enum class SettingsRow { ScreenMode = 1, Music, PenaltyStyle, Save, Back };

// What the settings screen's Left and Right do to a value; a value that is neither of its
// row's two stays as it is.
namespace SettingsSwitch {

// The other value of the row, or `value` itself.
std::u32string_view screenMode(std::u32string_view value);
std::u32string_view penaltyStyle(std::u32string_view value);
// Left or Right on a row of the settings screen: only the screen mode and the penalty style
// switch.
void onRow(Settings& settings, SettingsRow row);

}  // namespace SettingsSwitch

namespace SettingsFile {

inline constexpr std::u32string_view kName = U"Talvenka.ini";

// Enough characters of a value to compare it with every value the game tests for: one more
// than the longest, so a cut value never equals one of them.
inline constexpr std::size_t kComparedLength = 16;

// The most of one value that is kept: far beyond any real setting, small enough that a huge
// hand-made file never fills the memory.
inline constexpr std::size_t kLongestValue = std::size_t {1} << 22;

// Reads the file in the directory (name found without regard to case), only as far as its
// three fields reach, each cut after `longest` characters. A field that cannot be read
// (missing file, too few fields) keeps its design value. A field that runs on past the
// longest value ends the reading there: the fields after it keep their design values and
// the settings count as cut.
Settings read(const std::filesystem::path& directory, std::size_t longest = kLongestValue);
// The same in the current directory, where the game keeps its settings.
Settings read(std::size_t longest = kLongestValue);
// Writes the three values, one a line, whole or not at all; values that were cut when read
// are not written, as their end would be lost. Returns what failed; no failure on success.
Failure write(const std::filesystem::path& directory, const Settings& settings);
Failure write(const Settings& settings);  // in the current directory

}  // namespace SettingsFile

}  // namespace files
