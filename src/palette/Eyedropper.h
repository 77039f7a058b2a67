#pragma once
// The eyedropper pointer of the spectrum picker: a 32 x 32 picture drawn here, lying from the
// upper right to its tip at the lower left, where the hot spot is.
#include <QCursor>
#include <QPoint>

class QPixmap;

namespace vexlin {

inline constexpr QPoint kEyedropperHotSpot{8, 20};

QPixmap EyedropperPicture();
QCursor EyedropperCursor();

}  // namespace vexlin
