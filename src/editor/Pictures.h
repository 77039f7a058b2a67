#pragma once
// The window's pictures, drawn by our own code: the console bezel behind the canvas, the six
// tool button pictures and the program icon.
#include <QIcon>
#include <QPixmap>

namespace vexlin::pictures {

// 422 x 330; the canvas sits in its screen window at (BezelScreenLeft, BezelScreenTop).
inline constexpr int BezelWidth = 422;
inline constexpr int BezelHeight = 330;
inline constexpr int BezelScreenLeft = 46;
inline constexpr int BezelScreenTop = 35;
QPixmap Bezel();

// 20 x 20, by tool index: 0 line, 1 rectangle, 2 filled rectangle, 3 ellipse, 4 text, 5 select.
inline constexpr int ToolPictureSize = 20;
QPixmap ToolPicture(int tool);

QIcon ProgramIcon();

}  // namespace vexlin::pictures
