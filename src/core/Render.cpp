#include "core/Render.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace vexlin {
namespace {

// Numbers beyond single precision are pinned to its largest value rather than becoming
// infinite, so the surface still clips them.
float ToCoord(double v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

// The pixel a coordinate falls on, rounded half to even as the surface rounds it. Boxes built
// from it keep their shape at any fraction, where rounding each corner on its own would not.
// A whole number is its own pixel, so a 16-bit point still gives 16-bit corners.
Number PixelOf(Number v) {
    if (v.kind == NumKind::Int16 || v.kind == NumKind::Int32) return v;
    return {std::nearbyint(static_cast<double>(ToCoord(v.value))), v.kind};
}

// The outline square from (x - d, y - d) to (x + d, y + d) around the pixel (x, y), its
// corners summed with the usual promotions; a corner that cannot be formed skips the square.
void HandleBox(Surface& surface, Number x, Number y, std::int16_t d, std::uint32_t colour) {
    const Number nd = Number::Int16(d);
    const auto l = Sub(x, nd), r = Add(x, nd), t = Sub(y, nd), b = Add(y, nd);
    if (!l || !r || !t || !b) return;
    surface.Box(ToCoord(l->value), ToCoord(t->value), ToCoord(r->value), ToCoord(b->value), colour);
}

void PrintText(Surface& surface, const ShapeData& shape, std::uint32_t colour) {
    const float x = shape.X1, y = shape.Y1;
    // Setting the pixel to its own colour leaves the canvas as it was and moves the drawing
    // position to the anchor.
    const std::int64_t here = surface.Point(x, y);
    surface.PSet(x, y, here < 0 ? 0u : static_cast<std::uint32_t>(here));
    surface.SetForeColour(colour);
    const Value& v = shape.Value4;
    if (v.IsText()) {
        surface.Print(v.TextValue());
    } else if (!v.IsEmpty()) {
        surface.Print(v.ToText());
    }
}

}  // namespace

void DrawSlot(Surface& surface, const ShapeData& shape, bool selected, std::uint32_t colour) {
    if (!IsShapeType(shape.ShapeType)) return;
    const Number x1 = Number::Int16(shape.X1), y1 = Number::Int16(shape.Y1);
    // A text shape's fields are never read as numbers.
    std::optional<Number> v3, v4;
    if (shape.ShapeType != ShapeText) {
        v3 = shape.Value3.ToNumber();
        v4 = shape.Value4.ToNumber();
    }

    switch (shape.ShapeType) {
        case ShapeLine:
            if (v3 && v4) {
                surface.Line(shape.X1, shape.Y1, ToCoord(v3->value), ToCoord(v4->value), colour);
            }
            break;
        case ShapeRectangle:
        case ShapeFilledRectangle: {
            const auto x2 = v3 ? Add(x1, *v3) : std::nullopt;
            const auto y2 = v4 ? Add(y1, *v4) : std::nullopt;
            if (!x2 || !y2) break;
            if (shape.ShapeType == ShapeRectangle) {
                surface.Box(shape.X1, shape.Y1, ToCoord(x2->value), ToCoord(y2->value), colour);
            } else {
                surface.FilledBox(shape.X1, shape.Y1, ToCoord(x2->value), ToCoord(y2->value),
                                  colour);
            }
            break;
        }
        case ShapeEllipse:
            if (v3 && v4) {
                surface.Ellipse(shape.X1, shape.Y1, ToCoord(v3->value), ToCoord(v4->value), colour);
            }
            break;
        case ShapeText: PrintText(surface, shape, colour); break;
        default: break;
    }

    const std::uint32_t inner = selected ? StdColour::kBlack : StdColour::kLightGrey;
    const std::uint32_t outer = selected ? StdColour::kYellow : StdColour::kGrey;
    const bool endBoxes = shape.ShapeType == ShapeLine && v3 && v4;
    const Number x2 = endBoxes ? PixelOf(*v3) : x1, y2 = endBoxes ? PixelOf(*v4) : y1;
    HandleBox(surface, x1, y1, 2, inner);
    if (endBoxes) HandleBox(surface, x2, y2, 2, inner);
    HandleBox(surface, x1, y1, 3, outer);
    if (endBoxes) HandleBox(surface, x2, y2, 3, outer);
}

void DrawHotSpotMarker(Surface& surface, float hpX, float hpY) {
    // Built from the one pixel the hot spot falls on, so that the shadow stays beside the plus.
    const float x = std::nearbyint(hpX), y = std::nearbyint(hpY);
    surface.FilledBox(x - 1, y + 1, x + 3, y + 1, StdColour::kDarkRed);
    surface.FilledBox(x + 1, y - 1, x + 1, y + 3, StdColour::kDarkRed);
    surface.FilledBox(x - 2, y, x + 2, y, StdColour::kRed);
    surface.FilledBox(x, y - 2, x, y + 2, StdColour::kRed);
}

}  // namespace vexlin
