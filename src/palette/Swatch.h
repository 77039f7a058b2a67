#pragma once
// Packed colours as Qt colours, for the Add Colour spectrum.
#include <QColor>
#include <cstdint>

namespace vexlin {

QColor ToQColor(std::uint32_t packed);  // from 0x00BBGGRR

}  // namespace vexlin
