/*
 * Treats the colour as unsigned so that a negative value keeps its bit pattern, then lets
 * WhichPart choose which channel helper reads it.
 */
#include "palette/modColourConv.h"

#include "model/PackedColour.h"

namespace vexlin {

std::int32_t GetColourPart(std::int32_t PackedColour, std::int16_t WhichPart) {
    const auto packed = static_cast<std::uint32_t>(PackedColour);
    switch (WhichPart) {
        case 0: return std::int32_t(RedOf(packed));
        case 1: return std::int32_t(GreenOf(packed));
        case 2: return std::int32_t(BlueOf(packed));
        default: return 0;
    }
}

}  // namespace vexlin
