#include "files/WordListFile.h"
#include "files/LineScanner.h"
#include "game/RandomSource.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

using files::DrawError;
using files::WordListFile;

namespace {

// The line rules in their plainest form, to hold the streaming passes against.
std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            current.push_back(bytes[i]);
            open = true;
        }
    }
    if (open) {
        lines.push_back(current);
    }
    return lines;
}

std::u32string widen(const std::string& ascii)
{
    return std::u32string(ascii.begin(), ascii.end());
}

// Line k of a list of n lines, drawn as a new game draws it.
files::Draw drawLine(const WordListFile& f, std::size_t k, std::size_t n)
{
    game::FixedRandom random((static_cast<double>(k) - 0.5) / static_cast<double>(n));
    return f.draw(random);
}

// A list holds exactly these lines when every one of them is drawn where its number says.
void expectLines(const WordListFile& f, const std::vector<std::u32string>& lines, const std::string& where)
{
    if (lines.empty()) {
        game::FixedRandom random(0.5);
        EXPECT_EQ(f.draw(random).error, DrawError::NoLines) << where;
    }
    for (std::size_t k = 1; k <= lines.size(); ++k) {
        const files::Draw drawn = drawLine(f, k, lines.size());
        EXPECT_EQ(drawn.error, DrawError::None) << where << " line " << k;
        EXPECT_EQ(drawn.line, lines[k - 1]) << where << " line " << k;
    }
}

// Rewrites the list between the counting and the reading pass of a draw, and draws line 5 of 5.
class RewritingRandom final : public game::RandomSource {
public:
    RewritingRandom(const std::filesystem::path& path, std::string bytes)
        : path_(path)
        , bytes_(std::move(bytes))
    { }
    double next() override
    {
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << bytes_;
        return 0.9;
    }

private:
    std::filesystem::path path_;
    std::string bytes_;
};

class WordListFileTest : public ::testing::Test {
protected:
    WordListFile file(std::string_view bytes) { return WordListFile(dir_.write("list.tlv", bytes)); }
    test::TempDir dir_;
};

}  // namespace

TEST_F(WordListFileTest, LineRules)
{
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"Jan", {"Jan"}},
        {"Jan\r\n", {"Jan"}},
        {"Jan\r\nEva", {"Jan", "Eva"}},
        {"Jan\r\n\r\n", {"Jan", ""}},
        {"\r\n", {""}},
        {"\r\n\r\n\r\n", {"", "", ""}},
        {"Jan\nEva\n", {"Jan\nEva\n"}},
        {"Jan\rEva", {"Jan", "Eva"}},
        {"Jan\r\r\nEva", {"Jan", "", "Eva"}},
        {"\n\r", {"\n"}},
        {"\r\n\n", {"", "\n"}},
        {"  mezery  \r\n", {"  mezery  "}},
        {std::string("a\0b\r\n\x81\x98", 7), {std::string("a\0b", 3), "\x81\x98"}},
    };
    for (const Case& c : cases) {
        // The file, and the same bytes in memory cut into tiny blocks so that every line end
        // also falls on a block boundary.
        std::vector<std::pair<std::string, WordListFile>> readers {{"file", file(c.bytes)}};
        for (std::size_t blockSize : {1, 2, 3}) {
            readers.emplace_back("blocks of " + std::to_string(blockSize),
                                 WordListFile::inMemory(c.bytes, blockSize));
        }
        for (const auto& [how, f] : readers) {
            const auto where = testing::PrintToString(c.bytes) + " " + how;
            std::vector<std::u32string> expected;
            for (const std::string& line : c.lines) {
                // these bytes decode to the same code points
                expected.emplace_back(reinterpret_cast<const unsigned char*>(line.data()),
                                      reinterpret_cast<const unsigned char*>(line.data()) + line.size());
            }
            expectLines(f, expected, where);
        }
    }
}

TEST_F(WordListFileTest, DecodesWindows1250)
{
    const WordListFile f = file("Zv\xED\xF8"
                                "ata\r\n\x8A\x9D"
                                "astn\xFD");
    expectLines(f, {U"Zvířata", U"Šťastný"}, "Windows-1250");
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    bool first;
    std::u32string text;
};

void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

// Named cases, so a failure says which encoding went wrong rather than dumping bytes.
class WordListDecodeTest : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(WordListDecodeTest, ReadsTheEncodingTheLineIsIn)
{
    EXPECT_EQ(WordListFile::decodeLine(GetParam().bytes, GetParam().first), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, WordListDecodeTest,
    ::testing::Values(DecodeCase {"Utf8", "\305\230e\305\231icha", false, U"Řeřicha"},
                      DecodeCase {"Utf8WithMark", "\xEF\xBB\xBF\305\230e\305\231icha", true, U"Řeřicha"},
                      DecodeCase {"MarkOnPlainText", "\xEF\xBB\xBFKopr", true, U"Kopr"},
                      // A mark before bytes that are no UTF-8 goes all the same.
                      DecodeCase {"MarkOnWindows1250", "\xEF\xBB\xBF\330e\370icha", true, U"Řeřicha"},
                      DecodeCase {"MarkOnlyOpensTheFile", "\xEF\xBB\xBFKopr", false, U"\uFEFFKopr"},
                      DecodeCase {"Windows1250", "\330e\370icha", false, U"Řeřicha"},
                      // Windows-1250 bytes that happen to pair into a UTF-8 sequence in one place
                      // but not throughout stay Windows-1250.
                      DecodeCase {"Windows1250NearlyUtf8", "\xC5\x98 \xE8", false, U"Ĺ\x98 č"},
                      DecodeCase {"Plain", "Kopr", false, U"Kopr"}, DecodeCase {"Empty", "", true, U""}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST_F(WordListFileTest, AUtf8ListPlaysInUtf8)
{
    const WordListFile f = file("\xEF\xBB\xBF\305\230e\305\231icha\r\n\xC5\xBDito\r\nKopr");
    expectLines(f, {U"Řeřicha", U"Žito", U"Kopr"}, "UTF-8");
}

std::string randomLines(std::mt19937& random, std::size_t size)
{
    std::uniform_int_distribution<int> pick(0, 9);
    std::string bytes;
    while (bytes.size() < size) {
        const int p = pick(random);
        bytes.push_back(p == 0 ? '\r' : p == 1 ? '\n' : static_cast<char>('a' + p));
    }
    return bytes;
}

// Every line of random bytes, read through blocks of several sizes, against the plain splitter.
TEST_F(WordListFileTest, BlockBoundariesDoNotChangeTheLines)
{
    std::mt19937 random(7);
    const std::string bytes = randomLines(random, 5000);
    const auto lines = splitLines(bytes);
    for (std::size_t blockSize : {5, 64, 1000, 4096}) {
        const WordListFile f = WordListFile::inMemory(bytes, blockSize);
        // a draw starts its reading pass at the block the counting pass saw the line in
        for (std::size_t k = 1; k <= lines.size(); ++k) {
            ASSERT_EQ(drawLine(f, k, lines.size()).line, widen(lines[k - 1]))
                << "blocks of " << blockSize << " draw " << k;
        }
    }
}

// The file's own blocks, with a CR LF cut exactly at the first boundary and files one byte
// either side of whole blocks.
TEST_F(WordListFileTest, FileBlockBoundariesDoNotChangeTheLines)
{
    constexpr std::size_t kBlock = WordListFile::kBlockSize;
    std::mt19937 random(11);
    for (const std::size_t size : {kBlock - 1, kBlock + 1, 2 * kBlock}) {
        std::string bytes = randomLines(random, size);
        bytes[kBlock - 2] = 'x';
        bytes[kBlock - 1] = '\r';
        if (bytes.size() > kBlock) {
            bytes[kBlock] = '\n';
        }
        const auto lines = splitLines(bytes);
        const WordListFile f = file(bytes);
        // the line cut by the boundary is line `cut`, the one after it starts past the LF
        const auto cut = static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + kBlock, '\r'));
        for (const std::size_t k : {std::size_t {1}, cut - 1, cut, cut + 1, lines.size()}) {
            if (k >= 1 && k <= lines.size()) {
                EXPECT_EQ(drawLine(f, k, lines.size()).line, widen(lines[k - 1]))
                    << "size " << size << " draw " << k;
            }
        }
    }
}

TEST_F(WordListFileTest, DrawTakesLineFloorNTimesRPlusOne)
{
    const WordListFile f = file("1\r\n2\r\n3\r\n4\r\n");
    const std::pair<double, std::u32string> cases[] = {
        {0.0, U"1"},
        {0.2499, U"1"},
        {0.25, U"2"},
        {0.5, U"3"},
        {0.9999999999999999, U"4"},
        // a generator that breaks its promise lands on the nearest line, never outside the file
        {1.0, U"4"},
        {1e300, U"4"},
        {std::numeric_limits<double>::infinity(), U"4"},
        {std::numeric_limits<double>::quiet_NaN(), U"4"},
        {-0.5, U"1"},
        {-std::numeric_limits<double>::infinity(), U"1"},
    };
    for (const auto& [r, line] : cases) {
        game::FixedRandom random(r);
        const auto drawn = f.draw(random);
        EXPECT_EQ(drawn.error, DrawError::None);
        EXPECT_EQ(drawn.line, line) << r;
    }
}

TEST_F(WordListFileTest, DrawOfABadFileSaysWhy)
{
    game::FixedRandom random(0.5);
    EXPECT_EQ(file("").draw(random).error, DrawError::NoLines);
    EXPECT_EQ(WordListFile(dir_.path() / "chybi.tlv").draw(random).error, DrawError::Missing);

    std::filesystem::create_directory(dir_.path() / "slozka.tlv");
    const WordListFile directory(dir_.path() / "slozka.tlv");
    const auto drawnDirectory = directory.draw(random);
    EXPECT_EQ(drawnDirectory.error, DrawError::Unreadable);
    EXPECT_EQ(drawnDirectory.cause, std::errc::is_a_directory);

    const auto empty = file("\r\n\r\n").draw(random);
    EXPECT_EQ(empty.error, DrawError::None);  // a file of line ends has that many empty lines
    EXPECT_EQ(empty.line, U"");
}

TEST_F(WordListFileTest, FileWithoutReadPermissionIsUnreadable)
{
    const auto path = dir_.write("tajne.tlv", "Jan\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::none);
#if defined(__unix__) || defined(__APPLE__)
    if (::access(path.c_str(), R_OK) == 0) {
        GTEST_SKIP() << "this user can read the file whatever its permissions";
    }
#else
    GTEST_SKIP() << "the read-only attribute, all these permissions become here, still allows reading";
#endif
    game::FixedRandom random(0.0);
    const auto drawn = WordListFile(path).draw(random);
    EXPECT_EQ(drawn.error, DrawError::Unreadable);
    EXPECT_EQ(drawn.cause, std::errc::permission_denied);
}

TEST_F(WordListFileTest, FileThatShrankGivesItsLastLineRead)
{
    const std::pair<std::string, std::u32string> cases[] = {
        {"1\r\n2\r\n3\r\n", U"3"},
        {"1\r\n2\r\nlast without end", U"last without end"},
        {"", U""},
    };
    for (const auto& [shrunk, line] : cases) {
        const auto path = dir_.write("list.tlv", "1\r\n2\r\n3\r\n4\r\n5\r\n");
        RewritingRandom shrinking(path, shrunk);
        const files::Draw drawn = WordListFile(path).draw(shrinking);
        EXPECT_EQ(drawn.error, DrawError::None);
        EXPECT_EQ(drawn.line, line);
    }
}

TEST_F(WordListFileTest, ALineUpToTheLimitIsReadWhole)
{
    std::string bytes(WordListFile::kMaxLineBytes, 'x');
    bytes[123] = '\n';
    bytes.back() = '\xE1';
    const WordListFile f = file(bytes + "\r\n");
    const files::Draw drawn = drawLine(f, 1, 1);
    ASSERT_EQ(drawn.error, DrawError::None);
    const std::u32string& line = drawn.line;
    EXPECT_EQ(line.size(), bytes.size());
    EXPECT_EQ(line[123], U'\n');
    EXPECT_EQ(line.back(), U'á');
}

TEST_F(WordListFileTest, ALongerLineIsRefusedAndTheOthersStillPlay)
{
    const std::string huge(WordListFile::kMaxLineBytes + 1, 'x');
    const WordListFile f = file("Jan\r\n" + huge + "\r\nEva");
    const std::pair<double, files::Draw> cases[] = {
        {0.0, {DrawError::None, U"Jan", {}}},
        {0.5, {DrawError::LineTooLong, U"", {}}},
        {0.9, {DrawError::None, U"Eva", {}}},
    };
    for (const auto& [r, expected] : cases) {
        game::FixedRandom random(r);
        const files::Draw drawn = f.draw(random);
        EXPECT_EQ(drawn.error, expected.error) << r;
        EXPECT_EQ(drawn.line, expected.line) << r;
    }
}

// No real list comes near the limit, so a file past it is refused after reading that far,
// whatever size it reports: a sparse file, or a file of the system that reads on for ever.
TEST_F(WordListFileTest, AFileBeyondAnyRealListIsRefusedAsTooLarge)
{
    const auto sparse = [this](const char* name, std::uint64_t size, std::string_view end) {
        const auto path = dir_.write(name, "");
        std::filesystem::resize_file(path, size - end.size());
        std::ofstream(path, std::ios::binary | std::ios::app) << end;
        return path;
    };
    const auto tooLarge = std::make_error_code(std::errc::value_too_large);
    std::vector<std::pair<std::filesystem::path, files::Draw>> cases = {
        {sparse("limit.tlv", WordListFile::kMaxFileBytes, "\r\nEva"), {DrawError::None, U"Eva", {}}},
        {sparse("past.tlv", WordListFile::kMaxFileBytes + 1, "\r\nEva"),
         {DrawError::Unreadable, U"", tooLarge}},
    };
#ifdef __linux__
    std::filesystem::create_symlink("/proc/self/pagemap", dir_.path() / "endless.tlv");
    cases.push_back({dir_.path() / "endless.tlv", {DrawError::Unreadable, U"", tooLarge}});
#endif
    for (const auto& [path, expected] : cases) {
        game::FixedRandom last(0.999999);
        const files::Draw drawn = WordListFile(path).draw(last);
        EXPECT_EQ(drawn.error, expected.error) << path;
        EXPECT_EQ(drawn.line, expected.line) << path;
        EXPECT_EQ(drawn.cause, expected.cause) << path;
    }
}

// The limit holds wherever the blocks cut the line, and the LF after a CR is no byte of the line.
TEST(LineScanner, StopsOneBytePastTheLimit)
{
    struct Case {
        std::string_view bytes;
        std::uint64_t k;
        std::size_t maxBytes;
        std::optional<std::string> expected;  // nothing when the line is too long
    };
    const Case cases[] = {
        {"abc\r\nde", 1, 3, "abc"},
        {"abc\r\nde", 1, 2, std::nullopt},
        {"abc\r\nde", 2, 2, "de"},
        {"abc\r\nde", 2, 1, std::nullopt},
        {"abc\r\n\nde", 2, 3, "\nde"},
        {"abc\r\n\nde", 2, 2, std::nullopt},
        {"\r\r", 2, 0, ""},
        {"a\r", 1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        for (const std::size_t blockSize : {1, 2, 3, 64}) {
            files::MemoryBlocks blocks(c.bytes, blockSize);
            const auto found = files::LineScanner::findLine(blocks, c.k, c.maxBytes);
            const auto where = testing::PrintToString(c.bytes) + " line " + std::to_string(c.k) + " limit "
                               + std::to_string(c.maxBytes) + " blocks of " + std::to_string(blockSize);
            ASSERT_TRUE(found.has_value()) << where;
            EXPECT_TRUE(found->found) << where;
            EXPECT_EQ(found->tooLong, !c.expected) << where;
            EXPECT_EQ(found->bytes, c.expected.value_or("")) << where;
        }
    }
}

TEST_F(WordListFileTest, FoundInTheCurrentDirectoryWithoutRegardToCase)
{
    dir_.write("Zvířata.tlv", "Li\x9Aka\r\n");
    test::InDirectory here(dir_.path());
    game::FixedRandom random(0.0);
    EXPECT_EQ(WordListFile::pathFor(U"ZVÍŘATA.TLV"), dir_.path() / u8"Zvířata.tlv");
    const auto drawn = WordListFile(WordListFile::pathFor(U"ZVÍŘATA.TLV")).draw(random);
    EXPECT_EQ(drawn.error, DrawError::None);
    EXPECT_EQ(drawn.line, U"Liška");
}
