// RefreshImg and what it draws with: shapes, handle boxes, the hot-spot marker, the code panes.
#include <QPlainTextEdit>

#include "codegen/PaletteCode.h"
#include "codegen/ShapeCode.h"
#include "core/HitTests.h"
#include "core/Render.h"
#include "core/ScreenColour.h"
#include "editor/CanvasWidget.h"
#include "editor/CodePane.h"
#include "editor/Form1.h"

namespace vexlin {

void Form1::RefreshImg() {
    QImageSurface& surface = Picture1->Surface();
    surface.Clear();
    // The Simulate marks are read once per refresh rather than once per shape.
    const std::array<bool, 4> checks = SimulChecks();
    const std::int32_t count = static_cast<std::int32_t>(Shapes.size());
    for (std::int32_t n = 0; n < count; ++n) DrawShape(n, checks);
    if (HotPoint) DrawHotSpotMarker(surface, hpX, hpY);

    shapeCode_.clear();
    AppendShapeCode(shapeCode_, Shapes, ScreenPage, SpriteMode(), hpX, hpY);
    outPane_->Update(shapeCode_);
    colPane_->Update(ReturnColoursCode());
    // The window repaints from the kept image once this event is done.
    Picture1->update();
}

void Form1::DrawShape(std::int32_t n) { DrawShape(n, SimulChecks()); }

void Form1::DrawShape(std::int32_t n, const std::array<bool, 4>& simulChecks) {
    if (!IsShapeIndex(n)) return;
    const ShapeData& shape = Shapes[static_cast<std::size_t>(n)];
    if (!IsShapeType(shape.ShapeType)) return;
    DrawSlot(Picture1->Surface(), shape, n == Seld,
             ScreenColour(Colours, simulChecks, shape.ColourIndex));
}

std::uint32_t Form1::GetColour(std::int32_t WhatColour) {
    return ScreenColour(Colours, SimulChecks(), WhatColour);
}

std::int32_t Form1::CheckNearBox(float X, float Y) { return vexlin::CheckNearBox(Shapes, X, Y); }
std::int32_t Form1::CheckNearBox2(float X, float Y) { return vexlin::CheckNearBox2(Shapes, X, Y); }
std::int32_t Form1::CheckReadyToMove(float X, float Y) {
    return vexlin::CheckReadyToMove(Shapes, X, Y);
}

std::string Form1::ReturnCode() {
    return vexlin::ReturnCode(Shapes, ScreenPage, SpriteMode(), hpX, hpY);
}

std::string Form1::ReturnColoursCode() { return vexlin::ReturnColoursCode(Colours); }

}  // namespace vexlin
