#pragma once
// The drawing file: one line per element of Shapes, from element 0, CR LF after each:
// ShapeType,ColourIndex,X1,Y1,Value3,Value4
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Module1.h"

namespace vexlin {

// Value3 is written as the number it holds or spells; Value4 as it is. A Value3 text that spells
// no number is written unchanged, which reads back as the same text as long as it holds no comma
// and no line end; FirstUnwritableShape finds the shapes for which that does not hold.
std::string WriteDrawingFile(const std::vector<ShapeData>& shapes);
void AppendDrawingLine(std::string& out, const ShapeData& shape);

// The first shape whose line would read back as something else: a Value3 text that spells no
// number and holds a comma or a line end, or a Value4 text that holds a line end.
std::optional<std::size_t> FirstUnwritableShape(const std::vector<ShapeData>& shapes);

// Every line becomes one element, the first line element 0. The first four fields must spell a
// 16-bit number as a whole, else they give 0; the fifth and sixth are kept as texts, the sixth
// with every further comma. An empty file gives one element with all fields 0 and no values.
// A text that is not UTF-8 as a whole is read as Windows-1252; the shapes' texts are UTF-8.
std::vector<ShapeData> ReadDrawingFile(std::string_view text);

}  // namespace vexlin
