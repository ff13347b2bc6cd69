#pragma once

#include "game/Step.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A secret text and the masked text made of it, with an index of where each letter stands, so a
// guess writes only where its letters are and knows at once whether anything is left covered. A
// secret may be the player's own line of many megabytes.
class MaskedText {
public:
    // The secret masked by the masking rule.
    explicit MaskedText(std::u32string secret);
    // Texts given as they are: the two need not agree, nor have one length.
    MaskedText(std::u32string secret, std::u32string masked);

    const std::u32string& secret() const { return secret_; }
    const std::u32string& masked() const { return masked_; }
    // Whether the masked text shows the whole secret. Kept as a count of covered characters, so
    // nothing compares a text of megabytes with the secret to find out.
    bool allUncovered() const { return coveredCount_ == 0; }
    // Where the secret holds a letter that a key names, in order; nothing for other characters.
    std::span<const std::uint32_t> places(char32_t letter) const;

    struct Uncovered {
        bool hit = false;   // the secret holds one of the characters
        TextChange change;  // what changed in the masked text
    };
    // Uncovers every character of the secret that one of `matches` names.
    Uncovered uncover(std::u32string_view matches);
    // The whole secret shown in the masked text.
    void uncoverAll();

    bool operator==(const MaskedText&) const = default;

private:
    // Every key names letters below this; each of them is counted where the secret text has it.
    static constexpr char32_t kCountedLetters = 0x180;
    struct Letter {
        std::size_t occurrences = 0;
        std::size_t covered = 0;
        std::size_t start = 0;  // where its places begin in places_

        bool operator==(const Letter&) const = default;
    };

    std::size_t length() const { return std::min(secret_.size(), masked_.size()); }
    static bool numbered(std::size_t length) { return length <= UINT32_MAX; }  // places_ can hold it
    void count();  // letters_, places_ and coveredCount_ from the texts
    void numberPlaces(std::size_t counted);
    Uncovered uncoverAnyCharacters(std::u32string_view matches);

    std::u32string secret_;
    std::u32string masked_;
    std::array<Letter, kCountedLetters> letters_ {};
    // The places of every counted letter of the secret text, letter after letter. Empty for a text
    // too long to number so.
    std::vector<std::uint32_t> places_;
    std::size_t coveredCount_ = 0;  // characters of masked_ that differ from the secret
};

}  // namespace game
