#pragma once
// The Add Colour dialog's spectrum picture, made by code rather than kept as a bitmap. Hue runs
// down the rows; each row darkens to black on the left and lightens to white on the right.
#include <cstdint>
#include <vector>

namespace vexlin {

inline constexpr int kSpectrumWidth = 41;
inline constexpr int kSpectrumHeight = 104;

// Packed 0x00BBGGRR colour of one pixel; column 0..40, row 0..103.
std::uint32_t SpectrumPixel(int column, int row);
// All pixels, row by row.
std::vector<std::uint32_t> MakeSpectrum();

}  // namespace vexlin
