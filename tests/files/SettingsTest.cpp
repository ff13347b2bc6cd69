/*
 * Tests how settings are read from and written to the settings file in a folder. The file is split
 * into fields by line ends or commas; the first three fill screen mode, music and penalty style,
 * and a field not reached keeps the value a default Settings holds. Each line is decoded on its
 * own as UTF-8 or Windows-1250, and the file name is matched without regard to case. A value
 * longer than the kept length is cut and marks the settings as cut, which makes a later write
 * refuse to save. A write replaces the file whole in Windows-1250 with CRLF line ends, and the
 * switch functions toggle a value between its two known spellings.
 */
#include "files/Settings.h"
#include "files/Cp1250.h"
#include "files/FailureText.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using files::Settings;
namespace SettingsFile = files::SettingsFile;
using files::SettingsRow;
namespace SettingsSwitch = files::SettingsSwitch;
using game::PenaltyStyle;

namespace {

// The settings file as first installed: the three design values in Windows-1250 with CRLF ends.
// Reading these bytes gives the design values, and a default Settings writes exactly these bytes.
std::string shipped()
{
    return "FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n";
}

}  // namespace

TEST(SettingsFields, DelimitedFieldRules)
{
    struct Case {
        std::u32string_view text;
        std::vector<std::u32string> fields;
    };
    // These cases fix the delimiter rules. CR, LF, CRLF or a comma ends a field, and a comma right
    // before CRLF leaves an empty field. Leading blanks and tabs are skipped, but trailing blanks
    // stay. Text from a field's closing quote up to the next delimiter is dropped, and an unclosed
    // quote runs to the end, line ends included. A last field of only blanks is not counted, and
    // only the first three fields are used.
    const Case cases[] = {
        {U"FullScreen\r\nVypnutá\r\nKlasická\r\n", {U"FullScreen", U"Vypnutá", U"Klasická"}},
        {U"Full,Screen\r\nVypnutá\r\nKlasická\r\n", {U"Full", U"Screen", U"Vypnutá"}},
        {U"  Window\r\n\tX\r\n", {U"Window", U"X"}},
        {U"\"Klasická\"\r\nb\r\nc", {U"Klasická", U"b", U"c"}},
        {U"\"a,b\" rest, next\r\nc", {U"a,b", U"next", U"c"}},
        {U"\"open\r\nquote", {U"open\r\nquote"}},
        {U"\r\n\r\nx", {U"", U"", U"x"}},
        {U"a\rb\nc", {U"a", U"b", U"c"}},
        {U"a,\r\nb", {U"a", U"", U"b"}},
        {U"trailing  \r\n", {U"trailing  "}},
        {U"a\r\n   ", {U"a"}},
        {U"", {}},
        {U"one,two,three,four", {U"one", U"two", U"three"}},
    };
    // Every case rewrites the same file, because read takes the folder and not the file's path.
    test::TempDir dir;
    const Settings design;
    // Indexed by field position, so that a case with fewer than three fields can be padded with
    // the design values.
    const std::u32string designValues[] = {design.screenMode, design.music, design.penaltyStyle};
    for (const Case& c : cases) {
        dir.write("Talvenka.ini", files::Cp1250::encode(c.text).value());
        const Settings read = SettingsFile::read(dir.path());
        // A field the text does not reach keeps its design value.
        std::vector<std::u32string> expected = c.fields;
        // Example: the text "a\r\n   " yields one field, so positions 1 and 2 take the design
        // music and penalty style.
        for (std::size_t i = expected.size(); i < 3; ++i)
            expected.push_back(designValues[i]);
        // The text's length in the failure message tells the cases apart.
        EXPECT_EQ((std::vector<std::u32string> {read.screenMode, read.music, read.penaltyStyle}), expected)
            << testing::PrintToString(std::u32string(c.text).size());
    }
}

TEST(Settings, StyleAndSwitches)
{
    // style() gives Classic only for the exact spellings Klasická and klasická. Any other
    // capitals, the word without its accent, empty text or a trailing blank all give Indicator.
    const std::pair<std::u32string, PenaltyStyle> styles[] = {
        {U"Klasická", PenaltyStyle::Classic},    {U"klasická", PenaltyStyle::Classic},
        {U"KLASICKÁ", PenaltyStyle::Indicator},  {U"Klasicka", PenaltyStyle::Indicator},
        {U"Ukazatel", PenaltyStyle::Indicator},  {U"", PenaltyStyle::Indicator},
        {U"Klasická ", PenaltyStyle::Indicator},
    };
    for (const auto& [value, style] : styles) {
        Settings s;
        s.penaltyStyle = value;
        EXPECT_EQ(s.style(), style);
    }
    // windowMode() is true only for the exact spelling Window, not for a lowercase one.
    Settings window;
    window.screenMode = U"window";
    EXPECT_FALSE(window.windowMode());
    window.screenMode = U"Window";
    EXPECT_TRUE(window.windowMode());

    // The screen-mode switch swaps FullScreen and Window and returns any other value, empty
    // included, unchanged.
    const std::pair<std::u32string, std::u32string> modes[] = {
        {U"FullScreen", U"Window"},
        {U"Window", U"FullScreen"},
        {U"window", U"window"},
        {U"", U""},
    };
    for (const auto& [from, to] : modes) {
        EXPECT_EQ(SettingsSwitch::screenMode(from), to);
    }
    // The penalty switch swaps only the exact Klasická and Ukazatel. A lowercase spelling or a
    // value from another setting passes through unchanged.
    const std::pair<std::u32string, std::u32string> penalty[] = {
        {U"Klasická", U"Ukazatel"},
        {U"Ukazatel", U"Klasická"},
        {U"klasická", U"klasická"},
        {U"Window", U"Window"},
    };
    for (const auto& [from, to] : penalty) {
        EXPECT_EQ(SettingsSwitch::penaltyStyle(from), to);
    }
}

TEST(SettingsSwitch, EachRowSwitchesOnlyItsOwnValue)
{
    const Settings read {U"FullScreen", U"Vypnutá", U"Klasická"};
    struct Case {
        SettingsRow row;
        Settings after;
    };
    // Each row is applied once to the same read settings. The screen-mode and penalty-style rows
    // switch only their own field, while the music, save and back rows leave all three fields as
    // read.
    const Case cases[] = {
        {SettingsRow::ScreenMode, {U"Window", U"Vypnutá", U"Klasická"}},
        {SettingsRow::Music, read},
        {SettingsRow::PenaltyStyle, {U"FullScreen", U"Vypnutá", U"Ukazatel"}},
        {SettingsRow::Save, read},
        {SettingsRow::Back, read},
    };
    for (const Case& c : cases) {
        Settings s = read;
        SettingsSwitch::onRow(s, c.row);
        // The row's number in each message names the failing case.
        EXPECT_EQ(s.screenMode, c.after.screenMode) << "row " << static_cast<int>(c.row);
        EXPECT_EQ(s.music, c.after.music) << "row " << static_cast<int>(c.row);
        EXPECT_EQ(s.penaltyStyle, c.after.penaltyStyle) << "row " << static_cast<int>(c.row);
    }
}

TEST(SettingsFile, ReadsTheShippedFile)
{
    test::TempDir dir;
    dir.write("Talvenka.ini", shipped());
    const Settings s = SettingsFile::read(dir.path());
    EXPECT_EQ(s.screenMode, U"FullScreen");
    EXPECT_EQ(s.music, U"Vypnutá");
    EXPECT_EQ(s.penaltyStyle, U"Klasická");
}

// Read by the word lists' rule, as every editor on Linux saves UTF-8.
TEST(SettingsFile, ReadsUtf8AndWindows1250Alike)
{
    test::TempDir dir;
    struct Case {
        std::string bytes;
        std::u32string screenMode, music, penaltyStyle;
    };
    // A leading UTF-8 byte order mark is dropped, and LF alone ends a line just as CRLF does. The
    // fourth case shows that a mark does not force UTF-8 on later lines: a line that is not valid
    // UTF-8 is still read as Windows-1250.
    const Case cases[] = {
        {shipped(), U"FullScreen", U"Vypnutá", U"Klasická"},
        {"FullScreen\nVypnut\xC3\xA1\nKlasick\xC3\xA1\n", U"FullScreen", U"Vypnutá", U"Klasická"},
        {"\xEF\xBB\xBFWindow\r\nVypnut\xC3\xA1\r\nUkazatel\r\n", U"Window", U"Vypnutá", U"Ukazatel"},
        {"\xEF\xBB\xBFWindow\r\nZapnuto\r\nKlasick\xE1\r\n", U"Window", U"Zapnuto", U"Klasická"},
        // Each line by itself: a Windows-1250 line beside a UTF-8 one stays Windows-1250.
        {"Window\r\nVypnut\xE1\r\nKlasick\xC3\xA1\r\n", U"Window", U"Vypnutá", U"Klasická"},
    };
    for (const Case& c : cases) {
        dir.write("Talvenka.ini", c.bytes);
        const Settings s = SettingsFile::read(dir.path());
        EXPECT_EQ((std::vector<std::u32string> {s.screenMode, s.music, s.penaltyStyle}),
                  (std::vector<std::u32string> {c.screenMode, c.music, c.penaltyStyle}))
            << c.bytes;
    }
    // style() compares the decoded text, so a UTF-8 file gives Classic just as the shipped bytes
    // do.
    dir.write("Talvenka.ini", "FullScreen\r\nVypnut\xC3\xA1\r\nKlasick\xC3\xA1\r\n");
    EXPECT_EQ(SettingsFile::read(dir.path()).style(), PenaltyStyle::Classic);
}

TEST(SettingsFile, FieldsThatCannotBeReadKeepTheirDesignValues)
{
    test::TempDir dir;
    // With no file at all, every field keeps its design value.
    const Settings missing = SettingsFile::read(dir.path());
    EXPECT_EQ(missing.screenMode, U"FullScreen");
    EXPECT_EQ(missing.music, U"Vypnutá");
    EXPECT_EQ(missing.penaltyStyle, U"Klasická");

    dir.write("talvenka.ini", "Window\r\n");  // found without regard to case
    // With only one line, music and penalty style keep their design values.
    const Settings short_ = SettingsFile::read(dir.path());
    EXPECT_EQ(short_.screenMode, U"Window");
    EXPECT_EQ(short_.music, U"Vypnutá");
    EXPECT_EQ(short_.penaltyStyle, U"Klasická");

    // The comma splits the first line, so x becomes music and the second line's value becomes
    // penalty style.
    dir.write("talvenka.ini", "Window,x\r\nVypnut\xE1\r\nUkazatel\r\n");
    EXPECT_EQ(SettingsFile::read(dir.path()).penaltyStyle, U"Vypnutá");

    // The lowercase file is removed first, so the folder is the only entry that matches the name.
    // A folder cannot be read, so the design screen mode stays.
    std::filesystem::remove(dir.path() / "talvenka.ini");
    std::filesystem::create_directory(dir.path() / "Talvenka.ini");
    EXPECT_EQ(SettingsFile::read(dir.path()).screenMode, U"FullScreen");
}

TEST(SettingsFile, AValueLongerThanKeptIsCutAndMarked)
{
    test::TempDir dir;
    dir.write("Talvenka.ini", "Window\r\nVypnut\xE1\r\n\"Klasick\xE1\"\r\n");
    // The second argument is the longest value kept. The quoted value has 8 characters, so it fits
    // the limit of 8 without its quotes, and cut stays false.
    const Settings fits = SettingsFile::read(dir.path(), 8);
    EXPECT_FALSE(fits.cut);
    EXPECT_EQ(fits.penaltyStyle, U"Klasická");

    dir.write("Talvenka.ini", "FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
    // FullScreen has 10 characters, so with a limit of 8 it keeps its first 8 and cut is set.
    const Settings cut = SettingsFile::read(dir.path(), 8);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.screenMode, U"FullScre");
    EXPECT_EQ(cut.penaltyStyle, U"Klasická");  // the next field is read whole after a cut one
}

// A field that runs on past the longest value ends the reading: what follows it is never read,
// the settings it left out keep their design values, and the settings count as cut, so a save
// cannot lose the rest of the file.
TEST(SettingsFile, AFieldThatRunsOnPastTheLongestValueEndsTheReading)
{
    struct Case {
        const char* name;
        std::string bytes;
        Settings expected;
    };
    // longest is exactly kLongestValue bytes, so it is still read through to its line end, cut to
    // the 8 kept characters, and the next fields are read. past is twice that, so reading stops
    // inside it.
    const std::string longest(SettingsFile::kLongestValue, 'W');
    const std::string past(2 * SettingsFile::kLongestValue, 'W');
    const std::u32string kept(8, U'W');
    // In the blanks case, leading blanks count toward the run-on as well: reading stops before
    // Window, and every field keeps its design value.
    const Case cases[] = {
        {"longest", longest + "\r\nHudba\r\nUkazatel\r\n", {kept, U"Hudba", U"Ukazatel", true}},
        {"first", past + "\r\nHudba\r\nUkazatel\r\n", {kept, U"Vypnutá", U"Klasická", true}},
        {"second", "Window\r\n" + past + "\r\nUkazatel\r\n", {U"Window", kept, U"Klasická", true}},
        {"blanks",
         std::string(2 * SettingsFile::kLongestValue, ' ') + "Window\r\nHudba\r\nUkazatel\r\n",
         {U"FullScreen", U"Vypnutá", U"Klasická", true}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        dir.write("Talvenka.ini", c.bytes);
        const Settings read = SettingsFile::read(dir.path(), 8);
        EXPECT_EQ(read.screenMode, c.expected.screenMode) << c.name;
        EXPECT_EQ(read.music, c.expected.music) << c.name;
        EXPECT_EQ(read.penaltyStyle, c.expected.penaltyStyle) << c.name;
        EXPECT_EQ(read.cut, c.expected.cut) << c.name;
    }
#ifdef __linux__
    // A file of the system that reads on for ever.
    test::TempDir dir;
    // Reading stops without reaching the end of this file. Music keeps its design value and cut is
    // set, so the write is refused with ValueWouldBeLost.
    std::filesystem::create_symlink("/proc/self/pagemap", dir.path() / "Talvenka.ini");
    const Settings endless = SettingsFile::read(dir.path());
    EXPECT_EQ(endless.music, U"Vypnutá");
    EXPECT_TRUE(endless.cut);
    EXPECT_EQ(SettingsFile::write(dir.path(), endless).kind, files::Failure::Kind::ValueWouldBeLost);
#endif
}

// The file is searched a block of bytes at a time: the same rules must hold where a field or
// its line end runs across blocks (64 KiB each) and where stops of every kind stand together.
TEST(SettingsFile, FieldsReadFromTheFileFollowTheRulesAcrossBlocks)
{
    test::TempDir dir;
    struct Case {
        std::string bytes;
        std::vector<std::u32string> fields;
    };
    // A 65535-byte prefix puts the next byte first in the second 64 KiB block. Each case sets a
    // comma, the LF of a CRLF or a closing quote at that boundary.
    const std::string block(65535, 'x');
    const std::u32string blockText(65535, U'x');
    // In the last case the quote stands inside an unquoted field after two blocks, so it is kept
    // as an ordinary character and the LF then ends the field.
    const Case cases[] = {
        {"\"a,b\" rest, next\r\nc", {U"a,b", U"next", U"c"}},
        {"a,\r\nb", {U"a", U"", U"b"}},
        {"a\rb\nc", {U"a", U"b", U"c"}},
        {block + "\r\nb\r\nc", {blockText, U"b", U"c"}},          // CR ends a block, LF starts the next
        {block + "x,\r\nc", {blockText + U"x", U"", U"c"}},       // the comma starts the next block
        {"\"" + block + "\"junk\nb,c", {blockText, U"b", U"c"}},  // the closing quote starts the next
        {block + block + "\"\n,c", {blockText + blockText + U"\"", U"", U"c"}},
    };
    for (const Case& c : cases) {
        dir.write("Talvenka.ini", c.bytes);
        const Settings read = SettingsFile::read(dir.path());
        EXPECT_EQ((std::vector<std::u32string> {read.screenMode, read.music, read.penaltyStyle}), c.fields)
            << c.bytes.substr(0, 20);
    }
}

TEST(SettingsFile, WritesThreeLinesInWindows1250)
{
    test::TempDir dir;
    // The existing file is named in capitals. The write finds it without regard to case, replaces
    // it under that name, and drops its fourth line.
    dir.write("TALVENKA.INI", "old\r\nlines\r\nhere\r\nfourth\r\n");
    Settings s;
    s.screenMode = U"Window";
    s.penaltyStyle = U"klasická";
    // FailureText::of gives empty text when the write succeeded.
    EXPECT_EQ(files::FailureText::of(SettingsFile::write(dir.path(), s)), "");
    EXPECT_EQ(test::TempDir::read(dir.path() / "TALVENKA.INI"), "Window\r\nVypnut\xE1\r\nklasick\xE1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left

    // The written file reads back as the values saved, so writing and reading agree.
    const Settings back = SettingsFile::read(dir.path());
    EXPECT_EQ(back.screenMode, s.screenMode);
    EXPECT_EQ(back.music, s.music);
    EXPECT_EQ(back.penaltyStyle, s.penaltyStyle);

    // In an empty folder the file is made under its design name, holding the shipped bytes.
    test::TempDir fresh;
    EXPECT_EQ(files::FailureText::of(SettingsFile::write(fresh.path(), Settings {})), "");
    EXPECT_EQ(test::TempDir::read(fresh.path() / "Talvenka.ini"), shipped());
}

TEST(SettingsFile, FailedSaveLeavesTheOldFile)
{
    test::TempDir dir;
    dir.write("Talvenka.ini", shipped());
    Settings unencodable;
    // This character has no Windows-1250 encoding, so the save fails and the old bytes stay.
    unencodable.music = U"Hudba ♫";
    EXPECT_NE(files::FailureText::of(SettingsFile::write(dir.path(), unencodable)), "");
    EXPECT_EQ(test::TempDir::read(dir.path() / "Talvenka.ini"), shipped());

    // A folder that does not exist also fails the save.
    EXPECT_NE(files::FailureText::of(SettingsFile::write(dir.path() / "missing", Settings {})), "");

    // A value cut when read would lose its end: the save is refused and says why.
    const Settings cut = SettingsFile::read(dir.path(), 4);
    // A limit of 4 cuts the shipped values, so the settings are marked cut.
    ASSERT_TRUE(cut.cut);
    const std::string tooLong = files::FailureText::of(SettingsFile::write(dir.path(), cut));
    // The refusal text names the file and says that a value was longer than the kept length.
    EXPECT_NE(tooLong.find("Talvenka.ini“ má hodnotu delší než"), std::string::npos) << tooLong;
    EXPECT_EQ(test::TempDir::read(dir.path() / "Talvenka.ini"), shipped());

    // A folder with a file inside stands under the settings file's name. The save fails, the
    // folder stays a folder, and nothing else appears in the parent.
    test::TempDir blocked;
    std::filesystem::create_directory(blocked.path() / "Talvenka.ini");
    blocked.write("Talvenka.ini/keep", "x");
    EXPECT_NE(files::FailureText::of(SettingsFile::write(blocked.path(), Settings {})), "");
    EXPECT_TRUE(std::filesystem::is_directory(blocked.path() / "Talvenka.ini"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(blocked.path()), {}), 1);
}
