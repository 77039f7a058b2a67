/*
 * Cuts text into lines for a caller that keeps the position; the lines are views, valid only while
 * the text lives.
 */
#include "formats/LineReader.h"

#include <algorithm>

namespace vexlin {

std::string_view ReadTextLine(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (end == text.size()) {
        pos = text.size();
        return text.substr(start);
    }
    pos = end + 1;
    // Without this, each CR LF would give an extra empty line.
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    return text.substr(start, end - start);
}

std::size_t EstimateLines(std::string_view text) {
    const auto lf = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    // CRs count only when there is no LF.
    if (lf > 0) return lf + 1;
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r')) + 1;
}

}  // namespace vexlin
