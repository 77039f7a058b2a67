/*
 * Checks how a palette entry is turned into the colour shown for one of four screen settings. The
 * settings arrive as four flags, of which the first one set decides, and each shifts or keeps the
 * channels before they are limited to 0..255. The result packs red into the lowest byte: 200 + 100
 * * 256 + 50 * 65536 = 3302600.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ScreenColour.h"
#include "support/Rgb.h"

using namespace vexlin;

namespace {

using testsupport::Rgb;

// Each constant sets one flag, and its position selects the setting. For the entry 200,100,50 the
// first takes 125 off each channel (75,0,0), the second takes 30 off and the third adds 15.
constexpr std::array<bool, 4> kPoor{true, false, false, false};
constexpr std::array<bool, 4> kGood{false, true, false, false};
constexpr std::array<bool, 4> kBacklit{false, false, true, false};
constexpr std::array<bool, 4> kActual{false, false, false, true};
constexpr std::array<bool, 4> kNone{};

}  // namespace

TEST(ScreenColour, Table) {
    // The last two entries lie outside 0..255, to show that limiting comes after the shift: 32760
    // + 15 must end at 255, not wrap to a negative number.
    const std::vector<ColourData> palette = {
        {0, 0, 0}, {200, 100, 50}, {250, 0, 255}, {300, -20, 128}, {32760, -32768, 100}};
    struct Case {
        std::array<bool, 4> checks;
        std::int32_t index;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {kActual, 1, 3302600},
        {kActual, 1, Rgb(200, 100, 50)},
        {kPoor, 1, Rgb(75, 0, 0)},
        {kGood, 1, Rgb(170, 70, 20)},
        {kBacklit, 1, Rgb(215, 115, 65)},
        {kBacklit, 2, Rgb(255, 15, 255)},
        {kActual, 3, Rgb(255, 0, 128)},
        {kPoor, 0, 0},
        {kGood, 0, 0},
        {kActual, 0, 0},
        {kBacklit, 0, Rgb(15, 15, 15)},
        // the first checked item decides; none checked gives black
        {{true, false, true, true}, 1, Rgb(75, 0, 0)},
        {{false, true, true, false}, 1, Rgb(170, 70, 20)},
        {kNone, 1, 0},
        // channels at the 16-bit limits end at 255 or 0 instead of wrapping round
        {kBacklit, 4, Rgb(255, 0, 115)},
        {kPoor, 4, Rgb(255, 0, 0)},
        // outside the palette
        {kBacklit, 5, 0},
        {kActual, 5, 0},
        {kBacklit, -1, 0},
        {kActual, -2147483647 - 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScreenColour(palette, c.checks, c.index), c.expected) << c.index;
    }
}

// Index 3 equals the size of the palette, one past its last entry, and gives black under each
// setting.
TEST(ScreenColour, LastIndexOfAThreeEntryPalette) {
    const std::vector<ColourData> palette = {{1, 1, 1}, {2, 2, 2}, {3, 4, 5}};
    for (const auto& checks : {kPoor, kGood, kBacklit, kActual}) {
        EXPECT_EQ(ScreenColour(palette, checks, 3), 0u);
    }
    EXPECT_EQ(ScreenColour(palette, kActual, 2), Rgb(3, 4, 5));
}
