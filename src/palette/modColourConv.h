#pragma once
// Splitting a packed 0x00BBGGRR colour into its channels.
#include <cstdint>

namespace vexlin {

// WhichPart 0 red, 1 green, 2 blue; any other part gives 0. The top byte is ignored, so -1
// (a read outside a picture) gives 255 for each part.
std::int32_t GetColourPart(std::int32_t PackedColour, std::int16_t WhichPart);

}  // namespace vexlin
