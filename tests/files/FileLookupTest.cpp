#include "files/FileLookup.h"
#include "files/Utf8.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <algorithm>
#include <string>
#include <vector>

namespace FileLookup = files::FileLookup;

TEST(FileLookup, FoldsLatinLetters)
{
    const std::pair<char32_t, char32_t> cases[] = {
        {U'A', U'a'}, {U'Z', U'z'}, {U'a', U'a'}, {U'@', U'@'}, {U'[', U'['}, {U'Á', U'á'},
        {U'Í', U'í'}, {U'Ý', U'ý'}, {U'Ö', U'ö'}, {U'×', U'×'}, {U'ß', U'ß'}, {U'Č', U'č'},
        {U'Ď', U'ď'}, {U'Ě', U'ě'}, {U'Ň', U'ň'}, {U'Ř', U'ř'}, {U'Š', U'š'}, {U'Ť', U'ť'},
        {U'Ů', U'ů'}, {U'Ž', U'ž'}, {U'Ĺ', U'ĺ'}, {U'Ľ', U'ľ'}, {U'Ł', U'ł'}, {U'Ő', U'ő'},
        {U'Ÿ', U'ÿ'}, {U'ſ', U's'}, {U'č', U'č'}, {U'ĸ', U'ĸ'}, {U'ŉ', U'ŉ'}, {U'Ж', U'Ж'},
    };
    for (const auto& [c, folded] : cases) {
        EXPECT_EQ(FileLookup::fold(c), folded) << std::hex << unsigned(c);
    }
    EXPECT_TRUE(FileLookup::equalIgnoringCase(U"ZVÍŘATA.TLV", U"Zvířata.tlv"));
    EXPECT_FALSE(FileLookup::equalIgnoringCase(U"Zvirata.tlv", U"Zvířata.tlv"));
    EXPECT_FALSE(FileLookup::equalIgnoringCase(U"jmena.tlv", U"jmena.tlv "));
}

TEST(FileLookup, ResolvesNamesWithoutRegardToCase)
{
    test::TempDir dir;
    dir.write("Zvířata.tlv", "");
    dir.write("JMENA.tlv", "");
    dir.write("jmena.TLV", "");
    const auto& d = dir.path();
    // Where the file system itself ignores case, the second file is the first one again.
    const bool caseSensitive = std::distance(std::filesystem::directory_iterator(d), {}) == 3;
    EXPECT_EQ(FileLookup::resolve(d, U"ZVÍŘATA.TLV"), d / u8"Zvířata.tlv");
    // An exact match wins, else the first in name order; always under the name the file has.
    EXPECT_EQ(FileLookup::resolve(d, U"jmena.TLV"), d / (caseSensitive ? "jmena.TLV" : "JMENA.tlv"));
    EXPECT_EQ(FileLookup::resolve(d, U"Jmena.tlv"), d / "JMENA.tlv");
    EXPECT_EQ(FileLookup::resolve(d, U"Nový.tlv"), d / u8"Nový.tlv");
    EXPECT_EQ(FileLookup::resolve(d / "missing", U"a.tlv"), d / "missing" / "a.tlv");
}

// A folder that differs from the player's file only in case does not hide it, wherever it stands
// in name order and whichever of the two names is asked for.
TEST(FileLookup, ARegularFileWinsOverAFolderOfTheSameNameInOtherCase)
{
    test::TempDir dir;
    const auto& d = dir.path();
    std::filesystem::create_directory(d / "JMENA.TLV");
    if (std::filesystem::exists(d / "Jmena.tlv"))
        GTEST_SKIP() << "the file system ignores case: one name cannot stand for two entries";
    dir.write("Jmena.tlv", "Jan\r\n");
    std::filesystem::create_directory(d / "mesta.tlv");
    dir.write("Mesta.tlv", "Brno\r\n");
    dir.write("MESTA.TLV", "Praha\r\n");
    std::filesystem::create_directory(d / "Reky.tlv");
    std::filesystem::create_symlink("Jmena.tlv", d / "REKY.TLV");
    std::filesystem::create_directory(d / "Hry.tlv");
    const std::pair<std::u32string, std::filesystem::path> cases[] = {
        {U"jmena.tlv", "Jmena.tlv"},  // no exact name: the file, though the folder sorts first
        {U"JMENA.TLV", "Jmena.tlv"},  // the exact name is the folder
        {U"Jmena.tlv", "Jmena.tlv"},  // the exact name is the file
        {U"mesta.tlv", "MESTA.TLV"},  // of two files the first in name order
        {U"Mesta.tlv", "Mesta.tlv"},  // ... the exact name first
        {U"reky.tlv", "REKY.TLV"},    // a link to a file is a file
        {U"hry.tlv", "Hry.tlv"},      // only a folder: it stays, and says what it is when opened
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(FileLookup::resolve(d, name), d / found) << std::string(name.begin(), name.end());
}

TEST(FileLookup, ListsWordListsAsTheChooserShowsThem)
{
    test::TempDir dir;
    for (const char* name : {"vlastni.tlv", "VLASTNI2.TLV", "Zvířata.tlv", "Áčko.tlv", "b.Tlv",
                             "poznamky.txt", "tlv", "x.tlv.bak", ".skryty.tlv"}) {
        dir.write(name, "");
    }
#ifdef _WIN32
    // Explorer's lists leave out hidden and system files, whatever their names.
    SetFileAttributesW(dir.write("skryty2.tlv", "").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW(dir.write("system.tlv", "").c_str(), FILE_ATTRIBUTE_SYSTEM);
#else
    dir.write("\xE1\xE8.tlv", "");  // not UTF-8: no such name can be made where names are UTF-16
#endif
    std::filesystem::create_directory(dir.path() / "slozka.tlv");
    const std::string longName = std::string(251, 'd') + ".tlv";
    dir.write(longName, "");
    std::vector<std::u32string> expected = {
        U"b.Tlv",    std::u32string(251, U'd') + U".tlv", U"vlastni.tlv", U"VLASTNI2.TLV", U"Zvířata.tlv",
        U"Áčko.tlv",
    };
#ifndef _WIN32
    expected.push_back(U"\xDCE1\xDCE8.tlv");
#endif
    EXPECT_EQ(FileLookup::listWordLists(dir.path()), expected);
}

// A caller that orders the lists its own way breaks its ties as the listing does: the folder's
// own order, sorted by listedBefore, is the listing, names that differ only in case included.
TEST(FileLookup, FoundWordListsSortAsTheListing)
{
    test::TempDir dir;
    for (const char* name : {"mesta.tlv", "Zvířata.tlv", "ZVÍŘATA.TLV", "MESTA.tlv", "mesta.TLV", "Áčko.tlv",
                             "ab.tlv", "AB.tlv", "a.tlv", "poznamky.txt"}) {
        dir.write(name, "");
    }
#ifndef _WIN32
    dir.write("\xE1\xE8.tlv", "");
    dir.write("\xC1.tlv", "");
#endif
    std::vector<std::u32string> found = FileLookup::findWordLists(dir.path());
    std::sort(found.begin(), found.end(), FileLookup::listedBefore);
    EXPECT_EQ(found, FileLookup::listWordLists(dir.path()));
    EXPECT_TRUE(FileLookup::listedBefore(U"AB.tlv", U"ab.tlv"));
    EXPECT_TRUE(FileLookup::listedBefore(U"ab.tlv", U"AB.TLV.tlv"));
    EXPECT_FALSE(FileLookup::listedBefore(U"Áčko.tlv", U"zvířata.tlv"));
    EXPECT_FALSE(FileLookup::listedBefore(U"a.tlv", U"a.tlv"));
}

#ifndef _WIN32
// A list named in another encoding than the system's is still the player's list: it is listed,
// shown with the bytes that are no text replaced, and opened by its real name.
TEST(FileLookup, ANameThatIsNoTextIsListedAndOpensByItsBytes)
{
    test::TempDir dir;
    dir.write("\330eky.tlv", "Vltava");
    const auto listed = FileLookup::listWordLists(dir.path());
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(files::Utf8::shownName(listed[0]), U"\uFFFDeky.tlv");
    EXPECT_EQ(FileLookup::resolve(dir.path(), listed[0]), dir.path() / "\330eky.tlv");
    EXPECT_EQ(FileLookup::resolve(dir.path(), std::u32string {0xDCD8} + U"EKY.TLV"),
              dir.path() / "\330eky.tlv");
}
#endif

#ifndef _WIN32
// The kind of an entry is that of what it leads to: a link to a list is one, a link to a folder,
// a dangling link and a FIFO are not.
TEST(FileLookup, ListsLinksByWhatTheyLeadTo)
{
    test::TempDir dir;
    dir.write("a.tlv", "");
    std::filesystem::create_directory(dir.path() / "slozka");
    std::filesystem::create_symlink("a.tlv", dir.path() / "odkaz.tlv");
    std::filesystem::create_symlink("slozka", dir.path() / "slozka.tlv");
    std::filesystem::create_symlink("nikde", dir.path() / "mrtvy.tlv");
    ASSERT_EQ(::mkfifo((dir.path() / "roura.tlv").c_str(), 0600), 0);
    auto listed = FileLookup::listWordLists(dir.path());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::u32string> {U"a.tlv", U"odkaz.tlv"}));
}
#endif

TEST(FileLookup, DirectoryThatCannotBeReadListsNothing)
{
    test::TempDir dir;
    EXPECT_TRUE(FileLookup::listWordLists(dir.path() / "missing").empty());
    const auto file = dir.write("a.tlv", "");
    EXPECT_TRUE(FileLookup::listWordLists(file).empty());
}

TEST(FileLookup, DirectoryWithoutReadPermissionListsNothing)
{
    test::TempDir dir;
    const auto locked = dir.path() / "locked";
    std::filesystem::create_directory(locked);
    dir.write("locked/b.tlv", "");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::error_code readable;
    std::filesystem::directory_iterator probe(locked, readable);
    const auto listed = FileLookup::listWordLists(locked);
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    if (!readable)
        GTEST_SKIP() << "this user reads folders without read permission (root, or no such permission)";
    EXPECT_TRUE(listed.empty());
}
