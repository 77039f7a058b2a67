#pragma once
// Numbers as the program computes with them. Pointer positions are single precision and the
// shape fields are 16-bit integers; whatever a text took part in is double precision. The kind
// decides how many significant digits a number is written with.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexlin {

enum class NumKind : std::uint8_t { Int16, Int32, Single, Double };

struct Number {
    double value = 0;
    NumKind kind = NumKind::Int16;

    static Number Int16(std::int16_t v) { return {double(v), NumKind::Int16}; }
    static Number Int32(std::int32_t v) { return {double(v), NumKind::Int32}; }
    static Number Single(float v) { return {double(v), NumKind::Single}; }
    static Number Double(double v) { return {v, NumKind::Double}; }

    bool operator==(const Number&) const = default;
};

// Arithmetic with the usual promotions: two 16-bit integers stay 16-bit (and fail outside
// -32768..32767), a 16-bit integer with a single gives a single, a 32-bit integer with a single
// or anything with a double gives a double. A result that is not finite fails.
std::optional<Number> Add(Number a, Number b);
std::optional<Number> Sub(Number a, Number b);
// Division always gives a floating-point number: single when both sides are 16-bit integers or
// singles, double otherwise. Division by zero fails.
std::optional<Number> Div(Number a, Number b);

// Plain form: "-5", "0.5", "-0.5", "12.5". Sign-blank form: " 5", " .5", "-.5".
// A single carries at most 7 significant digits, a double 15. A number whose decimal exponent is
// below -4 or not below that digit count is written in exponent form: "1E+07", "-2.5E-05"
// (sign-blank: " 1E+07").
std::string PlainForm(Number n);
std::string SignBlankForm(Number n);
// Appends the plain form to out, for builders that write many numbers.
void AppendPlainForm(std::string& out, Number n);
void AppendSignBlankForm(std::string& out, Number n);
// The same written at dst, which must have room for kMaxFormLength characters; returns the end.
// For builders that write straight into a sized buffer.
inline constexpr std::size_t kMaxFormLength = 32;
char* WritePlainForm(char* dst, Number n);
char* WriteSignBlankForm(char* dst, Number n);

inline std::string PlainForm(std::int64_t v) { return std::to_string(v); }

// The leading number of a text: blanks, tabs and line feeds anywhere are skipped, then an
// optional sign, digits with an optional point, and an optional exponent (E or D) are read up to
// the first other character. "&H" reads hexadecimal and "&O" octal digits, and their value, not
// their count, decides the width: up to FFFF (octal 177777) a 16-bit value, so "&HFFFF" and
// "&H0FFFF" are -1 and "&H8000" is -32768; above that up to FFFFFFFF a 32-bit one, so "&H10000" is
// 65536 and "&HFFFFFFFF" -1. "&" with no such letter, or with no digit after it, gives 0.
// A text that begins with no number gives 0. Overflow gives an infinite value, which no rounding
// accepts. The whole text is read, however long, in time proportional to its length.
double LeadingNumber(std::string_view text);

// The number a text spells: the whole text is one decimal number (optional sign, digits with an
// optional point, optional exponent), with blanks allowed around it. Tabs and line feeds are
// not blanks here: "\t5" spells no number. Anything else, the empty text included, spells none.
std::optional<double> SpelledNumber(std::string_view text);

// Round half to even into a signed 16-bit integer; fails outside -32768..32767 or when not finite.
std::optional<std::int16_t> RoundTo16(double v);
// The same into 32 bits.
std::optional<std::int32_t> RoundTo32(double v);

}  // namespace vexlin
