#include "palette/modColourConv.h"

namespace vexlin {

std::int32_t GetColourPart(std::int32_t PackedColour, std::int16_t WhichPart) {
    switch (WhichPart) {
        case 0:
            return PackedColour & 0xFF;
        case 1:
            return (PackedColour & 0xFF00) / 256;
        case 2:
            return (PackedColour & 0xFF0000) / 65536;
        default:
            return 0;
    }
}

}  // namespace vexlin
