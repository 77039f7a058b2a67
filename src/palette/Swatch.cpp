/*
 * Takes red from the low byte, green and blue from the next two, and drops the top byte.
 */
#include "palette/Swatch.h"

namespace vexlin {

QColor ToQColor(std::uint32_t packed) {
    return QColor(int(packed & 0xFF), int(packed >> 8 & 0xFF), int(packed >> 16 & 0xFF));
}

}  // namespace vexlin
