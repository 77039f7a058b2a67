/*
 * Moves a value between its stored kind and the two forms other code needs: a Number for
 * arithmetic and a text for joining. Both paths switch on KindOf, and the text path borrows
 * ToNumber for the numeric kinds, so numbers are unpacked in one place.
 */
#include "model/Value.h"

namespace vexlin {

Value Value::FromNumber(Number n) {
    switch (n.kind) {
        case NumKind::Int16: return Int16(static_cast<std::int16_t>(n.value));
        case NumKind::Int32: return Int32(static_cast<std::int32_t>(n.value));
        case NumKind::Single: return Single(static_cast<float>(n.value));
        case NumKind::Double: break;
    }
    return Double(n.value);
}

bool Value::IsNumber() const {
    Kind k = KindOf();
    return k == Kind::Int16 || k == Kind::Int32 || k == Kind::Single || k == Kind::Double;
}

const std::string& Value::TextValue() const {
    // The static empty string gives the returned reference something that outlives the call.
    static const std::string kEmpty;
    const std::string* s = std::get_if<std::string>(&data_);
    return s ? *s : kEmpty;
}

std::optional<Number> Value::ToNumber() const {
    // Kind is the variant's index, so each std::get matches only while the enumerators and the
    // alternatives keep the same order.
    switch (KindOf()) {
        case Kind::Empty: return Number::Int16(0);
        case Kind::Int16: return Number::Int16(std::get<std::int16_t>(data_));
        case Kind::Int32: return Number::Int32(std::get<std::int32_t>(data_));
        case Kind::Single: return Number::Single(std::get<float>(data_));
        case Kind::Double: return Number::Double(std::get<double>(data_));
        case Kind::Bool: return Number::Int16(std::get<bool>(data_) ? -1 : 0);
        case Kind::Text: {
            auto v = SpelledNumber(std::get<std::string>(data_));
            if (!v) return std::nullopt;
            return Number::Double(*v);
        }
    }
    return std::nullopt;
}

void Value::AppendText(std::string& out) const {
    switch (KindOf()) {
        case Kind::Empty: return;
        case Kind::Bool: out += std::get<bool>(data_) ? "True" : "False"; return;
        case Kind::Text: out += std::get<std::string>(data_); return;
        // Only the four numeric kinds get here, and ToNumber answers each of them, so the
        // dereference has a value.
        default: AppendPlainForm(out, *ToNumber()); return;
    }
}

std::string Value::ToText() const {
    std::string s;
    AppendText(s);
    return s;
}

}  // namespace vexlin
