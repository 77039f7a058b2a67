#pragma once
// The colour in which the screen shows a palette entry under the simulation mode.
#include <array>
#include <cstdint>
#include <vector>

#include "model/Module1.h"

namespace vexlin {

// simulChecks: the check marks of the Simulate items 0 (poor light) to 3 (actual colours); the
// first checked one decides. Returns 0x00BBGGRR; black for an index outside the palette.
std::uint32_t ScreenColour(const std::vector<ColourData>& colours,
                           const std::array<bool, 4>& simulChecks, std::int32_t WhatColour);

}  // namespace vexlin
