/*
 * Checks the C source generated for a palette by comparing it with literal text. A fixed block
 * holding the conversion macro and the setter function comes first, then one setter call per
 * colour, numbered from 0. Lines end in CR LF, and the comparison is exact down to the blanks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/PaletteCode.h"

using namespace vexlin;

namespace {

const std::string kFixed =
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

}  // namespace

TEST(PaletteCode, StartPaletteGivesFourteenLines) {
    const std::string code = ReturnColoursCode({ColourData{}});
    EXPECT_EQ(code, kFixed + "   GpSetPaletteEntry ( 0, 0,0,0 );\r\n");
    std::size_t lines = 0;
    // Stepping 2 past each CR LF keeps the same one from being found again. The fixed block has 13
    // and the single entry adds the fourteenth.
    for (std::size_t i = 0; (i = code.find("\r\n", i)) != std::string::npos; i += 2) ++lines;
    EXPECT_EQ(lines, 14u);
}

// Channels are not clamped to 0..255 on the way out: -5 and 300 appear in the calls just as they
// are held.
TEST(PaletteCode, EntriesWrittenAsStored) {
    const std::vector<ColourData> colours = {
        {0, 0, 0}, {255, 128, 0}, {-5, 300, 0}, {-32768, 32767, 1}};
    EXPECT_EQ(ReturnColoursCode(colours), kFixed +
                                              "   GpSetPaletteEntry ( 0, 0,0,0 );\r\n"
                                              "   GpSetPaletteEntry ( 1, 255,128,0 );\r\n"
                                              "   GpSetPaletteEntry ( 2, -5,300,0 );\r\n"
                                              "   GpSetPaletteEntry ( 3, -32768,32767,1 );\r\n");
}
