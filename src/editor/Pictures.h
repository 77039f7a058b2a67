#pragma once
// The window's pictures, drawn by our own code: the console bezel behind the canvas, the six
// tool button pictures and the program icon.
#include <QIcon>
#include <QPixmap>

namespace vexlin::pictures {

// 422 x 330; the canvas sits in its screen window at (kBezelScreenLeft, kBezelScreenTop).
inline constexpr int kBezelWidth = 422;
inline constexpr int kBezelHeight = 330;
inline constexpr int kBezelScreenLeft = 46;
inline constexpr int kBezelScreenTop = 35;
QPixmap Bezel();

// 20 x 20, by tool index: 0 line, 1 rectangle, 2 filled rectangle, 3 ellipse, 4 text, 5 select.
inline constexpr int kToolPictureSize = 20;
QPixmap ToolPicture(int tool);

QIcon ProgramIcon();

}  // namespace vexlin::pictures
