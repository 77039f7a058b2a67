/*
 * Turns the palette into text and back. Writing builds each line in a stack buffer and appends it;
 * reading takes lines from ReadTextLine and splits them at commas. Bad numbers become 0, so
 * neither direction reports an error.
 */
#include "formats/ColourFile.h"

#include "formats/LineReader.h"
#include "model/Number.h"

namespace vexlin {
namespace {

// "12.6" gives 13 and "12abc" gives 12; "40000" does not fit 16 bits and gives 0.
std::int16_t Channel(std::string_view field) { return RoundTo16(LeadingNumber(field)).value_or(0); }

}  // namespace

std::string WriteColourFile(const std::vector<ColourData>& colours) {
    std::string out;
    out.reserve(colours.size() * 14);
    char buf[3 * kMaxFormLength + 4];
    for (const ColourData& c : colours) {
        char* p = WritePlainForm(buf, Number::Int16(c.Red));
        *p++ = ',';
        p = WritePlainForm(p, Number::Int16(c.Green));
        *p++ = ',';
        p = WritePlainForm(p, Number::Int16(c.Blue));
        *p++ = '\r';
        *p++ = '\n';
        out.append(buf, p);
    }
    return out;
}

std::vector<ColourData> ReadColourFile(std::string_view text) {
    std::vector<ColourData> colours;
    if (text.empty()) {
        colours.emplace_back();
        return colours;
    }
    colours.reserve(EstimateLines(text));
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::string_view line = ReadTextLine(text, pos);
        ColourData& c = colours.emplace_back();
        std::int16_t* channels[3] = {&c.Red, &c.Green, &c.Blue};
        for (int i = 0; i < 3; ++i) {
            // Blue takes the rest of the line: in "1,2,3,4" its field is "3,4", whose leading
            // number is 3.
            const std::size_t comma = i < 2 ? line.find(',') : std::string_view::npos;
            *channels[i] = Channel(line.substr(0, comma));
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
    }
    return colours;
}

}  // namespace vexlin
