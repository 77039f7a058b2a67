#include "palette/Swatch.h"

#include <QPalette>
#include <QWidget>

namespace vexlin {

QColor ToQColor(std::uint32_t packed) {
    return QColor(int(packed & 0xFF), int(packed >> 8 & 0xFF), int(packed >> 16 & 0xFF));
}

void SetBackColour(QWidget& widget, std::uint32_t packed) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(packed));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace vexlin
