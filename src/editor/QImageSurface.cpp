#include "editor/QImageSurface.h"

namespace vexlin {

QImageSurface::QImageSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    image_.fill(Qt::black);
}

int QImageSurface::Width() const { return image_.width(); }
int QImageSurface::Height() const { return image_.height(); }
void QImageSurface::SetBackColour(std::uint32_t colour) { back_ = colour; }
std::uint32_t QImageSurface::BackColour() const { return back_; }
void QImageSurface::Clear() {
    image_.fill(QColor(back_ & 0xFF, (back_ >> 8) & 0xFF, (back_ >> 16) & 0xFF));
}
void QImageSurface::Line(float, float, float, float, std::uint32_t) {}
void QImageSurface::Box(float, float, float, float, std::uint32_t) {}
void QImageSurface::FilledBox(float, float, float, float, std::uint32_t) {}
bool QImageSurface::Ellipse(float, float, float, float, std::uint32_t) { return false; }
std::int64_t QImageSurface::Point(float, float) const { return -1; }
void QImageSurface::PSet(float x, float y, std::uint32_t) { curX_ = x, curY_ = y; }
void QImageSurface::SetForeColour(std::uint32_t colour) { fore_ = colour; }
void QImageSurface::Print(std::string_view) {}

}  // namespace vexlin
