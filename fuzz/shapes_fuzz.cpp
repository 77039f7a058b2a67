// A drawing, palette and editor state made from the input: odd type codes, texts and numbers of
// every kind in the value fields or a drawing as a file gives it, 16-bit extremes, any hot spot and
// screen page. Builds both code panes, draws every slot on the real canvas, and runs the hit tests
// and the screen colour; a drawing that may be saved reads back as the same numbers and texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "codegen/PaletteCode.h"
#include "codegen/ShapeCode.h"
#include "core/HitTests.h"
#include "core/Render.h"
#include "core/ScreenColour.h"
#include "editor/QImageSurface.h"
#include "formats/DrawingFile.h"
#include "formats/TextEncoding.h"
#include "model/Module1.h"
#include "model/Number.h"

using namespace vexlin;

namespace {

std::int16_t Int16(FuzzedDataProvider& in) {
    // clang-format off
    static constexpr std::int16_t kEdges[] = {0, 1, -1, 2, 3, 4, 5, 6, 160, 120, 319, 239,
                                              32764, 32765, 32767, -32765, -32768, -32767};
    // clang-format on
    return in.ConsumeBool() ? in.PickValueInArray(kEdges) : in.ConsumeIntegral<std::int16_t>();
}

float Coord(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: return float(in.ConsumeIntegralInRange(-20, 340)) / 2;
        case 1: return in.ConsumeFloatingPoint<float>();
        case 2: return float(Int16(in));
        default: return in.ConsumeFloatingPointInRange<float>(-1e6f, 1e6f);
    }
}

std::string Text(FuzzedDataProvider& in) {
    // clang-format off
    static constexpr const char* kTexts[] = {"", " ", "0", "007", " 12 ", "2.5", ".5", "-.5",
                                             "1e400", "1e-400", "-1E+308", "1.7976931348623157e308",
                                             "&HFFFF", "12abc", "Hi, there", "\t3\t", "32767",
                                             "-32768", "40000", "1e38", "3.4028236e38", "NaN"};
    // clang-format on
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: {  // long enough that the canvas prints it without keeping its ink
            std::string piece = in.ConsumeRandomLengthString(8);
            if (piece.empty()) piece = "W";
            std::string text;
            while (text.size() < 300) text += piece;
            return text;
        }
        case 1:
        case 2:
        case 3: return in.PickValueInArray(kTexts);
        default: return in.ConsumeRandomLengthString(64);
    }
}

// Written with the digits its kind carries, and read back as a double.
bool SameNumber(Number n, std::optional<double> back) {
    if (!back) return false;
    const double digits = n.kind == NumKind::Single ? 1e-6 : 1e-14;
    return std::fabs(*back - n.value) <= std::fabs(n.value) * digits + 1e-300;
}

Value AnyValue(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 6)) {
        case 0: return Value();
        case 1: return Value::Int16(Int16(in));
        case 2: return Value::Int32(in.ConsumeIntegral<std::int32_t>());
        case 3: return Value::Single(Coord(in));
        case 4: return Value::Double(in.ConsumeFloatingPoint<double>());
        case 5: return Value::Boolean(in.ConsumeBool());
        default: return Value::Text(Text(in));
    }
}

}  // namespace

// Fontconfig keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text printing measures and rasterises with a font, which needs the GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    FuzzedDataProvider in(data, size);

    const bool spriteMode = in.ConsumeBool();
    const float hpX = Coord(in), hpY = Coord(in);
    const bool hotPoint = in.ConsumeBool();
    const std::int32_t seld =
        in.ConsumeBool() ? in.ConsumeIntegralInRange(-1, 40) : in.ConsumeIntegral<std::int32_t>();
    std::array<bool, 4> simul{};
    for (bool& b : simul) b = in.ConsumeBool();
    const std::string screenPage = in.ConsumeBool() ? "nflip" : in.ConsumeRandomLengthString(32);

    std::vector<ColourData> colours(in.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (ColourData& c : colours) c = {Int16(in), Int16(in), Int16(in)};

    // Either a drawing as a file gives it, every field a text, or one of any values.
    std::vector<ShapeData> shapes;
    if (in.ConsumeBool()) {
        shapes = ReadDrawingFile(in.ConsumeRandomLengthString(2048));
        if (shapes.size() > 64) shapes.resize(64);
    }
    const std::size_t count = shapes.empty() ? in.ConsumeIntegralInRange<std::size_t>(0, 32) : 0;
    for (std::size_t i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        ShapeData s;
        s.ShapeType = in.ConsumeBool() ? std::int16_t(in.ConsumeIntegralInRange(-2, 6)) : Int16(in);
        s.ColourIndex = Int16(in);
        s.X1 = Int16(in);
        s.Y1 = Int16(in);
        s.Value3 = AnyValue(in);
        s.Value4 = AnyValue(in);
        shapes.push_back(std::move(s));
    }

    (void)ReturnCode(shapes, screenPage, spriteMode, hpX, hpY);
    (void)ReturnColoursCode(colours);

    QImageSurface surface;
    surface.Clear();
    for (std::size_t n = 0; n < shapes.size(); ++n) {
        const ShapeData& s = shapes[n];
        if (!IsShapeType(s.ShapeType)) continue;
        const std::uint32_t colour = ScreenColour(colours, simul, s.ColourIndex);
        Check(colour <= 0xFFFFFFu);
        DrawSlot(surface, s, std::int32_t(n) == seld, colour);
    }
    if (hotPoint) DrawHotSpotMarker(surface, hpX, hpY);

    // Whatever the program holds and may save reads back as the same numbers and texts.
    if (!FirstUnwritableShape(shapes)) {
        const std::string written = WriteDrawingFile(shapes);
        const std::vector<ShapeData> back = ReadDrawingFile(written);
        // The program's own texts are UTF-8; any other bytes read back as Windows-1252.
        const bool utf8 = IsUtf8(written);
        const auto asRead = [utf8](const std::string& t) {
            return utf8 ? t : Windows1252ToUtf8(t);
        };
        Check(back.size() == std::max<std::size_t>(shapes.size(), 1));
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const ShapeData& a = shapes[i];
            const ShapeData& b = back[i];
            Check(a.ShapeType == b.ShapeType && a.ColourIndex == b.ColourIndex && a.X1 == b.X1 &&
                  a.Y1 == b.Y1);
            if (const auto n = a.Value3.ToNumber()) {
                Check(SameNumber(*n, SpelledNumber(b.Value3.TextValue())));
            } else {
                Check(b.Value3 == Value::Text(asRead(a.Value3.TextValue())));
            }
            if (a.Value4.IsNumber()) {
                Check(SameNumber(*a.Value4.ToNumber(), SpelledNumber(b.Value4.TextValue())));
            } else {
                Check(b.Value4.TextValue() == asRead(a.Value4.ToText()));
            }
        }
    }

    const std::int32_t last = std::int32_t(shapes.size()) - 1;
    for (int k = 0; k < 4; ++k) {
        const float x = Coord(in), y = Coord(in);
        for (std::int32_t hit : {CheckNearBox(shapes, x, y), CheckNearBox2(shapes, x, y),
                                 CheckReadyToMove(shapes, x, y)}) {
            Check(hit >= -1 && hit <= last);
        }
    }
    return 0;
}
