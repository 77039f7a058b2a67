#include "editor/QImageSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "model/PackedColour.h"

namespace vexlin {
namespace {

// A coordinate's pixel: round half to even. Far-off values are pinned just outside the range
// [0, size), which keeps every side or span that lies outside still outside and never
// overflows an int.
int PixelClamped(double v, int size) {
    double r = std::nearbyint(v);
    if (r < -1) return -1;
    if (r > size) return size;
    return static_cast<int>(r);
}

// Lines are clipped to this square before rasterising, so the integer arithmetic below stays
// far from overflow whatever the input; the square is wide enough that the visible pixels do
// not move.
constexpr double kLineLimit = 1 << 20;

// Liang-Barsky: shortens the segment to the part inside [lo, hi] on both axes.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hi) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hi - x1, y1 - lo, hi - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 = nx1;
    y1 = ny1;
    return true;
}

bool Finite(float a, float b) { return std::isfinite(a) && std::isfinite(b); }

// Texts longer than this are drawn directly rather than kept; the kept ones are forgotten all
// at once when there are too many.
constexpr std::size_t kMaxKeptText = 256;
constexpr std::size_t kMaxKeptTexts = 4096;

}  // namespace

QImageSurface::QImageSurface(int width, int height)
    : image_(width, height, QImage::Format_RGB32), w_(image_.width()), h_(image_.height()) {
    // 96 dpi, so that the canvas font's 9 points are 12 pixels on every screen.
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    image_.fill(ToArgb(back_));
    font_ = QFont(QStringLiteral("Courier New"));
    font_.setPointSize(9);
    font_.setWeight(QFont::Normal);
    font_.setItalic(false);
    font_.setStyleStrategy(QFont::NoAntialias);
}

int QImageSurface::Width() const { return w_; }
int QImageSurface::Height() const { return h_; }
void QImageSurface::SetBackColour(std::uint32_t colour) { back_ = colour & 0xFFFFFFu; }
std::uint32_t QImageSurface::BackColour() const { return back_; }

void QImageSurface::Clear() { image_.fill(ToArgb(back_)); }

void QImageSurface::HSpan(int y, int xa, int xb, std::uint32_t pixel) {
    if (y < 0 || y >= h_) return;
    if (xa > xb) std::swap(xa, xb);
    xa = std::max(xa, 0);
    xb = std::min(xb, w_ - 1);
    if (xa > xb) return;
    auto* row = reinterpret_cast<std::uint32_t*>(bits_ + y * stride_);
    std::fill(row + xa, row + xb + 1, pixel);
}

void QImageSurface::VSpan(int x, int ya, int yb, std::uint32_t pixel) {
    if (x < 0 || x >= w_) return;
    if (ya > yb) std::swap(ya, yb);
    ya = std::max(ya, 0);
    yb = std::min(yb, h_ - 1);
    for (int y = ya; y <= yb; ++y) reinterpret_cast<std::uint32_t*>(bits_ + y * stride_)[x] = pixel;
}

void QImageSurface::Plot(int x, int y, std::uint32_t pixel) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    reinterpret_cast<std::uint32_t*>(bits_ + y * stride_)[x] = pixel;
}

void QImageSurface::BeginWrite() {
    // bits() detaches the image from any copy taken since the last write.
    bits_ = image_.bits();
    stride_ = image_.bytesPerLine();
}

void QImageSurface::Line(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    if (!Finite(x1, y1) || !Finite(x2, y2)) return;
    double ax = x1, ay = y1, bx = x2, by = y2;
    // Clip from the nearer end: the far end may be so far that points computed from it lose
    // all precision. Both end pixels are drawn, so the direction is free.
    if (std::max(std::fabs(ax), std::fabs(ay)) > std::max(std::fabs(bx), std::fabs(by))) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    if (!ClipSegment(ax, ay, bx, by, -kLineLimit, kLineLimit)) return;
    const std::int64_t sx = static_cast<std::int64_t>(std::nearbyint(ax));
    const std::int64_t sy = static_cast<std::int64_t>(std::nearbyint(ay));
    const std::int64_t ex = static_cast<std::int64_t>(std::nearbyint(bx));
    const std::int64_t ey = static_cast<std::int64_t>(std::nearbyint(by));
    const std::int64_t dx = ex - sx, dy = ey - sy;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const int stepX = dx < 0 ? -1 : 1, stepY = dy < 0 ? -1 : 1;
    const std::uint32_t pixel = ToArgb(colour);
    const int w = w_, h = h_;

    // Bresenham in closed form: step i along the major axis puts the minor axis at
    // i * minor / major rounded half up. Only the steps whose major coordinate lies on the
    // image are visited, so a line costs at most one image width or height. Both end pixels
    // are drawn.
    const bool xMajor = adx >= ady;
    const std::int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    const std::int64_t m0 = xMajor ? sx : sy, n0 = xMajor ? sy : sx;
    const int mStep = xMajor ? stepX : stepY, nStep = xMajor ? stepY : stepX;
    const std::int64_t mSize = xMajor ? w : h;
    // The range of i for which m0 + mStep * i lies in [0, mSize).
    std::int64_t iLo, iHi;
    if (mStep > 0) {
        iLo = -m0;
        iHi = mSize - 1 - m0;
    } else {
        iLo = m0 - (mSize - 1);
        iHi = m0;
    }
    iLo = std::max<std::int64_t>(iLo, 0);
    iHi = std::min<std::int64_t>(iHi, major);
    BeginWrite();
    for (std::int64_t i = iLo; i <= iHi; ++i) {
        const std::int64_t m = m0 + mStep * i;
        const std::int64_t off = major == 0 ? 0 : (2 * i * minor + major) / (2 * major);
        const std::int64_t n = n0 + nStep * off;
        const std::int64_t px = xMajor ? m : n, py = xMajor ? n : m;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        reinterpret_cast<std::uint32_t*>(bits_ + py * stride_)[px] = pixel;
    }
}

void QImageSurface::Box(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    if (!Finite(x1, y1) || !Finite(x2, y2)) return;
    const int w = w_, h = h_;
    const int l = PixelClamped(x1, w), r = PixelClamped(x2, w);
    const int t = PixelClamped(y1, h), b = PixelClamped(y2, h);
    const std::uint32_t pixel = ToArgb(colour);
    BeginWrite();
    HSpan(t, l, r, pixel);
    HSpan(b, l, r, pixel);
    VSpan(l, t, b, pixel);
    VSpan(r, t, b, pixel);
}

void QImageSurface::FilledBox(float x1, float y1, float x2, float y2, std::uint32_t colour) {
    if (!Finite(x1, y1) || !Finite(x2, y2)) return;
    const int w = w_, h = h_;
    int l = PixelClamped(x1, w), r = PixelClamped(x2, w);
    int t = PixelClamped(y1, h), b = PixelClamped(y2, h);
    if (t > b) std::swap(t, b);
    t = std::max(t, 0);
    b = std::min(b, h - 1);
    const std::uint32_t pixel = ToArgb(colour);
    BeginWrite();
    for (int y = t; y <= b; ++y) HSpan(y, l, r, pixel);
}

bool QImageSurface::Ellipse(float x, float y, float r, float aspect, std::uint32_t colour) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r) || !std::isfinite(aspect) ||
        aspect <= 0) {
        return false;
    }
    // A negative radius is taken by its size; a radius of 0 is the centre pixel.
    const double rad = std::fabs(static_cast<double>(r));
    const double rx = aspect < 1 ? rad : rad / aspect;
    const double ry = aspect < 1 ? rad * aspect : rad;
    const double cx = x, cy = y;
    const std::uint32_t pixel = ToArgb(colour);
    const int w = w_, h = h_;
    BeginWrite();
    if (rad == 0) {
        Plot(PixelClamped(cx, w), PixelClamped(cy, h), pixel);
        return true;
    }
    // Where the outline is flatter than 45 degrees, one pixel per column; where it is steeper,
    // one pixel per row. The two bands overlap by a pixel so that the outline has no gaps.
    const double diag = std::sqrt(rx * rx + ry * ry);
    // One band, told along its own axis (radius, centre and size along it, then across it);
    // plot takes the pixel in the same order.
    const auto band = [&](double ra, double rc, double ca, double cc, int na, int nc, auto plot) {
        if (ra <= 0) return;
        const double reach = ra * ra / diag + 1;
        const double lo = std::max(std::ceil(ca - std::min(reach, ra)), 0.0);
        const double hi = std::min(std::floor(ca + std::min(reach, ra)), na - 1.0);
        for (double along = lo; along <= hi; ++along) {
            const double t = (along - ca) / ra;
            const double across = rc * std::sqrt(std::max(0.0, 1 - t * t));
            const int a = static_cast<int>(along);
            plot(a, PixelClamped(cc - across, nc));
            plot(a, PixelClamped(cc + across, nc));
        }
    };
    band(rx, ry, cx, cy, w, h, [&](int col, int row) { Plot(col, row, pixel); });
    band(ry, rx, cy, cx, h, w, [&](int row, int col) { Plot(col, row, pixel); });
    return true;
}

std::int64_t QImageSurface::Point(float x, float y) const {
    if (!Finite(x, y)) return -1;
    const int px = PixelClamped(x, w_), py = PixelClamped(y, h_);
    if (px < 0 || py < 0 || px >= w_ || py >= h_) return -1;
    return FromArgb(reinterpret_cast<const std::uint32_t*>(image_.constScanLine(py))[px]);
}

void QImageSurface::PSet(float x, float y, std::uint32_t colour) {
    curX_ = x;
    curY_ = y;
    if (!Finite(x, y)) return;
    BeginWrite();
    Plot(PixelClamped(x, w_), PixelClamped(y, h_), ToArgb(colour));
}

void QImageSurface::SetForeColour(std::uint32_t colour) { fore_ = colour & 0xFFFFFFu; }

const std::vector<QImageSurface::InkRun>& QImageSurface::InkOf(std::string_view text) {
    auto it = inkCache_.find(text);
    if (it != inkCache_.end()) return it->second;
    if (inkCache_.size() >= kMaxKeptTexts) inkCache_.clear();

    // Rasterise once on a black scratch image with room for overhangs on every side.
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font_, &image_);
    const int margin = metrics.height();
    QImage scratch(metrics.horizontalAdvance(s) + 2 * margin, metrics.height() + 2 * margin,
                   QImage::Format_RGB32);
    scratch.setDotsPerMeterX(image_.dotsPerMeterX());
    scratch.setDotsPerMeterY(image_.dotsPerMeterY());
    scratch.fill(0u);
    {
        QPainter painter(&scratch);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font_);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(margin, margin + metrics.ascent()), s);
    }
    std::vector<InkRun> runs;
    const std::uint32_t black = scratch.pixel(0, 0);
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width();) {
            if (row[x] == black) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < scratch.width() && row[x] != black) ++x;
            runs.push_back({y - margin, from - margin, x - from});
        }
    }
    return inkCache_.emplace(std::string(text), std::move(runs)).first->second;
}

void QImageSurface::DrawTextDirect(std::string_view text, int x, int y) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(ToArgb(fore_)));
    const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    painter.drawText(QPointF(x, y + painter.fontMetrics().ascent()), s);
}

void QImageSurface::Print(std::string_view text) {
    if (text.empty() || !Finite(curX_, curY_)) return;
    // Far beyond the image no glyph can show, and QPainter's fixed-point rasteriser must not
    // see such coordinates.
    constexpr float kFar = 1 << 24;
    if (std::fabs(curX_) > kFar || std::fabs(curY_) > kFar) return;
    const int px = static_cast<int>(std::nearbyint(curX_));
    const int py = static_cast<int>(std::nearbyint(curY_));
    if (text.size() > kMaxKeptText) {
        DrawTextDirect(text, px, py);
        return;
    }
    const std::uint32_t pixel = ToArgb(fore_);
    const std::vector<InkRun>& ink = InkOf(text);
    BeginWrite();
    const int w = w_, h = h_;
    for (const InkRun& run : ink) {
        const int y = py + run.dy;
        if (y < 0 || y >= h) continue;
        const int from = std::max(px + run.dx, 0);
        const int to = std::min(px + run.dx + run.length, w);
        if (from >= to) continue;
        auto* row = reinterpret_cast<std::uint32_t*>(bits_ + y * stride_);
        std::fill(row + from, row + to, pixel);
    }
}

}  // namespace vexlin
