#pragma once
// Which shape lies under a canvas point. Each returns the highest matching index of the drawing
// (element 0 included) or -1. An element whose numbers cannot be formed (a first point within 3
// pixels of the 16-bit limits, a field whose text spells no number) does not match.
#include <cstdint>
#include <vector>

#include "model/Module1.h"

namespace vexlin {

// A shape of any type whose first point (X1, Y1) lies within 3 pixels on each axis.
std::int32_t CheckNearBox(const std::vector<ShapeData>& shapes, float X, float Y);
// A line whose end point (Value3, Value4) lies within 3 pixels on each axis.
std::int32_t CheckNearBox2(const std::vector<ShapeData>& shapes, float X, float Y);
// A rectangle, filled rectangle or ellipse whose box from (X1, Y1) to (X1 + Value3,
// Y1 + Value4) holds the point, or a text whose anchor is within 3 pixels.
std::int32_t CheckReadyToMove(const std::vector<ShapeData>& shapes, float X, float Y);

}  // namespace vexlin
