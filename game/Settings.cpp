#include "game/Settings.h"

#include "game/FieldScanner.h"
#include "game/FileLookup.h"
#include "game/TextFile.h"
#include "game/WordListFile.h"

#include <fstream>
#include <system_error>

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// Reads the file's first fields a block at a time; nothing when it cannot be opened as a file.
std::optional<std::vector<std::string>> readFields(const fs::path& path, std::size_t count, std::size_t keep)
{
    std::error_code ec;
    if (!fs::is_regular_file(fs::status(path, ec)))
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string block(kBlockSize, '\0');
    FieldScanner<char> scanner([&]() -> std::string_view {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        return std::string_view(block.data(), static_cast<std::size_t>(in.gcount()));
    });
    std::vector<std::string> fields;
    while (fields.size() < count) {
        auto field = scanner.next(keep);
        if (!field)
            break;
        fields.push_back(std::move(*field));
    }
    return fields;
}

// A value that is neither of the two stays as it is.
std::u32string_view otherOfTwo(std::u32string_view value, std::u32string_view first,
                               std::u32string_view second)
{
    if (value == first)
        return second;
    if (value == second)
        return first;
    return value;
}

}  // namespace

PenaltyStyle Settings::style() const
{
    return penaltyStyle == U"Klasická" || penaltyStyle == U"klasická" ? PenaltyStyle::Classic
                                                                      : PenaltyStyle::Indicator;
}

std::u32string_view SettingsSwitch::screenMode(std::u32string_view value)
{
    return otherOfTwo(value, U"FullScreen", U"Window");
}

std::u32string_view SettingsSwitch::penaltyStyle(std::u32string_view value)
{
    return otherOfTwo(value, U"Klasická", U"Ukazatel");
}

void SettingsSwitch::onRow(Settings& settings, SettingsRow row)
{
    // A value that stays is the very text it was, neither compared nor copied: it may be a huge
    // one from a hand-made file.
    const auto replace = [](std::u32string& value, std::u32string_view switched) {
        if (switched.data() != value.data())
            value = switched;
    };
    if (row == SettingsRow::ScreenMode) {
        replace(settings.screenMode, screenMode(settings.screenMode));
    } else if (row == SettingsRow::PenaltyStyle) {
        replace(settings.penaltyStyle, penaltyStyle(settings.penaltyStyle));
    }
}

std::vector<std::u32string> SettingsFile::fields(std::u32string_view text, std::size_t count)
{
    bool given = false;
    FieldScanner<char32_t> scanner([&]() {
        const std::u32string_view block = given ? std::u32string_view() : text;
        given = true;
        return block;
    });
    std::vector<std::u32string> result;
    while (result.size() < count) {
        auto field = scanner.next();
        if (!field)
            break;
        result.push_back(std::move(*field));
    }
    return result;
}

Settings SettingsFile::read(const fs::path& directory, std::size_t longest)
{
    Settings settings;
    // One character more than kept tells a cut value from one that just fits.
    const auto values = readFields(FileLookup::resolve(directory, kName), 3,
                                   longest == std::string::npos ? longest : longest + 1);
    if (!values)
        return settings;
    std::u32string* targets[] = {&settings.screenMode, &settings.music, &settings.penaltyStyle};
    for (std::size_t i = 0; i < values->size(); ++i) {
        const std::string& value = (*values)[i];
        settings.cut = settings.cut || value.size() > longest;
        // Editors save it as they save a word list, so it is read by the same rule.
        *targets[i] = WordListFile::decodeLine(std::string_view(value).substr(0, longest), i == 0);
    }
    return settings;
}

Settings SettingsFile::read(std::size_t longest)
{
    return read(FileLookup::currentDirectory(), longest);
}

Failure SettingsFile::write(const fs::path& directory, const Settings& settings)
{
    const fs::path path = FileLookup::resolve(directory, kName);
    if (settings.cut)
        return {Failure::Kind::ValueWouldBeLost, path, {}};
    return TextFile::save(path, {settings.screenMode, settings.music, settings.penaltyStyle});
}

Failure SettingsFile::write(const Settings& settings)
{
    return write(FileLookup::currentDirectory(), settings);
}

}  // namespace game
