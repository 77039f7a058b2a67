/*
 * Draws the pointing hand in memory and wraps it as a cursor. Finger, palm, thumb and cuff shapes
 * are merged into one path, painted white with a black outline on a transparent square, and then a
 * few inner lines are added on top.
 */
#include "editor/HandCursor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vexlin {
namespace {

constexpr int kSize = 32;
// The index finger spans x 10.5 to 14.5 and starts at y 5.5, so the middle of its tip is pixel
// (12, 5). Moving the finger means moving these too.
constexpr int kHotX = 12;
constexpr int kHotY = 5;

QPainterPath Rounded(qreal x, qreal y, qreal w, qreal h, qreal r) {
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}

}  // namespace

QPixmap HandCursorPicture() {
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, false);

    // Half-pixel coordinates keep the one-pixel outline on whole pixels.
    QPainterPath hand = Rounded(10.5, 5.5, 4, 16, 2);   // index finger, tip on the hot spot
    hand = hand.united(Rounded(14.5, 12.5, 4, 9, 2));   // middle
    hand = hand.united(Rounded(18.5, 13.5, 4, 8, 2));   // ring
    hand = hand.united(Rounded(22.5, 14.5, 4, 8, 2));   // little
    hand = hand.united(Rounded(10.5, 17.5, 16, 9, 3));  // palm
    QPolygonF thumb;
    thumb << QPointF(11.5, 25.5) << QPointF(5.5, 19.5) << QPointF(6.5, 17.5) << QPointF(8.5, 17.5)
          << QPointF(11.5, 20.5);
    QPainterPath thumbPath;
    thumbPath.addPolygon(thumb);
    thumbPath.closeSubpath();
    hand = hand.united(thumbPath);
    hand = hand.united(Rounded(12.5, 25.5, 12, 5, 0));  // cuff

    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // The merged path is stroked once, so edges inside the hand vanish; the lines below put back
    // only those that should show.
    p.drawPath(hand.simplified());
    // The gaps between the folded fingers.
    p.drawLine(QPointF(14.5, 13.5), QPointF(14.5, 16.5));
    p.drawLine(QPointF(18.5, 14.5), QPointF(18.5, 16.5));
    p.drawLine(QPointF(22.5, 15.5), QPointF(22.5, 16.5));
    p.drawLine(QPointF(12.5, 25.5), QPointF(24.5, 25.5));
    return picture;
}

QCursor HandCursor() { return QCursor(HandCursorPicture(), kHotX, kHotY); }

}  // namespace vexlin
