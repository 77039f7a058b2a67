#include "model/Number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/Text.h"

namespace vexlin {
namespace {

NumKind ResultKind(NumKind a, NumKind b) {
    if (a == NumKind::Double || b == NumKind::Double) return NumKind::Double;
    if (a == NumKind::Single || b == NumKind::Single) {
        return (a == NumKind::Int32 || b == NumKind::Int32) ? NumKind::Double : NumKind::Single;
    }
    if (a == NumKind::Int32 || b == NumKind::Int32) return NumKind::Int32;
    return NumKind::Int16;
}

std::optional<Number> Checked(double r, NumKind kind) {
    switch (kind) {
        case NumKind::Int16:
            if (r < -32768 || r > 32767) return std::nullopt;
            break;
        case NumKind::Int32:
            if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
            break;
        case NumKind::Single:
        case NumKind::Double:
            if (!std::isfinite(r)) return std::nullopt;
            break;
    }
    return Number{r, kind};
}

template <class Op>
std::optional<Number> Arith(Number a, Number b, Op op) {
    NumKind kind = ResultKind(a.kind, b.kind);
    if (kind == NumKind::Single) {
        float r = op(static_cast<float>(a.value), static_cast<float>(b.value));
        return Checked(r, kind);
    }
    return Checked(op(a.value, b.value), kind);
}

// Integral values that the digit limit writes in full take the integer route: the same text,
// far cheaper than the general floating-point formatter.
bool WholeWithin(double v, double limit) {
    return v > -limit && v < limit && static_cast<double>(static_cast<long long>(v)) == v;
}

// "-" before a negative number; in sign-blank form a blank before any other.
char* WriteSign(char* dst, bool negative, bool signBlank) {
    if (negative) {
        *dst++ = '-';
    } else if (signBlank) {
        *dst++ = ' ';
    }
    return dst;
}

unsigned long long Magnitude(long long v) {
    const auto bits = static_cast<unsigned long long>(v);
    return v < 0 ? 0 - bits : bits;
}

char* WriteWhole(char* dst, long long v, bool signBlank) {
    const unsigned long long magnitude = Magnitude(v);
    dst = WriteSign(dst, v < 0, signBlank);
    return std::to_chars(dst, dst + 20, magnitude).ptr;
}

// m / 10^decimals, where m has no trailing zero when decimals > 0.
char* WriteScaled(char* dst, long long m, int decimals, bool signBlank) {
    if (decimals == 0) return WriteWhole(dst, m, signBlank);
    const unsigned long long magnitude = Magnitude(m);
    dst = WriteSign(dst, m < 0, signBlank);
    unsigned long long scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    const unsigned long long whole = magnitude / scale;
    if (whole != 0 || !signBlank) dst = std::to_chars(dst, dst + 20, whole).ptr;
    *dst++ = '.';
    unsigned long long fraction = magnitude % scale;
    for (int i = decimals - 1; i >= 0; --i, fraction /= 10) {
        dst[i] = static_cast<char>('0' + fraction % 10);
    }
    return dst + decimals;
}

// A single whose exact value has at most 7 significant digits in at most 6 decimals (halves,
// quarters, eighths: what pointer positions and hot spots give) is written exactly as the
// general formatter would write it, without calling it. Multiplying the 24-bit mantissa by at
// most 10^6 is exact in a double, so the test for a whole product is exact too.
bool WriteShortSingle(char*& dst, float f, bool signBlank) {
    const double d = f;
    double scale = 1;
    for (int k = 0; k <= 6; ++k, scale *= 10) {
        const double m = d * scale;
        if (!(m > -1e7 && m < 1e7)) return false;
        if (static_cast<double>(static_cast<long long>(m)) == m) {
            dst = WriteScaled(dst, static_cast<long long>(m), k, signBlank);
            return true;
        }
    }
    return false;
}

char* WriteForm(char* dst, Number n, bool signBlank) {
    double v = n.value == 0 ? 0.0 : n.value;  // no "-0"
    switch (n.kind) {
        case NumKind::Int16:
        case NumKind::Int32: return WriteWhole(dst, static_cast<long long>(v), signBlank);
        case NumKind::Single: {
            const float f = static_cast<float>(v);
            if (WriteShortSingle(dst, f, signBlank)) return dst;
            break;
        }
        case NumKind::Double:
            if (WholeWithin(v, 1e15)) return WriteWhole(dst, static_cast<long long>(v), signBlank);
            break;
    }
    char buf[48] = {};
    std::to_chars_result res{};
    if (n.kind == NumKind::Single) {
        const float f = static_cast<float>(v);
        res = std::isfinite(f)
                  ? std::to_chars(buf, buf + sizeof buf, f, std::chars_format::general, 7)
                  : std::to_chars(buf, buf + sizeof buf, 0);
    } else {
        // Beyond the largest 15-digit double the digits would round up past the double range,
        // and the text would read back as no number.
        constexpr double kLargest15 = 1.79769313486231e308;
        v = std::clamp(v, -kLargest15, kLargest15);
        res = std::isfinite(v)
                  ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15)
                  : std::to_chars(buf, buf + sizeof buf, 0);
    }
    const char* end = res.ptr;
    const char* p = buf;
    const bool negative = *p == '-';
    dst = WriteSign(dst, negative, signBlank);
    if (negative) ++p;
    if (signBlank && p[0] == '0' && p + 1 < end && p[1] == '.') ++p;  // " .5", "-.5"
    for (; p < end; ++p) *dst++ = (*p == 'e') ? 'E' : *p;
    return dst;
}

void AppendForm(std::string& out, Number n, bool signBlank) {
    char buf[kMaxFormLength];
    out.append(buf, WriteForm(buf, n, signBlank));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Steps through a text, passing over the blanks, tabs and line feeds that a leading number
// ignores wherever they stand, or over nothing.
class Cursor {
public:
    Cursor(std::string_view text, bool skipBlanks) : text_(text), skip_(skipBlanks) { Skip(); }
    bool AtEnd() const { return pos_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Next() {
        if (AtEnd()) return;
        ++pos_;
        Skip();
    }

private:
    void Skip() {
        if (!skip_) return;
        for (; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n') break;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool skip_;
};

double RadixNumber(Cursor& c, int radix) {
    unsigned long long v = 0;
    bool any = false;
    for (; !c.AtEnd(); c.Next()) {
        const char ch = c.Peek();
        int d;
        if (IsDigit(ch)) d = ch - '0';
        else if (ch >= 'a' && ch <= 'f') d = ch - 'a' + 10;
        else if (ch >= 'A' && ch <= 'F') d = ch - 'A' + 10;
        else break;
        if (d >= radix) break;
        any = true;
        v = v * radix + d;
        if (v > 0xFFFFFFFFull) return std::numeric_limits<double>::infinity();
    }
    if (!any) return 0;
    if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// A halfway point between two doubles has at most 767 significant digits, so keeping this many
// and whether any nonzero digit follows them rounds every decimal as its full text would.
constexpr std::size_t kKeptDigits = 780;
// Far past any exponent that leaves a finite nonzero double, and far from overflowing.
constexpr long long kExponentLimit = 1'000'000'000'000'000;

// A decimal number as read: 0.kept x 10^(point + exponent), where the first kept digit is not 0.
struct Decimal {
    bool negative = false;
    bool anyDigit = false;     // the digits of the number, zeros included
    bool pastZeros = false;    // a digit other than the zeros that lead the whole part
    bool exponentCut = false;  // an exponent letter with no digits after it
    char kept[kKeptDigits];
    std::size_t count = 0;
    bool sticky = false;  // a nonzero digit beyond the kept ones
    long long point = 0;
    long long exponent = 0;

    void Keep(char c) {
        if (count < kKeptDigits) kept[count++] = c;
        else if (c != '0') sticky = true;
    }
};

// Reads sign, digits with an optional point, and an exponent after one of the given letters, up
// to the first other character. Time and room stay in proportion to the text, however long.
Decimal ReadDecimal(Cursor& c, std::string_view exponentLetters) {
    Decimal d;
    if (c.Peek() == '+' || c.Peek() == '-') {
        d.negative = c.Peek() == '-';
        c.Next();
    }
    for (; IsDigit(c.Peek()); c.Next()) {
        d.anyDigit = true;
        if (c.Peek() == '0' && d.count == 0) continue;
        d.pastZeros = true;
        d.Keep(c.Peek());
        ++d.point;
    }
    if (c.Peek() == '.') {
        for (c.Next(); IsDigit(c.Peek()); c.Next()) {
            d.anyDigit = d.pastZeros = true;
            if (c.Peek() == '0' && d.count == 0) {
                --d.point;
            } else {
                d.Keep(c.Peek());
            }
        }
    }
    if (!d.anyDigit || exponentLetters.find(c.Peek()) == std::string_view::npos) return d;
    c.Next();
    bool negative = false;
    if (c.Peek() == '+' || c.Peek() == '-') {
        negative = c.Peek() == '-';
        c.Next();
    }
    d.exponentCut = !IsDigit(c.Peek());
    long long e = 0;
    for (; IsDigit(c.Peek()); c.Next()) {
        if (e < kExponentLimit) e = e * 10 + (c.Peek() - '0');
    }
    d.exponent = negative ? -e : e;
    return d;
}

// The size of the number, correctly rounded; too large gives infinity, too small 0.
double Magnitude(const Decimal& d) {
    if (d.count == 0) return 0;
    const long long e = d.point + d.exponent;  // the value lies in [10^(e-1), 10^e)
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    if (e > 310) return kInfinity;
    if (e < -330) return 0;
    char buf[kKeptDigits + 16];
    char* p = std::copy_n(d.kept, d.count, buf);
    if (d.sticky) *p++ = '1';
    const long long digits = p - buf;
    *p++ = 'e';
    p = std::to_chars(p, buf + sizeof buf, e - digits).ptr;
    double v = 0;
    if (std::from_chars(buf, p, v).ec == std::errc::result_out_of_range) {
        return e > 0 ? kInfinity : 0;
    }
    return v;
}

}  // namespace

std::optional<Number> Add(Number a, Number b) {
    return Arith(a, b, [](auto x, auto y) { return x + y; });
}

std::optional<Number> Sub(Number a, Number b) {
    return Arith(a, b, [](auto x, auto y) { return x - y; });
}

std::optional<Number> Div(Number a, Number b) {
    if (b.value == 0) return std::nullopt;
    auto small = [](NumKind k) { return k == NumKind::Int16 || k == NumKind::Single; };
    if (small(a.kind) && small(b.kind)) {
        float r = static_cast<float>(a.value) / static_cast<float>(b.value);
        return Checked(r, NumKind::Single);
    }
    return Checked(a.value / b.value, NumKind::Double);
}

char* WritePlainForm(char* dst, Number n) { return WriteForm(dst, n, false); }
char* WriteSignBlankForm(char* dst, Number n) { return WriteForm(dst, n, true); }

void AppendPlainForm(std::string& out, Number n) { AppendForm(out, n, false); }
void AppendSignBlankForm(std::string& out, Number n) { AppendForm(out, n, true); }

std::string PlainForm(Number n) {
    std::string s;
    AppendForm(s, n, false);
    return s;
}

std::string SignBlankForm(Number n) {
    std::string s;
    AppendForm(s, n, true);
    return s;
}

double LeadingNumber(std::string_view text) {
    Cursor c(text, true);
    if (c.Peek() == '&') {
        c.Next();
        const char radix = c.Peek();
        c.Next();
        if (radix == 'H' || radix == 'h') return RadixNumber(c, 16);
        if (radix == 'O' || radix == 'o') return RadixNumber(c, 8);
        return 0;
    }
    const Decimal d = ReadDecimal(c, "eEdD");
    if (!d.pastZeros) return 0;  // "-0" too is a plain 0
    const double v = Magnitude(d);
    return d.negative ? -v : v;
}

std::optional<double> SpelledNumber(std::string_view text) {
    Cursor c(TrimBlanks(text), false);
    const Decimal d = ReadDecimal(c, "eE");
    if (!d.anyDigit || d.exponentCut || !c.AtEnd()) return std::nullopt;
    const double v = Magnitude(d);
    if (std::isinf(v)) return std::nullopt;  // too large to hold
    return d.negative ? -v : v;
}

std::optional<std::int16_t> RoundTo16(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::nearbyint(v);
    if (r < -32768 || r > 32767) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> RoundTo32(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    double r = std::nearbyint(v);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

}  // namespace vexlin
