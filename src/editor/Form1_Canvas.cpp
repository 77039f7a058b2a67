// Tools, the canvas mouse events and the sprite hot spot.
#include "editor/Form1.h"

namespace vexlin {

void Form1::Option1_Click(std::int16_t) {}
void Form1::Picture1_MouseDown(int, int, float, float) {}
void Form1::Picture1_MouseMove(int, int, float, float) {}
void Form1::Picture1_MouseUp(int, int, float, float) {}
void Form1::Check1_Click() {}
void Form1::cmdSetMe_Click() {}

}  // namespace vexlin
