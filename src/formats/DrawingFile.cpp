/*
 * Turns shapes into comma-separated lines and back. Writing formats each shape's numbers in a
 * stack buffer, then appends its texts directly to the output. Reading settles the encoding of the
 * whole text first, then splits it into lines and each line at its first five commas. Nothing is
 * quoted or escaped, so a caller has to ask FirstUnwritableShape before writing if the shapes must
 * read back unchanged.
 */
#include "formats/DrawingFile.h"

#include <algorithm>

#include "formats/LineReader.h"
#include "formats/TextEncoding.h"
#include "model/Number.h"

namespace vexlin {
namespace {

std::int16_t WholeField(std::string_view field) {
    // The program's own files hold plain integers here; read those without the general parser.
    const bool negative = !field.empty() && field[0] == '-';
    const std::size_t digits = field.size() - (negative ? 1 : 0);
    // Five digits hold every 16-bit magnitude and cannot overflow the 32-bit sum: "-32768" passes,
    // "40000" gives 0. Longer fields and forms such as "+7" or "1e2" fall through to the general
    // parser, where "2.5" rounds half to even and gives 2.
    if (digits >= 1 && digits <= 5) {
        std::int32_t v = 0;
        std::size_t i = negative ? 1 : 0;
        for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
            v = v * 10 + (field[i] - '0');
        if (i == field.size()) {
            v = negative ? -v : v;
            return v >= -32768 && v <= 32767 ? static_cast<std::int16_t>(v) : std::int16_t{0};
        }
    }
    const std::optional<double> v = SpelledNumber(field);
    return v ? RoundTo16(*v).value_or(0) : std::int16_t{0};
}

bool HoldsLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

char* WriteInt(char* p, std::int16_t v) { return WritePlainForm(p, Number::Int16(v)); }

std::vector<ShapeData> ReadUtf8(std::string_view text) {
    std::vector<ShapeData> shapes;
    shapes.reserve(EstimateLines(text));
    std::size_t pos = 0;
    // The body runs before the test, so an empty text still yields one element.
    do {
        std::string_view line = ReadTextLine(text, pos);
        ShapeData& s = shapes.emplace_back();
        s.ShapeType = 0;
        std::int16_t* whole[4] = {&s.ShapeType, &s.ColourIndex, &s.X1, &s.Y1};
        bool more = true;
        // A short line stops here with its remaining fields at their defaults: "1,2" sets only
        // ShapeType and ColourIndex.
        for (int i = 0; i < 4 && more; ++i) {
            const std::size_t comma = line.find(',');
            *whole[i] = WholeField(line.substr(0, comma));
            more = comma != std::string_view::npos;
            if (more) line.remove_prefix(comma + 1);
        }
        if (more) {
            const std::size_t comma = line.find(',');
            s.Value3 = Value::Text(std::string(line.substr(0, comma)));
            if (comma != std::string_view::npos) {
                s.Value4 = Value::Text(std::string(line.substr(comma + 1)));
            }
        }
    } while (pos < text.size());
    return shapes;
}

}  // namespace

void AppendDrawingLine(std::string& out, const ShapeData& shape) {
    // Room for five numbers at their longest and the comma after each; texts of any length bypass
    // it.
    char buf[5 * kMaxFormLength + 8];
    char* p = WriteInt(buf, shape.ShapeType);
    *p++ = ',';
    p = WriteInt(p, shape.ColourIndex);
    *p++ = ',';
    p = WriteInt(p, shape.X1);
    *p++ = ',';
    p = WriteInt(p, shape.Y1);
    *p++ = ',';
    // The sign-blank form drops the zero before the point, so 0.5 becomes " .5" and is stored as
    // ".5".
    if (const std::optional<Number> n = shape.Value3.ToNumber()) {
        char* start = p;
        p = WriteSignBlankForm(p, *n);
        if (*start == ' ') {  // the blank in front of a non-negative number is not written
            std::copy(start + 1, p, start);
            --p;
        }
        *p++ = ',';
        out.append(buf, p);
    } else {
        out.append(buf, p);
        out += shape.Value3.TextValue();
        out += ',';
    }
    shape.Value4.AppendText(out);
    out += "\r\n";
}

std::string WriteDrawingFile(const std::vector<ShapeData>& shapes) {
    std::string out;
    out.reserve(shapes.size() * 32);
    for (const ShapeData& s : shapes) AppendDrawingLine(out, s);
    return out;
}

std::optional<std::size_t> FirstUnwritableShape(const std::vector<ShapeData>& shapes) {
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const ShapeData& s = shapes[i];
        if (s.Value3.IsText() && !s.Value3.ToNumber()) {
            const std::string& t = s.Value3.TextValue();
            // A comma matters only in Value3, since the reader gives everything after the fifth
            // comma to Value4.
            if (t.find(',') != std::string::npos || HoldsLineEnd(t)) return i;
        }
        if (s.Value4.IsText() && HoldsLineEnd(s.Value4.TextValue())) return i;
    }
    return std::nullopt;
}

std::vector<ShapeData> ReadDrawingFile(std::string_view text) {
    // The whole file decides: one stray byte means it was written in the western Windows code
    // page, where every byte is a character.
    if (IsUtf8(text)) return ReadUtf8(text);
    return ReadUtf8(Windows1252ToUtf8(text));
}

}  // namespace vexlin
