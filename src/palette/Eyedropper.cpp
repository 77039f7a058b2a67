#include "palette/Eyedropper.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

namespace vexlin {

QPixmap EyedropperPicture() {
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 1));

    // The glass tube, drawn along the diagonal from the tip (8, 20) up to the collar.
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({{8, 20}, {9, 17}, {18, 8}, {21, 11}, {12, 20}, {9, 21}}));
    // A drop of colour held in the lower end.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawPolygon(QPolygon({{9, 19}, {10, 17}, {12, 15}, {14, 17}, {11, 19}}));
    // The collar across the tube.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({{16, 8}, {17, 7}, {23, 13}, {22, 14}}));
    // The rubber bulb at the upper right.
    p.drawEllipse(QRect(20, 3, 8, 8));
    p.drawPolygon(QPolygon({{19, 9}, {23, 5}, {26, 8}, {22, 12}}));
    // The tip pixel itself stays black so that the picked point is plain to see.
    p.drawPoint(kEyedropperHotSpot);
    return picture;
}

QCursor EyedropperCursor() {
    return QCursor(EyedropperPicture(), kEyedropperHotSpot.x(), kEyedropperHotSpot.y());
}

}  // namespace vexlin
