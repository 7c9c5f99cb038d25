// The colour each team is drawn in, in every front end's chart: mid tones,
// told apart on light and dark backgrounds alike. 0xRRGGBB, by team.
#pragma once

#include <array>
#include <cstdint>

#include "roster/rom_layout.h"

namespace roster {

inline constexpr std::array<std::uint32_t, TeamCount> TeamColours{0xD9534F, 0x3B82F6, 0x22A06B, 0xE0A100};

}  // namespace roster
