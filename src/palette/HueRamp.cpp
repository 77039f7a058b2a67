#include "palette/HueRamp.h"

#include <array>
#include <cmath>

#include "model/PackedColour.h"

namespace vexlin {
namespace {

// Position on the colour circle in channel steps: 255 per sextant, red-yellow-green-cyan-
// blue-magenta-red. The rows do not advance evenly; these anchors keep the hue at the rows
// where the picture is known, and rows between them are interpolated.
struct HueAnchor {
    int row;
    int position;
};
constexpr std::array<HueAnchor, 8> kHueAnchors{{
    {0, 0},
    {17, 251},
    {35, 2 * 255 + 8},
    {52, 2 * 255 + 251},
    {70, 4 * 255 + 16},
    {87, 5 * 255},
    {103, 6 * 255 - 27},
    {104, 6 * 255},
}};

// Brightness of a full channel across the 21 columns from black to the hue; the same curve
// gives the share of white across the 21 columns from the hue to white.
constexpr std::array<int, 21> kRamp{0,   22,  39,  53,  68,  82,  95,  107, 120, 132, 144,
                                    155, 167, 179, 190, 201, 212, 223, 234, 244, 255};

int HuePosition(int row) {
    for (std::size_t i = 1; i < kHueAnchors.size(); ++i) {
        const HueAnchor a = kHueAnchors[i - 1];
        const HueAnchor b = kHueAnchors[i];
        if (row < b.row) {
            const double t = double(row - a.row) / double(b.row - a.row);
            return int(std::lround(a.position + t * (b.position - a.position)));
        }
    }
    return 0;
}

std::array<int, 3> HueColour(int position) {
    const int sextant = (position / 255) % 6;
    const int up = position % 255;
    const int down = 255 - up;
    switch (sextant) {
        case 0: return {255, up, 0};
        case 1: return {down, 255, 0};
        case 2: return {0, 255, up};
        case 3: return {0, down, 255};
        case 4: return {up, 0, 255};
        default: return {255, 0, down};
    }
}

// Towards black a channel just short of full keeps a little more of itself than a straight
// scale would leave it, as in the picked-from picture; channels well below full, and the full
// and empty ones, are scaled straight, so the hue neither drifts nor bands.
int Darken(int channel, int column) {
    const double x = channel / 255.0;
    const double t = column / 20.0;
    const double share = x + 0.7 * 4 * t * (1 - t) * std::pow(x, 16) * (1 - x);
    return int(std::lround(kRamp[std::size_t(column)] * share));
}

int Lighten(int channel, int step) {
    return int(std::lround(channel + (255 - channel) * (kRamp[std::size_t(step)] / 255.0)));
}

}  // namespace

std::uint32_t SpectrumPixel(int column, int row) {
    if (column < 0 || column >= kSpectrumWidth || row < 0 || row >= kSpectrumHeight) return 0;
    const std::array<int, 3> hue = HueColour(HuePosition(row));
    std::array<int, 3> c{};
    for (std::size_t i = 0; i < 3; ++i) {
        c[i] = column <= 20 ? Darken(hue[i], column) : Lighten(hue[i], column - 20);
    }
    return PackedColour(std::uint32_t(c[0]), std::uint32_t(c[1]), std::uint32_t(c[2]));
}

std::vector<std::uint32_t> MakeSpectrum() {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(kSpectrumWidth) * kSpectrumHeight);
    for (int row = 0; row < kSpectrumHeight; ++row) {
        for (int column = 0; column < kSpectrumWidth; ++column) {
            pixels.push_back(SpectrumPixel(column, row));
        }
    }
    return pixels;
}

}  // namespace vexlin
