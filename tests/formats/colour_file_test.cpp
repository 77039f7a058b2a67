// The colour file's writer and reader.
#include <gtest/gtest.h>

#include "formats/ColourFile.h"

using namespace vexlin;

// Values outside 0 to 255 are written unchanged: 300 and -5 are not clamped.
TEST(ColourFile, WritesOneCrLfLinePerEntryAsStored) {
    EXPECT_EQ(WriteColourFile({{0, 0, 0}}), "0,0,0\r\n");
    EXPECT_EQ(WriteColourFile({{0, 0, 0}, {255, 0, 0}, {300, -5, 0}}),
              "0,0,0\r\n255,0,0\r\n300,-5,0\r\n");
}

// Halves round to the even neighbour: 13.5 gives 14, 2.5 gives 2 and 12.5 gives 12. A number
// followed by letters counts up to them, so 12abc is 12, and 70000 does not fit 16 bits and
// becomes 0. Empty text still yields one black entry.
TEST(ColourFile, ReaderTable) {
    const struct {
        const char* text;
        std::vector<ColourData> colours;
    } cases[] = {
        {"", {{0, 0, 0}}},
        {"255,128", {{255, 128, 0}}},
        {"1,2,3,4", {{1, 2, 3}}},
        {"12abc,x, 7", {{12, 0, 7}}},
        {"300,-5,12.5", {{300, -5, 12}}},
        {"13.5,2.5,&HFF", {{14, 2, 255}}},
        {"70000,1,1", {{0, 1, 1}}},
        {"1,2,3\r\n\r\n4,5,6\r\n", {{1, 2, 3}, {0, 0, 0}, {4, 5, 6}}},
        {"1,2,3\r\n\r\n", {{1, 2, 3}, {0, 0, 0}}},
        {"1,1,1\n2,2,2\r3,3,3\r\n4,4,4", {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadColourFile(c.text), c.colours) << c.text;
}

TEST(ColourFile, RoundTripKeepsEveryStoredValue) {
    // Includes both ends of the 16-bit range.
    const std::vector<ColourData> palette = {
        {0, 0, 0}, {255, 128, 7}, {-32768, 32767, -1}, {300, -5, 0}};
    EXPECT_EQ(ReadColourFile(WriteColourFile(palette)), palette);
}

TEST(ColourFile, AnyBytesReadWithoutHarm) {
    // The explicit length keeps the NUL bytes, at which a plain C string would end.
    std::string bytes("\0\xff\xfe,\x80,\0", 8);
    EXPECT_EQ(ReadColourFile(bytes), (std::vector<ColourData>{{0, 0, 0}}));
    std::string longLine(10'000'000, ' ');
    longLine += "9";
    EXPECT_EQ(ReadColourFile("1,2," + longLine), (std::vector<ColourData>{{1, 2, 9}}));
    std::string many;
    // The last line end must not add an entry.
    for (int i = 0; i < 1'000'000; ++i) many += "1\n";
    EXPECT_EQ(ReadColourFile(many).size(), 1'000'000u);
}
