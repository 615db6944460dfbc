/*
 * Runs the workspace's handling of resources against a project folder on disk: adding and
 * importing files, resetting export formats, counting the references dialogs make, and reading the
 * ID files again. Tests register a small bitmap or reserve IDs by hand, build dialogs that refer
 * to them and write these to memory files. A count runs from BeginResourceUsageCount through
 * CollectResourcesFromDialogs, repeated until it returns false, to EndResourceUsageCount, or in
 * one call of CountResourceUsage. The results are the reference counters of the ID managers, read
 * with GetResourceUsageCount, and they outlast the count.
 */
#include "OpenEditorTestSupport.h"

#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIFactory.h"
#include "CGUIFactoryManager.h"
#include "CGUIImage.h"
#include "CGUIResourceManager.h"
#include "CGUIStreamReader.h"
#include "ChangeStateManager.h"
#include "FileAlreadyExistsException.h"
#include "FileException.h"
#include "FontIDManager.h"
#include "GeneralResourceIDManager.h"
#include "ImageFileBuilder.h"
#include "ImageIDManager.h"
#include "MyGUI.h"
#include "DialogManager.h"
#include "ExportConfiguration.h"
#include "ObjectIDManager.h"
#include "ProgressDialog.h"
#include "PropertyIDManager.h"
#include "QEVDialogManager.h"
#include "SoundIDManager.h"
#include "TextIDManager.h"
#include "WorkspaceNotInitializedException.h"
#include "WorkspaceStreamReaderXML.h"
#include "WorkspaceSettings.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{

// A one-pixel BMP in the colour given, so that two images can differ.
std::string OnePixelBmp(unsigned blue)
{
    ImageFileBuilder bmp;
    // The writes add up to the 58 bytes the header states: 2 for the text, 24, 4 and 24 for the
    // numbers, which makes 54, and 4 for the pixel row. The colour goes into a single byte, so
    // calls with different small numbers give files of equal length and different content.
    bmp.Text("BM").U32({58, 0, 54, 40, 1, 1}).U16({1, 24}).U32({0, 4, 2835, 2835, 0, 0}).U8({blue, 0, 0, 0});
    return std::string(bmp.Bytes().begin(), bmp.Bytes().end());
}

// A dialog of a class that only one factory knows, and that factory fails
// with a plain framework exception, which the dialog loading passes on.
constexpr Qo_Int32 FAILING_DIALOG_CLASS_ID = 7771;
// Writes a class header and footer with nothing between them. That is enough for the reading side
// to find the class ID and ask the factories for an object, which is where the failure is wanted.
class FailingClassDialog : public CGUICompositeObject
{
public:
    FailingClassDialog() : CGUICompositeObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0) {}
    void WriteToStream(const bool& bWriteClassID) override
    {
        WriteClassHeader(bWriteClassID, "ControlClassID", FAILING_DIALOG_CLASS_ID, 1);
        WriteClassFooter(bWriteClassID);
    }
};
class FailingFactory : public CGUIFactory
{
public:
    CGUIObject* CreateControl(const Qo_Int32& iClassID) override
    {
        // The exception leaves during the reading of a stored dialog; the dialog object the test
        // itself makes comes from its constructor and does not pass through here.
        if (iClassID == FAILING_DIALOG_CLASS_ID)
            throw CGUIException();
        // Null for other class IDs keeps this factory from supplying or failing the ordinary
        // controls of the other dialogs.
        return nullptr;
    }
};

// Gives the tests an open project with its resources loaded and one bitmap outside the project
// folder, plus helpers that build dialogs with a known number of image references.
class WorkspaceResourcesTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadProjectResources();
        MakeFolder("outside");
        MakeFile("outside/a.bmp", OnePixelBmp(1));
        // Several tests compare the whole log or expect it empty, so what the setup logged must
        // not be in it.
        m_Log.lines.clear();
    }


    // Looks the progress window up by its dialog ID at each call, so the project resources must be
    // loaded and no pointer is kept across a count.
    qev::ProgressDialog& Progress()
    {
        return *dynamic_cast<qev::ProgressDialog*>(m_pGui->GetDialogManager()->GetDialog(871));
    }
    qev::QEVDialogManager& Dialogs() { return *Workspace().GetDialogManager(); }

    // A dialog of the list holding an image control for each image given.
    void AddDialogWithImages(const std::string& name, const std::vector<int>& images)
    {
        // The new controls hang themselves into the dialog through the parent given to their
        // constructor, so their pointers are not kept. A repeated number makes a further
        // reference: {800, 800, 800} gives three controls with image 800.
        Dialogs().CreateDialog(100.0f, 100.0f, Utf8Text(name), 0);
        auto* pDialog = static_cast<CGUICompositeObject*>(Dialogs().GetDialog(Utf8Text(name)));
        for (int image : images)
            new CGUIImage(pDialog, 0.0f, 0.0f, 10.0f, 10.0f, image, false, 0);
    }

    // Saves the dialogs into the project folder and reads them back from
    // there, as saving and opening the project does; the project is then as
    // opened.
    void SaveAndReadDialogs()
    {
        const Qo_String folder = Workspace().GetWorkspaceDirectory();
        Dialogs().CreateListMemFile(folder, Utf8Text("demo_dialogs.xml"));
        // The objects have to be in the memory files before SaveDialogs takes those to the disk.
        Dialogs().ForceUpdateDialogsToMemFile();
        Dialogs().SetFileNames(folder, Utf8Text("demo_dialogs.xml"));
        Dialogs().SaveDialogs();
        // Drops the objects, so that the dialogs found afterwards are those built from the files.
        Dialogs().Clear();
        // Has to exist while the dialogs are loaded, since the loading takes the current stream
        // reader and is not handed one.
        qev::WorkspaceStreamReaderXML reader;
        Dialogs().ReadDialogList(folder, Utf8Text("demo_dialogs.xml"));
        Qo_String loading;
        // LoadNextDialog does one step per call and returns true when nothing is left, so the loop
        // needs no body.
        while (!Dialogs().LoadNextDialog(loading))
        {
        }
        // Marks the state from which later changes are told. A count from the open may use the
        // objects just read only while the project has not changed since this call.
        Workspace().GetStateManager()->OnProjectOpened();
    }

    // Leaves both flags off. The default format 0 is also the value a reset of the export formats
    // leaves behind.
    int AddImage(const std::string& name, const std::string& file, bool bOverwrite = false, int format = 0)
    {
        return Workspace().AddImageFromFile(Utf8Text(name), TextOf("outside"), Utf8Text(file), false, false, format,
                                            bOverwrite);
    }
    std::string ImageFileOf(const std::string& name)
    {
        qev::ImageResourceProperties record;
        Workspace().GetImageIDM()->GetImageProperties(Utf8Text(name), record);
        return ToUtf8(record.GetFileName());
    }
};

TEST_F(WorkspaceResourcesTest, AnAddedFileIsCopiedAndRegisteredWithItsKind)
{
    struct Case
    {
        const char* kind;
        const char* folder;
        std::function<int(qev::Workspace&, const Qo_String&, const Qo_String&)> add;
        std::function<std::string(qev::Workspace&)> recordedFile;
        int firstID;
    };
    // The four kinds are added to one project in turn, and each ID manager numbers by itself: the
    // first image gets 766, the first font 8, the first sound 3 and the first general resource 14.
    // The same bitmap serves for all four, as the add does not ask whether the content suits the
    // kind.
    const Case cases[] = {
        {"image", "images",
         [](qev::Workspace& w, const Qo_String& folder, const Qo_String& file)
         { return w.AddImageFromFile(Qo_String("IMG_A"), folder, file, false, true, 4, false); },
         [](qev::Workspace& w)
         {
             qev::ImageResourceProperties r;
             w.GetImageIDM()->GetImageProperties(Qo_String("IMG_A"), r);
             return ToUtf8(r.GetFileName()) + (r.IsMarkedAsUsed() ? " marked " : " ") +
                    std::to_string(r.GetOwnExportFormat());
         },
         766},
        {"font", "fonts",
         [](qev::Workspace& w, const Qo_String& folder, const Qo_String& file)
         { return w.AddFontFromFile(Qo_String("FNT_A"), folder, file, 12, 2, false, true, 3, false); },
         [](qev::Workspace& w)
         {
             qev::FontResourceProperties r;
             w.GetFontIDM()->GetFontProperties(Qo_String("FNT_A"), r);
             return ToUtf8(r.GetFileName()) + (r.IsMarkedAsUsed() ? " marked " : " ") +
                    std::to_string(r.GetOwnExportFormat()) + " size " + std::to_string(r.GetSize()) + " style " +
                    std::to_string(r.GetStyle());
         },
         8},
        {"sound", "sounds",
         [](qev::Workspace& w, const Qo_String& folder, const Qo_String& file)
         { return w.AddSoundFromFile(Qo_String("SND_A"), folder, file, true, false, false); },
         [](qev::Workspace& w)
         {
             qev::SoundResourceProperties r;
             w.GetSoundIDM()->GetSoundProperties(Qo_String("SND_A"), r);
             return ToUtf8(r.GetFileName()) + (r.IsPermanent() ? " permanent" : "");
         },
         3},
        {"general resource", "other_resources",
         [](qev::Workspace& w, const Qo_String& folder, const Qo_String& file)
         { return w.AddGeneralResourceFromFile(Qo_String("RES_A"), folder, file, true, true, false); },
         [](qev::Workspace& w)
         {
             qev::GeneralResourceProperties r;
             w.GetGenResIDM()->GetResourceProperties(Qo_String("RES_A"), r);
             return ToUtf8(r.GetFileName()) + (r.IsPermanent() ? " permanent" : "") +
                    (r.IsMarkedAsUsed() ? " marked" : "");
         },
         14},
    };
    // Matched to the cases by index, so both lists must keep the same order. The tails repeat what
    // the add was given: the font went in with size 12, style 2, marked and with format 3, which
    // reads " marked 3 size 12 style 2".
    const std::string expectedTails[] = {" marked 4", " marked 3 size 12 style 2", " permanent", " permanent marked"};
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        EXPECT_EQ(c.add(Workspace(), TextOf("outside"), Utf8Text("a.bmp")), c.firstID) << c.kind;
        const std::string copy = ProjectPath(std::string(c.folder) + "/a.bmp");
        EXPECT_EQ(ReadFile(copy), OnePixelBmp(1)) << c.kind;
        // The record holds the full path of the copy inside the project, not the path the file was
        // added from.
        EXPECT_EQ(c.recordedFile(Workspace()), PathOf(copy) + expectedTails[i]) << c.kind;
    }
}

TEST_F(WorkspaceResourcesTest, AFileAlreadyInTheFolderIsNotOverwrittenAndAddsNoID)
{
    ASSERT_EQ(AddImage("IMG_A", "a.bmp"), 766);
    // Other content under the same file name, so that an overwrite would show in the project's
    // copy.
    MakeFile("outside/a.bmp", OnePixelBmp(2));
    m_Log.lines.clear();
    EXPECT_THROW(AddImage("IMG_B", "a.bmp"), FileAlreadyExistsException);
    EXPECT_FALSE(Workspace().GetImageIDM()->HasName(Utf8Text("IMG_B")));
    // One ID is left, the one of IMG_A; the refused add must not leave a registered name without a
    // file of its own.
    EXPECT_EQ(Workspace().GetImageIDM()->GetNumberOfUserIDs(), 1u);
    EXPECT_EQ(ReadFile(ProjectPath("images/a.bmp")), OnePixelBmp(1));
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: Workspace::CopyWorkspaceFile: File 'a.bmp' already exists.\n"});
}

TEST_F(WorkspaceResourcesTest, AFontAddedUnderAKnownNameReplacesItsFileAndKeepsItsID)
{
    MakeFile("outside/b.ttf", "other font");
    qev::Workspace& w = Workspace();
    ASSERT_EQ(w.AddFontFromFile(Utf8Text("FNT_A"), TextOf("outside"), Utf8Text("a.bmp"), 10, 0, false, false, 0, false),
              8);
    // The known name selects the existing record, and the add returns its ID 8 again. Overwriting
    // is off and the add still succeeds, because b.ttf does not yet exist in the fonts folder; the
    // flag concerns the file, not the name.
    EXPECT_EQ(w.AddFontFromFile(Utf8Text("FNT_A"), TextOf("outside"), Utf8Text("b.ttf"), 20, 1, true, true, 2, false),
              8);
    qev::FontResourceProperties record;
    w.GetFontIDM()->GetFontProperties(8, record);
    EXPECT_EQ(ToUtf8(record.GetFileName()), PathOf(ProjectPath("fonts/b.ttf")));
    EXPECT_EQ(record.GetSize(), 20u);
    EXPECT_EQ(record.GetStyle(), 1);
    EXPECT_TRUE(record.IsPermanent());
    EXPECT_TRUE(record.IsMarkedAsUsed());
    EXPECT_EQ(record.GetOwnExportFormat(), 2);
    EXPECT_EQ(w.GetFontIDM()->GetNumberOfUserIDs(), 1u);
    // The framework shows the new file at once.
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    EXPECT_EQ(ToUtf8(pResources->GetFontPath(8)), PathOf(ProjectPath("fonts/b.ttf")));
    EXPECT_EQ(pResources->GetFontSize(8), 20);
}

TEST_F(WorkspaceResourcesTest, NothingIsAddedWithoutAnOpenProject)
{
    Workspace().Close(false);
    m_Log.lines.clear();
    qev::Workspace& w = Workspace();
    const Qo_String folder = TextOf("outside");
    const Qo_String file = Utf8Text("a.bmp");
    // The calls are kept as functions, so that each one runs inside its own EXPECT_THROW and a
    // failure names its index.
    const std::function<void()> adds[] = {
        [&] { w.AddImageFromFile(Utf8Text("IMG_A"), folder, file, false, false, 0, false); },
        [&] { w.AddFontFromFile(Utf8Text("FNT_A"), folder, file, 10, 0, false, false, 0, false); },
        [&] { w.AddSoundFromFile(Utf8Text("SND_A"), folder, file, false, false, false); },
        [&] { w.AddGeneralResourceFromFile(Utf8Text("RES_A"), folder, file, false, false, false); },
    };
    for (size_t i = 0; i < std::size(adds); ++i)
        EXPECT_THROW(adds[i](), qev::WorkspaceNotInitializedException) << "add operation " << i;
    // The refusal is told through the exception alone; nothing is logged.
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "images"));
}

TEST_F(WorkspaceResourcesTest, AnImportKeepsProjectPathsAndCopiesOnlyWhatDiffers)
{
    // The number given to OnePixelBmp tells the files apart afterwards: a project file that holds
    // picture 4 can only have come from far.bmp.
    MakeFolder(ProjectPath("images/sub"));
    MakeFile(ProjectPath("images/in.bmp"), OnePixelBmp(3));
    MakeFile(ProjectPath("images/sub/deep.bmp"), OnePixelBmp(3));
    // Folders whose text holds the images folder without being inside it.
    MakeFolder("x/" + ProjectPath("images"));
    MakeFile("x/" + ProjectPath("images/far.bmp"), OnePixelBmp(4));
    MakeFolder(ProjectPath("images2"));
    MakeFile(ProjectPath("images2/near.bmp"), OnePixelBmp(5));
    MakeFile(ProjectPath("images/same.bmp"), OnePixelBmp(6));
    MakeFile("outside/same.bmp", OnePixelBmp(6));
    MakeFile(ProjectPath("images/differs.bmp"), OnePixelBmp(7));
    MakeFile("outside/differs.bmp", OnePixelBmp(8));

    struct Case
    {
        const char* description;
        std::string path;
        bool bOverwrite;
        bool expected;
        std::string expectedOut;
        std::string expectedProjectFile;
        std::string expectedContent;
    };
    const std::string images = PathOf(ProjectPath("images"));
    // The rows share one folder and run in order. The outside differs.bmp is first refused, which
    // leaves picture 7 in the project, and then imported with overwriting on, which puts picture 8
    // there. A file that already lies in the images folder or below it comes back under the path
    // it was given, even one with ".." in it; a file from elsewhere comes back under its new path
    // in the images folder.
    const Case cases[] = {
        {"inside the folder", images + "/in.bmp", false, true, images + "/in.bmp", "images/in.bmp", OnePixelBmp(3)},
        {"below the folder", images + "/sub/deep.bmp", false, true, images + "/sub/deep.bmp", "images/sub/deep.bmp",
         OnePixelBmp(3)},
        {"inside through ..", PathOf(ProjectPath("fonts/../images/in.bmp")), false, true,
         PathOf(ProjectPath("fonts/../images/in.bmp")), "images/in.bmp", OnePixelBmp(3)},
        {"the folder's text further down", PathOf("x/" + ProjectPath("images/far.bmp")), false, true,
         images + "/far.bmp", "images/far.bmp", OnePixelBmp(4)},
        {"a folder of a longer name", PathOf(ProjectPath("images2/near.bmp")), false, true, images + "/near.bmp",
         "images/near.bmp", OnePixelBmp(5)},
        {"same digest outside", PathOf("outside/same.bmp"), false, true, images + "/same.bmp", "images/same.bmp",
         OnePixelBmp(6)},
        {"other digest", PathOf("outside/differs.bmp"), false, false, "unchanged", "images/differs.bmp",
         OnePixelBmp(7)},
        {"other digest overwritten", PathOf("outside/differs.bmp"), true, true, images + "/differs.bmp",
         "images/differs.bmp", OnePixelBmp(8)},
        {"new outside file", PathOf("outside/a.bmp"), false, true, images + "/a.bmp", "images/a.bmp",
         OnePixelBmp(1)},
    };
    for (const Case& c : cases)
    {
        // Starts with a marker, so the refused row can show that the call leaves the output path
        // alone.
        Qo_String out = Utf8Text("unchanged");
        EXPECT_EQ(Workspace().TryImportWorkspaceResourceFile(Utf8Text(c.path), Utf8Text("images"), out, c.bOverwrite),
                  c.expected)
            << c.description;
        EXPECT_EQ(ToUtf8(out), c.expectedOut) << c.description;
        EXPECT_EQ(ReadFile(ProjectPath(c.expectedProjectFile)), c.expectedContent) << c.description;
    }
    // Nothing was copied into a folder of its own.
    EXPECT_FALSE(std::filesystem::exists(m_Dir / ProjectPath("images/images")));
    EXPECT_FALSE(std::filesystem::exists(m_Dir / ProjectPath("images/sub/sub")));
}

TEST_F(WorkspaceResourcesTest, AMatchingDigestLeavesTheProjectFileUntouched)
{
    MakeFolder(ProjectPath("images"));
    MakeFile(ProjectPath("images/same.bmp"), OnePixelBmp(6));
    MakeFile("outside/same.bmp", OnePixelBmp(6));
    const std::filesystem::path target = m_Dir / ProjectPath("images/same.bmp");
    // Two days back, so that a rewrite, which would stamp the present time, cannot be taken for
    // the old time.
    const auto old = std::filesystem::last_write_time(target) - std::chrono::hours(48);
    std::filesystem::last_write_time(target, old);
    Qo_String out;
    // Overwriting is allowed here, so it is the equal content that keeps the file from being
    // written.
    EXPECT_TRUE(Workspace().TryImportWorkspaceResourceFile(TextOf("outside/same.bmp"), Utf8Text("images"), out, true));
    EXPECT_EQ(std::filesystem::last_write_time(target), old);
}

TEST_F(WorkspaceResourcesTest, ResettingExportFormatsVisitsEverySetAndTellsTheCount)
{
    qev::ImageIDManager& images = *Workspace().GetImageIDM();
    ASSERT_EQ(AddImage("IMG_A", "a.bmp", false, 4), 766);
    MakeFile("outside/b.bmp", OnePixelBmp(2));
    ASSERT_EQ(AddImage("IMG_B", "b.bmp", false, 0), 767);
    // Night starts as a copy of Default, so IMG_A has format 4 in both sets.
    ASSERT_TRUE(images.AddSet(Utf8Text("Night"), Utf8Text("Default")));
    // ChangeImage works on the selected set. Night is selected for the change and Default again
    // after it, which gives the reset an active set to come back to.
    images.SelectSet(Utf8Text("Night"));
    images.ChangeImage(Utf8Text("IMG_B"), Utf8Text("elsewhere.bmp"), false, false, 6, false);
    images.SelectSet(Utf8Text("Default"));
    // Takes away the boxes raised so far, so that the next call returns those of the reset alone.
    Boxes();

    Workspace().ResetImageExportFormats(true);
    EXPECT_EQ(ToUtf8(images.GetActiveSetName()), "Default");
    for (const char* set : {"Default", "Night"})
        for (const auto& record : images.GetPropertyMap(Utf8Text(set)))
            EXPECT_EQ(record.second.GetOwnExportFormat(), 0) << set << " " << ToUtf8(record.first);
    // The files stay; the framework is not handed them again.
    EXPECT_EQ(ToUtf8(images.GetPropertyMap(Utf8Text("Night")).at(Utf8Text("IMG_B")).GetFileName()), "elsewhere.bmp");
    // The framework still has the file of the Default set for IMG_B, so the visit to Night left
    // nothing of that set behind.
    EXPECT_EQ(ToUtf8(CGUIComponentRegistry::GetInstance()->GetResourceManager()->GetImagePath(767)),
              PathOf(ProjectPath("images/b.bmp")));
    // The text T603 is followed by the count 3: IMG_A in Default and in Night with format 4, and
    // IMG_B in Night with format 6. IMG_B in Default already had 0 and is not counted.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"INFO: T602: T6033\n"});

    // Nothing left to reset: the count is 0, and without the flag there is
    // no box.
    Workspace().ResetImageExportFormats(true);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"INFO: T602: T6030\n"});
    Workspace().ResetImageExportFormats(false);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(WorkspaceResourcesTest, ResettingFontFormatsKeepsSizeStyleAndFlags)
{
    qev::Workspace& w = Workspace();
    // Values other than 0 and flags that are on, so that a reset which rebuilt the record from
    // defaults would show.
    ASSERT_EQ(w.AddFontFromFile(Utf8Text("FNT_A"), TextOf("outside"), Utf8Text("a.bmp"), 14, 3, true, true, 2, false),
              8);
    Boxes();
    w.ResetFontExportFormats(true);
    qev::FontResourceProperties record;
    w.GetFontIDM()->GetFontProperties(8, record);
    EXPECT_EQ(record.GetOwnExportFormat(), 0);
    EXPECT_EQ(record.GetSize(), 14u);
    EXPECT_EQ(record.GetStyle(), 3);
    EXPECT_TRUE(record.IsPermanent());
    EXPECT_TRUE(record.IsMarkedAsUsed());
    // One font had a format of its own, so the count after T603 is 1.
    EXPECT_EQ(Boxes(), std::vector<std::string>{"INFO: T602: T6031\n"});
}

TEST_F(WorkspaceResourcesTest, UsageCountsAreReadByKind)
{
    qev::Workspace& w = Workspace();
    struct Case
    {
        int kind;
        qev::IDManager* pManager;
        int id;
        int uses;
    };
    // Each kind gets its own number of uses, one more than its kind number, so a kind led to the
    // wrong manager gives a wrong count or an unknown ID.
    const Case cases[] = {
        {0, w.GetImageIDM(), 800, 1}, {1, w.GetFontIDM(), 9, 2},        {2, w.GetSoundIDM(), 4, 3},
        {3, w.GetTextIDM(), 930, 4},  {4, w.GetPropertyIDM(), 60, 5}, {5, w.GetGenResIDM(), 15, 6},
    };
    for (const Case& c : cases)
    {
        c.pManager->AddID(c.id, Utf8Text("ID_" + std::to_string(c.kind)), false);
        for (int i = 0; i < c.uses; ++i)
            c.pManager->IncrementReferenceCount(c.id);
    }
    // Reads in a second loop, after the counters of the six managers are set, so that a counter
    // shared between kinds would show.
    for (const Case& c : cases)
    {
        EXPECT_EQ(w.GetResourceUsageCount(c.kind, static_cast<Qo_UInt32>(c.id)), c.uses) << "kind " << c.kind;
        // An ID the manager does not know gives -1, which a caller can tell from 0, a known ID
        // without uses.
        EXPECT_EQ(w.GetResourceUsageCount(c.kind, 12345u), -1) << "kind " << c.kind;
    }
    // A number outside the kinds 0 to 5 gives 0, not -1, even for an ID that the image manager
    // knows.
    for (int kind : {6, -1, 100})
        EXPECT_EQ(w.GetResourceUsageCount(kind, 800u), 0) << "kind " << kind;
}

TEST_F(WorkspaceResourcesTest, ACountAddsEveryReferenceOfEveryDialog)
{
    qev::Workspace& w = Workspace();
    w.GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    w.GetImageIDM()->AddID(801, Utf8Text("IMG_ICON"), false);
    AddDialogWithImages("A", {800, 800, 800});
    AddDialogWithImages("B", {801});
    // The count reads the dialogs from their memory files, so the controls just added have to be
    // written there first.
    Dialogs().ForceUpdateDialogsToMemFile();
    // Counters of an earlier count are not carried over.
    w.GetImageIDM()->IncrementReferenceCount(801);

    EXPECT_TRUE(w.CountResourceUsage(true));
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 3);
    // The increment made by hand would turn this into 2 if the counters were not set back at the
    // start of the count.
    EXPECT_EQ(w.GetResourceUsageCount(0, 801u), 1);
    // One step for each of the two dialogs.
    EXPECT_EQ(Progress().GetStepCount(), 2u);
    EXPECT_EQ(ToUtf8(Progress().GetTitle()), "T862");
    EXPECT_EQ(ToUtf8(Progress().GetStepText()), "T863");
    EXPECT_FALSE(Progress().IsCancellable());
    EXPECT_TRUE(Progress().IsHidden());
    // A second count gives the same numbers.
    EXPECT_TRUE(w.CountResourceUsage(false));
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 3);
}

TEST_F(WorkspaceResourcesTest, ACountEndedByAnExceptionReportsNoCounts)
{
    qev::Workspace& w = Workspace();
    w.GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    AddDialogWithImages("A", {800});
    Dialogs().AddDialog(new FailingClassDialog(), Utf8Text("B"));
    // If the count went on past B, this dialog would bring image 800 to 2; the test expects the 1
    // that A gave.
    AddDialogWithImages("C", {800});
    Dialogs().ForceUpdateDialogsToMemFile();
    // Added after the memory files are written, so it takes part in the reading back and not in
    // the making of the dialogs.
    CGUIComponentRegistry::GetInstance()->GetFactoryManager()->AddFactory(new FailingFactory(), true);
    m_Log.lines.clear();

    // The exception does not reach the caller; the false result and the log line tell of it.
    EXPECT_FALSE(w.CountResourceUsage(true));
    const std::string line = "ERROR: Workspace::CountResourceUsage: The count ended early: ";
    // Compares the start of each line, because the text after the colon comes from the exception.
    EXPECT_EQ(std::count_if(m_Log.lines.begin(), m_Log.lines.end(),
                            [&](const std::string& logged) { return logged.rfind(line, 0) == 0; }),
              1)
        << ::testing::PrintToString(m_Log.lines);
    // The count stopped at the failing dialog and the window went away.
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 1);
    EXPECT_TRUE(Progress().IsHidden());
}

TEST_F(WorkspaceResourcesTest, ACountFromTheOpenAddsUpWhatTheOpenReadUntilTheProjectChanges)
{
    qev::Workspace& w = Workspace();
    w.GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    w.GetImageIDM()->AddID(801, Utf8Text("IMG_ICON"), false);
    // Image 800 is used twice in A and once in B, which gives the 3 expected below.
    AddDialogWithImages("A", {800, 800});
    AddDialogWithImages("B", {801, 800});
    SaveAndReadDialogs();
    // B names an image that is gone since: each read of its bytes says so.
    w.GetImageIDM()->RemoveID(Utf8Text("IMG_ICON"), false);
    m_Log.lines.clear();
    // The third argument asks for a count from the open. The lambda leaves the count running, so
    // that the checks can look at the state it holds; the test ends it afterwards.
    const auto countFromTheOpen = [&] {
        w.BeginResourceUsageCount(false, false, true);
        while (w.CollectResourcesFromDialogs())
        {
        }
    };

    // The counts are those of the bytes the open read, and nothing reads them
    // again; until the count's end the open's objects stand for their bytes.
    countFromTheOpen();
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 3);
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
    CGUIObject* pA = Dialogs().GetDialog(Utf8Text("A"));
    // The very object of the dialog list, not a copy made from the stored text.
    EXPECT_EQ(Dialogs().GetDialogAsRead(Utf8Text("A")), pA);
    EXPECT_EQ(Dialogs().GetDialogAsRead(Utf8Text("Nobody")), nullptr);
    w.EndResourceUsageCount();
    // Any other count reads the dialogs.
    EXPECT_TRUE(w.CountResourceUsage(false));
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 3);
    // Image 801 has no ID any more, and reading B's bytes logs that. A log with lines in it
    // therefore shows that the dialogs were read, and an empty one that they were not.
    EXPECT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(Dialogs().GetDialogAsRead(Utf8Text("A")), nullptr);

    // An edit not yet in the memory files: the count reads what the dialogs
    // hold now, and the objects no longer stand for the bytes the open read.
    SaveAndReadDialogs();
    new CGUIImage(static_cast<CGUICompositeObject*>(Dialogs().GetDialog(Utf8Text("A"))), 0.0f, 0.0f, 10.0f,
                  10.0f, 800, false, 0);
    // Tells the workspace that the objects have moved on from what the open read; the count then
    // writes them to the memory files before it reads.
    w.GetStateManager()->MarkModified();
    m_Log.lines.clear();
    countFromTheOpen();
    // Three references in A after the edit and one in B.
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 4);
    EXPECT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(Dialogs().GetDialogAsRead(Utf8Text("A")), nullptr);
    w.EndResourceUsageCount();

    // A change taken back (the project unmodified again, as after an undo to
    // the save point) may leave the object other than read: it is read again.
    SaveAndReadDialogs();
    // The control added above was saved by SaveAndReadDialogs, so the expected number stays 4
    // although this part edits nothing.
    w.GetStateManager()->MarkModified();
    w.GetStateManager()->OnProjectUnmodified();
    // The project counts as unmodified again, so this flag alone cannot tell whether the objects
    // still match the bytes; that a change took place since the open has to be remembered apart
    // from it.
    EXPECT_FALSE(w.GetStateManager()->IsModified());
    m_Log.lines.clear();
    countFromTheOpen();
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 4);
    EXPECT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(Dialogs().GetDialogAsRead(Utf8Text("B")), nullptr);
    w.EndResourceUsageCount();
}

TEST_F(WorkspaceResourcesTest, ACountSeesTheUnsavedChangesOfTheShownDialog)
{
    qev::Workspace& w = Workspace();
    w.GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    AddDialogWithImages("A", {800});
    Dialogs().ForceUpdateDialogsToMemFile();
    auto* pDialog = static_cast<CGUICompositeObject*>(Dialogs().GetDialog(Utf8Text("A")));
    new CGUIImage(pDialog, 0.0f, 0.0f, 10.0f, 10.0f, 800, false, 0);
    // The memory file still holds one image and the object two. With the change marked, the count
    // has to write the dialog again before it reads, or it would find 1.
    w.GetStateManager()->MarkModified();
    EXPECT_TRUE(w.CountResourceUsage(false));
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 2);
}

TEST_F(WorkspaceResourcesTest, AStepwiseCountReadsOneDialogPerCall)
{
    qev::Workspace& w = Workspace();
    w.GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    for (const char* name : {"A", "B", "C"})
        AddDialogWithImages(name, {800});
    Dialogs().ForceUpdateDialogsToMemFile();
    // The reader current before the count is current again after it.
    qev::WorkspaceStreamReaderXML outer;
    // The current reader is shared by the whole program, so a count that puts its own in place
    // must bring this one back when it ends.
    CGUIStreamReader* pBefore = CGUIStreamReader::GetInstance();

    // Without a count begun nothing is read.
    EXPECT_FALSE(w.CollectResourcesFromDialogs());
    w.BeginResourceUsageCount(false);
    EXPECT_NE(CGUIStreamReader::GetInstance(), pBefore);
    // The window shows when the command handler gets to it.
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    EXPECT_FALSE(Progress().IsHidden());
    EXPECT_EQ(Progress().GetStepCount(), 3u);
    std::vector<int> counts;
    // With three dialogs, three calls return true, each after reading one dialog. The fourth finds
    // none left, returns false and ends the loop.
    while (w.CollectResourcesFromDialogs())
        counts.push_back(w.GetResourceUsageCount(0, 800u));
    // Image 800 occurs once in each dialog, so the counter grows by one per call; a call that read
    // two dialogs would skip a number.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ToUtf8(Progress().GetStepText()), "Collect Resources from Dialogs");
    w.EndResourceUsageCount();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), pBefore);
    EXPECT_TRUE(Progress().IsHidden());
    // The counters keep their values after the end.
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 3);

    // A count begun anew starts from 0.
    w.BeginResourceUsageCount(false);
    // Begins again without an end between. The single end below must still bring back the reader
    // from before the first begin, not the one the abandoned count had put in place.
    w.BeginResourceUsageCount(false);
    EXPECT_EQ(w.GetResourceUsageCount(0, 800u), 0);
    w.EndResourceUsageCount();
    EXPECT_EQ(CGUIStreamReader::GetInstance(), pBefore);
}

TEST_F(WorkspaceResourcesTest, AnExportOnlyCountReadsTheExportedDialogsUntilTheNextBegin)
{
    qev::Workspace& w = Workspace();
    w.GetImageIDM()->AddID(800, Utf8Text("IMG_LOGO"), false);
    w.GetImageIDM()->AddID(801, Utf8Text("IMG_ICON"), false);
    AddDialogWithImages("Exported", {800});
    AddDialogWithImages("Internal", {801, 801});
    Dialogs().ForceUpdateDialogsToMemFile();
    qev::ExportConfiguration& configuration = w.GetSettings()->GetActiveExportConfiguration();
    // Brings the project's dialogs into the configuration first, so that the next call finds
    // Internal there to switch off.
    configuration.SynchronizeSets(true, Qo_String(), Qo_String());
    configuration.SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Internal"), false);

    struct Case
    {
        const char* description;
        std::function<void()> count;
        int expectedLogo;
        int expectedIcon;
    };
    // The order of the rows matters. CountResourceUsage has no argument for the choice of dialogs,
    // so the second and fourth rows count by what the last BeginResourceUsageCount chose: first
    // the exported dialogs alone, which leaves image 801 at 0, then both dialogs, which gives it
    // 2.
    const Case cases[] = {
        {"stepwise, export only",
         [&]
         {
             w.BeginResourceUsageCount(true);
             while (w.CollectResourcesFromDialogs())
             {
             }
             w.EndResourceUsageCount();
         },
         1, 0},
        {"one call after it", [&] { w.CountResourceUsage(false); }, 1, 0},
        {"stepwise, all",
         [&]
         {
             w.BeginResourceUsageCount(false);
             while (w.CollectResourcesFromDialogs())
             {
             }
             w.EndResourceUsageCount();
         },
         1, 2},
        {"one call after that", [&] { w.CountResourceUsage(false); }, 1, 2},
    };
    for (const Case& c : cases)
    {
        c.count();
        EXPECT_EQ(w.GetResourceUsageCount(0, 800u), c.expectedLogo) << c.description;
        EXPECT_EQ(w.GetResourceUsageCount(0, 801u), c.expectedIcon) << c.description;
    }
}

TEST_F(WorkspaceResourcesTest, TheResourceIDFilesAreReadAgainFromTheDisk)
{
    // Works on a project of its own made by Create, because the reload needs ID files that a save
    // has written to the project's folder.
    Workspace().Close(false);
    MakeFolder("base");
    Workspace().Create(TextOf("base"), Utf8Text("Proj"));
    qev::Workspace& w = Workspace();
    ASSERT_EQ(w.AddImageFromFile(Utf8Text("IMG_A"), TextOf("outside"), Utf8Text("a.bmp"), false, false, 4, false), 766);
    ASSERT_EQ(w.AddSoundFromFile(Utf8Text("SND_A"), TextOf("outside"), Utf8Text("a.bmp"), true, false, false), 3);
    // Puts the state on the disk that the reload has to bring back: the image with format 4 and
    // its copied file, and the permanent sound.
    w.Save(Qo_String(), Qo_String());
    // Changes after the save are replaced by what the disk holds.
    w.GetImageIDM()->ChangeImage(Utf8Text("IMG_A"), Utf8Text("changed.bmp"), false, false, 0, false);
    // A changed record and a removed one: the reload must replace the first and bring back the
    // second.
    w.GetSoundIDM()->RemoveID(Utf8Text("SND_A"), false);
    // Declared before the observer, which writes into it, and so destroyed after it.
    std::vector<std::string> notes;
    RecordingProjectStateObserver observer(notes);
    // Registered after the save and the changes, so the notes checked at the end come from the
    // reload.
    w.AddProjectStateObserver(&observer);

    w.ReloadResourceIDFiles();
    qev::ImageResourceProperties image;
    // The lookup returns false for an unknown name, and the checks after it would then look at an
    // empty record.
    ASSERT_TRUE(w.GetImageIDM()->GetImageProperties(Utf8Text("IMG_A"), image));
    EXPECT_EQ(ToUtf8(image.GetFileName()), PathOf("base/Proj/images/a.bmp"));
    EXPECT_EQ(image.GetOwnExportFormat(), 4);
    qev::SoundResourceProperties sound;
    ASSERT_TRUE(w.GetSoundIDM()->GetSoundProperties(Utf8Text("SND_A"), sound));
    EXPECT_TRUE(sound.IsPermanent());
    // Whoever shows the project's resources has to hear of the reload, as the records may have
    // changed under it; the test asks for some note and not for a certain one.
    EXPECT_FALSE(notes.empty());
}

} // namespace
