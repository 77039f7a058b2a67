#pragma once
// The production canvas: draws into a kept QImage that the canvas widget shows.
#include <QFont>
#include <QImage>

#include "editor/Surface.h"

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

    const QImage& image() const { return image_; }
    void setFont(const QFont& font) { font_ = font; }

private:
    QImage image_;
    QFont font_;
    std::uint32_t back_ = 0;
    std::uint32_t fore_ = 0;
    float curX_ = 0, curY_ = 0;
};

}  // namespace vexlin
