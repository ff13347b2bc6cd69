#include "files/Settings.h"

#include "files/Cp1250.h"
#include "files/FieldScanner.h"
#include "files/FileLookup.h"
#include "files/TextFile.h"
#include "files/Utf8.h"
#include "files/WordListFile.h"
#include "platform/InputFile.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace files {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;
// The most one field may run through: the longest value and a block more for the blanks and
// quotes around it. A field that runs on beyond it ends the reading: a hand-made or endless file
// is never read further than three fields need.
constexpr std::uint64_t kFieldBytes = SettingsFile::kLongestValue + kBlockSize;

// Reads the file's first fields a block at a time; nothing when it cannot be opened as a file.
// `endless` tells that the last field read ran on past kFieldBytes.
std::optional<std::vector<std::string>> readFields(const fs::path& path, std::size_t count, std::size_t keep,
                                                   bool& endless)
{
    platform::InputFile in(path);
    if (!in.isOpen())
        return std::nullopt;
    std::string block(kBlockSize, '\0');
    std::uint64_t left = 0;
    FieldScanner scanner([&]() -> std::string_view {
        if (left == 0) {
            endless = true;
            return {};
        }
        const std::size_t n = in.read(block.data(), std::min<std::uint64_t>(block.size(), left)).value_or(0);
        left -= n;
        return std::string_view(block.data(), n);
    });
    std::vector<std::string> fields;
    while (fields.size() < count && !endless) {
        left = kFieldBytes;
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

game::PenaltyStyle Settings::style() const
{
    return penaltyStyle == U"Klasická" || penaltyStyle == U"klasická" ? game::PenaltyStyle::Classic
                                                                      : game::PenaltyStyle::Indicator;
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

Settings SettingsFile::read(const fs::path& directory, std::size_t longest)
{
    Settings settings;
    // One character more than kept tells a cut value from one that just fits.
    bool endless = false;
    const auto values = readFields(FileLookup::resolve(directory, kName), 3,
                                   longest == std::string::npos ? longest : longest + 1, endless);
    if (!values)
        return settings;
    // Saving would lose the rest of the file, which was never read.
    settings.cut = endless;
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

}  // namespace files
