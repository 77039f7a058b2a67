#pragma once
// Colours as the program packs them, 0x00BBGGRR, from channels 0 to 255.
#include <cstdint>

namespace testsupport {

constexpr std::uint32_t Rgb(int r, int g, int b) { return std::uint32_t(r | g << 8 | b << 16); }

}  // namespace testsupport
