/*
 * Converts packed colours to QColor and fills widget backgrounds through the palette; the packed
 * overload converts, then calls the QColor one.
 */
#include "editor/WidgetColours.h"

#include <QPalette>
#include <QWidget>

#include "model/PackedColour.h"

namespace vexlin {

QColor ToQColor(std::uint32_t packed) {
    return QColor(int(RedOf(packed)), int(GreenOf(packed)), int(BlueOf(packed)));
}

void SetBackColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    // Without this a plain child widget shows its parent's background.
    widget.setAutoFillBackground(true);
}

void SetBackColour(QWidget& widget, std::uint32_t packed) {
    SetBackColour(widget, ToQColor(packed));
}

}  // namespace vexlin
