/*
 * Finds the shape a mouse position refers to, by its first point, its end point or its whole area.
 * Each public function hands its own test to Scan, which runs it over the drawing. Widening the
 * float position to double lets it be compared with 16-bit fields and parsed numbers alike.
 */
#include "core/HitTests.h"

#include <optional>

namespace vexlin {
namespace {

// The reach in pixels, both ends included: a point at 10 answers to 7 through 13.
constexpr int kGrab = 3;

// lo <= p <= hi with lo, hi = c -/+ 3 as 16-bit sums; a sum beyond 16 bits never matches.
bool Near16(std::int16_t c, double p) {
    const int lo = c - kGrab, hi = c + kGrab;
    // At c = 32765 the upper end would be 32768, so even a direct hit does not match.
    if (lo < -32768 || hi > 32767) return false;
    return lo <= p && p <= hi;
}

bool NearFirstPoint(const ShapeData& s, double X, double Y) {
    return Near16(s.X1, X) && Near16(s.Y1, Y);
}

// lo <= p <= hi with lo, hi = v -/+ 3 under the usual promotions.
bool NearValue(const Value& v, double p) {
    const std::optional<Number> n = v.ToNumber();
    if (!n) return false;
    const Number grab = Number::Int16(kGrab);
    const auto lo = Sub(*n, grab), hi = Add(*n, grab);
    return lo && hi && lo->value <= p && p <= hi->value;
}

// c + v without the 16-bit limit: a 16-bit field widens to 32 bits; singles and doubles keep
// their precision.
std::optional<Number> Extent(std::int16_t c, const Value& v) {
    std::optional<Number> n = v.ToNumber();
    if (!n) return std::nullopt;
    if (n->kind == NumKind::Int16) n->kind = NumKind::Int32;
    return Add(Number::Int16(c), *n);
}

bool InBox(const ShapeData& s, double X, double Y) {
    // A negative extent never matches: from X1 = 50 with Value3 = -20 the right side is 30, and no
    // X is both at least 50 and at most 30.
    if (!(s.X1 <= X && s.Y1 <= Y)) return false;
    const auto right = Extent(s.X1, s.Value3), bottom = Extent(s.Y1, s.Value4);
    return right && bottom && X <= right->value && Y <= bottom->value;
}

template <class Test>
std::int32_t Scan(const std::vector<ShapeData>& shapes, Test test) {
    // There is no early exit, so a later match replaces an earlier one: hits at 1 and 4 give 4.
    std::int32_t result = -1;
    const std::int32_t count = static_cast<std::int32_t>(shapes.size());
    for (std::int32_t i = 0; i < count; ++i) {
        if (test(shapes[static_cast<std::size_t>(i)])) result = i;
    }
    return result;
}

}  // namespace

std::int32_t CheckNearBox(const std::vector<ShapeData>& shapes, float X, float Y) {
    const double x = X, y = Y;
    return Scan(shapes, [x, y](const ShapeData& s) { return NearFirstPoint(s, x, y); });
}

std::int32_t CheckNearBox2(const std::vector<ShapeData>& shapes, float X, float Y) {
    const double x = X, y = Y;
    return Scan(shapes, [x, y](const ShapeData& s) {
        return s.ShapeType == ShapeLine && NearValue(s.Value3, x) && NearValue(s.Value4, y);
    });
}

std::int32_t CheckReadyToMove(const std::vector<ShapeData>& shapes, float X, float Y) {
    const double x = X, y = Y;
    return Scan(shapes, [x, y](const ShapeData& s) {
        switch (s.ShapeType) {
            case ShapeRectangle:
            case ShapeFilledRectangle:
            case ShapeEllipse: return InBox(s, x, y);
            case ShapeText: return NearFirstPoint(s, x, y);
            default: return false;
        }
    });
}

}  // namespace vexlin
