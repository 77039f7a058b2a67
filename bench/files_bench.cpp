// Reading and writing a 100 000-line drawing file and a 10 000-line colour file through the
// functions the File menu uses: in memory, and once each through a real file.
#include <QCoreApplication>
#include <QTemporaryDir>

#include "bench_support.h"
#include "files/LoadText.h"
#include "files/SaveText.h"
#include "formats/ColourFile.h"
#include "formats/DrawingFile.h"

using namespace vexlin;

namespace {

// Counts shapes in the finished drawing, including the extra one MixedDrawing returns beyond the
// number it is asked for; BM_OpenDrawingFromDisk compares against this total.
constexpr int kDrawingLines = 100000;
constexpr int kColourLines = 10000;

// Passing 99999 yields 100000 shapes.
std::vector<ShapeData> Drawing() { return benchsupport::MixedDrawing(kDrawingLines - 1); }

// The three channels stay within 0 to 255 and the pattern repeats after 256 entries: i = 300 gives
// 44, 52 (2100 % 256) and 211 (255 - 44).
std::vector<ColourData> ManyColours() {
    std::vector<ColourData> c;
    for (int i = 0; i < kColourLines; ++i)
        c.push_back(
            {std::int16_t(i % 256), std::int16_t((i * 7) % 256), std::int16_t(255 - i % 256)});
    return c;
}

// As the program saves and opens: the whole file, synced before it replaces the old one.
bool Save(const QString& name, const std::string& text) {
    // An empty result from SaveText counts as success.
    return SaveText(name.toStdString(), text).empty();
}

// Reports no failure itself; BM_OpenDrawingFromDisk notices a bad read by the number of shapes
// parsed.
std::string Load(const QString& name) {
    std::string text;
    LoadText(name.toStdString(), text);
    return text;
}

void BM_WriteDrawingFile(benchmark::State& state) {
    // Built before the loop, so that only the writing is timed.
    const auto shapes = Drawing();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteDrawingFile(shapes);
        benchmark::DoNotOptimize(text.data());
        // The text dies with each iteration, so its size is kept for the throughput sum below; the
        // input is fixed, so the last size stands for all.
        bytes = text.size();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
    state.counters["lines"] = double(shapes.size());
}

void BM_ReadDrawingFile(benchmark::State& state) {
    // The input comes from the writer itself, outside the timed loop, so the two formats must
    // agree for the line count to mean anything.
    const std::string text = WriteDrawingFile(Drawing());
    std::size_t lines = 0;
    for (auto _ : state) {
        const auto shapes = ReadDrawingFile(text);
        benchmark::DoNotOptimize(shapes.data());
        lines = shapes.size();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
    state.counters["lines"] = double(lines);
    // A drawing as a file gives it: every Value3 and Value4 a text.
    state.counters["model_B_per_shape"] = benchsupport::ModelBytesPerShape(ReadDrawingFile(text));
}

void BM_WriteColourFile(benchmark::State& state) {
    const auto colours = ManyColours();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = WriteColourFile(colours);
        benchmark::DoNotOptimize(text.data());
        bytes = text.size();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}

void BM_ReadColourFile(benchmark::State& state) {
    const std::string text = WriteColourFile(ManyColours());
    for (auto _ : state) {
        const auto colours = ReadColourFile(text);
        benchmark::DoNotOptimize(colours.data());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(text.size()));
}

// Save and open of the drawing through a temporary file, text building and parsing included.
void BM_SaveDrawingToDisk(benchmark::State& state) {
    // Deletes the directory and the file in it when it goes out of scope, so it has to outlive the
    // loop.
    QTemporaryDir dir;
    const QString name = dir.filePath("bench.gpv");
    const auto shapes = Drawing();
    for (auto _ : state) {
        // Building the text is inside the loop, so the time covers formatting as well as the disk
        // write.
        if (!Save(name, WriteDrawingFile(shapes))) state.SkipWithError("could not save");
    }
}

void BM_OpenDrawingFromDisk(benchmark::State& state) {
    QTemporaryDir dir;
    const QString name = dir.filePath("bench.gpv");
    // Saved once, untimed; an error set here, before the loop begins, keeps the loop body from
    // running.
    if (!Save(name, WriteDrawingFile(Drawing()))) state.SkipWithError("could not save");
    for (auto _ : state) {
        const auto shapes = ReadDrawingFile(Load(name));
        // A lost or partial read would otherwise look like a fast one.
        if (shapes.size() != std::size_t(kDrawingLines)) state.SkipWithError("short read");
        benchmark::DoNotOptimize(shapes.data());
    }
}

BENCHMARK(BM_WriteDrawingFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDrawingFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteColourFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadColourFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDrawingToDisk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDrawingFromDisk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Takes the benchmark flags out of argc and argv, and must come before the run so that filters
    // apply.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
