#pragma once
// The palette code: the GP_RGB24 macro, GpSetPaletteEntry and one call per palette entry.
#include <string>
#include <vector>

#include "model/Module1.h"

namespace vexlin {

std::string ReturnColoursCode(const std::vector<ColourData>& colours);

}  // namespace vexlin
