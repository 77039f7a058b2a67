#include "codegen/ShapeCode.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <string_view>

namespace vexlin {
namespace {

// This runs on every pointer move over drawings of many thousands of shapes, so each line is
// written straight into the output: no allocation per shape or per number. A line is given the
// room it may take at most, counted piece by piece (Writer::Room), and written through a Pen
// that knows the end of that room.

constexpr std::string_view kHeads[] = {
    "GpLineDraw  ( &gpDraw[",       // ShapeLine
    "GpRectDraw  ( &gpDraw[",       // ShapeRectangle
    "GpRectFill  (NULL, &gpDraw[",  // ShapeFilledRectangle
    "GpEllipseDraw  ( &gpDraw[",    // ShapeEllipse
    "GpTextOut  ( NULL, &gpDraw[",  // ShapeText
};
constexpr std::string_view kPageEnd = "], ";
constexpr std::string_view kComma = ", ";
constexpr std::string_view kMeX = "meX ";
constexpr std::string_view kMeY = ", meY ";
constexpr std::string_view kMeXPlus = "meX + ";
constexpr std::string_view kMeYPlus = ", meY + ";
constexpr std::string_view kTail = ");\r\n";

constexpr std::size_t kNumberRoom = kMaxFormLength;
// "+ 5" from " 5": the sign goes in front of the form's blank, one more than the form.
constexpr std::size_t kOffsetRoom = kMaxFormLength + 1;

// A value written as held: a text takes its length; no value, a number or a Boolean ("False")
// at most a number's room.
std::size_t HeldRoom(const Value& v) { return v.IsText() ? v.TextValue().size() : kNumberRoom; }

// Writes one line into the room it was given. Each piece first counts the most it may write;
// debug builds check that the count never passes the room, whatever the piece then writes, so
// a room counted short fails on any line of that kind, not only on the longest one.
class Pen {
public:
    Pen(char* at, std::size_t room) : p_(at), left_(room) {}

    char* At() const { return p_; }

    void Put(std::string_view s) {
        Take(s.size());
        std::memcpy(p_, s.data(), s.size());
        Wrote(p_ + s.size());
    }
    void Put(char c) {
        Take(1);
        *p_ = c;
        Wrote(p_ + 1);
    }
    void Plain(Number n) {
        Take(kNumberRoom);
        Wrote(WritePlainForm(p_, n));
    }
    void SignBlank(Number n) {
        Take(kNumberRoom);
        Wrote(WriteSignBlankForm(p_, n));
    }
    // "+ 5", "+ 0", "- 5", "+ .5", "- .5": the sign-blank form with its blank dropped, the sign
    // moved in front and a blank after it.
    void Offset(Number d) {
        Take(kOffsetRoom);
        char* end = WriteSignBlankForm(p_ + 1, d);
        if (p_[1] == '-') {
            p_[0] = '-';
            p_[1] = ' ';
        } else {
            p_[0] = '+';  // p_[1] is already the form's blank
        }
        Wrote(end);
    }
    // A value written as held: a text verbatim, a number in plain form, no value as nothing.
    void Held(const Value& v) {
        switch (v.KindOf()) {
            case Value::Kind::Empty: return;
            case Value::Kind::Text: Put(v.TextValue()); return;
            case Value::Kind::Bool: Put(v.ToText()); return;  // never made by the program itself
            default: Plain(*v.ToNumber()); return;
        }
    }

private:
    // Each piece is held to its own count, so that the spare room most numbers leave cannot
    // hide a piece that writes more than it counted; together the pieces then stay in the room.
    void Take(std::size_t most) {
        assert(most <= left_ && "the line's room is counted short");
        left_ -= most;
        pieceEnd_ = p_ + most;
    }
    void Wrote(char* end) {
        assert(end <= pieceEnd_ && "a piece wrote more than it counted");
        p_ = end;
    }

    char* p_;
    std::size_t left_;  // of the room, after the most that the pieces so far may write
    [[maybe_unused]] char* pieceEnd_ = nullptr;
};

struct Writer {
    // Head literal, screen page and "], " of each type, put together once per call.
    std::array<std::string, 5> prefixes;
    bool sprite;
    Number hx, hy;

    // A point: plain numbers, or in sprite mode offsets from the hot spot.
    std::size_t PointRoom() const {
        return sprite ? kMeX.size() + kOffsetRoom + kMeY.size() + kOffsetRoom
                      : kNumberRoom + kComma.size() + kNumberRoom;
    }
    bool PutPoint(Pen& pen, Number x, Number y) const {
        if (!sprite) {
            pen.Plain(x);
            pen.Put(kComma);
            pen.Plain(y);
            return true;
        }
        const auto dx = Sub(x, hx), dy = Sub(y, hy);
        if (!dx || !dy) return false;
        pen.Put(kMeX);
        pen.Offset(*dx);
        pen.Put(kMeY);
        pen.Offset(*dy);
        return true;
    }

    // The most the slot's line may take, piece by piece as Line writes it.
    std::size_t Room(const ShapeData& s) const {
        std::size_t args = 0;
        switch (s.ShapeType) {
            case ShapeLine:
                args = sprite ? kMeXPlus.size() + kNumberRoom + kMeYPlus.size() + kNumberRoom
                              : HeldRoom(s.Value3) + kComma.size() + HeldRoom(s.Value4);
                break;
            case ShapeRectangle: args = PointRoom(); break;
            case ShapeFilledRectangle:
            case ShapeEllipse:
                args = HeldRoom(s.Value3) + kComma.size() + HeldRoom(s.Value4);
                break;
            case ShapeText: args = 1 + HeldRoom(s.Value4) + 1; break;
            default: break;
        }
        return prefixes[static_cast<std::size_t>(s.ShapeType)].size() + PointRoom() +
               kComma.size() + args + kComma.size() + kNumberRoom + kTail.size();
    }

    // Writes the slot's line; false when a value of the line cannot be computed (the caller
    // then leaves the line out).
    bool Line(Pen& pen, const ShapeData& s) const {
        pen.Put(prefixes[static_cast<std::size_t>(s.ShapeType)]);
        const Number x = Number::Int16(s.X1), y = Number::Int16(s.Y1);
        if (!PutPoint(pen, x, y)) return false;
        pen.Put(kComma);
        switch (s.ShapeType) {
            case ShapeLine:
                if (sprite) {
                    const auto ex = s.Value3.ToNumber(), ey = s.Value4.ToNumber();
                    if (!ex || !ey) return false;
                    const auto dx = Sub(*ex, hx), dy = Sub(*ey, hy);
                    if (!dx || !dy) return false;
                    pen.Put(kMeXPlus);
                    pen.SignBlank(*dx);
                    pen.Put(kMeYPlus);
                    pen.SignBlank(*dy);
                } else {
                    pen.Held(s.Value3);
                    pen.Put(kComma);
                    pen.Held(s.Value4);
                }
                break;
            case ShapeRectangle: {
                const auto w = s.Value3.ToNumber(), h = s.Value4.ToNumber();
                if (!w || !h) return false;
                const auto fx = Add(x, *w), fy = Add(y, *h);
                if (!fx || !fy || !PutPoint(pen, *fx, *fy)) return false;
                break;
            }
            case ShapeFilledRectangle:
            case ShapeEllipse:
                pen.Held(s.Value3);
                pen.Put(kComma);
                pen.Held(s.Value4);
                break;
            case ShapeText:
                pen.Put('"');
                pen.Held(s.Value4);
                pen.Put('"');
                break;
            default: return false;
        }
        pen.Put(kComma);
        pen.Plain(Number::Int16(s.ColourIndex));
        pen.Put(kTail);
        return true;
    }
};

}  // namespace

void AppendShapeCode(std::string& out, const std::vector<ShapeData>& shapes,
                     const std::string& screenPage, bool spriteMode, float hpX, float hpY) {
    Writer writer{{}, spriteMode, Number::Single(hpX), Number::Single(hpY)};
    std::size_t longestPrefix = 0;
    for (std::size_t t = 0; t < writer.prefixes.size(); ++t) {
        std::string& prefix = writer.prefixes[t];
        prefix.reserve(kHeads[t].size() + screenPage.size() + kPageEnd.size());
        prefix.append(kHeads[t]).append(screenPage).append(kPageEnd);
        longestPrefix = std::max(longestPrefix, prefix.size());
    }

    // Sized for typical lines up front; a line that may not fit grows the buffer first.
    const std::size_t start = out.size();
    out.resize(start + shapes.size() * (longestPrefix + (spriteMode ? 72 : 48)));
    char* base = out.data();
    char* p = base + start;
    char* limit = base + out.size();
    for (const ShapeData& s : shapes) {
        if (!IsShapeType(s.ShapeType)) continue;
        const std::size_t room = writer.Room(s);
        if (static_cast<std::size_t>(limit - p) < room) {
            const std::size_t used = static_cast<std::size_t>(p - base);
            out.resize(std::max(out.size() * 2, used + room));
            base = out.data();
            p = base + used;
            limit = base + out.size();
        }
        Pen pen(p, room);
        if (writer.Line(pen, s)) p = pen.At();  // else the half-written line is dropped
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
