#pragma once
// One shape in the order its fields are usually spoken of: type, first point, the two values,
// colour.
#include <cstdint>
#include <utility>

#include "model/Module1.h"

namespace testsupport {

inline vexlin::ShapeData Shape(std::int16_t type, std::int16_t x1, std::int16_t y1,
                               vexlin::Value v3, vexlin::Value v4, std::int16_t colour = 0) {
    return {type, x1, y1, std::move(v3), std::move(v4), colour};
}

}  // namespace testsupport
