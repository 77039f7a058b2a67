#pragma once
// The production canvas: draws into a kept QImage that the canvas widget shows. Lines, boxes
// and pixels are written straight into the image's bits. A text is rasterised by QPainter once
// and its ink kept as runs of pixels, so printing it again is a few fills.
// Fractions map to pixels by rounding half to even.
#include <QFont>
#include <QImage>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Surface.h"

namespace vexlin {

class QImageSurface final : public Surface {
public:
    QImageSurface(int width = 320, int height = 240);

    int Width() const override;
    int Height() const override;
    void SetBackColour(std::uint32_t colour) override;
    std::uint32_t BackColour() const override;
    void Clear() override;
    void Line(float x1, float y1, float x2, float y2, std::uint32_t colour) override;
    void Box(float x1, float y1, float x2, float y2, std::uint32_t colour) override;
    void FilledBox(float x1, float y1, float x2, float y2, std::uint32_t colour) override;
    bool Ellipse(float x, float y, float r, float aspect, std::uint32_t colour) override;
    std::int64_t Point(float x, float y) const override;
    void PSet(float x, float y, std::uint32_t colour) override;
    void SetForeColour(std::uint32_t colour) override;
    void Print(std::string_view text) override;

    const QImage& Image() const { return image_; }
    void SetFont(const QFont& font) {
        font_ = font;
        inkCache_.clear();
    }

private:
    // Clipped runs of one pixel colour (0xFFRRGGBB), ends included, in either order; they
    // write through the pointer that BeginWrite fetched.
    void BeginWrite();
    void HSpan(int y, int xa, int xb, std::uint32_t pixel);
    void VSpan(int x, int ya, int yb, std::uint32_t pixel);
    void Plot(int x, int y, std::uint32_t pixel);

    // One row's run of glyph pixels, relative to the text's top-left corner.
    struct InkRun {
        int dy, dx, length;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    const std::vector<InkRun>& InkOf(std::string_view text);
    void DrawTextDirect(std::string_view text, int x, int y);

    QImage image_;
    int w_, h_;  // the image's size, never changed
    uchar* bits_ = nullptr;
    qsizetype stride_ = 0;
    QFont font_;
    std::unordered_map<std::string, std::vector<InkRun>, TextHash, std::equal_to<>> inkCache_;
    std::uint32_t back_ = 0;
    std::uint32_t fore_ = 0;
    float curX_ = 0, curY_ = 0;
};

}  // namespace vexlin
