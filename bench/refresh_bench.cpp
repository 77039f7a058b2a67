// The work of one refresh (as every pointer move over the canvas runs it) against its floor:
// one fill of the canvas image and one copy of the finished shape-code bytes.
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <cstring>

#include "bench_support.h"
#include "codegen/ShapeCode.h"
#include "editor/Form1.h"

using namespace vexlin;

namespace {

const std::vector<int> kSizes = {100, 1000, 10000, 100000};

Form1& Window() {
    static Form1* form = [] {
        auto* f = new Form1;
        f->show();  // the panes lay out as on screen
        QApplication::processEvents();
        return f;
    }();
    return *form;
}

void Prepare(Form1& form, int n) {
    Shapes = benchsupport::MixedDrawing(n);
    Colours = benchsupport::Palette16();
    form.RefreshImg();  // panes now hold this drawing's code
    QApplication::processEvents();
}

// The pane must hold exactly the code just built.
bool PaneHoldsTheCode(Form1& form) {
    const QString code =
        QString::fromStdString(form.ReturnCode()).replace(QStringLiteral("\r\n"), "\n");
    return form.txtOut->toPlainText() == code;
}

void BM_RefreshHover(benchmark::State& state) {
    Form1& form = Window();
    Prepare(form, int(state.range(0)));
    int sets = 0;
    auto counter = QObject::connect(form.txtOut->document(), &QTextDocument::contentsChanged,
                                    [&sets] { ++sets; });
    for (auto _ : state) form.RefreshImg();
    QObject::disconnect(counter);
    if (sets != 0) state.SkipWithError("a hover set the pane");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One shape dragged: all four coordinates move each time, through one-, two- and three-digit
// values, so the line changes every iteration and now and then its length too.
void BM_RefreshDrag(benchmark::State& state) {
    Form1& form = Window();
    Prepare(form, int(state.range(0)));
    ShapeData& moved = Shapes[Shapes.size() / 2];
    moved = benchsupport::MixedDrawing(1)[1];  // a line
    int sets = 0;
    auto counter = QObject::connect(form.txtOut->document(), &QTextDocument::contentsChanged,
                                    [&sets] { ++sets; });
    int step = 0;
    for (auto _ : state) {
        const int d = (step++ % 12) * 9 - 3;  // -3 .. 96
        moved.X1 = std::int16_t(5 + d);
        moved.Y1 = std::int16_t(7 + d);
        moved.Value3 = Value::Single(float(22 + d) + 0.5f);
        moved.Value4 = Value::Single(float(16 + d) + 0.75f);
        form.RefreshImg();
        // The window repaints between two pointer moves; not part of the refresh.
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    QObject::disconnect(counter);
    if (sets != int(state.iterations())) state.SkipWithError("the pane was not set every time");
    if (!PaneHoldsTheCode(form)) state.SkipWithError("the pane does not hold the code");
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
        benchmark::ClobberMemory();
    }
}

// The shape code builder, every line formatted afresh as at every refresh.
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
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(code.size()));
}

// Bytes of the drawing per shape: sizeof(ShapeData) plus the heap its texts take.
void BM_MemoryPerShape(benchmark::State& state) {
    Shapes = benchsupport::MixedDrawing(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Shapes.data());
    state.counters["model_B_per_shape"] = benchsupport::ModelBytesPerShape(Shapes);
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
BENCHMARK(BM_MemoryPerShape)->Arg(100000)->Iterations(1)->Unit(benchmark::kMicrosecond);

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
