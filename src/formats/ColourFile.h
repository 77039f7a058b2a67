#pragma once
// The colour file: one line "red,green,blue" per palette entry, CR LF after each.
#include <string>
#include <string_view>
#include <vector>

#include "model/Module1.h"

namespace vexlin {

std::string WriteColourFile(const std::vector<ColourData>& colours);

// Every line becomes one entry; a field that holds no 16-bit leading number gives 0, a missing
// one too. An empty file gives the one black entry that the palette starts from.
std::vector<ColourData> ReadColourFile(std::string_view text);

}  // namespace vexlin
