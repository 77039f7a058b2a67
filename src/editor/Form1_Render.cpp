// RefreshImg and what it draws with: shapes, handle boxes, the hot-spot marker, the code panes.
#include "editor/Form1.h"

namespace vexlin {

void Form1::RefreshImg() {}
void Form1::DrawShape(std::int32_t) {}
std::uint32_t Form1::GetColour(std::int32_t) { return 0; }
std::int32_t Form1::CheckNearBox(float, float) { return -1; }
std::int32_t Form1::CheckNearBox2(float, float) { return -1; }
std::int32_t Form1::CheckReadyToMove(float, float) { return -1; }
std::string Form1::ReturnCode() { return {}; }
std::string Form1::ReturnColoursCode() { return {}; }

}  // namespace vexlin
