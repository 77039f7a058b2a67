#pragma once
// The fonts of the main window and its dialogs.
#include <QFont>

namespace vexlin {

QFont NamedFont(const char* family, qreal points, bool bold = false, bool italic = false);
// The labels' and buttons' font.
QFont Verdana(qreal points = 8.25, bool bold = false, bool italic = false);
// The code panes' fixed-pitch font.
QFont CodeFont();

}  // namespace vexlin
