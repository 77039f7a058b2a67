#pragma once
// The canvas's drawing operations. Colours are packed 0x00BBGGRR; coordinates are canvas pixels,
// single precision, any value allowed, everything clipped to the surface.
#include <cstdint>
#include <string_view>

namespace vexlin {

class Surface {
public:
    virtual ~Surface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetBackColour(std::uint32_t colour) = 0;
    virtual std::uint32_t BackColour() const = 0;
    // Every pixel takes the back colour.
    virtual void Clear() = 0;
    // A solid line one pixel wide.
    virtual void Line(float x1, float y1, float x2, float y2, std::uint32_t colour) = 0;
    // The four sides through both corner pixels, corners in either order.
    virtual void Box(float x1, float y1, float x2, float y2, std::uint32_t colour) = 0;
    // Every pixel from one corner to the other, both included.
    virtual void FilledBox(float x1, float y1, float x2, float y2, std::uint32_t colour) = 0;
    // Outline around (x, y); aspect is vertical radius over horizontal: below 1, r is the
    // horizontal radius, from 1 up, r is the vertical one. Returns false, drawing nothing, for
    // an ellipse it refuses (a radius or aspect that is not a usable number).
    virtual bool Ellipse(float x, float y, float r, float aspect, std::uint32_t colour) = 0;
    // The colour at (x, y), or -1 outside the surface.
    virtual std::int64_t Point(float x, float y) const = 0;
    // Sets the pixel (if inside) and moves the current drawing position to (x, y).
    virtual void PSet(float x, float y, std::uint32_t colour) = 0;
    virtual void SetForeColour(std::uint32_t colour) = 0;
    // Prints the text with its top-left corner at the current drawing position, glyphs only,
    // in the fore colour and the surface's font.
    virtual void Print(std::string_view text) = 0;
};

}  // namespace vexlin
