#include "editor/Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace vexlin::pictures {
namespace {

// A mouse-pointer arrow with its tip at (x, y), `size` pixels tall.
void DrawPointerArrow(QPainter& p, QPointF tip, qreal size) {
    const qreal s = size / 12.0;
    QPolygonF arrow;
    arrow << QPointF(0, 0) << QPointF(0, 10) << QPointF(2.5, 7.5) << QPointF(4.5, 11.5)
          << QPointF(6, 10.8) << QPointF(4.2, 7) << QPointF(7.5, 7);
    for (QPointF& pt : arrow) pt = tip + pt * s;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
}

QPixmap Blank(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

}  // namespace

QPixmap Bezel() {
    QPixmap pm = Blank(kBezelWidth, kBezelHeight);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);

    // Silver frame: a soft vertical gradient with a darker rim.
    const QRectF frame(1.5, 1.5, kBezelWidth - 3, kBezelHeight - 3);
    QLinearGradient silver(0, 0, 0, kBezelHeight);
    silver.setColorAt(0.0, QColor(236, 237, 240));
    silver.setColorAt(0.5, QColor(214, 216, 221));
    silver.setColorAt(1.0, QColor(196, 198, 204));
    p.setPen(QPen(QColor(150, 152, 158), 1.5));
    p.setBrush(silver);
    p.drawRoundedRect(frame, 26, 26);
    // A highlight just inside the rim.
    p.setPen(QPen(QColor(250, 250, 252), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(3, 3, -3, -3), 23, 23);

    // The screen window, a little larger than the canvas, slightly recessed.
    const QRectF window(kBezelScreenLeft - 9.5, kBezelScreenTop - 9.5, 320 + 19, 240 + 19);
    p.setPen(QPen(QColor(160, 162, 168), 1));
    p.setBrush(QColor(182, 184, 190));
    p.drawRoundedRect(window.adjusted(-3, -3, 3, 3), 9, 9);
    p.setPen(QPen(QColor(140, 142, 148), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(window, 6, 6);

    // A plain oval plate in the middle of the lower edge.
    const qreal plateCx = kBezelScreenLeft + 160;
    const QRectF plate(plateCx - 34, window.bottom() + 12, 68, 16);
    QLinearGradient plateFill(0, plate.top(), 0, plate.bottom());
    plateFill.setColorAt(0.0, QColor(246, 246, 248));
    plateFill.setColorAt(1.0, QColor(190, 192, 198));
    p.setPen(QPen(QColor(130, 132, 138), 1));
    p.setBrush(plateFill);
    p.drawEllipse(plate);
    p.setPen(QPen(QColor(160, 162, 168), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(plate.adjusted(4, 3, -4, -3));
    return pm;
}

QPixmap ToolPicture(int tool) {
    constexpr int n = kToolPictureSize;
    QPixmap pm = Blank(n, n);
    QPainter p(&pm);
    const QPen ink(QColor(0, 0, 0), 1);
    switch (tool) {
        case 0:  // a slanting line, arrow at its upper end
            p.setPen(ink);
            p.drawLine(2, 17, 12, 7);
            p.setRenderHint(QPainter::Antialiasing);
            DrawPointerArrow(p, QPointF(12.5, 6.5), 11);
            break;
        case 1:  // an outline rectangle, arrow at its lower right
            p.setPen(ink);
            p.setBrush(Qt::NoBrush);
            p.drawRect(1, 2, 12, 10);
            p.setRenderHint(QPainter::Antialiasing);
            DrawPointerArrow(p, QPointF(13.5, 12.5), 8);
            break;
        case 2:  // a grey filled rectangle, arrow at its lower right
            p.setPen(QPen(QColor(64, 64, 64), 1));
            p.setBrush(QColor(160, 160, 160));
            p.drawRect(1, 2, 12, 10);
            p.setRenderHint(QPainter::Antialiasing);
            DrawPointerArrow(p, QPointF(13.5, 12.5), 8);
            break;
        case 3:  // an ellipse outline, arrow at its lower right
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(ink);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(1.5, 3.5, 13, 9));
            DrawPointerArrow(p, QPointF(13, 12), 8);
            break;
        case 4: {  // a capital A
            QFont f(QStringLiteral("Verdana"));
            f.setPixelSize(16);
            f.setBold(true);
            p.setFont(f);
            p.setPen(ink);
            p.drawText(QRect(0, 0, n, n), Qt::AlignCenter, QStringLiteral("A"));
            break;
        }
        case 5:  // the arrow pointer
            p.setRenderHint(QPainter::Antialiasing);
            DrawPointerArrow(p, QPointF(6.5, 2.5), 15);
            break;
        default: break;
    }
    return pm;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QPixmap pm = Blank(size, size);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal s = size / 32.0;
        p.scale(s, s);
        // A small silver console screen with a line and a box on it.
        p.setPen(QPen(QColor(110, 112, 120), 1.5));
        p.setBrush(QColor(214, 216, 221));
        p.drawRoundedRect(QRectF(1, 4, 30, 24), 5, 5);
        p.setPen(QPen(QColor(90, 92, 100), 1));
        p.setBrush(QColor(245, 245, 235));
        p.drawRect(QRectF(5, 8, 22, 16));
        p.setPen(QPen(QColor(200, 30, 30), 2));
        p.drawLine(QPointF(7, 22), QPointF(17, 11));
        p.setPen(QPen(QColor(30, 70, 200), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(16, 15, 8, 6));
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace vexlin::pictures
