#pragma once
// The data the whole program shares: the drawing and the palette.
#include <cstdint>
#include <vector>

#include "model/PackedColour.h"  // every colour of the program travels packed
#include "model/Value.h"

namespace vexlin {

enum ShapeTypeCode : std::int16_t {
    ShapeNone = -1,
    ShapeLine = 0,
    ShapeRectangle = 1,
    ShapeFilledRectangle = 2,
    ShapeEllipse = 3,
    ShapeText = 4,
};
constexpr std::int16_t ToolSelect = 5;

// Only these five are drawn and written as code; every other type code stays in the drawing as
// an element that draws and writes nothing.
constexpr bool IsShapeType(std::int16_t type) { return type >= ShapeLine && type <= ShapeText; }

struct ShapeData {
    std::int16_t ShapeType = ShapeNone;
    std::int16_t X1 = 0;
    std::int16_t Y1 = 0;
    Value Value3;
    Value Value4;
    std::int16_t ColourIndex = 0;

    bool operator==(const ShapeData&) const = default;
};

struct ColourData {
    std::int16_t Red = 0;
    std::int16_t Green = 0;
    std::int16_t Blue = 0;

    bool operator==(const ColourData&) const = default;
};

// Process-wide, for the whole run. Never empty once the main window has loaded.
extern std::vector<ShapeData> Shapes;
extern std::vector<ColourData> Colours;

// Whether i names an element of Shapes, element 0 included.
inline bool IsShapeIndex(std::int64_t i) {
    return i >= 0 && static_cast<std::uint64_t>(i) < Shapes.size();
}

// Shapes becomes the sentinel alone.
void DrawingReset(std::vector<ShapeData>& shapes = Shapes);
// Colours becomes one black entry.
void PaletteReset(std::vector<ColourData>& colours = Colours);

}  // namespace vexlin
