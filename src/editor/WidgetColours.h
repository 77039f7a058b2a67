#pragma once
// Packed colours in Qt's terms, and the one way a plain widget gets its back colour: the window,
// the bezel, the palette panel's swatch and channel labels, the Add Colour preview.
#include <QColor>
#include <cstdint>

class QWidget;

namespace vexlin {

QColor ToQColor(std::uint32_t packed);  // from 0x00BBGGRR

// Fills the widget's background with the colour; its text colour stays.
void SetBackColour(QWidget& widget, const QColor& colour);
void SetBackColour(QWidget& widget, std::uint32_t packed);  // 0x00BBGGRR
// A Qt::GlobalColor would silently take the packed overload as a small number.
void SetBackColour(QWidget& widget, Qt::GlobalColor) = delete;

}  // namespace vexlin
