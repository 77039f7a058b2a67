#pragma once
// The colour file: one line "red,green,blue" per palette entry, CR LF after each.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/Module1.h"

namespace vexlin {

std::string WriteColourFile(const std::vector<ColourData>& colours);

// Every line becomes one entry; a field that holds no 16-bit leading number gives 0, a missing
// one too. An empty file gives the one black entry that the palette starts from.
std::vector<ColourData> ReadColourFile(std::string_view text);

// The next line of text from pos, without its line end; CR LF, LF and a lone CR each end a line.
// pos moves behind the line end, so pos == text.size() once the last line was read.
std::string_view ReadTextLine(std::string_view text, std::size_t& pos);

// A rough count of the lines, to size the result once.
std::size_t EstimateLines(std::string_view text);

}  // namespace vexlin
