#pragma once
// How the side panel's frames and its sprite box are drawn. The layout places controls from a
// frame's top edge and expects the caption on the frame's top line, so the toolkit's caption
// above the frame would push the border through them; and the sprite box keeps its caption at
// its left edge with the box at its right end.
#include <QProxyStyle>

namespace vexlin {

class PanelStyle final : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
};

}  // namespace vexlin
