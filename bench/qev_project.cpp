// Opening and exporting a large project headless, beside the least its bytes require: tinyxml2's parse of
// all of its XML files plus libpng's decode of all of its images.
//
// The projects are made here with the editor's own project model and saved by its writers, as qev_sample
// makes its sample: 50 and 200 dialogs of 100 objects each (panels, images, texts, buttons, shapes) and 100
// PNG images of 256 x 256, drawn here, that the dialogs show in turn; one font. The open is the command-line
// export's (`qev export`) up to its first export step: the open steps of LoadProjectCmd in a loop. The
// export is the whole command-line export to RLE images and XML streams. Each figure is the fastest
// repetition; run pinned to one core:
//   taskset -c 7 build/bench/bench_qev_project
//
// "bench_qev_project --make-dense <folder>" makes, instead, the project of one start dialog of 200 controls
// (buttons, texts, images, a list of 50 rows, a gauge, a chart) at 800 x 480 in <folder>/Dense/Dense.qvp, for
// the player's frame benchmark, which exports it with qev; "bench_qev_project --make-large <folder> <dialogs>"
// makes the large project of that many dialogs in <folder>/Large<dialogs>/Large<dialogs>.qvp, so that its
// exported files can be compared across builds.
#include <benchmark/benchmark.h>
#include <png.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchFastest.h"
#include "BenchLargeProject.h"
#include "BenchPng.h"
#include "CGUIButton.h"
#include "CGUIChart.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGauge.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "CommonHelpers.h"
#include "LoadProjectCmd.h"
#include "MyGUI.h"
#include "ProjectMaking.h"
#include "QEVController.h"
#include "ResourceExporter.h"
#include "TextIDManager.h"

namespace
{
using bench_project::FORMAT_RLE;
using bench_project::SCREEN_HEIGHT;
using bench_project::SCREEN_WIDTH;
constexpr int kObjectsPerDialog = 100;
constexpr int kImages = 100;
constexpr int kImageSide = 256;
const int kDialogCounts[] = {50, 200};

namespace fs = std::filesystem;
using project_making::StyleLabel;
using project_making::Text;

qev::MyGUI* s_pEditor = nullptr;

// The editor without a window, as its command-line export has it, until Finish.
qev::MyGUI& Editor()
{
    if (s_pEditor == nullptr)
    {
        project_making::StartWithoutWindow();
        s_pEditor = new qev::MyGUI(0.0f, 0.0f, 0.0f, 0.0f, 1, nullptr);
    }
    return *s_pEditor;
}

// Gives out the object IDs of one project; Register names them all once the dialogs are in the project. Named
// one by one, each new name would go to the ID manager's observers, and each dialog added would fill the
// editor's attribute views with every name so far: minutes for thousands of objects.
struct Ids
{
    explicit Ids(qev::Workspace& workspace)
        : pManager(workspace.GetObjectIDM()), first(pManager->GetNextObjectID())
    {
    }
    int Object() { return first + made++; }
    void Register()
    {
        for (int id = first; id < first + made; ++id)
            pManager->AddID(id, Text("AID_" + std::to_string(id)), false);
    }
    qev::ObjectIDManager* pManager;
    int first;
    int made = 0;
};

using bench_project::NoCommand;
using bench_project::Resources;

// A dialog of 100 objects: a panel, then images, texts, buttons and shapes in turn on a grid.
CGUICompositeObject* LargeDialog(Ids& ids, const Resources& resources, int dialog)
{
    auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    new CGUIGeometryObject(pDialog, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 0xFFE0E0E0u,
                           CGUIGeometryObject::RECTANGLE, 0.0f, true, ids.Object());
    for (int i = 1; i < kObjectsPerDialog; ++i)
    {
        const float x = static_cast<float>(i % 11) * 72.0f;
        const float y = static_cast<float>(i / 11) * 52.0f;
        bench_project::AddGridControl(pDialog, i, x, y, (dialog * kObjectsPerDialog + i) % 100, ids.Object(),
                                      resources);
    }
    return pDialog;
}

// The start dialog of 200 controls: 60 buttons, 50 texts, 30 images, a list of 50 rows, a gauge, a chart and
// 7 shapes.
CGUICompositeObject* DenseDialog(Ids& ids, const Resources& resources)
{
    auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    for (int i = 0; i < 7; ++i)
        new CGUIGeometryObject(pDialog, static_cast<float>(i) * 80.0f, 0.0f, 78.0f, 20.0f, 0xFF406080u,
                               CGUIGeometryObject::RECTANGLE, 1.0f, true, ids.Object());
    for (int i = 0; i < 60; ++i)
    {
        auto* pButton = new CGUIButton(pDialog, static_cast<float>(i % 10) * 56.0f,
                                       24.0f + static_cast<float>(i / 10) * 30.0f, 54.0f, 28.0f,
                                       Text("Go " + std::to_string(i)), NoCommand(), ids.Object());
        pButton->SetStandardImages();
        StyleLabel(pButton->GetLabel(), resources.font);
    }
    for (int i = 0; i < 50; ++i)
    {
        auto* pText = new CGUITextField(pDialog, static_cast<float>(i % 5) * 112.0f,
                                        210.0f + static_cast<float>(i / 5) * 18.0f, 110.0f, 18.0f,
                                        resources.texts[static_cast<size_t>(i) % resources.texts.size()], 0,
                                        ids.Object());
        StyleLabel(pText->GetLabel(), resources.font);
    }
    for (int i = 0; i < 30; ++i)
        new CGUIImage(pDialog, static_cast<float>(i % 15) * 37.0f, 400.0f + static_cast<float>(i / 15) * 38.0f,
                      32.0f, 32.0f, resources.images[static_cast<size_t>(i) % resources.images.size()], false,
                      ids.Object());
    auto* pList = new CGUIListBox(pDialog, 570.0f, 24.0f, 220.0f, 300.0f, 0, false, ids.Object());
    for (int i = 0; i < 50; ++i)
        new CGUIListItem(pList, 0.0f, 0.0f, 200.0f, 20.0f, Text("Row " + std::to_string(i)), false, 0.0f, 0.0f, 0,
                         ids.Object());
    new CGUIGauge(pDialog, 570.0f, 330.0f, 32.0f, 32.0f, 0, 100, 0.0f, 180.0f, resources.images[0],
                  resources.images[1 % resources.images.size()], ids.Object());
    auto* pChart = new CGUIChart(pDialog, 680.0f, 330.0f, 110.0f, 140.0f, ids.Object());
    pChart->SetTextFont(resources.font);
    return pDialog;
}

// Makes <base>/<name>/<name>.qvp: the images drawn into <base>/<name>_sources first, then the project saved.
void MakeProject(const fs::path& base, const std::string& name, int dialogs, int images, int side, bool bDense)
{
    qev::MyGUI& gui = Editor();
    qev::Workspace& workspace = *gui.GetWorkspace();
    if (!workspace.IsUninitialized())
        workspace.Close(false);
    project_making::RegisterDefaultFont(workspace);
    fs::remove_all(base / name);
    fs::create_directories(base);
    const Qo_String folder = CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(Text(base.string()));
    workspace.Create(folder, Text(name));

    const Resources resources = bench_project::AddResources(workspace, base / (name + "_sources"), images, side, 100);

    qev::DialogListController& list = *gui.GetQEVController()->GetDialogListController();
    project_making::RegisterNoHandle(workspace);
    Ids ids(workspace);
    for (int d = 0; d < dialogs; ++d)
    {
        CGUICompositeObject* pDialog = bDense ? DenseDialog(ids, resources) : LargeDialog(ids, resources, d);
        project_making::AddDialog(list, d == 0 ? "Start" : "Dialog_" + std::to_string(d), SCREEN_WIDTH,
                                  SCREEN_HEIGHT, pDialog);
    }
    list.CloseCurrentDialog();
    ids.Register();

    project_making::ConfigureAndSave(workspace, SCREEN_WIDTH, SCREEN_HEIGHT, FORMAT_RLE);
    workspace.Close(false);
}

// --- the benchmarks ------------------------------------------------------------------------------------------

fs::path Folder()
{
    static const fs::path folder =
        fs::temp_directory_path() / ("qev_project_bench_" + std::to_string(std::random_device()()));
    return folder;
}

std::string ProjectName(int dialogs)
{
    return "Large" + std::to_string(dialogs);
}

// The project of that many dialogs, made on first use.
fs::path Project(int dialogs)
{
    static std::map<int, fs::path> s_Made;
    auto found = s_Made.find(dialogs);
    if (found != s_Made.end())
        return found->second;
    MakeProject(Folder(), ProjectName(dialogs), dialogs, kImages, kImageSide, false);
    return s_Made.emplace(dialogs, Folder() / ProjectName(dialogs)).first->second;
}

// As the command-line export opens a project: its open steps in a loop.
void Open(int dialogs)
{
    const fs::path folder = Project(dialogs);
    const Qo_String directory = CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(Text(folder.string()));
    Editor().GetWorkspace()->SetProjectFolderTrusted(false);
    while (qev::LoadProjectCmd::OpenProjectStep(directory, Text(ProjectName(dialogs))))
    {
    }
}

void Close()
{
    qev::Workspace& workspace = *Editor().GetWorkspace();
    if (!workspace.IsUninitialized())
        workspace.Close(false);
}

void BM_Open(benchmark::State& state)
{
    const int dialogs = static_cast<int>(state.range(0));
    Project(dialogs);
    for (auto _ : state)
    {
        Open(dialogs);
        state.PauseTiming();
        const bool bOpened = !Editor().GetWorkspace()->IsUninitialized();
        Close();
        state.ResumeTiming();
        if (!bOpened)
        {
            state.SkipWithError("the project did not open");
            break;
        }
    }
    state.counters["dialogs"] = dialogs;
}

// Open and export to RLE images and XML streams, as "qev export <project> <folder> XML" does.
void BM_Export(benchmark::State& state)
{
    const int dialogs = static_cast<int>(state.range(0));
    Project(dialogs);
    const fs::path target = Folder() / ("export_" + std::to_string(dialogs));
    fs::create_directories(target);
    const Qo_String exportDirectory = Text(target.string() + "/");
    for (auto _ : state)
    {
        Open(dialogs);
        ResourceExporter exporter;
        const bool bExported = exporter.CommandLineExport(exportDirectory);
        state.PauseTiming();
        Close();
        state.ResumeTiming();
        if (!bExported)
        {
            state.SkipWithError("the project was not exported");
            break;
        }
    }
    state.counters["dialogs"] = dialogs;
}

// What the open needs at least: every XML file of the project read and parsed by tinyxml2, every PNG read and
// decoded by libpng.
void BM_Reference(benchmark::State& state)
{
    const int dialogs = static_cast<int>(state.range(0));
    const fs::path folder = Project(dialogs);
    std::vector<fs::path> xml;
    std::vector<fs::path> png;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        if (!entry.is_regular_file())
            continue;
        const std::string extension = entry.path().extension().string();
        const std::string name = entry.path().filename().string();
        if (extension == ".png")
            png.push_back(entry.path());
        else if (name[0] != '.' && (extension == ".xml" || extension == ".qvp"))
            xml.push_back(entry.path());
    }
    std::vector<png_byte> pixels;
    for (auto _ : state)
    {
        for (const fs::path& path : xml)
        {
            const std::string bytes = Slurp(path);
            tinyxml2::XMLDocument document;
            if (document.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS)
            {
                // Not every file of the project is one XML document (several top-level elements); those count
                // as read, as the open reads them.
                benchmark::DoNotOptimize(bytes.data());
            }
            benchmark::DoNotOptimize(document.RootElement());
        }
        for (const fs::path& path : png)
        {
            if (!DecodePng(Slurp(path), pixels))
            {
                state.SkipWithError("libpng refused an image");
                break;
            }
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    state.counters["xml_files"] = static_cast<double>(xml.size());
    state.counters["png_files"] = static_cast<double>(png.size());
}

class SummaryReporter : public BenchFastestReporter
{
public:
    // Beside the real times, the fastest processor time of each run: the export's files are flushed to the disk
    // as the editor's saves are, and on a busy disk that wait is most of the real time.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        BenchFastestReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            auto found = m_FastestCpu.find(run.run_name.str());
            if (found == m_FastestCpu.end() || seconds < found->second)
                m_FastestCpu[run.run_name.str()] = seconds;
        }
    }

    // "goal <label> <figure> <bound>" lines, which scripts/bench.sh shows.
    void PrintGoals() const
    {
        std::printf("\nGoals (fastest repetition of each):\n");
        for (int dialogs : kDialogCounts)
        {
            const double reference = Time("Reference", dialogs);
            const double open = Time("Open", dialogs);
            const double exported = Time("Export", dialogs);
            if (reference <= 0.0)
                continue;
            if (open > 0.0)
                std::printf("goal project-open-of-XML-parse-and-PNG-decode,%d-dialogs %.2f <=1.50\n", dialogs,
                            open / reference);
            if (exported > 0.0)
                std::printf("goal project-export-of-XML-parse-and-PNG-decode,%d-dialogs %.2f <=2.50\n", dialogs,
                            exported / reference);
            const double exportedCpu = Cpu("Export", dialogs);
            const double referenceCpu = Cpu("Reference", dialogs);
            if (exportedCpu > 0.0 && referenceCpu > 0.0)
                std::printf("figure project-export-processor-time-of-the-same,%d-dialogs %.2f\n", dialogs,
                            exportedCpu / referenceCpu);
        }
        // The growth of the ratio from the smallest to the largest project.
        const int small = kDialogCounts[0];
        const int large = kDialogCounts[std::size(kDialogCounts) - 1];
        for (const char* operation : {"Open", "Export"})
        {
            const double fSmall = Time(operation, small);
            const double fLarge = Time(operation, large);
            const double rSmall = Time("Reference", small);
            const double rLarge = Time("Reference", large);
            if (fSmall > 0.0 && fLarge > 0.0 && rSmall > 0.0 && rLarge > 0.0)
                std::printf("goal project-%s-ratio-growth,%d-to-%d-dialogs %.2f <=1.10\n", operation, small, large,
                            (fLarge / rLarge) / (fSmall / rSmall));
        }
    }

private:
    double Time(const std::string& base, int dialogs) const { return Fastest(base + "/" + std::to_string(dialogs)); }
    double Cpu(const std::string& base, int dialogs) const
    {
        auto found = m_FastestCpu.find(base + "/" + std::to_string(dialogs));
        return found == m_FastestCpu.end() ? 0.0 : found->second;
    }

    std::map<std::string, double> m_FastestCpu;
};

int Finish(int result)
{
    delete s_pEditor;
    s_pEditor = nullptr;
    project_making::Finish();
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    const bool bMakeDense = argc == 3 && std::string(argv[1]) == "--make-dense";
    const bool bMakeLarge = argc == 4 && std::string(argv[1]) == "--make-large";
    if (bMakeDense || bMakeLarge)
    {
        try
        {
            if (bMakeDense)
                MakeProject(fs::path(argv[2]), "Dense", 1, 8, 32, true);
            else
                MakeProject(fs::path(argv[2]), ProjectName(std::stoi(argv[3])), std::stoi(argv[3]), kImages,
                            kImageSide, false);
        }
        catch (const std::exception& failure)
        {
            std::fprintf(stderr, "bench_qev_project: %s\n", failure.what());
            return Finish(1);
        }
        return Finish(0);
    }
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=5";
    std::vector<char*> arguments;
    if (!BenchInitializeWithDefaults(argc, argv, arguments, {interleaved, repetitions}))
        return 1;
    using Function_t = void (*)(benchmark::State&);
    const std::pair<const char*, Function_t> functions[] = {
        {"Open", BM_Open}, {"Export", BM_Export}, {"Reference", BM_Reference}};
    for (const auto& [name, function] : functions)
    {
        auto* pBenchmark = benchmark::RegisterBenchmark(name, function);
        for (int dialogs : kDialogCounts)
            pBenchmark->Arg(dialogs);
        pBenchmark->Unit(benchmark::kMillisecond);
    }
    int result = 0;
    try
    {
        SummaryReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintGoals();
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "bench_qev_project: %s\n", failure.what());
        result = 1;
    }
    benchmark::Shutdown();
    Close();
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return Finish(result);
}
