#include "model/Number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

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
    char buf[MaxFormLength];
    out.append(buf, WriteForm(buf, n, signBlank));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

double RadixNumber(const std::string& s, std::size_t i, int radix) {
    unsigned long long v = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        int d;
        if (IsDigit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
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
    std::string s;
    s.reserve(text.size() < 64 ? text.size() : 64);
    bool zeroSkipped = false;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n') continue;
        // Leading zeros change nothing; dropping them lets the cap below bound only the digits
        // that count.
        if (c == '0' && (s.empty() || s == "+" || s == "-")) {
            zeroSkipped = true;
            continue;
        }
        s += c;
        if (s.size() > 4096) break;  // no number needs more; keeps huge texts cheap
    }
    if (zeroSkipped && !s.empty() && s[0] == '&') return 0;  // "0&H10" is a 0 and a rest
    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h') return RadixNumber(s, 2, 16);
        if (s[1] == 'O' || s[1] == 'o') return RadixNumber(s, 2, 8);
        return 0;
    }
    std::string num;
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    bool digits = false;
    while (i < s.size() && IsDigit(s[i])) num += s[i++], digits = true;
    if (i < s.size() && s[i] == '.') {
        num += s[i++];
        while (i < s.size() && IsDigit(s[i])) num += s[i++], digits = true;
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
        bool expDigits = false;
        while (j < s.size() && IsDigit(s[j])) exp += s[j++], expDigits = true;
        if (expDigits) num += exp;
    }
    if (num.front() == '.') num.insert(num.begin(), '0');
    double v = 0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives infinity; too small is 0.
        bool tiny = num.find("e-") != std::string::npos;
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -v : v;
}

std::optional<double> SpelledNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t b = 0, e = text.size();
    while (b < e && blank(text[b])) ++b;
    while (e > b && blank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    std::size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    std::size_t start = i;
    bool digits = false;
    while (i < t.size() && IsDigit(t[i])) ++i, digits = true;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        bool expDigits = false;
        while (i < t.size() && IsDigit(t[i])) ++i, expDigits = true;
        if (!expDigits) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    // Read in place; only a leading point needs a copy with a 0 before it.
    std::string_view num = t.substr(start);
    std::string padded;
    if (num.front() == '.') {
        padded.reserve(num.size() + 1);
        padded += '0';
        padded += num;
        num = padded;
    }
    double v = 0;
    auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        if (num.find("e-") == std::string_view::npos && num.find("E-") == std::string_view::npos) {
            return std::nullopt;  // too large to hold
        }
        v = 0;
    } else if (res.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -v : v;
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
