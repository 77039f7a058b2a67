#include "editor/WidgetColours.h"

#include <QPalette>
#include <QWidget>

namespace vexlin {

void SetBackColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void SetBackColour(QWidget& widget, std::uint32_t packed) {
    SetBackColour(widget,
                  QColor(int(packed & 0xFF), int(packed >> 8 & 0xFF), int(packed >> 16 & 0xFF)));
}

}  // namespace vexlin
