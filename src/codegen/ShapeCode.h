#pragma once
// The shape code: one GP32 SDK drawing call per shape, in drawing order.
#include <string>
#include <vector>

#include "model/Module1.h"

namespace vexlin {

// The whole shape code for the drawing. In sprite mode positions are written relative to meX and
// meY, measured from the hot spot (hpX, hpY).
std::string ReturnCode(const std::vector<ShapeData>& shapes, const std::string& screenPage,
                       bool spriteMode, float hpX, float hpY);
// The same appended to out, so that a caller can reuse one buffer from refresh to refresh.
void AppendShapeCode(std::string& out, const std::vector<ShapeData>& shapes,
                     const std::string& screenPage, bool spriteMode, float hpX, float hpY);

}  // namespace vexlin
