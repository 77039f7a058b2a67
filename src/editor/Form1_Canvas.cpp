// Tools, the canvas mouse events and the sprite hot spot.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <optional>

#include "editor/CanvasWidget.h"
#include "editor/Form1.h"
#include "model/Number.h"
#include "model/Text.h"
#include "platform/Prompts.h"

namespace vexlin {
namespace {

// Turns canvas mouse events into new shapes, selections, drags and the hot spot's position, all
// through the editor state the handlers share. A press records the start point or the grabbed
// shape, a move redraws and previews or drags, and a release stores the shape and ends the drag. A
// line is the exception: its first press sets the start and its second press stores it. While
// SettingHotSpot is on, all three mouse handlers serve the hot spot alone and return early.
// Coordinates arrive as floats and pass through 16-bit rounding before they become a shape's X1
// and Y1.
std::optional<std::int16_t> Round16(float v) { return RoundTo16(static_cast<double>(v)); }

// Radius and aspect of an ellipse from its centre to the pointer. The aspect of a vertical
// drag cannot be formed and counts as 0; a step that fails leaves its part at 0.
struct EllipseParts {
    std::optional<Number> radius;
    std::optional<Number> aspect;
};

// The radius is half the sum of the two signed distances, and the aspect is the vertical distance
// over the horizontal. A drag from (10, 10) to (30, 20) gives (20 + 10) / 2 = 15 and -10 / -20 =
// 0.5.
EllipseParts EllipseFromDrag(float pX, float pY, float X, float Y) {
    EllipseParts parts;
    const Number px = Number::Single(pX), py = Number::Single(pY);
    const Number x = Number::Single(X), y = Number::Single(Y);
    auto dx = Sub(x, px), dy = Sub(y, py);
    if (dx && dy) {
        if (auto sum = Add(*dx, *dy)) parts.radius = Div(*sum, Number::Int16(2));
    }
    // Tested before dividing, since a vertical drag would make the divisor 0.
    if (X == pX) {
        parts.aspect = Number::Single(0);
    } else if (auto up = Sub(py, y), left = Sub(px, x); up && left) {
        parts.aspect = Div(*up, *left);
    }
    return parts;
}

// Appends a shape, or nothing when a field cannot be rounded into 16 bits.
bool AppendShape(std::int32_t type, float x1, float y1, Value v3, Value v4, std::int32_t colour) {
    // All four conversions come before the shape is built, so a failure leaves Shapes untouched.
    // Value3 and Value4 are stored as given, and their meaning depends on the type: a line's end
    // point, a box's width and height, an ellipse's radius and aspect, or 0 and the string for
    // text.
    const auto t = RoundTo16(type), x = Round16(x1), y = Round16(y1), c = RoundTo16(colour);
    if (!t || !x || !y || !c) return false;
    ShapeData s;
    s.ShapeType = *t;
    s.X1 = *x;
    s.Y1 = *y;
    s.Value3 = std::move(v3);
    s.Value4 = std::move(v4);
    s.ColourIndex = *c;
    Shapes.push_back(std::move(s));
    return true;
}

bool IsBoxType(std::int16_t type) {
    return type == ShapeRectangle || type == ShapeFilledRectangle || type == ShapeEllipse;
}

// Moves the first point of a box or ellipse while its far corner stays put; false, and the
// shape as it was, when that cannot be computed.
bool DragFirstPointKeepingFarCorner(ShapeData& s, float X, float Y) {
    const auto w = s.Value3.ToNumber(), h = s.Value4.ToNumber();
    if (!w || !h) return false;  // a size that spells no number
    const auto fx = Add(Number::Int16(s.X1), *w), fy = Add(Number::Int16(s.Y1), *h);
    if (!fx || !fy) return false;
    const auto nw = Sub(*fx, Number::Single(X)), nh = Sub(*fy, Number::Single(Y));
    const auto x = Round16(X), y = Round16(Y);
    if (!nw || !nh || !x || !y) return false;
    s.X1 = *x;
    s.Y1 = *y;
    s.Value3 = Value::FromNumber(*nw);
    s.Value4 = Value::FromNumber(*nh);
    return true;
}

}  // namespace

void Form1::Option1_Click(std::int16_t Index) {
    Tool = Index;
    // Keeps the pressed button in step when the handler runs without a click.
    if (Index >= 0 && Index < static_cast<int>(Option1.size())) Option1[Index]->setChecked(true);
    AutoSetCaption();
    const bool select = Tool == ToolSelect;
    mnuEdit->setEnabled(select);
    mnuEdit->menuAction()->setEnabled(select);
    // Any drawing tool drops the selection, and does so before the redraw below.
    if (!select) Seld = -1;
    RefreshImg();
}

void Form1::Picture1_MouseDown(int, int, float X, float Y) {
    if (SettingHotSpot) {
        hpX = X;
        hpY = Y;
        RefreshImg();
        return;
    }
    if (ClickedOnce) {
        if (Tool == ShapeLine) {
            AppendShape(Tool, pX, pY, Value::Single(X), Value::Single(Y), cColour);
            ClickedOnce = false;  // drawn at the next move
        }
    } else {
        // Only these tools need a start point; text is placed where the button is released.
        if (Tool >= ShapeLine && Tool <= ShapeEllipse) {
            pX = X;
            pY = Y;
        }
        if (Tool < ToolSelect) ClickedOnce = true;
    }
    if (Tool != ToolSelect) return;

    // All three tests run; each hit starts its own drag, and the last hit is the selection.
    std::int32_t r = CheckNearBox(X, Y);
    // Index 0 is never a user's shape, so only a result above 0 counts as a hit.
    if (r > 0) {
        MovingPoint = true;
        MoveWhichPoint = r;
        Seld = r;
    }
    r = CheckNearBox2(X, Y);
    if (r > 0) {
        MovingPoint2 = true;
        MoveWhichPoint2 = r;
        Seld = r;
    }
    r = CheckReadyToMove(X, Y);
    if (r > 0 && IsShapeIndex(r)) {
        MovingShape = true;
        MoveWhichShape = r;
        Seld = r;
        // Remembers where inside the shape it was grabbed, so it does not jump to the pointer.
        // With X1 10 and a press at 14 the offset is 4, and a move to 24 puts X1 at 20.
        MoveShapeX = X - static_cast<float>(Shapes[r].X1);
        MoveShapeY = Y - static_cast<float>(Shapes[r].Y1);
    }
}

void Form1::Picture1_MouseMove(int, int, float X, float Y) {
    Label2[0]->setText(QString::fromStdString("X " + PlainForm(Number::Single(X))));
    Label2[1]->setText(QString::fromStdString("Y " + PlainForm(Number::Single(Y))));
    if (SettingHotSpot) {
        hpX = X;
        hpY = Y;
        RefreshImg();
        return;
    }

    CanvasPointer pointer = CanvasPointer::Arrow;
    if (Tool == ToolSelect) {
        if (!MovingPoint && !MovingPoint2 && !MovingShape) {
            if (CheckNearBox(X, Y) > 0 || CheckNearBox2(X, Y) > 0) {
                pointer = CanvasPointer::SizeNWSE;
            } else if (CheckReadyToMove(X, Y) > 0) {
                pointer = CanvasPointer::SizeAll;
            }
        }
        // A box grabbed inside at its first corner starts both drags on it. Applied one after
        // the other they would move the far corner by the grab offset at every move, so the two
        // act as one: the corner follows the pointer at the grab offset, the far corner stays.
        const bool cornerOfBox = MovingPoint && MovingShape && MoveWhichPoint == MoveWhichShape &&
                                 IsShapeIndex(MoveWhichShape) &&
                                 IsBoxType(Shapes[MoveWhichShape].ShapeType);
        // A deletion during a drag can leave an index past the end: such a drag moves nothing.
        if (MovingPoint && !cornerOfBox && IsShapeIndex(MoveWhichPoint)) {
            ShapeData& s = Shapes[MoveWhichPoint];
            switch (s.ShapeType) {
                case ShapeLine: {
                    const auto x = Round16(X), y = Round16(Y);
                    if (x && y) {
                        s.X1 = *x;
                        s.Y1 = *y;
                    }
                    break;
                }
                case ShapeRectangle:
                case ShapeFilledRectangle:
                case ShapeEllipse: DragFirstPointKeepingFarCorner(s, X, Y); break;
                default: break;
            }
        }
        if (MovingPoint2 && IsShapeIndex(MoveWhichPoint2)) {
            ShapeData& s = Shapes[MoveWhichPoint2];
            if (s.ShapeType == ShapeLine) {
                s.Value3 = Value::Single(X);
                s.Value4 = Value::Single(Y);
            }
        }
        if (MovingShape && IsShapeIndex(MoveWhichShape)) {
            ShapeData& s = Shapes[MoveWhichShape];
            const auto x = Round16(X - MoveShapeX), y = Round16(Y - MoveShapeY);
            if (x && y) {
                // Measured from the corner's rounded place, the size keeps the far corner where
                // it was however many moves arrive. A size that spells no number leaves the box
                // to move whole, as the two drags did before.
                const bool cornerMoved =
                    cornerOfBox && DragFirstPointKeepingFarCorner(s, float(*x), float(*y));
                if (!cornerMoved) {
                    s.X1 = *x;
                    s.Y1 = *y;
                }
            }
        }
    }
    Picture1->SetPointer(pointer);

    RefreshImg();

    if (!ClickedOnce) return;
    Surface& canvas = Picture1->Surface();
    const std::uint32_t colour = GetColour(cColour);
    switch (Tool) {
        case ShapeLine: canvas.Line(pX, pY, X, Y, colour); break;
        case ShapeRectangle: canvas.Box(pX, pY, X, Y, colour); break;
        case ShapeFilledRectangle: canvas.FilledBox(pX, pY, X, Y, colour); break;
        case ShapeEllipse: {
            const EllipseParts e = EllipseFromDrag(pX, pY, X, Y);
            const float r = e.radius ? static_cast<float>(e.radius->value) : 0.0f;
            const float a = e.aspect ? static_cast<float>(e.aspect->value) : 0.0f;
            canvas.Ellipse(pX, pY, r, a, colour);
            break;
        }
        default: return;
    }
    Picture1->update();
}

void Form1::Picture1_MouseUp(int, int, float X, float Y) {
    if (SettingHotSpot) {
        hpX = X;
        hpY = Y;
        // The release fixes the spot and ends the mode, so the next press works with the current
        // tool again.
        SettingHotSpot = false;
        RefreshImg();
        return;
    }
    if (Tool == ShapeText) {
        const std::string answer =
            platform::CurrentPrompts().InputBox("Enter text:", "Add Text", "");
        if (!IsBlank(answer)) {
            AppendShape(Tool, X, Y, Value::Int16(0), Value::Text(answer), cColour);
            RefreshImg();
        }
    }
    if (ClickedOnce) {
        if (Tool == ShapeRectangle || Tool == ShapeFilledRectangle) {
            // The size is signed: a drag from 50 back to 20 stores a width of -30.
            AppendShape(Tool, pX, pY, Value::Single(X - pX), Value::Single(Y - pY), cColour);
        } else if (Tool == ShapeEllipse) {
            const EllipseParts e = EllipseFromDrag(pX, pY, X, Y);
            if (e.radius && e.aspect) {
                AppendShape(ShapeEllipse, pX, pY, Value::FromNumber(*e.radius),
                            Value::FromNumber(*e.aspect), cColour);
            }
        }
        // A line stays pending after the release, because its second press is what completes it.
        if (Tool > ShapeLine && Tool < ToolSelect) ClickedOnce = false;
    }
    MovingPoint = false;
    MovingPoint2 = false;
    MovingShape = false;
}

void Form1::Check1_Click() {
    const bool sprite = SpriteMode();
    cmdSetMe->setEnabled(sprite);
    // Set before the redraw so that the refresh runs with the new state.
    HotPoint = sprite;
    RefreshImg();
}

void Form1::cmdSetMe_Click() {
    // The crosshair lasts through the placing, since the move handler returns before it sets a
    // pointer while SettingHotSpot is on.
    Picture1->SetPointer(CanvasPointer::Crosshair);
    SettingHotSpot = true;
}

}  // namespace vexlin
