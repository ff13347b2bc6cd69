#include "FuzzInput.h"

#include "files/Cp1250.h"
#include "files/Settings.h"
#include "files/WordListFile.h"

#include <cstdlib>

#include "TempDir.h"

namespace {

// A value that the field reader gives back as written: no field or line separator inside, and
// nothing at its start that the reader skips or takes as a quote.
bool survivesAsAField(const std::u32string& value)
{
    if (value.find_first_of(U",\r\n") != std::u32string::npos) {
        return false;
    }
    return value.empty() || (value[0] != U' ' && value[0] != U'\t' && value[0] != U'"');
}

// Read by the word lists' rule, a value whose bytes happen to be well-formed UTF-8 with a
// multi-byte character reads as UTF-8, and a first one opening with a byte-order mark loses it.
bool readAsWritten(const std::u32string& value, bool first)
{
    const auto bytes = files::Cp1250::encode(value);
    return survivesAsAField(value) && bytes && files::WordListFile::decodeLine(*bytes, first) == value;
}

}  // namespace

// Any bytes read as the settings file give each value at most as long as kept, a longer one
// marked as cut; settings written and read back come back the same, or the write names why it
// could not be done.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const test::TempDir directory("fuzz-settings", test::TempDir::inMemoryWherePossible());
    fuzz::FuzzInput in(data, size);
    const std::size_t longest = in.byte() % 8;
    directory.write("Talvenka.ini", in.rest());
    const files::Settings read = files::SettingsFile::read(directory.path(), longest);
    const files::Settings design;
    bool cut = false;
    for (const std::u32string* value : {&read.screenMode, &read.music, &read.penaltyStyle}) {
        cut = cut || value->size() == longest;
        if (value->size() > longest && *value != design.screenMode && *value != design.music
            && *value != design.penaltyStyle) {
            std::abort();
        }
    }
    if (read.cut && !cut) {
        std::abort();  // only a value that fills what is kept can have been cut
    }

    files::Settings settings;
    settings.screenMode = files::Cp1250::decode(in.until('\x01'));
    settings.music = files::Cp1250::decode(in.until('\x01'));
    settings.penaltyStyle = files::Cp1250::decode(in.until('\x01'));
    if (files::SettingsFile::write(directory.path(), settings)) {
        std::abort();  // every decoded byte can be encoded again
    }
    const files::Settings back = files::SettingsFile::read(directory.path());
    const bool readable = readAsWritten(settings.screenMode, true) && readAsWritten(settings.music, false)
                          && readAsWritten(settings.penaltyStyle, false);
    if (readable
        && (back.screenMode != settings.screenMode || back.music != settings.music
            || back.penaltyStyle != settings.penaltyStyle)) {
        std::abort();
    }
    return 0;
}
