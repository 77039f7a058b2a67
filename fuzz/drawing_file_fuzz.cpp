// The drawing-file reader on any bytes; what it read is always writable, writes back UTF-8 that
// reads as the same shapes (a Value3 that spells a number as that number), and a second round
// changes nothing. Bytes that are not UTF-8 read as their Windows-1252 text in UTF-8 would.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "formats/DrawingFile.h"
#include "formats/TextEncoding.h"
#include "model/Number.h"

using namespace vexlin;

namespace {

bool SameNumber(double a, double b) { return a == b || std::fabs(a - b) <= std::fabs(a) * 1e-14; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<ShapeData> read = ReadDrawingFile(text);
    Check(!read.empty());
    Check(!FirstUnwritableShape(read));
    if (!IsUtf8(text)) Check(ReadDrawingFile(Windows1252ToUtf8(text)) == read);

    const std::string written = WriteDrawingFile(read);
    Check(IsUtf8(written));
    const std::vector<ShapeData> again = ReadDrawingFile(written);
    Check(again.size() == read.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        const ShapeData& a = read[i];
        const ShapeData& b = again[i];
        Check(a.ShapeType == b.ShapeType && a.ColourIndex == b.ColourIndex && a.X1 == b.X1 &&
              a.Y1 == b.Y1);
        // Value3 is written as its number: no value as 0, a spelled number as that number.
        Check(b.Value3.IsText());
        if (a.Value3.IsEmpty()) {
            Check(b.Value3.TextValue() == "0");
        } else if (const auto n = SpelledNumber(a.Value3.TextValue())) {
            const auto m = SpelledNumber(b.Value3.TextValue());
            Check(m && SameNumber(*n, *m));
        } else {
            Check(b.Value3 == a.Value3);
        }
        // Value4 is written unchanged; no value comes back as the empty text.
        Check(b.Value4.IsText() && b.Value4.TextValue() == a.Value4.TextValue());
    }
    Check(WriteDrawingFile(again) == written);
    return 0;
}
