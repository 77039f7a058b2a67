#include "editor/CanvasWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace vexlin {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setFixedSize(320, 240);
    setMouseTracking(true);  // moves without a button held drive the rubber band and the labels
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    // A press takes the keyboard focus from a text field, so that Del and Ctrl+E reach the Edit
    // menu and act on the shape just pressed, not on the field's text.
    setFocusPolicy(Qt::ClickFocus);
}

void CanvasWidget::SetPointer(CanvasPointer pointer) {
    if (pointer == pointer_) return;
    pointer_ = pointer;
    switch (pointer) {
        case CanvasPointer::Arrow: setCursor(Qt::ArrowCursor); break;
        case CanvasPointer::Crosshair: setCursor(Qt::CrossCursor); break;
        case CanvasPointer::SizeNWSE: setCursor(Qt::SizeFDiagCursor); break;
        case CanvasPointer::SizeAll: setCursor(Qt::SizeAllCursor); break;
    }
}

int CanvasWidget::ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= 1;
    if (buttons & Qt::RightButton) code |= 2;
    if (buttons & Qt::MiddleButton) code |= 4;
    return code;
}

int CanvasWidget::ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= 1;
    if (modifiers & Qt::ControlModifier) code |= 2;
    if (modifiers & Qt::AltModifier) code |= 4;
    return code;
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_.Image());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit MouseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), float(at.x()),
                   float(at.y()));
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), float(at.x()),
                   float(at.y()));
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), float(at.x()),
                 float(at.y()));
}

}  // namespace vexlin
