/*
 * Draws group boxes as an etched frame broken by the caption, and check boxes with the caption at
 * the left and the indicator at the right end. Two methods work out rectangles and two paint; the
 * painting ones ask the first two for their places, so a change of geometry moves the drawing with
 * it. Other controls, and options of an unexpected type, go to the base style.
 */
#include "editor/PanelStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <algorithm>

namespace vexlin {
namespace {

constexpr int kCaptionInset = 8;  // the caption starts this far in from the frame's left edge
constexpr int kCaptionGap = 2;    // the line stops this far before and after the caption
constexpr int kEdgeWidth = 2;     // an etched line: a shadow and a highlight

// The top line runs through the middle of the caption.
int TopLine(const QStyleOptionGroupBox& box) {
    // With a font height of 16 the line lies 8 pixels down; without a caption it is the top edge
    // itself.
    return box.text.isEmpty() ? 0 : box.fontMetrics.height() / 2;
}

}  // namespace

QRect PanelStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                 SubControl sub, const QWidget* widget) const {
    // The cast gives null when the option is of another type, so both tests are needed before box
    // is used.
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
        return QProxyStyle::subControlRect(control, option, sub, widget);
    }
    const QRect r = box->rect;
    const int captionHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
    switch (sub) {
        case SC_GroupBoxLabel: {
            if (box->text.isEmpty()) return {};
            const int width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
            // The gap is added on both sides: a caption 40 wide in a frame at x 0 gets a rectangle
            // from 6, 44 wide, and its centred text starts at 8.
            return {r.left() + kCaptionInset - kCaptionGap, r.top(), width + 2 * kCaptionGap,
                    captionHeight};
        }
        case SC_GroupBoxFrame: return r.adjusted(0, TopLine(*box), 0, 0);
        case SC_GroupBoxContents: {
            // The contents clear both the caption and the etched line: a font height of 16 gives
            // max(16, 8 + 2) = 16, no caption gives max(0, 2) = 2.
            const int top = std::max(captionHeight, TopLine(*box) + kEdgeWidth);
            return QRect(QPoint(r.left() + kEdgeWidth, r.top() + top),
                         QPoint(r.right() - kEdgeWidth, r.bottom() - kEdgeWidth));
        }
        case SC_GroupBoxCheckBox: return {};
        default: return QProxyStyle::subControlRect(control, option, sub, widget);
    }
}

void PanelStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                    QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect frame = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    painter->save();
    // Nothing is filled: the inside is the window's own back colour.
    QRegion lines(box->rect);
    // Cutting the caption out of the clip is what breaks the top line around the text.
    if (!caption.isEmpty()) lines -= caption;
    painter->setClipRegion(lines);
    // The highlight first, so that the shadow wins where the two lines cross.
    const QRect etch(frame.topLeft(), frame.size() - QSize(2, 2));
    painter->setPen(box->palette.color(QPalette::Light));
    painter->drawRect(etch.translated(1, 1));
    painter->setPen(box->palette.color(QPalette::Dark));
    painter->drawRect(etch);
    // The clip must be lifted before the caption is drawn, since it leaves out exactly that area.
    painter->restore();
    if (!caption.isEmpty()) {
        proxy()->drawItemText(painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic,
                              box->palette, box->state & State_Enabled, box->text,
                              QPalette::WindowText);
    }
}

QRect PanelStyle::subElementRect(SubElement element, const QStyleOption* option,
                                 const QWidget* widget) const {
    const QRect r = option->rect;
    switch (element) {
        case SE_CheckBoxIndicator: {
            const int w = proxy()->pixelMetric(PM_IndicatorWidth, option, widget);
            const int h = proxy()->pixelMetric(PM_IndicatorHeight, option, widget);
            // QRect's right() is the last column inside, hence the + 1: in a control 100 wide at x
            // 0, a 13-wide indicator takes columns 87 to 99.
            return {r.right() - w + 1, r.top() + (r.height() - h) / 2, w, h};
        }
        case SE_CheckBoxContents: {
            const QRect indicator = subElementRect(SE_CheckBoxIndicator, option, widget);
            const int spacing = proxy()->pixelMetric(PM_CheckBoxLabelSpacing, option, widget);
            // Ends so that exactly the spacing stays free: with the indicator at 87 and a spacing
            // of 6, the last caption column is 80.
            return QRect(QPoint(r.left(), r.top()),
                         QPoint(indicator.left() - spacing - 1, r.bottom()));
        }
        case SE_CheckBoxFocusRect: {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (!button) break;
            const QRect text = itemTextRect(option->fontMetrics,
                                            subElementRect(SE_CheckBoxContents, option, widget),
                                            Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                            option->state & State_Enabled, button->text);
            // One pixel of air around the text, but never outside the control.
            return text.adjusted(-1, -1, 1, 1).intersected(r);
        }
        case SE_CheckBoxClickRect: return r;  // the whole control, caption and box alike
        default: break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

void PanelStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_CheckBox || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // A copy, because the option is const and each part needs its own rectangle with the same
    // state and text.
    QStyleOptionButton part = *button;
    part.rect = subElementRect(SE_CheckBoxIndicator, button, widget);
    proxy()->drawPrimitive(PE_IndicatorCheckBox, &part, painter, widget);
    part.rect = subElementRect(SE_CheckBoxContents, button, widget);
    proxy()->drawControl(CE_CheckBoxLabel, &part, painter, widget);
    if (button->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        // Copies just the common base part, such as state and palette; the rectangle is then
        // replaced by the one around the caption.
        focus.QStyleOption::operator=(*button);
        focus.rect = subElementRect(SE_CheckBoxFocusRect, button, widget);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

}  // namespace vexlin
