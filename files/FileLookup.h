#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Word-list and settings files are named without regard to case, as players on Windows
// are used to: "jmena.tlv" opens "Jmena.tlv" and "ZVÍŘATA.TLV" opens "Zvířata.tlv".
namespace files::FileLookup {

// The path to open for a bare file name in the directory: among the entries that equal the
// name without regard to case, a regular file (or a link to one) before anything else, an
// exact match first, else the first in name order; else the name itself (so a caller
// creating the file creates it under that name).
std::filesystem::path resolve(const std::filesystem::path& directory, std::u32string_view name);
// Where the game finds its files: the current directory, or the empty path (the current
// directory too, by relative names) when the system cannot name it or its files by paths
// from the root.
std::filesystem::path currentDirectory();
// Simple case folding for the Latin letters the game's players use (ASCII, Latin-1,
// Latin Extended-A); other characters fold to themselves.
char32_t fold(char32_t c);
bool equalIgnoringCase(std::u32string_view a, std::u32string_view b);
// Regular files of the directory that the system does not hide and whose names end in ".tlv"
// without regard to case, as a file list shows them: sorted without regard to case. A name that is not
// valid UTF-8 is listed as Utf8::decodeName gives it, so it opens by its real bytes; an
// unreadable directory lists nothing.
std::vector<std::u32string> listWordLists(const std::filesystem::path& directory);
// The same names in the order the system keeps them, for a caller that orders them its own way.
std::vector<std::u32string> findWordLists(const std::filesystem::path& directory);
// The same names as the bytes the system gives (Utf8::decodeName makes them the listed names), for
// a caller that keeps many thousands in buffers of its own. The view holds for the call only.
void forEachWordList(const std::filesystem::path& directory,
                     const std::function<void(std::string_view)>& visit);
// Whether listWordLists puts name a before name b: without regard to case, and names that differ
// only in case by their characters.
bool listedBefore(std::u32string_view a, std::u32string_view b);

}  // namespace files::FileLookup
