#pragma once
// Colours as the program carries them: channels 0..255 packed 0x00BBGGRR.
#include <cstdint>

namespace vexlin {

constexpr std::uint32_t PackedColour(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red | green << 8 | blue << 16;
}

// The channels of a packed colour; the top byte is ignored.
constexpr std::uint32_t RedOf(std::uint32_t packed) { return packed & 0xFFu; }
constexpr std::uint32_t GreenOf(std::uint32_t packed) { return packed >> 8 & 0xFFu; }
constexpr std::uint32_t BlueOf(std::uint32_t packed) { return packed >> 16 & 0xFFu; }

// An image pixel holds 0xAARRGGBB: red and blue trade places, and the colour is opaque.
constexpr std::uint32_t ToArgb(std::uint32_t packed) {
    return 0xFF000000u | RedOf(packed) << 16 | GreenOf(packed) << 8 | BlueOf(packed);
}
// The alpha of the pixel is dropped.
constexpr std::uint32_t FromArgb(std::uint32_t argb) {
    return PackedColour(BlueOf(argb), GreenOf(argb), RedOf(argb));
}

}  // namespace vexlin
