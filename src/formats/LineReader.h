#pragma once
// Splitting a file's text into lines, shared by the drawing and colour file readers.
#include <cstddef>
#include <string_view>

namespace vexlin {

// The next line of text from pos, without its line end; CR LF, LF and a lone CR each end a line.
// pos moves behind the line end, so pos == text.size() once the last line was read.
std::string_view ReadTextLine(std::string_view text, std::size_t& pos);

// A rough count of the lines, to size the result once.
std::size_t EstimateLines(std::string_view text);

}  // namespace vexlin
