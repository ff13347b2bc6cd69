#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace game {

struct Topic {
    std::u32string_view caption;
    std::u32string_view file;  // empty for the player's own file ("Vlastní")
};

// The ten topics of both topic panels, in the order of their options (Option1..Option10 on the
// simple keyboard's panel, Option13..Option22 on the extended one's).
namespace Topics {

std::span<const Topic> all();
inline constexpr std::size_t kNames = 0;
inline constexpr std::size_t kOwnFile = 9;
// The file a game screen draws from until a topic or a file of the player's own is chosen.
inline constexpr std::u32string_view kStartFile = U"jmena.tlv";

}  // namespace Topics

}  // namespace game
