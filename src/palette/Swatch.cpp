#include "palette/Swatch.h"

#include <QPalette>
#include <QWidget>

#include "model/PackedColour.h"

namespace vexlin {

QColor ToQColor(std::uint32_t packed) {
    return QColor(int(RedOf(packed)), int(GreenOf(packed)), int(BlueOf(packed)));
}

void SetBackColour(QWidget& widget, std::uint32_t packed) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ToQColor(packed));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

}  // namespace vexlin
