// The editor's work on one large dialog, beside the framework's load of the same dialog: the open of a project
// whose one dialog holds N sibling controls, a delete, its undo, a paste and an attribute edit in that dialog,
// the passes over the dialog that each of them makes (the snapshot of the undo history, the differences of two
// snapshots, the hierarchy's rebuild) and what the windows do around them (the hierarchy's rows, the canvas's
// redraw); object IDs added one by one, as imports and pastes add them; and the Photoshop import of N layers.
//
// The projects are made here with the editor's own project model and saved by its writers, as qev_sample makes
// its sample: one dialog "Start" of 1,000 to 30,000 controls (images, text fields, buttons and shapes in turn,
// each with an object ID of its own) and 16 PNG images of 64 x 64. The editor runs without a window, as its
// command-line export does, with its tool windows built; a turn of the main loop is its commands and its redraw
// (the null back ends draw nothing, so the redraw is the framework's walk over what it would draw). The
// framework's load is the dialog written by the framework's XML writer and read back by its reader and factory,
// as the player loads an export; the images' decode is libpng's. The Photoshop documents are written by the
// tests' own writer of the format: N pixel layers side by side, or chains of groups nested 256 deep, all in one
// top-level group, which the import makes a dialog of.
//
// After the runs the goals print, each the fastest repetition: the growth exponents (the slope of log time over
// log size) and the ratios to the framework's load. The repetitions of each benchmark run one after the other:
// interleaved, nearly every run would open another project of thousands of controls first. Run pinned to one
// core:
//   taskset -c 7 build/bench_qev_edit
// "bench_qev_edit --profile <Operation> <controls> [times]" runs only that operation (Open, Delete, Undo,
// Paste, Edit, PsdFlat, PsdNested, with layers for controls) the given number of times, for a profiler; an open
// also gives the seconds of each of its steps of 5 ms or more.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "AttributeDiff.h"
#include "AttributeManager.h"
#include "BenchFastest.h"
#include "BenchLargeProject.h"
#include "BenchPng.h"
#include "CGUI.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIFactoryManager.h"
#include "CGUIFileSysWrapWin.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReaderXML.h"
#include "CGUIStreamWriterXML.h"
#include "CGUITableView.h"
#include "CGUITreeModel.h"
#include "CGUIText.h"
#include "CGUITextField.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "CPSDImporter.h"
#include "DeleteSelectedObjectsCmd.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "LoadProjectCmd.h"
#include "MyGUI.h"
#include "ObjectIDManager.h"
#include "ProgressDialog.h"
#include "ProjectMaking.h"
#include "PsdFileBuilder.h"
#include "QEVController.h"
#include "Qo_FileSystem.h"
#include "SelectionPane.h"
#include "TextIDManager.h"
#include "UndoManager.h"
#include "WorkspaceController.h"
#include "WorkspaceControllerCmd.h"

namespace
{
namespace fs = std::filesystem;
using project_making::Text;

using bench_project::FORMAT_RLE;
using bench_project::SCREEN_HEIGHT;
using bench_project::SCREEN_WIDTH;
// The images and texts of the large project of bench_qev_project.
constexpr int kImages = 100;
constexpr int kImageSide = 256;
constexpr int kTexts = 100;

const int kOpenSizes[] = {1000, 2000, 5000, 10000, 20000, 30000};
const int kEditSizes[] = {1000, 2000, 5000, 10000, 20000};
// The passes are held to the framework's load at this size, the open at kOpenGoalSize.
constexpr int kPassGoalSize = 5000;
constexpr int kOpenGoalSize = 20000;
// Object IDs added one by one into the projects of kIDProjectSize and kIDSmallProjectSize controls.
const int kIDCounts[] = {100, 1000, 10000};
constexpr int kIDProjectSize = 20000;
constexpr int kIDSmallProjectSize = 1000;
const int kPsdSizes[] = {500, 1000, 2000, 5000};

// --- the editor and its projects ------------------------------------------------------------------------------

fs::path Folder()
{
    static const fs::path folder = [] {
        const fs::path path = fs::temp_directory_path() / ("qev_edit_bench_" + std::to_string(std::random_device()()));
        fs::create_directories(path);
        // The saves of the projects made here wait for no disk.
        Qo_DeferFlush(path.string().c_str());
        return path;
    }();
    return folder;
}

qev::MyGUI* s_pEditor = nullptr;

// The editor without a window, as its command-line export has it, until Finish; its user settings in a folder
// of this run, so that the user's own stay as they are and every run lays its windows out alike.
qev::MyGUI& Editor()
{
    if (s_pEditor == nullptr)
    {
        ::setenv("XDG_CONFIG_HOME", (Folder() / "config").string().c_str(), 1);
        project_making::StartWithoutWindow();
        s_pEditor = new qev::MyGUI(0.0f, 0.0f, 0.0f, 0.0f, 1, nullptr);
    }
    return *s_pEditor;
}

qev::Workspace& Workspace()
{
    return *Editor().GetWorkspace();
}

qev::UndoManager& Undo()
{
    return *Workspace().GetUndoManager();
}

qev::HierarchyManager& Hierarchy()
{
    return *Workspace().GetHierarchyManager();
}

qev::DialogListController& Dialogs()
{
    return *Editor().GetQEVController()->GetDialogListController();
}

CGUICompositeObject* Dialog()
{
    return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
}

// One dialog of that many sibling controls: images, text fields, buttons and shapes in turn on a grid.
CGUICompositeObject* SiblingDialog(int controls, int firstID, const bench_project::Resources& resources)
{
    auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    for (int i = 0; i < controls; ++i)
        bench_project::AddGridControl(pDialog, i, static_cast<float>(i % 11) * 72.0f,
                                      static_cast<float>(i / 11 % 9) * 52.0f, i % 100,
                                      static_cast<ObjectHandle_t>(firstID + i), resources);
    return pDialog;
}

// What a turn of the main loop does after its wait for input: the queued commands run and the editor draws.
void Turn()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->GetCommandHandler()->Process();
    pRegistry->GetTimer()->Process();
    pRegistry->GetGfxWrap()->Refresh();
    pRegistry->GetResourceManager()->HandleDeferredImages();
}

void Close()
{
    if (!Workspace().IsUninitialized())
        Workspace().Close(false);
}

std::string ProjectName(int controls)
{
    return "Siblings" + std::to_string(controls);
}

fs::path ImageFolder()
{
    return Folder() / "images";
}

void MakeProject(int controls)
{
    Close();
    qev::Workspace& workspace = Workspace();
    project_making::RegisterDefaultFont(workspace);
    const std::string name = ProjectName(controls);
    workspace.Create(CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(Text(Folder().string())), Text(name));
    const bench_project::Resources resources =
        bench_project::AddResources(workspace, ImageFolder(), kImages, kImageSide, kTexts);
    project_making::RegisterNoHandle(workspace);
    qev::ObjectIDManager* pIDs = workspace.GetObjectIDM();
    const int first = pIDs->GetNextObjectID();
    project_making::AddDialog(Dialogs(), "Start", SCREEN_WIDTH, SCREEN_HEIGHT,
                              SiblingDialog(controls, first, resources));
    Dialogs().CloseCurrentDialog();
    // Named once the dialog is in: named one by one, each name would go to the windows that list IDs.
    for (int id = first; id < first + controls; ++id)
        pIDs->AddID(id, Text("AID_" + std::to_string(id)), false);
    project_making::ConfigureAndSave(workspace, SCREEN_WIDTH, SCREEN_HEIGHT, FORMAT_RLE);
    workspace.Close(false);
}

// The project of that many controls, made on first use.
fs::path Project(int controls)
{
    static std::map<int, fs::path> s_Made;
    auto found = s_Made.find(controls);
    if (found != s_Made.end())
        return found->second;
    MakeProject(controls);
    return s_Made.emplace(controls, Folder() / ProjectName(controls)).first->second;
}

// As the command-line export opens a project: its open steps in a loop.
// With pSteps, the seconds of each of the open's steps, in order.
void Open(int controls, std::vector<double>* pSteps = nullptr)
{
    const fs::path folder = Project(controls);
    const Qo_String directory = CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(Text(folder.string()));
    Workspace().SetProjectFolderTrusted(false);
    for (bool bMore = true; bMore;)
    {
        const auto start = std::chrono::steady_clock::now();
        bMore = qev::LoadProjectCmd::OpenProjectStep(directory, Text(ProjectName(controls)));
        if (pSteps != nullptr)
            pSteps->push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// The project of that many controls is open, its dialog shown, every change of the last benchmark gone: it is
// opened again when another one, or none, is open.
int s_iOpen = 0;
void EnsureOpen(int controls)
{
    if (s_iOpen == controls && !Workspace().IsUninitialized())
        return;
    Close();
    Open(controls);
    Turn();
    if (Dialog() == nullptr || static_cast<int>(Dialog()->GetChildCount()) != controls)
        throw std::runtime_error("the project of " + std::to_string(controls) + " controls did not open");
    s_iOpen = controls;
}

void ForgetOpen()
{
    Close();
    s_iOpen = 0;
}

// --- the edits --------------------------------------------------------------------------------------------

qev::SelectionPane& Pane()
{
    return *Editor().GetQEVController()->GetWorkspaceController()->GetSelectionPane();
}

// The control in the middle of the dialog, selected on the canvas as a click selects it.
void SelectMiddle(int controls)
{
    Pane().SelectSingle(Dialog()->GetChild(static_cast<Qo_UInt32>(controls / 2)));
    Turn();
}

// The Delete key's command on the selection.
void DeleteSelected()
{
    qev::DeleteSelectedObjectsCmd(&Hierarchy()).Do();
    Turn();
}

// The undo command.
void UndoLast()
{
    Undo().Undo(true);
    Turn();
}

void RunCanvasCommand(int code)
{
    qev::WorkspaceControllerCmd(code).Do();
    Turn();
}

// The selected control's x typed into the attribute window, 44 or 45 in turn.
void EditX()
{
    qev::AttributeManager& attributes = *Editor().GetQEVController()->GetAttributeManager();
    const qev::AttributeVector& records = attributes.GetAttributes();
    unsigned position = 0;
    while (position < records.size() && records[position].tag != Qo_String("XPos"))
        ++position;
    if (position >= records.size())
        throw std::runtime_error("the selected control shows no XPos");
    const qev::AttributeRecord& record = records[position];
    const qev::AttributeIndex index{position, record.index, record.tag, record.type};
    attributes.ChangeAttribute(index, Qo_String(record.value == Qo_String("44") ? "45" : "44"));
    attributes.UpdateObject(true);
    Turn();
}

// One edit of the user's: what comes before it, the edit, and what leaves the dialog as it was.
struct Operation_t
{
    const char* pName;
    std::function<void(int)> prepare;
    std::function<void()> run;
    std::function<void()> finish;
};

const std::vector<Operation_t>& Operations()
{
    static const std::vector<Operation_t> operations = {
        {"Delete", [](int controls) { SelectMiddle(controls); }, DeleteSelected, UndoLast},
        {"Undo",
         [](int controls) {
             SelectMiddle(controls);
             DeleteSelected();
         },
         UndoLast, [] {}},
        {"Paste",
         [](int controls) {
             SelectMiddle(controls);
             RunCanvasCommand(qev::WorkspaceControllerCmd::COPY);
         },
         [] { RunCanvasCommand(qev::WorkspaceControllerCmd::PASTE); }, UndoLast},
        {"Edit", [](int controls) { SelectMiddle(controls); }, EditX, UndoLast},
    };
    return operations;
}

// --- the framework's load -----------------------------------------------------------------------------------

// The dialog of the project as the framework writes it, without the ".xml" that the load adds.
std::string FrameworkDialog(int controls)
{
    static std::map<int, std::string> s_Written;
    auto found = s_Written.find(controls);
    if (found != s_Written.end())
        return found->second;
    EnsureOpen(controls);
    const std::string stem = (Folder() / ("framework_" + std::to_string(controls))).string();
    {
        CGUIStreamWriterXML writer;
        if (!CGUIComponentRegistry::GetInstance()->GetResourceManager()->WriteDialogToFile(Text(stem + ".xml"),
                                                                                             Dialog()))
            throw std::runtime_error("the framework's writer did not write the dialog");
    }
    return s_Written.emplace(controls, stem).first->second;
}

// As the player loads a dialog: a reader of the XML streaming mode, then the load by name.
CGUIObject* FrameworkLoad(const std::string& stem)
{
    CGUIFactoryManager* pManager = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    pManager->SetStreamingMode(0);
    CGUIStreamReaderXML reader;
    return pManager->LoadDialogFromFile(Text(stem));
}

// --- the Photoshop import -----------------------------------------------------------------------------------

// A document of that many layers, all in one top-level group: flat, pixel layers side by side; nested, chains of
// groups up to 256 deep, each group holding one pixel layer and the next group. Each pixel layer is 4 x 4
// pixels of its own colours. The records are listed bottom-most first, as the file lists them.
std::vector<PsdFileLayer_t> PsdLayers(int layers, bool bNested)
{
    int made = 0;
    const auto pixel = [&made](int x, int y) {
        PsdBytes_t red(16), green(16), blue(16);
        for (int i = 0; i < 16; ++i)
        {
            red[static_cast<size_t>(i)] = static_cast<std::uint8_t>(made * 7 + i);
            green[static_cast<size_t>(i)] = static_cast<std::uint8_t>(made * 13);
            blue[static_cast<size_t>(i)] = static_cast<std::uint8_t>(made * 29 + 3 * i);
        }
        ++made;
        return PsdPixelLayer("Layer " + std::to_string(made), x, y, x + 4, y + 4,
                             {PsdRawChannel(0, red), PsdRawChannel(1, green), PsdRawChannel(2, blue)});
    };
    std::vector<PsdFileLayer_t> inner;
    if (!bNested)
    {
        for (int i = 0; i < layers; ++i)
            inner.push_back(pixel(i % 200 * 4, i / 200 % 120 * 4));
    }
    else
    {
        constexpr int kDepth = 256;
        for (int chain = 0; made * 2 < layers; ++chain)
        {
            const int depth = std::min(kDepth, (layers - made * 2 + 1) / 2);
            // The innermost group first: its end marker, its layer and its record; each outer group wraps it.
            std::vector<PsdFileLayer_t> records;
            for (int level = depth; level >= 1; --level)
            {
                std::vector<PsdFileLayer_t> group = {PsdEndOfGroup()};
                group.insert(group.end(), records.begin(), records.end());
                group.push_back(pixel(chain % 50 * 8, level % 60 * 4));
                group.push_back(PsdGroupLayer("Group " + std::to_string(chain) + "_" + std::to_string(level), 1));
                records = std::move(group);
            }
            inner.insert(inner.end(), records.begin(), records.end());
        }
    }
    std::vector<PsdFileLayer_t> records = {PsdEndOfGroup()};
    records.insert(records.end(), inner.begin(), inner.end());
    records.push_back(PsdGroupLayer("Screen", 1));
    return records;
}

fs::path PsdFile(int layers, bool bNested)
{
    const fs::path path =
        Folder() / ("design_" + std::string(bNested ? "nested_" : "flat_") + std::to_string(layers) + ".psd");
    if (fs::exists(path))
        return path;
    PsdFileDocument_t document;
    document.width = static_cast<std::uint32_t>(SCREEN_WIDTH);
    document.height = static_cast<std::uint32_t>(SCREEN_HEIGHT);
    document.layers = PsdLayers(layers, bNested);
    const PsdBytes_t bytes = BuildPsdFile(document);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// A new empty project, which the import fills.
void NewEmptyProject()
{
    ForgetOpen();
    project_making::RegisterDefaultFont(Workspace());
    const fs::path base = Folder() / "psd";
    fs::remove_all(base / "Import");
    fs::create_directories(base);
    Workspace().Create(CGUIFileSysWrapWin::GetInstance()->AddTrailingSeparator(Text(base.string())), Text("Import"));
    project_making::RegisterNoHandle(Workspace());
}

// The import's steps, one per turn of the main loop as its command takes them, each counted on the progress
// window.
template <typename F> void PsdSteps(F&& step)
{
    qev::ProgressDialog* pProgress = qev::ProgressDialog::Find();
    for (Qo_UInt32 done = 1;; ++done)
    {
        const bool bMore = step();
        if (pProgress != nullptr)
        {
            pProgress->Step();
            pProgress->SetStepText(Qo_String("importing ") + Qo_String(done) + ".");
        }
        Turn();
        if (!bMore)
            break;
    }
}

// Reads the document and makes its images, objects and dialog, every layer chosen; the number of objects of the
// dialog made, 0 when the document was not read.
Qo_UInt32 ImportPsd(const fs::path& path)
{
    CPSDImporter& importer = *CPSDImporter::GetInstance();
    importer.Reset();
    if (!importer.ReadPSD(path.string()))
        return 0;
    importer.SetImportImages(true);
    importer.SetImportDialogs(true);
    importer.SetCreateControls(true);
    importer.SetOverwriteImages(true);
    importer.SetOverwriteDialogs(true);
    for (Qo_UInt32 entry = 0; entry < importer.GetTopLevelEntryCount(); ++entry)
        importer.SelectTopLevelEntry(entry, true);
    importer.RewindImageCursor();
    qev::ProgressDialog* pProgress = qev::ProgressDialog::Find();
    if (pProgress != nullptr)
        pProgress->Show(Qo_String("import psd"), Qo_String("import psd"), Qo_String("importing..."),
                        importer.GetImageCount() + importer.GetObjectCount() + importer.GetDialogCount(), true);
    PsdSteps([&importer] { return importer.WriteNextLayerImage(); });
    PsdSteps([&importer] { return importer.CreateLayerObjects(); });
    PsdSteps([&importer] { return importer.CreateNextDialog(); });
    if (pProgress != nullptr)
        pProgress->Hide();
    importer.Reset();
    Qo_UInt32 objects = 0;
    std::vector<const CGUIObject*> open{Dialog()};
    while (!open.empty())
    {
        const CGUIObject* pObject = open.back();
        open.pop_back();
        if (pObject == nullptr)
            continue;
        ++objects;
        if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject))
            for (auto* pNode = pComposite->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
                open.push_back(pNode->m_Element);
    }
    return objects;
}

// --- the benchmarks ---------------------------------------------------------------------------------------

void BM_Open(benchmark::State& state)
{
    const int controls = static_cast<int>(state.range(0));
    Project(controls);
    ForgetOpen();
    for (auto _ : state)
    {
        Open(controls);
        state.PauseTiming();
        const bool bOpened = Dialog() != nullptr && static_cast<int>(Dialog()->GetChildCount()) == controls;
        Close();
        state.ResumeTiming();
        if (!bOpened)
        {
            state.SkipWithError("the project did not open");
            break;
        }
    }
    state.counters["controls"] = controls;
}

// The framework's load of the dialog.
void BM_FrameworkLoad(benchmark::State& state)
{
    const int controls = static_cast<int>(state.range(0));
    const std::string stem = FrameworkDialog(controls);
    for (auto _ : state)
    {
        std::unique_ptr<CGUIObject> pDialog(FrameworkLoad(stem));
        state.PauseTiming();
        const bool bLoaded = pDialog != nullptr;
        pDialog.reset();
        state.ResumeTiming();
        if (!bLoaded)
        {
            state.SkipWithError("the framework did not load the dialog");
            break;
        }
    }
    state.counters["controls"] = controls;
}

// libpng's decode of the project's images, which its dialog shows.
void BM_ImageDecode(benchmark::State& state)
{
    Project(kOpenSizes[0]);
    std::vector<std::string> images;
    for (int i = 0; i < kImages; ++i)
        images.push_back(Slurp(ImageFolder() / ("image_" + std::to_string(i) + ".png")));
    std::vector<png_byte> pixels;
    for (auto _ : state)
    {
        for (const std::string& bytes : images)
        {
            if (!DecodePng(bytes, pixels))
            {
                state.SkipWithError("libpng refused an image");
                break;
            }
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    state.counters["images"] = kImages;
}

void BM_Edit(benchmark::State& state, const Operation_t* pOperation)
{
    const int controls = static_cast<int>(state.range(0));
    EnsureOpen(controls);
    for (auto _ : state)
    {
        state.PauseTiming();
        pOperation->prepare(controls);
        state.ResumeTiming();
        pOperation->run();
        state.PauseTiming();
        pOperation->finish();
        state.ResumeTiming();
    }
    if (static_cast<int>(Dialog()->GetChildCount()) != controls)
        state.SkipWithError("the dialog was not left as it was");
    state.counters["controls"] = controls;
}

// The snapshot of the undo history: the whole dialog written into attribute records.
void BM_Snapshot(benchmark::State& state)
{
    const int controls = static_cast<int>(state.range(0));
    EnsureOpen(controls);
    for (auto _ : state)
        Undo().StoreDialogState();
    state.counters["records"] = static_cast<double>(Undo().GetDialogState().size());
}

// The differences of the snapshots before and after a delete.
void BM_Differences(benchmark::State& state)
{
    const int controls = static_cast<int>(state.range(0));
    EnsureOpen(controls);
    Undo().StoreDialogState();
    const qev::AttributeVector before = Undo().GetDialogState();
    SelectMiddle(controls);
    DeleteSelected();
    Undo().StoreDialogState();
    const qev::AttributeVector after = Undo().GetDialogState();
    UndoLast();
    for (auto _ : state)
    {
        qev::AttributeDiffList diffs = qev::CreateAttributeDiffs(before, after);
        benchmark::DoNotOptimize(diffs.data());
        state.PauseTiming();
        diffs.clear();
        state.ResumeTiming();
    }
}

// The hierarchy's rebuild, the pass over the dialog that makes its model anew, with the window's tree view
// let go of the model meanwhile; the view's rows are the next benchmark.
void BM_HierarchyRebuild(benchmark::State& state)
{
    const int controls = static_cast<int>(state.range(0));
    EnsureOpen(controls);
    CGUITableView* pView = Hierarchy().GetHierarchyView();
    CGUICommandHandler* pHandler = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    for (auto _ : state)
    {
        state.PauseTiming();
        pView->SetModel(nullptr);
        Hierarchy().SetHierarchyView(nullptr);
        state.ResumeTiming();
        Hierarchy().RebuildHierarchy();
        Hierarchy().TriggerRebuild();
        pHandler->Process();
        state.PauseTiming();
        Hierarchy().SetHierarchyView(pView);
        pView->SetModel(Hierarchy().GetModel());
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(Hierarchy().GetModel()->GetRowCount());
}

// The hierarchy's rows: the tree view lets the model go and takes it again, as every rebuild has it do, its
// cells made for every row.
void BM_HierarchyRows(benchmark::State& state)
{
    const int controls = static_cast<int>(state.range(0));
    EnsureOpen(controls);
    CGUITableView* pView = Hierarchy().GetHierarchyView();
    for (auto _ : state)
    {
        pView->SetModel(nullptr);
        pView->SetModel(Hierarchy().GetModel());
    }
}

// The objects of a tree, its root among them.
size_t CountObjects(const CGUIObject* pRoot)
{
    size_t count = 0;
    std::vector<const CGUIObject*> open{pRoot};
    while (!open.empty())
    {
        const CGUIObject* pObject = open.back();
        open.pop_back();
        if (pObject == nullptr)
            continue;
        ++count;
        if (const auto* pComposite = dynamic_cast<const CGUICompositeObject*>(pObject))
            for (auto* pNode = pComposite->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
                open.push_back(pNode->m_Element);
    }
    return count;
}

// The canvas drawn whole: the dialog's area invalidated, then the redraw of a turn.
void BM_CanvasRedraw(benchmark::State& state)
{
    const int controls = static_cast<int>(state.range(0));
    EnsureOpen(controls);
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    for (auto _ : state)
    {
        Dialog()->InvalidateArea();
        pGfx->Refresh();
    }
    state.counters["objects"] = static_cast<double>(CountObjects(CGUI::GetInstance()));
}

// Object IDs added one by one into the open project, as an import or a paste adds them, with every window
// told of each and the attribute window's cells made anew before, as a change of the selection makes them;
// they go again afterwards.
void BM_AddObjectIDs(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const int controls = static_cast<int>(state.range(1));
    EnsureOpen(controls);
    qev::ObjectIDManager& ids = *Workspace().GetObjectIDM();
    qev::AttributeManager& attributes = *Editor().GetQEVController()->GetAttributeManager();
    CGUIObject* pShown = attributes.GetObject();
    std::vector<Qo_String> names;
    for (int i = 0; i < count; ++i)
        names.push_back(Text("OBJ_MAP_" + std::to_string(i)));
    for (auto _ : state)
    {
        state.PauseTiming();
        attributes.SelectObject(nullptr);
        attributes.SelectObject(pShown);
        Turn();
        state.ResumeTiming();
        for (const Qo_String& name : names)
            ids.AddObjectID(name, true);
        Turn();
        state.PauseTiming();
        for (const Qo_String& name : names)
            ids.RemoveObjectID(name);
        Turn();
        state.ResumeTiming();
    }
    state.counters["ids"] = count;
}

void BM_PsdImport(benchmark::State& state, bool bNested)
{
    const int layers = static_cast<int>(state.range(0));
    const fs::path path = PsdFile(layers, bNested);
    Qo_UInt32 objects = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        NewEmptyProject();
        state.ResumeTiming();
        objects = ImportPsd(path);
        if (objects == 0)
        {
            state.SkipWithError("the document was not imported");
            break;
        }
    }
    ForgetOpen();
    state.counters["objects"] = objects;
}

// --- the goals --------------------------------------------------------------------------------------------

class SummaryReporter : public BenchFastestReporter
{
public:
    // "goal <label> <figure> <bound>" and "figure <label> <figure>" lines, which scripts/bench.sh shows.
    void PrintGoals() const
    {
        std::printf("\nGoals (fastest repetition of each):\n");
        Exponent("project-open", "Open", kOpenSizes, "controls");
        Ratio("project-open-of-framework-load-and-image-decode", "Open", kOpenGoalSize, 4.0, true);
        for (const Operation_t& operation : Operations())
            Exponent(Label(operation.pName), operation.pName, kEditSizes, "controls");
        for (const Operation_t& operation : Operations())
            Figure(Label(operation.pName) + "-of-framework-load", operation.pName, kPassGoalSize);
        Ratio("undo-snapshot-of-framework-load", "Snapshot", kPassGoalSize, 2.0);
        Ratio("undo-differences-of-framework-load", "Differences", kPassGoalSize, 2.0);
        Ratio("hierarchy-rebuild-of-framework-load", "HierarchyRebuild", kPassGoalSize, 2.0);
        Figure("hierarchy-rows-of-framework-load", "HierarchyRows", kPassGoalSize);
        Exponent("hierarchy-rows", "HierarchyRows", kEditSizes, "controls");
        Exponent("canvas-redraw", "CanvasRedraw", kEditSizes, "controls");
        std::vector<std::pair<double, double>> ids;
        for (int count : kIDCounts)
            ids.emplace_back(count, Fastest(IDName(count, kIDProjectSize)));
        Print("goal", "object-IDs-added-growth-exponent," + Span(kIDCounts, "IDs"), BenchGrowthExponent(ids), "<=1.15");
        // The cost of each further ID, beside the one refresh of every window that lists IDs, in the large
        // project against the small one.
        const auto perID = [this](int controls) {
            const int few = kIDCounts[0];
            const int many = kIDCounts[std::size(kIDCounts) - 1];
            const double fewTime = Fastest(IDName(few, controls));
            const double manyTime = Fastest(IDName(many, controls));
            return fewTime > 0.0 && manyTime > fewTime ? (manyTime - fewTime) / (many - few) : 0.0;
        };
        const double large = perID(kIDProjectSize);
        const double small = perID(kIDSmallProjectSize);
        if (large > 0.0 && small > 0.0)
            Print("goal",
                  "object-ID-added-each-in-" + std::to_string(kIDProjectSize) + "-of-" +
                      std::to_string(kIDSmallProjectSize) + "-controls," + Span(kIDCounts, "IDs"),
                  large / small, "<=1.50");
        Exponent("PSD-import-flat", "PsdFlat", kPsdSizes, "layers");
        Exponent("PSD-import-nested", "PsdNested", kPsdSizes, "layers");
    }

    static std::string IDName(int count, int controls)
    {
        return "AddObjectIDs/" + std::to_string(count) + "/" + std::to_string(controls);
    }

private:
    static std::string Label(const char* pOperation)
    {
        const std::string name(pOperation);
        if (name == "Edit")
            return "attribute-edit";
        std::string label = name;
        label[0] = static_cast<char>(label[0] - 'A' + 'a');
        return label;
    }
    template <size_t N> static std::string Span(const int (&sizes)[N], const char* pUnit)
    {
        return std::to_string(sizes[0]) + "-to-" + std::to_string(sizes[N - 1]) + "-" + pUnit;
    }
    static void Print(const char* pKind, const std::string& label, double value, const char* pBound)
    {
        if (value <= 0.0)
            return;
        if (pBound != nullptr)
            std::printf("%s %s %.2f %s\n", pKind, label.c_str(), value, pBound);
        else
            std::printf("%s %s %.2f\n", pKind, label.c_str(), value);
    }
    double Time(const std::string& base, int size) const { return Fastest(base + "/" + std::to_string(size)); }
    double Reference(int size) const { return Time("FrameworkLoad", size); }
    template <size_t N>
    void Exponent(const std::string& label, const char* pBase, const int (&sizes)[N], const char* pUnit) const
    {
        std::vector<std::pair<double, double>> points;
        for (int size : sizes)
            points.emplace_back(static_cast<double>(size), Time(pBase, size));
        Print("goal", label + "-growth-exponent," + Span(sizes, pUnit), BenchGrowthExponent(points), "<=1.15");
    }
    // The open is held to the load and the images' decode, the passes to the load alone.
    void Ratio(const std::string& label, const char* pBase, int size, double bound, bool bWithImages = false) const
    {
        const double decode = Fastest("ImageDecode");
        const double reference = Reference(size) + (bWithImages ? decode : 0.0);
        if (bWithImages && decode <= 0.0)
            return;
        const double time = Time(pBase, size);
        if (reference <= 0.0 || time <= 0.0)
            return;
        char text[16];
        std::snprintf(text, sizeof(text), "<=%.2f", bound);
        Print("goal", label + "," + std::to_string(size) + "-controls", time / reference, text);
    }
    void Figure(const std::string& label, const char* pBase, int size) const
    {
        const double reference = Reference(size);
        const double time = Time(pBase, size);
        if (reference > 0.0 && time > 0.0)
            Print("figure", label + "," + std::to_string(size) + "-controls", time / reference, nullptr);
    }
};

void Register()
{
    const auto add = [](const char* pName, auto function, const auto& sizes) {
        auto* pBenchmark = benchmark::RegisterBenchmark(pName, function);
        for (int size : sizes)
            pBenchmark->Arg(size);
        pBenchmark->Unit(benchmark::kMillisecond);
        return pBenchmark;
    };
    add("Open", BM_Open, kOpenSizes);
    std::vector<int> references(std::begin(kOpenSizes), std::end(kOpenSizes));
    add("FrameworkLoad", BM_FrameworkLoad, references);
    benchmark::RegisterBenchmark("ImageDecode", BM_ImageDecode)->Unit(benchmark::kMillisecond);
    for (const Operation_t& operation : Operations())
        add(operation.pName, [&operation](benchmark::State& state) { BM_Edit(state, &operation); }, kEditSizes);
    add("Snapshot", BM_Snapshot, std::vector<int>{kPassGoalSize});
    add("Differences", BM_Differences, std::vector<int>{kPassGoalSize});
    add("HierarchyRebuild", BM_HierarchyRebuild, std::vector<int>{kPassGoalSize});
    add("HierarchyRows", BM_HierarchyRows, kEditSizes);
    add("CanvasRedraw", BM_CanvasRedraw, kEditSizes);
    auto* pIDs = benchmark::RegisterBenchmark("AddObjectIDs", BM_AddObjectIDs);
    for (int controls : {kIDProjectSize, kIDSmallProjectSize})
        for (int count : kIDCounts)
            pIDs->Args({count, controls});
    pIDs->Unit(benchmark::kMillisecond);
    add("PsdFlat", [](benchmark::State& state) { BM_PsdImport(state, false); }, kPsdSizes);
    add("PsdNested", [](benchmark::State& state) { BM_PsdImport(state, true); }, kPsdSizes);
}

// --- profiling ----------------------------------------------------------------------------------------------

double Seconds(const std::chrono::steady_clock::time_point& since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs one operation that many times, each timed, for a profiler.
int Profile(const std::string& operation, int size, int times)
{
    for (int i = 0; i < times; ++i)
    {
        double seconds = 0.0;
        if (operation == "Open")
        {
            Project(size);
            ForgetOpen();
            std::vector<double> steps;
            const auto start = std::chrono::steady_clock::now();
            Open(size, &steps);
            seconds = Seconds(start);
            for (size_t step = 0; step < steps.size(); ++step)
                if (steps[step] >= 0.005)
                    std::printf("  call %zu: %.3f s\n", step, steps[step]);
        }
        else if (operation == "PsdFlat" || operation == "PsdNested")
        {
            const fs::path path = PsdFile(size, operation == "PsdNested");
            NewEmptyProject();
            const auto start = std::chrono::steady_clock::now();
            if (ImportPsd(path) == 0)
                throw std::runtime_error("the document was not imported");
            seconds = Seconds(start);
        }
        else
        {
            const auto found = std::find_if(Operations().begin(), Operations().end(),
                                            [&operation](const Operation_t& o) { return operation == o.pName; });
            if (found == Operations().end())
                throw std::runtime_error("no operation " + operation);
            EnsureOpen(size);
            found->prepare(size);
            const auto start = std::chrono::steady_clock::now();
            found->run();
            seconds = Seconds(start);
            found->finish();
        }
        std::printf("%s %d: %.3f s\n", operation.c_str(), size, seconds);
    }
    return 0;
}

int Finish(int result)
{
    ForgetOpen();
    CPSDImporter::DeleteInstance();
    delete s_pEditor;
    s_pEditor = nullptr;
    project_making::Finish();
    Qo_EndDeferredFlush(Folder().string().c_str(), false);
    std::error_code ignored;
    fs::remove_all(Folder(), ignored);
    return result;
}
} // namespace

int main(int argc, char** argv)
{
    try
    {
        if (argc >= 4 && std::string(argv[1]) == "--profile")
            return Finish(Profile(argv[2], std::stoi(argv[3]), argc >= 5 ? std::stoi(argv[4]) : 1));
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "bench_qev_edit: %s\n", failure.what());
        return Finish(1);
    }
    static char interleaved[] = "--benchmark_enable_random_interleaving=false";
    static char repetitions[] = "--benchmark_repetitions=3";
    static char minTime[] = "--benchmark_min_time=0.2";
    std::vector<char*> arguments;
    if (!BenchInitializeWithDefaults(argc, argv, arguments, {interleaved, repetitions, minTime}))
        return 1;
    int result = 0;
    try
    {
        Register();
        SummaryReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintGoals();
    }
    catch (const std::exception& failure)
    {
        std::fprintf(stderr, "bench_qev_edit: %s\n", failure.what());
        result = 1;
    }
    benchmark::Shutdown();
    return Finish(result);
}
