#pragma once

#include <array>

namespace scaletest {

// The display scales players run at: 100 % to 200 %. The test program gives each one a screen.
inline constexpr std::array<double, 5> kScales {1.0, 1.25, 1.5, 1.75, 2.0};

}  // namespace scaletest
