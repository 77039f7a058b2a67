#pragma once
// The pointing hand shown over links: a 32 x 32 picture of a hand with the index finger raised.
#include <QCursor>
#include <QPixmap>

namespace vexlin {

QPixmap HandCursorPicture();
QCursor HandCursor();  // hot spot at the finger's tip

}  // namespace vexlin
