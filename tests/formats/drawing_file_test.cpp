// The drawing file's writer and reader.
#include <gtest/gtest.h>

#include "formats/DrawingFile.h"
#include "formats/TextEncoding.h"
#include "support/MakeShape.h"

using namespace vexlin;

namespace {

using testsupport::FileShape;
using testsupport::Sentinel;

}  // namespace

TEST(DrawingFile, WriterTable) {
    const struct {
        ShapeData shape;
        const char* line;
    } cases[] = {
        {Sentinel(), "-1,0,0,0,0,"},
        {FileShape(4, 1, 5, 7, Value::Int16(0), Value::Text("Hi, there")), "4,1,5,7,0,Hi, there"},
        {FileShape(1, 2, 10, 10, Value::Text("50"), Value::Text("40")), "1,2,10,10,50,40"},
        {FileShape(1, 0, 0, 0, Value::Text(" 007 "), Value::Single(2.5f)), "1,0,0,0,7,2.5"},
        {FileShape(0, 0, 0, 0, Value::Text("0.5"), Value::Text(" 0.5 ")), "0,0,0,0,.5, 0.5 "},
        {FileShape(0, 0, 0, 0, Value::Single(-0.5f), Value::Single(-0.25f)), "0,0,0,0,-.5,-0.25"},
        {FileShape(3, 0, 160, 120, Value::Single(40), Value::Single(0.75f)), "3,0,160,120,40,0.75"},
        {FileShape(2, 32767, -32768, 32767, Value::Double(1.0 / 3), Value()),
         "2,32767,-32768,32767,.333333333333333,"},
        {FileShape(1, 0, 0, 0, Value::Text("abc"), Value::Text("")), "1,0,0,0,abc,"},
        // The largest doubles: 15 digits rounded up would lie beyond the range and no longer
        // spell a number.
        {FileShape(0, 0, 0, 0, Value::Text("1.7976931348623157e308"), Value()),
         "0,0,0,0,1.79769313486231E+308,"},
        {FileShape(0, 0, 0, 0, Value::Double(-1.7976931348623157e308), Value()),
         "0,0,0,0,-1.79769313486231E+308,"},
        {FileShape(0, 0, 0, 0, Value::Text("1.79769313486231e308"), Value()),
         "0,0,0,0,1.79769313486231E+308,"},
        {FileShape(0, 0, 0, 0, Value::Text("1.7976931348623e308"), Value()),
         "0,0,0,0,1.7976931348623E+308,"},
        {FileShape(1, 0, 0, 0, Value::Int16(5), Value::Double(-1.7976931348623157e308)),
         "1,0,0,0,5,-1.79769313486231E+308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteDrawingFile({c.shape}), std::string(c.line) + "\r\n") << c.line;
    }
}

// A number field that can't be read becomes 0 and the line is kept: "12abc" gives 0, and so does
// 40000, which is beyond 16 bits. Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
// Blanks around a number are allowed, tabs are not. The last two fields stay text; one that is
// present but empty is expected as empty text, one the line doesn't reach as no value.
TEST(DrawingFile, ReaderTable) {
    // What an empty line yields. An empty file counts as one such line, but a CR LF at the very
    // end closes its line and opens no further one.
    const ShapeData blank = FileShape(0, 0, 0, 0, Value(), Value());
    const struct {
        const char* text;
        std::vector<ShapeData> shapes;
    } cases[] = {
        {"", {blank}},
        {"-1,0,0,0,0,\r\n", {FileShape(-1, 0, 0, 0, Value::Text("0"), Value::Text(""))}},
        {"4,1,5,7,0,Hi, there",
         {FileShape(4, 1, 5, 7, Value::Text("0"), Value::Text("Hi, there"))}},
        {"1,2,abc,4", {FileShape(1, 2, 0, 4, Value(), Value())}},
        {"2.5,3.5, 12 ,40000,x", {FileShape(2, 4, 12, 0, Value::Text("x"), Value())}},
        {"12abc,1,1,1,,", {FileShape(0, 1, 1, 1, Value::Text(""), Value::Text(""))}},
        {"\t5,5\t, 5 ,5 ,\t5", {FileShape(0, 0, 5, 5, Value::Text("\t5"), Value())}},
        {"1,1,1,1\r\n\r\n2,2,2,2\r\n\r\n",
         {FileShape(1, 1, 1, 1, Value(), Value()), blank, FileShape(2, 2, 2, 2, Value(), Value()),
          blank}},
        {"0,0,0,0,1,2\n1,0,0,0,3,4\r2,0,0,0,5,6",
         {FileShape(0, 0, 0, 0, Value::Text("1"), Value::Text("2")),
          FileShape(1, 0, 0, 0, Value::Text("3"), Value::Text("4")),
          FileShape(2, 0, 0, 0, Value::Text("5"), Value::Text("6"))}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDrawingFile(c.text), c.shapes) << c.text;
}

// The two written files are compared, not the shapes: reading gives text where an Int16 or Single
// was written, and Value::Text("0") is not equal to Value::Int16(0).
TEST(DrawingFile, RoundTripRereadsAsWritten) {
    const std::vector<ShapeData> drawing = {
        Sentinel(),
        FileShape(4, 1, 5, 7, Value::Int16(0), Value::Text("Hi, there")),
        FileShape(1, 2, 10, 10, Value::Text("007"), Value::Text("40")),
        FileShape(0, 3, -32768, 32767, Value::Single(0.5f), Value::Single(319.25f)),
        FileShape(3, 0, 160, 120, Value::Single(40), Value::Single(1.5f)),
        FileShape(4, 0, 1, 1, Value::Text("no number"),
                  Value::Text("\xc3\xa9t\xc3\xa9, \"quoted\"")),
    };
    ASSERT_FALSE(FirstUnwritableShape(drawing));
    const std::string first = WriteDrawingFile(drawing);
    const std::vector<ShapeData> read = ReadDrawingFile(first);
    ASSERT_EQ(read.size(), drawing.size());
    EXPECT_EQ(WriteDrawingFile(read), first);
    // The fourth value runs to the end of the line, so its comma is not a separator.
    EXPECT_EQ(read[1].Value4.TextValue(), "Hi, there");
    EXPECT_EQ(read[5].Value3.TextValue(), "no number");
}

TEST(DrawingFile, HugeValuesStayNumbers) {
    const struct {
        const char* text;
        double number;
    } cases[] = {{"1.7976931348623157e308", 1.7976931348623157e308},
                 {"-1.7976931348623157e308", -1.7976931348623157e308},
                 {"1e308", 1e308}};
    for (const auto& c : cases) {
        // Each number goes through both value fields, once as text and once as a Double, because
        // the writer treats the third and fourth values differently.
        const std::vector<ShapeData> drawing = {
            FileShape(1, 0, 0, 0, Value::Text(c.text), Value::Double(c.number)),
            FileShape(1, 0, 0, 0, Value::Double(c.number), Value::Text(c.text))};
        const auto read = ReadDrawingFile(WriteDrawingFile(drawing));
        ASSERT_EQ(read.size(), 2u);
        for (const ShapeData& s : read) {
            EXPECT_TRUE(s.Value3.ToNumber()) << c.text;
            EXPECT_TRUE(s.Value4.ToNumber()) << c.text;
        }
    }
}

// A comma in the third value would end its field early: "a,b" would read back as "a", with "b," as
// the fourth value. In the fourth value a comma does no harm, but a line break in either value
// would start a new shape.
TEST(DrawingFile, TextsThatWouldShiftFieldsAreFound) {
    const struct {
        Value v3, v4;
        bool unwritable;
    } cases[] = {
        {Value::Text("a,b"), Value(), true},
        {Value::Text("a\nb"), Value(), true},
        {Value::Text("1,5"), Value(), true},
        {Value::Text("abc"), Value::Text("x, y"), false},
        {Value::Text(" 12 "), Value::Text("two\r\nlines"), true},
        {Value::Single(3), Value::Text("fine"), false},
    };
    for (const auto& c : cases) {
        // The sentinel in front can be written, so the index expected for a hit is 1, not 0.
        std::vector<ShapeData> d = {Sentinel(), FileShape(4, 0, 0, 0, c.v3, c.v4)};
        EXPECT_EQ(FirstUnwritableShape(d),
                  c.unwritable ? std::optional<std::size_t>(1) : std::nullopt)
            << c.v3.ToText();
    }
}

TEST(DrawingFile, AnyBytesReadWithoutHarm) {
    // The length is given because the first byte is a NUL, at which a plain C string would end.
    const std::string bytes("\0,\xff\xfe,\x80,,\0x,\xc3", 12);
    const auto one = ReadDrawingFile(bytes);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].Value3.TextValue(), std::string("\0x", 2));
    EXPECT_EQ(one[0].Value4.TextValue(), "\xc3\x83");  // not UTF-8, so Windows-1252
    std::string longLine = "4,0,1,1,0," + std::string(10'000'000, 'a');
    EXPECT_EQ(ReadDrawingFile(longLine)[0].Value4.TextValue().size(), 10'000'000u);
    std::string many;
    // Each CR LF ends one empty line, so a million of them give a million blank shapes and no
    // extra one.
    for (int i = 0; i < 1'000'000; ++i) many += "\r\n";
    EXPECT_EQ(ReadDrawingFile(many).size(), 1'000'000u);
}

// The encoding is chosen for the whole file, not line by line: one stray e9 on the second line
// makes the valid c3 a9 on the first read as two characters. Overlong forms, surrogates, numbers
// above U+10FFFF and sequences cut short count as not UTF-8.
TEST(DrawingFile, AFileThatIsNotUtf8ThroughoutIsReadAsWindows1252) {
    const auto texts = [](const std::string& file) {
        std::vector<std::string> t;
        for (const ShapeData& s : ReadDrawingFile(file)) t.push_back(s.Value4.TextValue());
        return t;
    };
    const struct {
        const char* name;
        std::string file;
        std::vector<std::string> texts;
    } cases[] = {
        {"ASCII", "4,0,1,1,0,Hi, there\r\n4,0,1,1,0,x", {"Hi, there", "x"}},
        {"UTF-8 of every length and its limits",
         "4,0,1,1,0,Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xed\x9f\xbf \xee\x80\x80 "
         "\xf4\x8f\xbf\xbf",
         {"Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xed\x9f\xbf \xee\x80\x80 "
          "\xf4\x8f\xbf\xbf"}},
        {"Latin-1 letter", "4,0,1,1,0,Caf\xe9", {"Caf\xc3\xa9"}},
        {"euro sign and Y diaeresis", "4,0,1,1,0,\x80 \x9f", {"\xe2\x82\xac \xc5\xb8"}},
        {"undefined bytes",
         "4,0,1,1,0,\x81\x8d\x8f\x90\x9d",
         {"\xc2\x81\xc2\x8d\xc2\x8f\xc2\x90\xc2\x9d"}},
        {"UTF-8 and a stray byte on another line",
         "4,0,1,1,0,Caf\xc3\xa9\r\n4,0,1,1,0,\xe9",
         {"Caf\xc3\x83\xc2\xa9", "\xc3\xa9"}},
        {"sequence cut short at the end", "4,0,1,1,0,a\xe2\x82", {"a\xc3\xa2\xe2\x80\x9a"}},
        {"overlong",
         "4,0,1,1,0,\xc0\xaf \xe0\x80\xaf",
         {"\xc3\x80\xc2\xaf \xc3\xa0\xe2\x82\xac\xc2\xaf"}},
        {"surrogate", "4,0,1,1,0,\xed\xa0\x80", {"\xc3\xad\xc2\xa0\xe2\x82\xac"}},
        {"beyond U+10FFFF",
         "4,0,1,1,0,\xf4\x90\x80\x80",
         {"\xc3\xb4\xc2\x90\xe2\x82\xac\xe2\x82\xac"}},
    };
    for (const auto& c : cases) EXPECT_EQ(texts(c.file), c.texts) << c.name;

    // Every byte is one character, the same number outside 80..9F.
    for (int b = 0; b < 256; ++b) {
        const std::string one = Windows1252ToUtf8(std::string(1, char(b)));
        ASSERT_TRUE(IsUtf8(one)) << b;
        if (b < 0x80 || b > 0x9f) {
            // From 80 up the number is split over two UTF-8 bytes: e9 gives c0 | 3 = c3 and 80 |
            // 29 = a9. The braces make a string of these two characters; parentheses would not
            // take them as a list.
            const std::string latin1 =
                b < 0x80 ? std::string(1, char(b))
                         : std::string{char(0xc0 | (b >> 6)), char(0x80 | (b & 0x3f))};
            EXPECT_EQ(one, latin1) << b;
        }
    }
}

TEST(DrawingFile, HundredThousandLinesReadBackWhole) {
    std::vector<ShapeData> drawing(1, Sentinel());
    for (int i = 0; i < 100'000; ++i) {
        drawing.push_back(FileShape(std::int16_t(i % 5), std::int16_t(i % 7), std::int16_t(i % 320),
                                    std::int16_t(i % 240), Value::Single(float(i % 100) + 0.5f),
                                    Value::Text("text of shape")));
    }
    const auto read = ReadDrawingFile(WriteDrawingFile(drawing));
    ASSERT_EQ(read.size(), drawing.size());
    // The last shape comes from i = 99999, so its X1 is 99999 % 320 = 159. Value4 can be compared
    // whole because it was text before writing; Value3 was a Single and comes back as text.
    EXPECT_EQ(read.back().X1, drawing.back().X1);
    EXPECT_EQ(read.back().Value4, drawing.back().Value4);
}
