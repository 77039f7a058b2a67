#pragma once
// Shapes for tests: in the order their fields are usually spoken of (type, first point, the two
// values, colour), in the drawing file's field order, and the sentinel of slot 0.
#include <cstdint>
#include <utility>

#include "model/Module1.h"

namespace testsupport {

inline vexlin::ShapeData Shape(std::int16_t type, std::int16_t x1, std::int16_t y1,
                               vexlin::Value v3, vexlin::Value v4, std::int16_t colour = 0) {
    return {type, x1, y1, std::move(v3), std::move(v4), colour};
}

// Type, colour, first point, the two values: a drawing file line's fields, left to right.
inline vexlin::ShapeData FileShape(std::int16_t type, std::int16_t colour, std::int16_t x1,
                                   std::int16_t y1, vexlin::Value v3, vexlin::Value v4) {
    return Shape(type, x1, y1, std::move(v3), std::move(v4), colour);
}

inline vexlin::ShapeData Sentinel() { return {}; }

}  // namespace testsupport
