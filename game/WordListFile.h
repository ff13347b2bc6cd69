#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class RandomSource;

enum class DrawError { None, Missing, Unreadable, NoLines };

struct Draw {
    DrawError error = DrawError::None;
    std::u32string line;  // the drawn line, decoded; empty on error
};

// A word list: Windows-1250 text, one puzzle per line. CR LF or a lone CR ends a line, a lone LF is
// an ordinary character, the last line needs no end and a zero-byte file has no lines.
// Both passes stream the file in fixed-size chunks: memory does not grow with the file.
class WordListFile {
public:
    static constexpr std::uint64_t kMaxLines = 1'000'000'000;

    explicit WordListFile(std::filesystem::path path);

    // Counting pass: number of lines, at most kMaxLines; nullopt when the file cannot be opened
    // or read (missing, a directory, no permission).
    std::optional<std::uint64_t> countLines() const;
    // Reading pass: line k (1-based), decoded. A file that has become shorter since it was
    // counted gives the last line read, or the empty text if none. nullopt when it cannot be opened.
    std::optional<std::u32string> readLine(std::uint64_t k) const;

    // Both passes, k = floor(N * r) + 1 with r taken from the generator.
    Draw draw(RandomSource& random) const;

    // The file named `name` in the current directory, found without regard to case.
    static WordListFile inCurrentDirectory(std::u32string_view name);

private:
    std::filesystem::path path_;
};

}  // namespace game
