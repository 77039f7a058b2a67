/*
 * Supplies the input and the summary for the benchmarks. The drawings and the palette are computed
 * from the index alone, with no random source, so two runs time the same data. RatioReporter
 * passes results on to the console reporter while keeping one time per benchmark and size. Ratio
 * then looks up work and floor at the same size, so it has to be called after the runs.
 */
#pragma once
// Drawings of a given size for the benchmarks, and a reporter that prints the ratio of each
// benchmark to its floor once all have run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/Module1.h"

namespace benchsupport {

// A mixed drawing like one made with the mouse: lines, both rectangles, texts, a few ellipses.
inline std::vector<vexlin::ShapeData> MixedDrawing(int n) {
    using namespace vexlin;
    // Slot 0 is a default ShapeData and the n shapes follow it, so the result has n + 1 elements
    // and MixedDrawing(1)[1] is a line.
    std::vector<ShapeData> shapes(1);
    shapes.reserve(n + 1);
    for (int i = 0; i < n; ++i) {
        ShapeData s;
        // Steps of 37 and 53 scatter the shapes over x from 0 to 299 and y from 0 to 219. At i =
        // 10 they give 70.5 and 90.25, which X1 and Y1 hold cut to 70 and 90.
        const float x = float((i * 37) % 300) + 0.5f, y = float((i * 53) % 220) + 0.25f;
        s.X1 = std::int16_t(x);
        s.Y1 = std::int16_t(y);
        s.ColourIndex = std::int16_t(i % 16);
        switch (i % 20) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4:
            case 5:
                s.ShapeType = ShapeLine;
                // A line holds its end point, not a size: x = 37.5 gives 55.
                s.Value3 = Value::Single(x + 17.5f);
                s.Value4 = Value::Single(y + 9.75f);
                break;
            case 6:
            case 7:
            case 8:
            case 9:
            case 10:
                s.ShapeType = ShapeRectangle;
                s.Value3 = Value::Single(12.5f);
                s.Value4 = Value::Single(-8);
                break;
            case 11:
            case 12:
            case 13:
            case 14:
                s.ShapeType = ShapeFilledRectangle;
                s.Value3 = Value::Single(6);
                s.Value4 = Value::Single(4);
                break;
            case 15:
            case 16:
            case 17:
            case 18:
                s.ShapeType = ShapeText;
                s.Value3 = Value::Int16(0);
                s.Value4 = Value::Text("Score");
                break;
            default:
                s.ShapeType = ShapeEllipse;
                s.Value3 = Value::Single(10);
                s.Value4 = Value::Single(0.5f);
                break;
        }
        shapes.push_back(std::move(s));
    }
    return shapes;
}

inline std::vector<vexlin::ColourData> Palette16() {
    std::vector<vexlin::ColourData> c;
    for (int i = 0; i < 16; ++i) {
        c.push_back({std::int16_t(i * 16), std::int16_t(255 - i * 16), std::int16_t(i * 8)});
    }
    return c;
}

// sizeof(ShapeData) plus the heap bytes of its texts, averaged over the drawing.
inline double ModelBytesPerShape(const std::vector<vexlin::ShapeData>& shapes) {
    // A text no longer than an empty string's capacity lives inside the string object, which
    // sizeof already counts. A longer one adds its capacity and a byte for the terminator.
    const std::size_t inlineText = std::string().capacity();
    std::size_t bytes = shapes.capacity() * sizeof(vexlin::ShapeData);
    for (const auto& s : shapes) {
        for (const vexlin::Value* v : {&s.Value3, &s.Value4}) {
            if (v->IsText() && v->TextValue().capacity() > inlineText)
                bytes += v->TextValue().capacity() + 1;
        }
    }
    return shapes.empty() ? 0.0 : double(bytes) / double(shapes.size());
}

// Collects each run's real time and, at the end, prints "name / floor" for the pairs asked for.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs) {
            // With repetitions the median arrives after the single runs and overwrites their entry
            // under the same key. Other aggregates, such as the standard deviation, must not
            // replace it.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            times_[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Ratio(const std::string& work, const std::string& floor, const std::vector<int>& sizes) {
        std::printf("\n%-28s %-22s %8s\n", work.c_str(), ("/ " + floor).c_str(), "ratio");
        for (int n : sizes) {
            auto a = times_.find(work + "/" + std::to_string(n));
            auto b = times_.find(floor + "/" + std::to_string(n));
            // A size that was filtered out, or a floor of zero, gives no row instead of a division
            // by zero.
            if (a == times_.end() || b == times_.end() || b->second <= 0) continue;
            std::printf("%-28s %-22s %8.1f\n", (work + "/" + std::to_string(n)).c_str(), "",
                        a->second / b->second);
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace benchsupport
