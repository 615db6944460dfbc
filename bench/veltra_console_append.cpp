// Lines appended to a read-only multi-line edit without word wrap, as the editor's console takes the log:
// each benchmark appends N lines of about 80 characters to an empty edit. Where a line costs the same
// however much the edit already holds, the time grows linearly in N, which the complexity fit reports.
//   taskset -c 7 build/bench/bench_veltra_console_append
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
    state.SetComplexityN(iLines);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * iLines);
}

} // namespace

BENCHMARK(BM_ConsoleAppend)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Complexity()->Unit(benchmark::kMillisecond);
