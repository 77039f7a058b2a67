#pragma once
// Pixel sets for comparing what a surface shows with the shape that should be there.
#include <cstdint>
#include <set>
#include <utility>

#include "core/Surface.h"

namespace testsupport {

using PixelSet = std::set<std::pair<int, int>>;

// The back colour the surface tests clear to.
constexpr std::uint32_t kBack = 0xEBF5F5;

// The pixels of the surface that no longer hold the back colour.
inline PixelSet Inked(const vexlin::Surface& s, std::uint32_t back = kBack) {
    PixelSet out;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.Point(float(x), float(y)) != std::int64_t(back)) out.insert({x, y});
    return out;
}

// The four sides of the box with corners (l, t) and (r, b).
inline PixelSet BoxOutline(int l, int t, int r, int b) {
    PixelSet out;
    for (int x = l; x <= r; ++x) out.insert({x, t}), out.insert({x, b});
    for (int y = t; y <= b; ++y) out.insert({l, y}), out.insert({r, y});
    return out;
}

inline PixelSet BoxFill(int l, int t, int r, int b) {
    PixelSet out;
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x) out.insert({x, y});
    return out;
}

}  // namespace testsupport
