/*
 * Builds C source text for a palette by appending one call per entry to a fixed block. Entries are
 * numbered from 0 in vector order, and an empty palette gives the fixed block alone.
 */
#include "codegen/PaletteCode.h"

#include <cstdint>
#include <string_view>

namespace vexlin {
namespace {

constexpr std::string_view kFixedLines =
    "/* Converts 8bit rgb values to a GP32 palette value */\r\n"
    "#define GP_RGB24(r,g,b) (((((r>>3))&0x1f)<<11)|((((g>>3))&0x1f)<<6)|((((b>>3))&0x1f)<<1))\r\n"
    "\r\n"
    "/* Sets a single GP32 palette entry */\r\n"
    "\r\n"
    "void GpSetPaletteEntry ( u8 i, u8 r, u8 g, u8 b )\r\n"
    "  {\r\n"
    "    GP_PALETTEENTRY entry = GP_RGB24(r,g,b);\r\n"
    "    GpPaletteEntryChange ( i, 1, &entry, 0 );\r\n"
    "  }\r\n"
    "\r\n"
    "/* Define custom palette */\r\n"
    "\r\n";

constexpr std::string_view kEntryHead = "   GpSetPaletteEntry ( ";

}  // namespace

std::string ReturnColoursCode(const std::vector<ColourData>& colours) {
    std::string out;
    // 40 bytes cover the rest of a line: 10 digits of index, three channels of up to 6 characters
    // and 9 of punctuation make 37.
    out.reserve(kFixedLines.size() + colours.size() * (kEntryHead.size() + 40));
    out += kFixedLines;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const ColourData& c = colours[i];
        out += kEntryHead;
        AppendPlainForm(out, Number::Int32(static_cast<std::int32_t>(i)));
        out += ", ";
        // Channels are written as held, without clamping: entry 3 of 48, 207, 24 ends in "3,
        // 48,207,24 );".
        AppendPlainForm(out, Number::Int16(c.Red));
        out += ',';
        AppendPlainForm(out, Number::Int16(c.Green));
        out += ',';
        AppendPlainForm(out, Number::Int16(c.Blue));
        out += " );\r\n";
    }
    return out;
}

}  // namespace vexlin
