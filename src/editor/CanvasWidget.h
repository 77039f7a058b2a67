#pragma once
// Picture1: the 320 x 240 canvas. It shows its kept image and reports mouse events in canvas
// pixels; while a button is held it keeps reporting moves, also outside its bounds.
#include <QWidget>

#include "editor/QImageSurface.h"

namespace vexlin {

// The pointer shapes the canvas shows.
enum class CanvasPointer { Arrow, Crosshair, SizeNWSE, SizeAll };

class CanvasWidget final : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    QImageSurface& Surface() { return surface_; }
    const QImageSurface& Surface() const { return surface_; }

    void SetPointer(CanvasPointer pointer);
    CanvasPointer Pointer() const { return pointer_; }

    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt.
    static int ButtonCode(Qt::MouseButtons buttons);
    static int ShiftCode(Qt::KeyboardModifiers modifiers);

signals:
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImageSurface surface_;
    CanvasPointer pointer_ = CanvasPointer::Arrow;
};

}  // namespace vexlin
