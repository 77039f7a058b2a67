// The work of one refresh (as every pointer move over the canvas runs it) against its floor:
// one fill of the canvas image and one copy of the finished shape-code bytes.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <cstring>

#include "bench_support.h"
#include "codegen/ShapeCode.h"
#include "editor/Form1.h"

using namespace vexlin;

namespace {

const std::vector<int> kSizes = {100, 1000, 10000, 100000};

Form1& Window() {
    static Form1* form = new Form1;
    return *form;
}

void Prepare(Form1& form, int n) {
    Shapes = benchsupport::MixedDrawing(n);
    Colours = benchsupport::Palette16();
    form.RefreshImg();  // panes now hold this drawing's code
}

void BM_RefreshHover(benchmark::State& state) {
    Form1& form = Window();
    Prepare(form, int(state.range(0)));
    for (auto _ : state) form.RefreshImg();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RefreshDrag(benchmark::State& state) {
    Form1& form = Window();
    Prepare(form, int(state.range(0)));
    const std::size_t mid = Shapes.size() / 2;
    std::int16_t dx = 0;
    for (auto _ : state) {
        Shapes[mid].X1 = std::int16_t(100 + (dx++ & 7));  // one shape moves, the pane changes
        form.RefreshImg();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Limit(benchmark::State& state) {
    Shapes = benchsupport::MixedDrawing(int(state.range(0)));
    const std::string code = ReturnCode(Shapes, "nflip", false, 0, 0);
    std::string out(code.size(), '\0');
    QImage image(320, 240, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(0xF5F5EB);
        std::memcpy(out.data(), code.data(), code.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ShapeCode(benchmark::State& state) {
    Shapes = benchsupport::MixedDrawing(int(state.range(0)));
    std::string out;
    for (auto _ : state) {
        out.clear();
        AppendShapeCode(out, Shapes, "nflip", false, 0, 0);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(out.size()));
}

void BM_ShapeCodeCopyFloor(benchmark::State& state) {
    Shapes = benchsupport::MixedDrawing(int(state.range(0)));
    const std::string code = ReturnCode(Shapes, "nflip", false, 0, 0);
    std::string out(code.size(), '\0');
    for (auto _ : state) {
        std::memcpy(out.data(), code.data(), code.size());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(code.size()));
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int n : kSizes) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RefreshHover)->Apply(Sizes);
BENCHMARK(BM_RefreshDrag)->Apply(Sizes);
BENCHMARK(BM_Limit)->Apply(Sizes);
BENCHMARK(BM_ShapeCode)->Apply(Sizes);
BENCHMARK(BM_ShapeCodeCopyFloor)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchsupport::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.Ratio("BM_RefreshHover", "BM_Limit", kSizes);
    reporter.Ratio("BM_RefreshDrag", "BM_Limit", kSizes);
    reporter.Ratio("BM_ShapeCode", "BM_ShapeCodeCopyFloor", kSizes);
    benchmark::Shutdown();
    return 0;
}
