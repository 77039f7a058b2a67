#include "model/Value.h"

namespace vexlin {

Value Value::number(Number n) {
    switch (n.kind) {
        case NumKind::Int16: return int16(static_cast<std::int16_t>(n.value));
        case NumKind::Int32: return int32(static_cast<std::int32_t>(n.value));
        case NumKind::Single: return single(static_cast<float>(n.value));
        case NumKind::Double: break;
    }
    return dbl(n.value);
}

bool Value::isNumber() const {
    Kind k = kind();
    return k == Kind::Int16 || k == Kind::Int32 || k == Kind::Single || k == Kind::Double;
}

const std::string& Value::textValue() const {
    static const std::string empty;
    const std::string* s = std::get_if<std::string>(&data_);
    return s ? *s : empty;
}

std::optional<Number> Value::toNumber() const {
    switch (kind()) {
        case Kind::Empty: return Number::int16(0);
        case Kind::Int16: return Number::int16(std::get<std::int16_t>(data_));
        case Kind::Int32: return Number::int32(std::get<std::int32_t>(data_));
        case Kind::Single: return Number::single(std::get<float>(data_));
        case Kind::Double: return Number::dbl(std::get<double>(data_));
        case Kind::Bool: return Number::int16(std::get<bool>(data_) ? -1 : 0);
        case Kind::Text: {
            auto v = SpelledNumber(std::get<std::string>(data_));
            if (!v) return std::nullopt;
            return Number::dbl(*v);
        }
    }
    return std::nullopt;
}

void Value::appendText(std::string& out) const {
    switch (kind()) {
        case Kind::Empty: return;
        case Kind::Bool: out += std::get<bool>(data_) ? "True" : "False"; return;
        case Kind::Text: out += std::get<std::string>(data_); return;
        default: AppendPlainForm(out, *toNumber()); return;
    }
}

std::string Value::toText() const {
    std::string s;
    appendText(s);
    return s;
}

}  // namespace vexlin
