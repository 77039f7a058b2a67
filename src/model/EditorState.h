#pragma once
// The main window's public state. Variables that start without a value start here at what no
// value acts as at their readers: 0, or False.
#include <cstdint>
#include <string>

namespace vexlin {

struct EditorState {
    std::int16_t Tool = 0;     // 0..4 the shape type to create, 5 select
    float pX = 0, pY = 0;      // first press of the shape being made
    std::int32_t cColour = 0;  // current palette index
    bool ClickedOnce = false;  // a creation is under way
    bool MovingPoint = false;  // dragging the first point of MoveWhichPoint
    std::int32_t MoveWhichPoint = 0;
    bool MovingShape = false;  // dragging MoveWhichShape whole
    std::int32_t MoveWhichShape = 0;
    float MoveShapeX = 0, MoveShapeY = 0;  // grab offset
    bool MovingPoint2 = false;             // dragging the end point of line MoveWhichPoint2
    std::int32_t MoveWhichPoint2 = 0;
    bool HotPoint = false;        // the hot-spot marker is shown
    float hpX = 0, hpY = 0;       // hot spot
    bool SettingHotSpot = false;  // hot-spot placing under way
    std::int32_t Seld = 0;        // selected shape; only values above 0 select
    std::string ScreenPage = "nflip";
};

}  // namespace vexlin
