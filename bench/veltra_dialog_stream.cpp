// Loading, writing back and deleting dialogs of 100 to 50,000 objects in the XML and the binary form, beside
// tinyxml2's parse of the same XML bytes. The dialogs nest composites four levels deep, carry every standard
// layouter and behaviour and one list of rows (2,500 at 50,000 objects); every 50th object is bound to the data
// pool. They are written with the framework's writers (CGUIResourceManager::WriteDialogToFile) and loaded as
// CGUI::LoadDialog loads them (a reader of the streaming mode, CGUIFactoryManager::LoadDialogFromFile by name).
// A second family loads lists of 100 to 50,000 rows alone.
//
// After the runs a summary prints, per operation, the growth exponent from 1,000 to 50,000 objects (the slope
// of a least-squares line through log time over log size) and the ratios XML load / tinyxml2 parse and
// XML load / binary load. Each figure is the fastest of the repetitions, which on a shared machine is the one
// least disturbed by others: run pinned to one core, for example
//   taskset -c 7 build/bench/bench_veltra_dialog_stream
// The repetitions of all benchmarks run interleaved in random order unless
// --benchmark_enable_random_interleaving=false is given: a virtual machine's speed drifts by half over minutes,
// and figures taken minutes apart would compare the drift, not the readers. For the same reason each benchmark
// runs 15 short repetitions (at least 0.1 s of measured time each) rather than a few long ones: five repetitions
// can all fall into slow minutes, and a fastest of five then reports the machine, not the code.
// --benchmark_repetitions and --benchmark_min_time choose otherwise.
//
// The loads run beside an application object of 0 x 0 pixels, as in the editor's command-line export (the
// editor's window and the player have one too): a dialog being read hangs below no root, so its objects do
// not invalidate. --without_application leaves the application object out, and every object read hands its
// area to the graphics back end's list of invalidated areas, which then is never cleared.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BehaviourClassID.h"
#include "BenchFastest.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIDataPool.h"
#include "CGUIFactoryManager.h"
#include "CGUILayouterAlignToParent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILayouterGrid.h"
#include "CGUILayouterList.h"
#include "CGUILayouterPercentage.h"
#include "CGUILayouterReposition.h"
#include "CGUILayoutUtils.h"
#include "CGUIObject.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIStandardFactory.h"
#include "CGUIStreamReaderBinary.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterBinary.h"
#include "CGUIStreamWriterXML.h"
#include "NStartup.h"
#include "Qo_FileSystem.h"
#include "Qo_String.h"

namespace
{

const int kSizes[] = {100, 1000, 5000, 10000, 50000};
// The exponents are fitted over this range of sizes.
constexpr int kFitFrom = 1000;
constexpr int kFitTo = 50000;
// One object in this many is bound to a data-pool entry.
constexpr int kBoundEvery = 50;
// The list of a dialog holds one row per this many objects.
constexpr int kObjectsPerListRow = 20;

enum Format_t
{
    FORMAT_XML = 0,
    FORMAT_BINARY = 1
};

const char* FormatName(int format)
{
    return format == FORMAT_XML ? "XML" : "Binary";
}

// --- building the dialogs ------------------------------------------------------------------------------------

// Gives out object IDs and counts the objects made.
struct Builder
{
    int target = 0;
    int made = 0;
    CGUIStandardFactory factory;

    bool Full() const { return made >= target; }

    ObjectHandle_t NextID() { return static_cast<ObjectHandle_t>(++made); }

    // Every standard behaviour in turn, and every 13th object none.
    void AddBehaviour(CGUIObject* pObject)
    {
        static const Qo_Int32 Behaviours[] = {BEHAVIOUR_MULTI_CMD,    BEHAVIOUR_SINGLE_CMD,   BEHAVIOUR_HOTKEY,
                                              BEHAVIOUR_COMPOSITE,    BEHAVIOUR_OBJECT_STATE, BEHAVIOUR_KEYBOARD,
                                              BEHAVIOUR_AUTOREPEAT,   BEHAVIOUR_TABSWITCH,    BEHAVIOUR_OBJECT_VISUALS,
                                              BEHAVIOUR_CONDITIONAL,  BEHAVIOUR_TOGGLE,       BEHAVIOUR_MULTITOUCH};
        const int slot = made % 13;
        if (slot < 12)
            pObject->SetBehaviour(factory.CreateBehaviour(Behaviours[slot]));
    }

    // The layouters that place an object in its parent, in turn, and none.
    void AddPlacingLayouter(CGUIObject* pObject)
    {
        switch (made % 5)
        {
        case 0: {
            auto* pAnchor = new CGUILayouterAnchor(pObject);
            pAnchor->SetAnchors(true, made % 2 == 0, true, made % 3 == 0);
            break;
        }
        case 1: {
            auto* pAlign = new CGUILayouterAlignToParent(pObject);
            pAlign->SetHorizontalAlignment(made % 3 + 1);
            pAlign->SetVerticalAlignment(made % 4 + 1);
            pAlign->DoLayout(CGUILayouter::REASON_ALL);
            break;
        }
        case 2:
            new CGUILayouterPercentage(pObject, 0.125f, -1.0f, 0.25f, -1.0f);
            pObject->GetLayouter()->DoLayout(CGUILayouter::REASON_ALL);
            break;
        case 3: {
            // An anchor without anchors keeps the object's centre in place.
            new CGUILayouterAnchor(pObject);
            break;
        }
        default:
            break;
        }
    }

    // The group layouters, in turn, and none; the kind is chosen by the number of objects made when the group
    // was begun.
    static bool IsResizingStack(int kind) { return kind % 4 == 2 && kind % 8 == 6; }

    void AddGroupLayouter(CGUICompositeObject* pComposite, int kind)
    {
        switch (kind % 4)
        {
        case 0: {
            auto* pGrid = new CGUILayouterGrid();
            pGrid->SetRow(2);
            pGrid->SetColumn(4);
            pGrid->SetMakeSameSize(kind % 8 == 0);
            pGrid->SetAssociatedObject(pComposite);
            break;
        }
        case 1: {
            auto* pList = new CGUILayouterList();
            pList->SetListBasePoint(CGUILayoutUtils::LIST_ALIGN_VERTICAL);
            pList->SetAssociatedObject(pComposite);
            break;
        }
        case 2: {
            auto* pReposition = new CGUILayouterReposition(nullptr, 4, 0.0f, false);
            pReposition->SetBasePoint(kind % 8 == 2 ? CGUILayoutUtils::REPOSITION_ALIGN_LEFT
                                                    : CGUILayoutUtils::REPOSITION_ALIGN_TOP);
            pReposition->SetGapBetweenChildren(2.0f);
            pReposition->SetBorderSpace(3.0f);
            pReposition->SetResizeObject(IsResizingStack(kind));
            pReposition->SetAssociatedObject(pComposite);
            break;
        }
        default:
            break;
        }
    }

    // The leaves of a stack that resizes its composite follow no size: children that follow the size of a
    // composite that takes its size from them would move on at every load, which a saved dialog does not.
    CGUIObject* Leaf(CGUICompositeObject* pParent, float x, float y, bool bPlaced)
    {
        auto* pObject = new CGUIObject(pParent, x, y, 24.0f, 16.0f, NextID());
        AddBehaviour(pObject);
        if (bPlaced)
            AddPlacingLayouter(pObject);
        return pObject;
    }

    // A composite of the level below the dialog (1 to 3) and what it holds; level 3 holds leaves.
    void Group(CGUICompositeObject* pParent, int level, float x, float y)
    {
        static const float Sizes[] = {0.0f, 400.0f, 200.0f, 100.0f};
        static const int Children[] = {0, 6, 6, 8};
        auto* pGroup = new CGUICompositeObject(pParent, x, y, Sizes[level], Sizes[level] * 0.75f, NextID());
        AddBehaviour(pGroup);
        const int kind = made;
        for (int i = 0; i < Children[level] && !Full(); ++i)
        {
            const float fx = static_cast<float>(i % 4) * Sizes[level] * 0.25f;
            const float fy = static_cast<float>(i / 4) * Sizes[level] * 0.25f;
            if (level == 3)
                Leaf(pGroup, fx, fy, !IsResizingStack(kind));
            else
                Group(pGroup, level + 1, fx, fy);
        }
        // Laid out once it is filled, as the editor leaves a dialog.
        AddGroupLayouter(pGroup, kind);
    }

    void List(CGUICompositeObject* pParent, int rows)
    {
        auto* pList = new CGUICompositeObject(pParent, 560.0f, 40.0f, 220.0f, 400.0f, NextID());
        for (int i = 0; i < rows; ++i)
        {
            auto* pRow = new CGUIObject(pList, 0.0f, 0.0f, 200.0f, 20.0f, NextID());
            AddBehaviour(pRow);
        }
        auto* pLayouter = new CGUILayouterList();
        pLayouter->SetListBasePoint(CGUILayoutUtils::LIST_ALIGN_VERTICAL);
        pLayouter->SetAssociatedObject(pList);
    }
};

std::unique_ptr<CGUICompositeObject> MakeDialog(int objects)
{
    Builder builder;
    builder.target = objects;
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 800.0f, 480.0f, builder.NextID());
    builder.List(pDialog.get(), objects / kObjectsPerListRow);
    for (int i = 0; !builder.Full(); ++i)
        builder.Group(pDialog.get(), 1, static_cast<float>(i % 2) * 400.0f, static_cast<float>(i / 2 % 2) * 240.0f);
    return pDialog;
}

std::unique_ptr<CGUICompositeObject> MakeList(int rows)
{
    Builder builder;
    builder.target = rows + 1;
    auto pDialog = std::make_unique<CGUICompositeObject>(nullptr, 0.0f, 0.0f, 800.0f, 480.0f, builder.NextID());
    builder.List(pDialog.get(), rows);
    return pDialog;
}

// --- the environment -----------------------------------------------------------------------------------------

std::filesystem::path Folder()
{
    static const std::filesystem::path folder = [] {
        std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("veltra_dialog_stream_" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path);
        // A saved dialog waits for the disk; that wait is the disk's, not the writer's, and would make the
        // small files' figures a measure of the disk.
        Qo_DeferFlush(path.string().c_str());
        return path;
    }();
    return folder;
}

// The window-less back ends, the standard factory and the data pool, as the editor's command-line export has
// them, and its application object of 0 x 0 pixels unless bWithApplication is false.
std::unique_ptr<CGUI> SetUp(bool bWithApplication)
{
    NStartup::InitConsole();
    std::unique_ptr<CGUI> pApplication;
    if (bWithApplication)
        pApplication = std::make_unique<CGUI>(0.0f, 0.0f, 0.0f, 0.0f, 0);
    else
        CGUIDataPool::Init();
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
    pRegistry->GetResourceFileHandler()->SetResourcePath(Qo_String(Folder().string().c_str()));
    return pApplication;
}

// Every 50th object ID of the largest dialog bound to an entry of its own.
void BindDataPool()
{
    const int bound = kSizes[std::size(kSizes) - 1] / kBoundEvery;
    CGUIDataPool::Resize(static_cast<unsigned>(2 + bound));
    for (int i = 0; i < bound; ++i)
        CGUIDataPool::Register(static_cast<DataPoolResource_t>(2 + i),
                               static_cast<ObjectHandle_t>((i + 1) * kBoundEvery));
}

struct DialogFile
{
    std::string name;
    std::string bytes;
    int objects = 0;
};

std::string FileName(const char* family, int format, int size)
{
    return std::string(family) + "_" + std::to_string(size) + (format == FORMAT_XML ? ".xml" : ".bin");
}

std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The writer of the format, made current for its lifetime.
std::unique_ptr<CGUIStreamWriter> MakeWriter(int format)
{
    if (format == FORMAT_XML)
        return std::make_unique<CGUIStreamWriterXML>();
    return std::make_unique<CGUIStreamWriterBinary>();
}

bool Write(int format, const std::string& name, CGUIObject* pDialog)
{
    const std::unique_ptr<CGUIStreamWriter> pWriter = MakeWriter(format);
    const std::string path = (Folder() / name).string();
    return CGUIComponentRegistry::GetInstance()->GetResourceManager()->WriteDialogToFile(
        Qo_String(path.c_str(), 0, Qo_String::ENCODING_UTF8), pDialog);
}

// As CGUI::LoadDialog: a reader of the streaming mode, then the load by name.
CGUIObject* Load(int format, const std::string& name)
{
    CGUIFactoryManager* pManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    pManager->SetStreamingMode(format);
    std::unique_ptr<CGUIStreamReader> pReader;
    if (pManager->GetStreamingMode() == 0)
        pReader = std::make_unique<CGUIStreamReaderXML>();
    else
        pReader = std::make_unique<CGUIStreamReaderBinary>();
    return pManager->LoadDialogFromFile(Qo_String(name.c_str(), 0, Qo_String::ENCODING_UTF8));
}

// Each file is built and written once, on first use, in the form of a dialog that was saved and opened again:
// loaded and written until the bytes stay the same (a stack that resizes its composite to children that follow
// its size moves them on at every load, and settles after a few).
const DialogFile& File(const char* family, int format, int size)
{
    static std::map<std::string, DialogFile> s_Files;
    const std::string name = FileName(family, format, size);
    auto found = s_Files.find(name);
    if (found != s_Files.end())
        return found->second;
    std::unique_ptr<CGUIObject> pDialog(std::string(family) == "Dialog" ? MakeDialog(size) : MakeList(size));
    std::string bytes;
    for (int round = 0; round < 8 && pDialog != nullptr; ++round)
    {
        if (!Write(format, name, pDialog.get()))
            std::fprintf(stderr, "could not write %s\n", name.c_str());
        std::string written = Slurp(Folder() / name);
        if (written == bytes)
            break;
        bytes = std::move(written);
        pDialog.reset(Load(format, name));
    }
    DialogFile file;
    file.name = name;
    file.bytes = bytes;
    file.objects = size;
    return s_Files.emplace(name, std::move(file)).first->second;
}

void Count(benchmark::State& state, const DialogFile& file)
{
    state.counters["objects"] = file.objects;
    state.counters["bytes"] = static_cast<double>(file.bytes.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(file.bytes.size()));
}

// --- the benchmarks ------------------------------------------------------------------------------------------

void BM_Load(benchmark::State& state, const char* family, int format)
{
    const DialogFile& file = File(family, format, static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        std::unique_ptr<CGUIObject> pDialog(Load(format, file.name));
        if (pDialog == nullptr)
        {
            state.SkipWithError("the dialog did not load");
            break;
        }
        benchmark::DoNotOptimize(pDialog.get());
        state.PauseTiming();
        pDialog.reset();
        state.ResumeTiming();
    }
    Count(state, file);
}

// As the editor saves a dialog: into a new file (its save stages every file beside its place and renames it
// there afterwards), which the file system keeps in memory like the file the loads read. The staged file is
// removed outside the timing. The writer stages the file beside its place and renames it there, as a save
// does; the flush to the disk, which belongs to the disk and not to the writer, is left out (the folder's
// flush is deferred).
void BM_Write(benchmark::State& state, const char* family, int format)
{
    const DialogFile& file = File(family, format, static_cast<int>(state.range(0)));
    std::unique_ptr<CGUIObject> pDialog(Load(format, file.name));
    const std::string name = "Staged_" + file.name;
    std::error_code ignored;
    std::string written;
    for (auto _ : state)
    {
        if (!Write(format, name, pDialog.get()))
        {
            state.SkipWithError("the dialog was not written");
            break;
        }
        state.PauseTiming();
        if (written.empty())
            written = Slurp(Folder() / name);
        std::filesystem::remove(Folder() / name, ignored);
        state.ResumeTiming();
    }
    if (written != file.bytes)
        state.SkipWithError("the dialog was written back differently");
    Count(state, file);
}

// The same write over the file of the previous write, as a save of an unchanged dialog: the staged file is
// found to hold the bytes the file holds already, which is kept and only takes the new time. The difference
// to the write into a new file is the cost of a replacement.
void BM_Rewrite(benchmark::State& state, const char* family, int format)
{
    const DialogFile& file = File(family, format, static_cast<int>(state.range(0)));
    std::unique_ptr<CGUIObject> pDialog(Load(format, file.name));
    const std::string name = "Back_" + file.name;
    for (auto _ : state)
    {
        if (!Write(format, name, pDialog.get()))
        {
            state.SkipWithError("the dialog was not written");
            break;
        }
    }
    if (Slurp(Folder() / name) != file.bytes)
        state.SkipWithError("the dialog was written back differently");
    Count(state, file);
}

void BM_Delete(benchmark::State& state, const char* family, int format)
{
    const DialogFile& file = File(family, format, static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        CGUIObject* pDialog = Load(format, file.name);
        state.ResumeTiming();
        delete pDialog;
    }
    Count(state, file);
}

void BM_TinyXml(benchmark::State& state, const char* family)
{
    const DialogFile& file = File(family, FORMAT_XML, static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        tinyxml2::XMLDocument document;
        if (document.Parse(file.bytes.data(), file.bytes.size()) != tinyxml2::XML_SUCCESS)
        {
            state.SkipWithError("tinyxml2 refused the bytes");
            break;
        }
        benchmark::DoNotOptimize(document.RootElement());
    }
    Count(state, file);
}

void Register()
{
    for (const char* family : {"Dialog", "List"})
    {
        for (int format : {FORMAT_XML, FORMAT_BINARY})
        {
            const std::string suffix = std::string(family) + "/" + FormatName(format);
            auto* pLoad = benchmark::RegisterBenchmark(("Load" + suffix).c_str(), BM_Load, family, format);
            auto* pWrite = benchmark::RegisterBenchmark(("Write" + suffix).c_str(), BM_Write, family, format);
            auto* pRewrite =
                benchmark::RegisterBenchmark(("Rewrite" + suffix).c_str(), BM_Rewrite, family, format);
            auto* pDelete = benchmark::RegisterBenchmark(("Delete" + suffix).c_str(), BM_Delete, family, format);
            for (auto* pBenchmark : {pLoad, pWrite, pRewrite, pDelete})
            {
                for (int size : kSizes)
                    pBenchmark->Arg(size);
                pBenchmark->Unit(benchmark::kMillisecond);
            }
        }
        auto* pTiny =
            benchmark::RegisterBenchmark(("TinyXml" + std::string(family) + "/XML").c_str(), BM_TinyXml, family);
        for (int size : kSizes)
            pTiny->Arg(size);
        pTiny->Unit(benchmark::kMillisecond);
    }
}

// --- the summary ---------------------------------------------------------------------------------------------

class SummaryReporter : public BenchFastestReporter
{
public:
    void PrintSummary() const
    {
        std::printf("\nGrowth exponents from %d to %d objects (least-squares slope of log time over log size):\n",
                    kFitFrom, kFitTo);
        for (const char* family : {"Dialog", "List"})
        {
            for (const char* operation : {"Load", "Write", "Rewrite", "Delete"})
            {
                for (int format : {FORMAT_XML, FORMAT_BINARY})
                {
                    const std::string base = std::string(operation) + family + "/" + FormatName(format);
                    PrintExponent(base);
                }
            }
            PrintExponent(std::string("TinyXml") + family + "/XML");
        }
        std::printf("\nRatios per size (fastest repetition):\n");
        std::printf("%-8s %8s  %18s  %18s  %18s  %18s\n", "family", "objects", "XML load/tinyxml2",
                    "XML load/binary", "XML write/load", "replace cost ms");
        for (const char* family : {"Dialog", "List"})
        {
            for (int size : kSizes)
            {
                const double xml = Time(std::string("Load") + family + "/XML", size);
                const double binary = Time(std::string("Load") + family + "/Binary", size);
                const double tiny = Time(std::string("TinyXml") + family + "/XML", size);
                const double write = Time(std::string("Write") + family + "/XML", size);
                const double rewrite = Time(std::string("Rewrite") + family + "/XML", size);
                if (xml <= 0.0)
                    continue;
                // What replacing an existing file adds to the write (the file system's work, not the writer's).
                const double replace = write > 0.0 && rewrite > 0.0 ? (rewrite - write) * 1e3 : 0.0;
                std::printf("%-8s %8d  %18.2f  %18.2f  %18.2f  %18.3f\n", family, size,
                            tiny > 0.0 ? xml / tiny : 0.0, binary > 0.0 ? xml / binary : 0.0,
                            write > 0.0 ? xml / write : 0.0, replace);
            }
        }
        PrintGoals();
    }

private:
    // The goals of the dialog family, one line each: "goal <label> <figure> <bound>", which scripts/bench.sh
    // shows. A figure that could not be measured is left out.
    void PrintGoals() const
    {
        std::printf("\nGoals (fastest repetition of each):\n");
        for (int size : kSizes)
        {
            const double load = Time("LoadDialog/XML", size);
            const double write = Time("WriteDialog/XML", size);
            if (load > 0.0 && write > 0.0)
                std::printf("goal XML-write-objects/s-of-XML-load,%d-objects %.2f >=1.00\n", size, load / write);
        }
        // Beside the goals: what the file system adds when a write replaces an existing file in place.
        for (int size : {kSizes[0], kSizes[1]})
        {
            const double write = Time("WriteDialog/XML", size);
            const double rewrite = Time("RewriteDialog/XML", size);
            if (write > 0.0 && rewrite > 0.0)
                std::printf("figure replace-in-place-adds-ms,%d-objects %.3f\n", size, (rewrite - write) * 1e3);
        }
        const double exponent = Exponent("WriteDialog/XML");
        if (exponent > 0.0)
            std::printf("goal XML-write-growth-exponent,%d-to-%d-objects %.2f <=1.05\n", kFitFrom, kFitTo, exponent);
        const double xml = Time("LoadDialog/XML", kFitTo);
        const double binary = Time("LoadDialog/Binary", kFitTo);
        if (xml > 0.0 && binary > 0.0)
            std::printf("goal binary-load-speed-of-XML-load,%d-objects %.2f >=4.00\n", kFitTo, xml / binary);
    }

    double Time(const std::string& base, int size) const { return Fastest(base + "/" + std::to_string(size)); }

    void PrintExponent(const std::string& base) const
    {
        const double slope = Exponent(base);
        if (slope > 0.0)
            std::printf("  %-22s %5.2f\n", base.c_str(), slope);
    }

    // 0 where fewer than two sizes were measured.
    double Exponent(const std::string& base) const
    {
        std::vector<std::pair<double, double>> points;
        for (int size : kSizes)
        {
            if (size >= kFitFrom && size <= kFitTo)
                points.emplace_back(static_cast<double>(size), Time(base, size));
        }
        return BenchGrowthExponent(points);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // The defaults of this program where the command line does not choose.
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static char repetitions[] = "--benchmark_repetitions=15";
    static char minTime[] = "--benchmark_min_time=0.1";
    std::vector<char*> arguments = BenchArgumentsWithDefaults(argc, argv, {interleaved, repetitions, minTime});
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    bool bWithApplication = true;
    int kept = 1;
    for (int i = 1; i < argc; ++i)
    {
        if (std::string(argv[i]) == "--without_application")
            bWithApplication = false;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::unique_ptr<CGUI> pApplication = SetUp(bWithApplication);
    BindDataPool();
    Register();
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    std::error_code ignored;
    Qo_EndDeferredFlush(Folder().string().c_str(), false);
    std::filesystem::remove_all(Folder(), ignored);
    return 0;
}
