#include "game/Settings.h"

#include "game/Cp1250.h"
#include "game/FileLookup.h"
#include "game/TextFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

bool isBlank(char32_t c)
{
    return c == U' ' || c == U'\t';
}
bool isLineEnd(char32_t c)
{
    return c == U'\r' || c == U'\n';
}

// Consumes one line end at `i` (CR LF, a lone CR or a lone LF).
std::size_t skipLineEnd(std::u32string_view text, std::size_t i)
{
    if (i < text.size() && text[i] == U'\r') {
        ++i;
        if (i < text.size() && text[i] == U'\n') {
            ++i;
        }
    } else if (i < text.size() && text[i] == U'\n') {
        ++i;
    }
    return i;
}

// Reads the settings file's bytes; nothing when it cannot be read.
std::optional<std::string> readAll(const fs::path& path)
{
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec))) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

PenaltyStyle Settings::style() const
{
    return penaltyStyle == U"Klasická" || penaltyStyle == U"klasická" ? PenaltyStyle::Classic
                                                                      : PenaltyStyle::Indicator;
}

std::u32string SettingsSwitch::screenMode(std::u32string_view value)
{
    if (value == U"FullScreen") {
        return U"Window";
    }
    if (value == U"Window") {
        return U"FullScreen";
    }
    return std::u32string(value);
}

std::u32string SettingsSwitch::penaltyStyle(std::u32string_view value)
{
    if (value == U"Klasická") {
        return U"Ukazatel";
    }
    if (value == U"Ukazatel") {
        return U"Klasická";
    }
    return std::u32string(value);
}

void SettingsSwitch::onRow(Settings& settings, SettingsRow row)
{
    if (row == SettingsRow::ScreenMode) {
        settings.screenMode = screenMode(settings.screenMode);
    } else if (row == SettingsRow::PenaltyStyle) {
        settings.penaltyStyle = penaltyStyle(settings.penaltyStyle);
    }
}

std::vector<std::u32string> SettingsFile::fields(std::u32string_view text, std::size_t count)
{
    std::vector<std::u32string> result;
    std::size_t i = 0;
    while (result.size() < count) {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        if (i >= text.size()) {
            break;  // the end of the text before a field: no further field
        }
        if (text[i] == U'"') {
            const std::size_t close = text.find(U'"', i + 1);
            const std::size_t stop = close == std::u32string_view::npos ? text.size() : close;
            result.emplace_back(text.substr(i + 1, stop - i - 1));
            i = stop == text.size() ? stop : stop + 1;
            while (i < text.size() && text[i] != U',' && !isLineEnd(text[i])) {
                ++i;
            }
        } else {
            std::size_t stop = i;
            while (stop < text.size() && text[stop] != U',' && !isLineEnd(text[stop])) {
                ++stop;
            }
            result.emplace_back(text.substr(i, stop - i));
            i = stop;
        }
        if (i < text.size()) {
            i = text[i] == U',' ? i + 1 : skipLineEnd(text, i);
        }
    }
    return result;
}

Settings SettingsFile::read(const fs::path& directory)
{
    Settings settings;
    const auto bytes = readAll(FileLookup::resolve(directory, kName));
    if (!bytes) {
        return settings;
    }
    const std::vector<std::u32string> values = fields(Cp1250::decode(*bytes), 3);
    std::u32string* targets[] = {&settings.screenMode, &settings.music, &settings.penaltyStyle};
    for (std::size_t i = 0; i < values.size(); ++i) {
        *targets[i] = values[i];
    }
    return settings;
}

std::string SettingsFile::write(const fs::path& directory, const Settings& settings)
{
    return TextFile::save(FileLookup::resolve(directory, kName),
                          {settings.screenMode, settings.music, settings.penaltyStyle});
}

}  // namespace game
