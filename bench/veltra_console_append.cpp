// Lines appended to a read-only multi-line edit without word wrap, as the editor's console takes the log:
// each benchmark appends N lines of about 80 characters to an empty edit. Where a line costs the same
// however much the edit already holds, the time grows linearly in N: the goal line that scripts/bench.sh
// shows is the growth exponent of the fastest repetitions from 250 to 2,000 lines (1 is linear, 2 would be
// a cost per line that grows with what the edit holds).
//   taskset -c 7 build/bench/bench_veltra_console_append
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchFastest.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIMultiLineEdit.h"
#include "CGUIProperties.h"
#include "CGUIValue.h"
#include "GlobalPropertyID.h"
#include "FixedWidthFntWrap.h"
#include "Qo_String.h"
#include "RecordingGfxWrap.h"

namespace
{

void BM_ConsoleAppend(benchmark::State& state)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    RecordingGfxWrap gfx(800, 600);
    FixedWidthFntWrap fonts;
    pRegistry->GetProperties()->SetGlobalProperty(GUI_PROP_DEFAULT_FONT, CGUIValue(1));
    const int iLines = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pApp = std::make_unique<CGUI>(0.0f, 0.0f, 800.0f, 600.0f, ObjectHandle_t(1));
        auto* pEdit = new CGUIMultiLineEdit(pApp.get(), 2.0f, 2.0f, 600.0f, 300.0f, Qo_String(), false, false, 0);
        pApp->UpdateGeometryRecursive();
        state.ResumeTiming();
        for (int i = 0; i < iLines; ++i)
        {
            const std::string line = "\n2026-12-19 16:20:00 INFO: Export Step: Writing the dialog Dialog_" +
                                     std::to_string(i) + ".xml of the project...";
            pEdit->AppendText(Qo_String(line.c_str()));
        }
        benchmark::DoNotOptimize(pEdit->GetLineCount());
        state.PauseTiming();
        pApp.reset();
        gfx.calls.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * iLines);
}

constexpr int kLineCounts[] = {250, 500, 1000, 2000};

} // namespace

int main(int argc, char** argv)
{
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    std::vector<char*> arguments;
    if (!BenchInitializeWithDefaults(argc, argv, arguments, {interleaved, repetitions}))
        return 1;
    benchmark::internal::Benchmark* pBenchmark = benchmark::RegisterBenchmark("ConsoleAppend", BM_ConsoleAppend);
    for (int lines : kLineCounts)
        pBenchmark->Arg(lines);
    pBenchmark->Unit(benchmark::kMillisecond);
    BenchFastestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::vector<std::pair<double, double>> points;
    for (int lines : kLineCounts)
        points.emplace_back(lines, reporter.Fastest("ConsoleAppend/" + std::to_string(lines)));
    const double exponent = BenchGrowthExponent(points);
    std::printf("\nGoal (fastest repetition of each line count):\n");
    if (exponent > 0.0)
        std::printf("goal console-append-growth-exponent,%d-to-%d-lines %.2f <=1.10\n", kLineCounts[0],
                    kLineCounts[std::size(kLineCounts) - 1], exponent);
    benchmark::Shutdown();
    return 0;
}
