/*
 * Holds the shared drawing and palette, and resets either list to one default element.
 */
#include "model/Module1.h"

namespace vexlin {

std::vector<ShapeData> Shapes;
std::vector<ColourData> Colours;

void DrawingReset(std::vector<ShapeData>& shapes) { shapes.assign(1, ShapeData{}); }

void PaletteReset(std::vector<ColourData>& colours) { colours.assign(1, ColourData{}); }

}  // namespace vexlin
