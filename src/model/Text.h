#pragma once
// Blanks around names and answers. Only the space counts as a blank, never a tab or a line end.
#include <string_view>

namespace vexlin {

constexpr std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Empty, or nothing but blanks.
constexpr bool IsBlank(std::string_view s) { return TrimBlanks(s).empty(); }

}  // namespace vexlin
