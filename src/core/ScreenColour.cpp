#include "core/ScreenColour.h"

namespace vexlin {

std::uint32_t ScreenColour(const std::vector<ColourData>& colours,
                           const std::array<bool, 4>& simulChecks, std::int32_t WhatColour) {
    if (WhatColour < 0 || static_cast<std::size_t>(WhatColour) >= colours.size()) return 0;
    const ColourData& c = colours[static_cast<std::size_t>(WhatColour)];

    // Darker for the first console in poor and in good light, brighter for the backlit one.
    constexpr int kOffsets[] = {-125, -30, 15, 0};
    int offset = 0;
    bool any = false;
    for (std::size_t i = 0; i < simulChecks.size() && !any; ++i) {
        if (simulChecks[i]) {
            offset = kOffsets[i];
            any = true;
        }
    }
    if (!any) return 0;

    // Computed wider than 16 bits so that a stored channel near the limit ends at 0 or 255
    // instead of wrapping round.
    auto channel = [offset](std::int16_t v) -> std::uint32_t {
        int r = v + offset;
        if (r > 255) r = 255;
        if (r < 0) r = 0;
        return static_cast<std::uint32_t>(r);
    };
    return PackedColour(channel(c.Red), channel(c.Green), channel(c.Blue));
}

}  // namespace vexlin
