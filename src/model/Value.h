#pragma once
// A value that holds a number or a text, as the shape fields Value3 and Value4 do. No value acts
// as 0 in arithmetic, as False in a test and as the empty text when joined to a text.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "model/Number.h"

namespace vexlin {

class Value {
public:
    enum class Kind : std::uint8_t { Empty, Int16, Int32, Single, Double, Bool, Text };

    Value() = default;
    static Value Int16(std::int16_t v) { return Value(v); }
    static Value Int32(std::int32_t v) { return Value(v); }
    static Value Single(float v) { return Value(v); }
    static Value Double(double v) { return Value(v); }
    static Value Boolean(bool v) { return Value(v); }
    static Value Text(std::string v) { return Value(std::move(v)); }
    static Value FromNumber(Number n);

    Kind KindOf() const { return static_cast<Kind>(data_.index()); }
    bool IsEmpty() const { return KindOf() == Kind::Empty; }
    bool IsText() const { return KindOf() == Kind::Text; }
    bool IsNumber() const;
    // The stored text; empty for every other kind.
    const std::string& TextValue() const;

    // The value in arithmetic: no value is the 16-bit 0, True is -1, a text is the number it
    // spells (a double) or nothing when it spells none.
    std::optional<Number> ToNumber() const;
    // The value joined to a text: the text itself, numbers in plain form, "True"/"False", and
    // the empty text for no value.
    std::string ToText() const;
    void AppendText(std::string& out) const;

    bool operator==(const Value&) const = default;

private:
    using Data =
        std::variant<std::monostate, std::int16_t, std::int32_t, float, double, bool, std::string>;
    template <class T>
    explicit Value(T v) : data_(std::move(v)) {}
    Data data_;
};

}  // namespace vexlin
