#include "files/Cp1250.h"
#include "files/Utf8.h"
#include "game/Keyboard.h"
#include "game/Masking.h"
#include "game/Topics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The shipped files live beside the game: a file an editor re-saved as UTF-8, with LF ends or a
// BOM, or a line holding a character no key can uncover, makes a puzzle that cannot be won.

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << path.string();
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> topicFiles()
{
    std::vector<std::string> names;
    for (const game::Topic& topic : game::Topics::all()) {
        if (!topic.file.empty()) {
            names.push_back(files::Utf8::encode(topic.file));
        }
    }
    return names;
}

// What a player can finish with the simple keyboard: shown from the start or uncovered by a key.
bool finishable(char32_t c)
{
    static const std::set<char32_t> uncovered = [] {
        std::set<char32_t> all;
        for (const game::Key& key : game::Keyboard::keys(game::Board::Simple)) {
            all.insert(key.matches.begin(), key.matches.end());
        }
        return all;
    }();
    return game::Masking::isShown(c) || uncovered.count(c) != 0;
}

std::string describe(char32_t c)
{
    std::ostringstream out;
    out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c) << " '"
        << files::Utf8::encode(std::u32string(1, c)) << "'";
    return out.str();
}

class TopicFile : public ::testing::TestWithParam<std::string> { };

TEST_P(TopicFile, HoldsEnoughDistinctFinishableLinesEndedByCrLf)
{
    const std::string& name = GetParam();
    const std::string bytes = readBytes(std::filesystem::path(TALVENKA_DATA_DIR) / name);
    ASSERT_FALSE(bytes.empty()) << name;
    EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u) << name << ": starts with a UTF-8 byte-order mark";
    EXPECT_TRUE(bytes.ends_with("\r\n")) << name << ": the last line has no CR LF";

    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            lines.push_back(current);
            current.clear();
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            ADD_FAILURE() << name << " line " << lines.size() + 1 << ": lone "
                          << (bytes[i] == '\r' ? "CR" : "LF");
        } else {
            current.push_back(bytes[i]);
        }
    }
    if (!current.empty()) {
        lines.push_back(current);
    }

    EXPECT_GE(lines.size(), 150u) << name;
    std::map<std::u32string, std::size_t> firstSeen;
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::u32string line = files::Cp1250::decode(lines[n - 1]);
        EXPECT_FALSE(line.empty()) << name << " line " << n << ": empty";
        const auto [seen, isNew] = firstSeen.emplace(line, n);
        EXPECT_TRUE(isNew) << name << " line " << n << ": repeats line " << seen->second;
        for (char32_t c : line) {
            EXPECT_TRUE(finishable(c)) << name << " line " << n << ": " << describe(c)
                                       << " is neither shown nor uncovered by any key";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TopicFile, ::testing::ValuesIn(topicFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param.substr(0, info.param.find('.'));
                         });

// Both packagings install the build's one list of shipped files: every topic's word list and the
// default settings, and no file of data/ left out of it.
TEST(ShippedData, OneListNamesEachTopicsWordListTheSettingsAndAllOfTheDataFolder)
{
    std::set<std::string> listed;
    std::istringstream names(TALVENKA_SHIPPED_DATA);
    for (std::string name; std::getline(names, name, ',');) {
        EXPECT_TRUE(listed.insert(name).second) << name << " is listed twice";
    }
    std::set<std::string> expected {"Talvenka.ini"};
    for (const std::string& name : topicFiles()) {
        expected.insert(name);
    }
    EXPECT_EQ(listed, expected);

    std::set<std::string> inFolder;
    for (const auto& entry : std::filesystem::directory_iterator(TALVENKA_DATA_DIR)) {
        const std::u8string name = entry.path().filename().u8string();
        if (!name.starts_with(u8".")) {  // the repository's own, such as .gitattributes
            inFolder.emplace(name.begin(), name.end());
        }
    }
    EXPECT_EQ(inFolder, listed);
}

TEST(ShippedSettingsFile, HoldsTheDefaultsInWindows1250)
{
    EXPECT_EQ(readBytes(std::filesystem::path(TALVENKA_DATA_DIR) / "Talvenka.ini"),
              "FullScreen\r\nVypnut\xE1\r\nKlasick\xE1\r\n");
}

}  // namespace
