#pragma once
// Back colours of the colour swatches (the palette panel's and the Add Colour preview).
#include <QColor>
#include <cstdint>

class QWidget;

namespace vexlin {

QColor ToQColor(std::uint32_t packed);  // from 0x00BBGGRR
void SetBackColour(QWidget& widget, std::uint32_t packed);

}  // namespace vexlin
