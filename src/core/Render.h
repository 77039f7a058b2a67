#pragma once
// Drawing one slot of the drawing, and the hot-spot marker, onto a surface.
#include <cstdint>

#include "core/Surface.h"
#include "model/Module1.h"

namespace vexlin {

// The shape in colour, then its handle boxes (black inside yellow when selected, light grey
// inside grey otherwise). A step that cannot be carried out (a field whose text spells no
// number, a handle corner beyond 16 bits, an ellipse the surface refuses) is skipped and the
// next step runs. A type code other than the five shape types draws nothing, handle boxes
// included. A handle box is centred on the pixel its point falls on (halves to the even pixel).
void DrawSlot(Surface& surface, const ShapeData& shape, bool selected, std::uint32_t colour);

// The red plus over its dark red shadow, centred on the pixel the hot spot falls on.
void DrawHotSpotMarker(Surface& surface, float hpX, float hpY);

// Colours of the standard 16-colour table, packed 0x00BBGGRR.
namespace StdColour {
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kDarkRed = 0x000080;
constexpr std::uint32_t kLightGrey = 0xC0C0C0;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kYellow = 0x00FFFF;
}  // namespace StdColour

}  // namespace vexlin
