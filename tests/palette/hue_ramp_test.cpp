/*
 * Checks the colour picture of the picker, the splitting of packed colours and the eyedropper
 * cursor. SpectrumPixel gives one pixel and MakeSpectrum the whole picture of 41 columns by 104
 * rows, stored row by row. The row chooses the hue; the columns run from black at 0 through the
 * full hue at 20 to white at 40.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <array>

#include "palette/Eyedropper.h"
#include "palette/HueRamp.h"
#include "palette/modColourConv.h"
#include "support/Rgb.h"

namespace {

using vexlin::SpectrumPixel;

using testsupport::Rgb;

struct Pixel {
    int column, row;
    std::uint32_t expected;
};

// Rows 0, 52 and 87 are sampled across their width, the others only at the full hue in column 20.
// The last row, 103, stops just short of the red of row 0.
TEST(Spectrum, TellingPixels) {
    const Pixel cases[] = {
        {0, 0, Rgb(0, 0, 0)},         {10, 0, Rgb(144, 0, 0)},      {20, 0, Rgb(255, 0, 0)},
        {30, 0, Rgb(255, 144, 144)},  {40, 0, Rgb(255, 255, 255)},  {0, 52, Rgb(0, 0, 0)},
        {10, 52, Rgb(0, 144, 143)},   {20, 52, Rgb(0, 255, 251)},   {30, 52, Rgb(144, 255, 253)},
        {40, 52, Rgb(255, 255, 255)}, {0, 87, Rgb(0, 0, 0)},        {10, 87, Rgb(144, 0, 144)},
        {20, 87, Rgb(255, 0, 255)},   {30, 87, Rgb(255, 144, 255)}, {40, 87, Rgb(255, 255, 255)},
        {20, 17, Rgb(255, 251, 0)},   {20, 35, Rgb(0, 255, 8)},     {20, 70, Rgb(16, 0, 255)},
        {20, 103, Rgb(255, 0, 27)},
    };
    for (const Pixel& p : cases) {
        EXPECT_EQ(SpectrumPixel(p.column, p.row), p.expected)
            << "column " << p.column << ", row " << p.row;
    }
}

// One ramp serves both halves: up to column 20 it raises red from 0 to 255, and from there it
// raises green and blue together. Column 20 is checked from both sides. The ramp is not linear, as
// its middle step is 144.
TEST(Spectrum, RowZeroFollowsTheRampBothWays) {
    const std::array<int, 21> ramp{0,   22,  39,  53,  68,  82,  95,  107, 120, 132, 144,
                                   155, 167, 179, 190, 201, 212, 223, 234, 244, 255};
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(SpectrumPixel(i, 0), Rgb(ramp[std::size_t(i)], 0, 0)) << "column " << i;
        EXPECT_EQ(SpectrumPixel(20 + i, 0), Rgb(255, ramp[std::size_t(i)], ramp[std::size_t(i)]))
            << "column " << 20 + i;
    }
}

TEST(Spectrum, EveryRowRunsFromBlackToWhiteThroughAFullHue) {
    const auto pixels = vexlin::MakeSpectrum();
    ASSERT_EQ(pixels.size(), std::size_t(41 * 104));
    for (int row = 0; row < 104; ++row) {
        // The index is row * 41 + column, so column 20 of row 52 is element 2152.
        EXPECT_EQ(pixels[std::size_t(row * 41)], 0u) << row;
        EXPECT_EQ(pixels[std::size_t(row * 41 + 40)], 0xFFFFFFu) << row;
        const std::uint32_t hue = pixels[std::size_t(row * 41 + 20)];
        const int r = int(hue & 0xFF), g = int(hue >> 8 & 0xFF), b = int(hue >> 16 & 0xFF);
        EXPECT_EQ(std::max({r, g, b}), 255) << row;  // full brightness
        EXPECT_EQ(std::min({r, g, b}), 0) << row;    // full saturation
    }
}

// Part 0 is the lowest byte. The top byte is ignored, a part outside 0 to 2 gives 0, and -1 gives
// 255 for all three channels.
TEST(GetColourPart, SplitsThePackedChannels) {
    struct Case {
        std::int32_t packed;
        std::int16_t part;
        std::int32_t expected;
    };
    const Case cases[] = {
        {0x00123456, 0, 0x56}, {0x00123456, 1, 0x34}, {0x00123456, 2, 0x12},
        {-1, 0, 255},          {-1, 1, 255},          {-1, 2, 255},
        {0x7F000000, 2, 0},    {0x00FFFFFF, 3, 0},    {0x00FFFFFF, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vexlin::GetColourPart(c.packed, c.part), c.expected)
            << c.packed << " part " << c.part;
    }
}

TEST(Eyedropper, PointsWithItsTipAtTheHotSpot) {
    const QCursor cursor = vexlin::EyedropperCursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(8, 20));
    const QImage picture = cursor.pixmap().toImage();
    ASSERT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(picture.pixel(8, 20)), 255);
    EXPECT_EQ(qAlpha(picture.pixel(0, 31)), 0);  // nothing beyond the tip
    EXPECT_EQ(qAlpha(picture.pixel(31, 0)), 0);
}

}  // namespace
