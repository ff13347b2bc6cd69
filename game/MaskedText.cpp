#include "game/MaskedText.h"

#include "game/Masking.h"

#include <utility>

namespace game {

namespace {

// One pass over the text that uncovers the N characters `matches`. It is written without branches
// and against a fixed number of characters, so the compiler tests many characters at once.
template <std::size_t N>
void uncoverWith(const char32_t* secret, char32_t* masked, std::size_t length, const char32_t* matches)
{
    std::array<char32_t, N> m {};
    std::copy_n(matches, N, m.begin());
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = secret[i];
        bool match = false;
        for (std::size_t k = 0; k < N; ++k)
            match |= c == m[k];
        masked[i] = match ? c : masked[i];
    }
}

// Uncovers in `masked` every character of `secret` that one of `matches` names.
void uncoverPass(const std::u32string& secret, std::u32string& masked, std::u32string_view matches)
{
    const std::size_t length = std::min(secret.size(), masked.size());
    // One pass for each number of characters up to the most a key has.
    using Pass = void (*)(const char32_t*, char32_t*, std::size_t, const char32_t*);
    static constexpr auto kPasses = []<std::size_t... N>(std::index_sequence<N...>)
    {
        return std::array<Pass, sizeof...(N)> {&uncoverWith<N + 1>...};
    }
    (std::make_index_sequence<12>());
    if (matches.empty())
        return;
    if (matches.size() <= kPasses.size()) {
        kPasses[matches.size() - 1](secret.data(), masked.data(), length, matches.data());
        return;
    }
    for (std::size_t i = 0; i < length; ++i)
        if (matches.find(secret[i]) != std::u32string_view::npos)
            masked[i] = secret[i];
}

// Letters are written one by one while they stand on fewer than one character in this many; one
// write per place costs about what passing over that many characters does.
constexpr std::size_t kDensePlaces = 16;

}  // namespace

MaskedText::MaskedText(std::u32string secret)
    : secret_(std::move(secret))
    , masked_(Masking::mask(secret_))
{
    count();
}

MaskedText::MaskedText(std::u32string secret, std::u32string masked)
    : secret_(std::move(secret))
    , masked_(std::move(masked))
{
    count();
}

std::span<const std::uint32_t> MaskedText::places(char32_t letter) const
{
    if (letter >= kCountedLetters || !numbered(secret_.size()))
        return {};
    const Letter& l = letters_[letter];
    return std::span<const std::uint32_t>(places_).subspan(l.start, l.occurrences);
}

// A letter is uncovered wherever it stands at once, so the counts tell whether the key hits and
// what is left to uncover; the text is passed over only for letters still covered. The match
// list's entries are distinct and each hit shows the secret's own character, so one pass uncovers
// exactly what uncovering them one after another would.
MaskedText::Uncovered MaskedText::uncover(std::u32string_view matches)
{
    const bool counted
        = std::all_of(matches.begin(), matches.end(), [](char32_t m) { return m < kCountedLetters; });
    if (!counted || !numbered(length()))
        return uncoverAnyCharacters(matches);
    Uncovered result;
    std::u32string stillCovered;
    std::size_t places = 0;
    for (const char32_t m : matches) {
        const Letter& letter = letters_[m];
        result.hit = result.hit || letter.occurrences != 0;
        if (letter.covered != 0) {
            stillCovered.push_back(m);
            places += letter.occurrences;
        }
    }
    if (stillCovered.empty())
        return result;
    // Letters that stand sparsely are written where they stand; where they are many, one pass
    // over the text costs less than writing them one by one.
    if (places * kDensePlaces >= length()) {
        uncoverPass(secret_, masked_, stillCovered);
    } else {
        for (const char32_t m : stillCovered)
            for (const std::uint32_t at : this->places(m))
                masked_[at] = m;
    }
    for (const char32_t m : stillCovered) {
        coveredCount_ -= letters_[m].covered;
        letters_[m].covered = 0;
    }
    result.change.letters = std::move(stillCovered);
    return result;
}

// No key names such a character today, nor is a text this long numbered: the whole text is passed
// over and counted anew.
MaskedText::Uncovered MaskedText::uncoverAnyCharacters(std::u32string_view matches)
{
    uncoverPass(secret_, masked_, matches);
    const bool hit = std::any_of(secret_.begin(), secret_.end(),
                                 [&](char32_t c) { return matches.find(c) != std::u32string_view::npos; });
    count();
    return {hit, TextChange::all()};
}

void MaskedText::uncoverAll()
{
    masked_ = secret_;
    count();
}

void MaskedText::count()
{
    letters_.fill({});
    coveredCount_ = 0;
    std::size_t counted = 0;
    const std::size_t n = length();
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = secret_[i];
        const bool covered = masked_[i] != c;
        coveredCount_ += covered ? 1 : 0;
        if (c < kCountedLetters) {
            ++letters_[c].occurrences;
            letters_[c].covered += covered ? 1 : 0;
            ++counted;
        }
    }
    places_.clear();
    if (numbered(n))
        numberPlaces(counted);
}

// Each letter's places follow those of the letters below it, in the order they stand.
void MaskedText::numberPlaces(std::size_t counted)
{
    std::array<std::size_t, kCountedLetters> next {};
    std::size_t start = 0;
    for (std::size_t c = 0; c < kCountedLetters; ++c) {
        letters_[c].start = start;
        next[c] = start;
        start += letters_[c].occurrences;
    }
    places_.resize(counted);
    const std::size_t n = length();
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = secret_[i];
        if (c < kCountedLetters)
            places_[next[c]++] = static_cast<std::uint32_t>(i);
    }
}

}  // namespace game
