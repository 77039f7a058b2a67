#include "codegen/ShapeCode.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

namespace vexlin {
namespace {

// This runs on every pointer move over drawings of many thousands of shapes, so each line is
// written straight into the output through a pointer: no allocation per shape or per number.

constexpr std::string_view kHeads[] = {
    "GpLineDraw  ( &gpDraw[",       // ShapeLine
    "GpRectDraw  ( &gpDraw[",       // ShapeRectangle
    "GpRectFill  (NULL, &gpDraw[",  // ShapeFilledRectangle
    "GpEllipseDraw  ( &gpDraw[",    // ShapeEllipse
    "GpTextOut  ( NULL, &gpDraw[",  // ShapeText
};
// "], " ", " x4 "\"\"" ");\r\n" and the "meX + " prefixes, generously.
constexpr std::size_t kLineOverhead = 64;

// Room for a value written as held, or for the number computed from it.
std::size_t ValueBound(const Value& v) {
    return kMaxFormLength + (v.IsText() ? v.TextValue().size() : 0);
}

char* Put(char* p, std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    return p + s.size();
}

template <std::size_t N>
char* Put(char* p, const char (&s)[N]) {
    std::memcpy(p, s, N - 1);
    return p + (N - 1);
}

// A value written as held: a text verbatim, a number in plain form, no value as nothing.
char* PutHeld(char* p, const Value& v) {
    switch (v.KindOf()) {
        case Value::Kind::Empty: return p;
        case Value::Kind::Text: return Put(p, std::string_view(v.TextValue()));
        case Value::Kind::Bool: return Put(p, v.ToText());  // never made by the program itself
        default: return WritePlainForm(p, *v.ToNumber());
    }
}

// "+ 5", "+ 0", "- 5", "+ .5", "- .5": the sign-blank form with its blank dropped, the sign
// moved in front and a blank after it.
char* PutOffset(char* p, Number d) {
    char* end = WriteSignBlankForm(p + 1, d);
    if (p[1] == '-') {
        p[0] = '-';
        p[1] = ' ';
    } else {
        p[0] = '+';  // p[1] is already the form's blank
    }
    return end;
}

struct Writer {
    // Head literal, screen page and "], " of each type, put together once per call.
    std::array<std::string, 5> prefixes;
    bool sprite;
    Number hx, hy;

    // Writes the slot's line at p and returns its end, or nullptr when a value of the line
    // cannot be computed (the caller then leaves the line out).
    char* Line(char* p, const ShapeData& s) const {
        p = Put(p, std::string_view(prefixes[static_cast<std::size_t>(s.ShapeType)]));
        const Number x = Number::Int16(s.X1), y = Number::Int16(s.Y1);
        if (sprite) {
            auto dx = Sub(x, hx), dy = Sub(y, hy);
            if (!dx || !dy) return nullptr;
            p = PutOffset(Put(p, "meX "), *dx);
            p = PutOffset(Put(p, ", meY "), *dy);
        } else {
            p = WritePlainForm(p, x);
            p = Put(p, ", ");
            p = WritePlainForm(p, y);
        }
        p = Put(p, ", ");
        switch (s.ShapeType) {
            case ShapeLine:
                if (sprite) {
                    auto ex = s.Value3.ToNumber(), ey = s.Value4.ToNumber();
                    if (!ex || !ey) return nullptr;
                    auto dx = Sub(*ex, hx), dy = Sub(*ey, hy);
                    if (!dx || !dy) return nullptr;
                    p = WriteSignBlankForm(Put(p, "meX + "), *dx);
                    p = WriteSignBlankForm(Put(p, ", meY + "), *dy);
                } else {
                    p = PutHeld(p, s.Value3);
                    p = Put(p, ", ");
                    p = PutHeld(p, s.Value4);
                }
                break;
            case ShapeRectangle: {
                auto w = s.Value3.ToNumber(), h = s.Value4.ToNumber();
                if (!w || !h) return nullptr;
                auto fx = Add(x, *w), fy = Add(y, *h);
                if (!fx || !fy) return nullptr;
                if (sprite) {
                    auto dx = Sub(*fx, hx), dy = Sub(*fy, hy);
                    if (!dx || !dy) return nullptr;
                    p = PutOffset(Put(p, "meX "), *dx);
                    p = PutOffset(Put(p, ", meY "), *dy);
                } else {
                    p = WritePlainForm(p, *fx);
                    p = Put(p, ", ");
                    p = WritePlainForm(p, *fy);
                }
                break;
            }
            case ShapeFilledRectangle:
            case ShapeEllipse:
                p = PutHeld(p, s.Value3);
                p = Put(p, ", ");
                p = PutHeld(p, s.Value4);
                break;
            case ShapeText:
                *p++ = '"';
                p = PutHeld(p, s.Value4);
                *p++ = '"';
                break;
            default: return nullptr;
        }
        p = Put(p, ", ");
        p = WritePlainForm(p, Number::Int16(s.ColourIndex));
        return Put(p, ");\r\n");
    }
};

}  // namespace

void AppendShapeCode(std::string& out, const std::vector<ShapeData>& shapes,
                     const std::string& screenPage, bool spriteMode, float hpX, float hpY) {
    Writer writer{{}, spriteMode, Number::Single(hpX), Number::Single(hpY)};
    std::size_t longestPrefix = 0;
    for (std::size_t t = 0; t < writer.prefixes.size(); ++t) {
        std::string& prefix = writer.prefixes[t];
        prefix.reserve(kHeads[t].size() + screenPage.size() + 3);
        prefix.append(kHeads[t]).append(screenPage).append("], ");
        longestPrefix = std::max(longestPrefix, prefix.size());
    }
    const std::size_t lineRoom = longestPrefix + kLineOverhead + 3 * kMaxFormLength;

    // Sized for typical lines up front; a line that may not fit grows the buffer first.
    const std::size_t start = out.size();
    out.resize(start + shapes.size() * (longestPrefix + (spriteMode ? 72 : 48)));
    char* base = out.data();
    char* p = base + start;
    char* limit = base + out.size();
    for (const ShapeData& s : shapes) {
        if (!IsShapeType(s.ShapeType)) continue;
        const std::size_t room = lineRoom + ValueBound(s.Value3) + ValueBound(s.Value4);
        if (static_cast<std::size_t>(limit - p) < room) {
            const std::size_t used = static_cast<std::size_t>(p - base);
            out.resize(std::max(out.size() * 2, used + room));
            base = out.data();
            p = base + used;
            limit = base + out.size();
        }
        if (char* end = writer.Line(p, s)) p = end;  // else the half-written line is dropped
    }
    out.resize(static_cast<std::size_t>(p - base));
}

std::string ReturnCode(const std::vector<ShapeData>& shapes, const std::string& screenPage,
                       bool spriteMode, float hpX, float hpY) {
    std::string out;
    AppendShapeCode(out, shapes, screenPage, spriteMode, hpX, hpY);
    return out;
}

}  // namespace vexlin
