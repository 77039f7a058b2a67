#include "editor/CanvasWidget.h"

#include <QPainter>

namespace vexlin {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) { setFixedSize(320, 240); }

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_.image());
}

void CanvasWidget::mousePressEvent(QMouseEvent*) {}
void CanvasWidget::mouseMoveEvent(QMouseEvent*) {}
void CanvasWidget::mouseReleaseEvent(QMouseEvent*) {}

}  // namespace vexlin
