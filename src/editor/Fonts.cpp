#include "editor/Fonts.h"

#include <QFontDatabase>
#include <QString>

namespace vexlin {

QFont NamedFont(const char* family, qreal points, bool bold, bool italic) {
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont Verdana(qreal points, bool bold, bool italic) {
    return NamedFont("Verdana", points, bold, italic);
}

// Fixedsys where the system has it. Elsewhere a look-alike of that name may be far from fixed
// pitch, so a system without it gets Courier New.
QFont CodeFont() {
    const bool fixedsys = QFontDatabase::hasFamily(QStringLiteral("Fixedsys"));
    QFont f = NamedFont(fixedsys ? "Fixedsys" : "Courier New", 9);
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    return f;
}

}  // namespace vexlin
