/*
 * Checks which files, fonts, colours and properties the editor registers at start-up, and how a
 * controls pack with missing files falls back to the default pack. One fixture runs the
 * registration step alone and reads back what it stored; the other builds the whole GUI object,
 * loads the resources for real and switches packs. Both read results from the resource manager
 * held by the CGUIComponentRegistry singleton. A missing file shows in two places: a log line at
 * once, and a message box that is queued and appears only when the commands run. A test that
 * switches packs therefore clears the log before the switch and runs the queue after it.
 */
#include "MyGUIResources.h"

#include "CFntWrapFreeType.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageLoader.h"
#include "CGUILocalisationHandler.h"
#include "CGUIOnscreenKeyboard.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "ControlsPackManager.h"
#include "EditorFolderTest.h"
#include "EditorPaths.h"
#include "GlobalPropertyID.h"
#include "HeadlessEditorTestSupport.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "Workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// The directory already ends with its separator, so relative paths are appended directly, and an
// entry without a file name equals this string.
std::string ResourcesFolder()
{
    return ToUtf8(EditorPaths::GetResourcesDirectory());
}

// The default controls pack, where the standard files lie.
std::string DefaultPackFolder()
{
    // The closing slash is part of the folder, as the tests append bare file names to it.
    return ResourcesFolder() + MyGUIResources::CONTROLS_PACKS_FOLDER + "/";
}

// The resources registered without the rest of the editor: the state right
// after the start-up step that registers them.
class BuiltInResourcesTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        MyGUIResources::RegisterBuiltInResources();
    }
    // The registry is a singleton that outlives the test, so what the registration left there is
    // taken out by hand. Commands still queued are dropped without being run; otherwise a box of
    // this test could appear in a later one. The headless editor goes after the resources that
    // were registered on it.
    void TearDown() override
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->GetCommandHandler()->RemoveAllCommands();
        pRegistry->DeleteResourceManager();
        pRegistry->DeleteProperties();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    CGUIResourceManager* Resources() const { return CGUIComponentRegistry::GetInstance()->GetResourceManager(); }

    std::unique_ptr<HeadlessEditor> m_pEditor;
};

TEST_F(BuiltInResourcesTest, RegistersTheWindowColourAndTheEditorImagesAsPermanent)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The cast compares the bits: as a signed 32-bit number, a colour with its top bit set is
    // negative.
    EXPECT_EQ(static_cast<unsigned>(pRegistry->GetProperties()->GetGlobalPropertyInt(1)), 0xFF222222u);

    struct Case
    {
        ImageResource_t id;
        const char* path; // below the Resources directory
    };
    // The rows are samples, not the full list. IDs 1 and 9 share one file, so a path does not
    // identify an image; only the ID does.
    const Case cases[] = {
        {1, "Images/Default/Common/RadioButton/radio_button_dot.png"},
        {9, "Images/Default/Common/RadioButton/radio_button_dot.png"},
        {26, "Images/Default/Common/TreeView/controls_drop_arrow_right_standard.png"},
        {29, "Images/Default/Common/TreeView/controls_drop_arrow_down_hover.png"},
        {45, "Images/Default/Menu/MenuBarBackground.png"},
        {46, "Images/Default/Menu/MenuBackground.png"},
        {48, "Images/Default/Menu/MenuBarItem_f.png"},
        {53, "Images/Default/Menu/ArrowDown.png"},
        {59, "Images/Default/Menu/MenuItem_f.png"},
        {60, "Images/Default/Icons/Menu/File/new_dialog.png"},
        {91, "Images/Default/Icons/Menu/File/quit_p.png"},
        {95, "Images/Default/Icons/Menu/Edit/find.png"},
        {96, "Images/Default/Icons/Animation/PlayButton.png"},
        {100, "Images/Default/Icons/Menu/Edit/undo.png"},
        {110, "Images/Default/Icons/Menu/View/toggle_grid_s.png"},
        {124, "Images/Default/Icons/Menu/View/toggle_coordinates_sp.png"},
        {127, "Images/Default/Icons/Menu/Layout/submenu_arrange_p.png"},
        {210, "Images/Default/Icons/Menu/Layout/object_distribute_horizontally_p.png"},
        {234, "Images/Default/Icons/Menu/ManageResources/manage_general.png"},
        {257, "Images/Default/Icons/Menu/ManageResources/find_unused_p.png"},
        {265, "Images/Default/Icons/Menu/CustomExtension/custom_factory_p.png"},
        {297, "Images/Default/Icons/Menu/Window/auto_arrange_p.png"},
        {301, "Images/Default/Icons/Menu/Help/about_p.png"},
        {302, "Images/Default/Icons/Toolbar/separator_line.png"},
        {304, "Images/Default/Icons/Toolbar/new_project.png"},
        {305, "Images/Default/Icons/Toolbar/new_project_g.png"},
        {450, "Images/Default/Icons/Toolbar/toggle_grid_s.png"},
        {466, "Images/Default/Icons/Toolbar/run_p.png"},
        {521, "Images/Default/Icons/MessageBox/warning_shield.png"},
        {522, "Images/Default/Icons/MessageBox/x_shield.png"},
        {672, "Images/Default/Common/veltra_logo.png"},
        {757, "Images/Default/Common/BackgroundAlpha.png"},
        {760, "Images/Default/Icons/Docking/ButtonUp.png"},
        {764, "Images/Default/Icons/Docking/ButtonCenter.png"},
        // One beyond the IDs the ID managers accept: the folder alone.
        {765, "Images/Default/"},
    };
    CGUIResourceManager* pResources = Resources();
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(pResources->GetImagePath(c.id)), ResourcesFolder() + c.path) << c.id;
        EXPECT_TRUE(pResources->IsImagePermanent(c.id)) << c.id;
        // Registering stores a path and the permanent mark but does not count as a request, so the
        // counter is still zero.
        EXPECT_EQ(pResources->GetImageRequestCount(c.id), 0) << c.id;
    }
}

TEST_F(BuiltInResourcesTest, RegistersTheStandardFontsAndTheEditorFontsAsPermanent)
{
    struct Case
    {
        FontResource_t id;
        const char* path; // below the Resources directory
        int size;
        int style;
    };
    // Negative IDs are the standard fonts, positive ones the editor's own. IDs 5 and 6 agree in
    // file, size and style and are still separate entries.
    const Case cases[] = {
        {-1, "Fonts/Default/OpenSans-Regular.ttf", 12, 0}, {-2, "Fonts/Default/DejaVuSans.ttf", 18, 0},
        {1, "Fonts/Default/OpenSans-Bold.ttf", 16, 4},     {2, "Fonts/Default/OpenSans-Regular.ttf", 14, 0},
        {3, "Fonts/Default/OpenSans-Regular.ttf", 11, 0},  {4, "Fonts/Default/OpenSans-Regular.ttf", 12, 0},
        {5, "Fonts/Default/OpenSans-Bold.ttf", 12, 4},     {6, "Fonts/Default/OpenSans-Bold.ttf", 12, 4},
        // One beyond the IDs the ID managers accept: the folder alone.
        {7, "Fonts/Default/", 10, 0},
    };
    CGUIResourceManager* pResources = Resources();
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(pResources->GetFontPath(c.id)), ResourcesFolder() + c.path) << c.id;
        EXPECT_EQ(pResources->GetFontSize(c.id), c.size) << c.id;
        EXPECT_EQ(pResources->GetFontStyle(c.id), c.style) << c.id;
        EXPECT_TRUE(pResources->IsFontPermanent(c.id)) << c.id;
    }
}

TEST_F(BuiltInResourcesTest, TheTemplatesSoundsColoursAndPropertiesAreSet)
{
    CGUIResourceManager* pResources = Resources();
    EXPECT_EQ(ToUtf8(pResources->GetGeneralResourcePath(1)),
              ResourcesFolder() + "CustomTemplates/TemplateCommand.h.tpl");
    EXPECT_EQ(ToUtf8(pResources->GetGeneralResourcePath(11)),
              ResourcesFolder() + "CustomTemplates/TemplateFactory.h.tpl");
    EXPECT_EQ(ToUtf8(pResources->GetGeneralResourcePath(12)),
              ResourcesFolder() + "CustomTemplates/TemplateFactory.cpp.tpl");
    EXPECT_TRUE(pResources->IsGeneralResourcePermanent(12));
    // The entries beyond what the ID managers accept name folders.
    EXPECT_EQ(ToUtf8(pResources->GetGeneralResourcePath(13)), ResourcesFolder());
    // Both sounds are entries without a file name: their path is the bare Resources folder, and
    // yet they are marked permanent.
    for (const Qo_Int32 sound : {1, 2})
    {
        EXPECT_EQ(ToUtf8(pResources->GetSoundPath(sound)), ResourcesFolder()) << sound;
        EXPECT_TRUE(pResources->IsSoundPermanent(sound)) << sound;
    }

    EXPECT_EQ(pResources->GetColorValue(1), 0xFFFFFFFFu);
    EXPECT_EQ(pResources->GetColorValue(16), 0xFFF44336u);
    EXPECT_EQ(pResources->GetColorValue(200), 0xFF263238u);
    // Zero is expected right after ID 200, so a further colour added to the list would show up
    // here.
    EXPECT_EQ(pResources->GetColorValue(201), 0u);

    CGUIProperties* pProperties = CGUIComponentRegistry::GetInstance()->GetProperties();
    // Exact comparison works because 13 has an exact float form.
    EXPECT_EQ(pProperties->GetGlobalPropertyFloat(GUI_PROP_DEFAULT_FONT_SIZE), 13.0f);
    EXPECT_TRUE(pProperties->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES));
}

TEST_F(BuiltInResourcesTest, TheDefaultPackHoldsEveryStandardFile)
{
    // Nothing missing: no line and no box.
    EXPECT_TRUE(m_Log.lines.empty());
    int iBoxes = 0;
    // Set after the registration in SetUp and still in time, as boxes wait in the command queue
    // until Process runs. The lambda refers to a local counter, so the presenter is reset directly
    // after that call.
    qev::MessageBoxCmd::SetPresenter([&iBoxes](const qev::MessageBoxCmd&) {
        ++iBoxes;
        return 0;
    });
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    qev::MessageBoxCmd::ResetPresenter();
    EXPECT_EQ(iBoxes, 0);

    CGUIResourceManager* pResources = Resources();
    int iEntries = 0;
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
    {
        EXPECT_EQ(ToUtf8(pResources->GetImagePath(image.id)), DefaultPackFolder() + image.pFile) << image.id;
        // A pack switch replaces them.
        EXPECT_FALSE(pResources->IsImagePermanent(image.id)) << image.id;
        ++iEntries;
    }
    for (const MyGUIResources::StandardFile_t& layout : MyGUIResources::GetStandardKeyboardLayouts())
    {
        EXPECT_EQ(ToUtf8(pResources->GetGeneralResourcePath(layout.id)), DefaultPackFolder() + layout.pFile)
            << layout.id;
        EXPECT_FALSE(pResources->IsGeneralResourcePermanent(layout.id)) << layout.id;
        ++iEntries;
    }
    // The loops check only the entries that the two lists give them. The total over images and
    // keyboard layouts catches an entry dropped from either list.
    EXPECT_EQ(iEntries, 81);
}

// The box a test would have seen.
struct Box
{
    Qo_Int32 icon;
    std::string title;
    std::string message;
    std::string button;

    // Compares all four fields, so a whole vector of boxes can be checked in one expectation,
    // order included.
    bool operator==(const Box&) const = default;
};

// GoogleTest prints a Box through this operator when a comparison fails. It stands in the same
// namespace as Box, which is how the lookup finds it.
std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << box.icon << " '" << box.title << "' '" << box.message << "' '" << box.button << "'";
}

// The editor over the window-less start-up, with the fonts of the program's
// back end, images decoded by the image loader, the language file's texts
// numbered ("T<n>") and the message boxes recorded.
class StandardResourcesTest : public EditorFolderTest
{
protected:
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        // Installed before the GUI object is built, so that the fonts are loaded and measured by
        // FreeType. The pointer is handed to the registry, and the fixture does not delete it.
        CGUIComponentRegistry::GetInstance()->SetFntWrap(new CFntWrapFreeType(0, 10, 10));
        m_pEditor = std::make_unique<HeadlessEditor>();
        // The headless graphics draw nothing, so this hook decides whether a load succeeds: the
        // file must decode to an image with a width and a height. It has to be in place before
        // MyGUI is built below, or images loaded during the start-up would not be checked.
        m_pEditor->Gfx().acceptLoad = [this](const Qo_String& path) {
            CGUIImageData image;
            if (!CGUIComponentRegistry::GetInstance()->GetImageLoader()->LoadImg(image, path))
                return false;
            return image.GetWidth() > 0 && image.GetHeight() > 0;
        };
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        // The presenter records a box instead of showing it. Boxes queued while MyGUI was being
        // built are recorded too, once the queue runs.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back({box.GetIconImageID(), ToUtf8(box.GetTitle()), ToUtf8(box.GetMessage()),
                               ToUtf8(box.GetButtonText())});
            return 0;
        });
    }
    void TearDown() override
    {
        // The presenter holds a pointer to this fixture, so it must be gone before the fixture is.
        qev::MessageBoxCmd::ResetPresenter();
        std::error_code ignored;
        for (const std::string& pack : m_Packs)
            std::filesystem::remove_all(pack, ignored);
        // The reverse of the set-up: the GUI object goes while the headless editor beneath it
        // still exists.
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    CGUIResourceManager* Resources() const { return CGUIComponentRegistry::GetInstance()->GetResourceManager(); }

    // Runs the queued commands, the boxes among them.
    void RunQueued()
    {
        // Cleared first, so m_Boxes holds just what this run shows. A box queued earlier and not
        // yet run still appears here.
        m_Boxes.clear();
        m_pGui->RunOnce();
    }

    // A controls pack below the editor's resources (removed afterwards) with
    // every standard image but the one named; its folder.
    std::string MakePack(const std::string& lacking)
    {
        const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps the packs of different tests apart. The folder lies inside the
        // default pack's own folder.
        const std::string folder = DefaultPackFolder() + "pack_" + pInfo->name() + "/";
        std::filesystem::create_directories(folder);
        // Noted before the copying starts, so a pack is removed even if a copy throws halfway.
        m_Packs.push_back(folder);
        // Keyboard layouts are not copied. The tests that switch to such a pack still expect a
        // report about the image alone, so a pack without layouts must raise no complaint.
        for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
        {
            // Compares the characters, not pointers, as lacking is a std::string. Overwriting lets
            // the test run over a folder left by a broken run.
            if (image.pFile != lacking)
                std::filesystem::copy_file(DefaultPackFolder() + image.pFile, folder + image.pFile,
                                           std::filesystem::copy_options::overwrite_existing);
        }
        return folder;
    }
    // Switches to the pack through the project's controls-pack list.
    void SelectPack(const std::string& name)
    {
        qev::ControlsPackManager* pPacks = m_pGui->GetWorkspace()->GetControlsPackManager();
        // The scan brings a folder made during the test into the list.
        pPacks->ScanControlsPacks();
        Qo_UInt32 uiAt = 0;
        // The selection takes a position, not a name, so uiAt is counted along with the list's
        // nodes.
        for (auto* pNode = pPacks->GetControlsPacks().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext, ++uiAt)
        {
            if (ToUtf8(pNode->m_Element.folderName) == name)
            {
                pPacks->SelectControlsPack(uiAt);
                return;
            }
        }
        // Reached only if no folder has the name. The failure is recorded, but the calling test
        // goes on with the old pack.
        ADD_FAILURE() << "no pack " << name;
    }

    // Builds the expected log line to the last character, line end included. The operation is the
    // name of the method that logs, the noun the kind of file. The folder comes with its slash, so
    // for "pack/" the line ends in "from folder pack/.".
    static std::string CannotLoadLine(const char* pOperation, const char* pNoun, const std::string& file,
                                      const std::string& folder)
    {
        return std::string("ERROR: MyGUIResources::") + pOperation + ": Cannot load " + pNoun + " " + file +
               " from folder " + folder + ".\n";
    }

    // Declared before m_pGui: members are destroyed in reverse order, so the GUI object would go
    // first even without TearDown.
    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    std::vector<Box> m_Boxes;
    std::vector<std::string> m_Packs;
};

// A file taken out of the default pack for the test's time.
class MovedAway
{
public:
    // Throws if the rename fails, so a test cannot go on with the file still in place.
    explicit MovedAway(const std::string& path) : m_Path(path)
    {
        std::filesystem::rename(m_Path, m_Path + ".away");
    }
    // Puts the file back on every way out of the test, a failed ASSERT included. A destructor must
    // not throw, hence the error code.
    ~MovedAway()
    {
        std::error_code ignored;
        std::filesystem::rename(m_Path + ".away", m_Path, ignored);
    }
    // A copy would put the file back at its own end, while the original is still meant to keep it
    // away.
    MovedAway(const MovedAway&) = delete;
    MovedAway& operator=(const MovedAway&) = delete;

private:
    std::string m_Path;
};

TEST_F(StandardResourcesTest, TheStartUpFindsEveryFileAndLogsNothingAboutIt)
{
    // The log still holds the lines of SetUp, where the start-up ran. Only lines naming
    // MyGUIResources count as failures; other start-up messages may be there.
    for (const std::string& line : m_Log.lines)
        EXPECT_EQ(line.find("MyGUIResources"), std::string::npos) << line;
    RunQueued();
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(StandardResourcesTest, EveryImageFontAndFileLoadsWithoutALogLine)
{
    CGUIResourceManager* pResources = Resources();
    m_Log.lines.clear();
    // Runs from the standard control images, which have negative IDs, through the editor's own up
    // to 764. ID 0 stands for no image and is skipped.
    for (ImageResource_t id = -77; id <= 764; ++id)
    {
        if (id == 0)
            continue;
        pResources->RequestImageResource(id);
        // Checked between request and free, while the test itself holds the image. It exists only
        // if the acceptLoad hook could decode its file.
        EXPECT_TRUE(m_pEditor->Gfx().ImageExists(id)) << id << " " << ToUtf8(pResources->GetImagePath(id));
        pResources->FreeImageResource(id);
    }
    for (FontResource_t id = -2; id <= 6; ++id)
    {
        if (id == 0)
            continue;
        pResources->RequestFontResource(id);
        CFntWrap* pFonts = CGUIComponentRegistry::GetInstance()->GetFntWrap();
        // The measurement applies to the font set last, so each ID is selected before its text is
        // measured. A width above zero shows that the font was loaded and has glyphs for the word.
        pFonts->SetFont(id);
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        pFonts->GetTextSize(Qo_String("Veltra"), fWidth, fHeight);
        EXPECT_GT(fWidth, 0.0f) << id;
        pResources->FreeFontResource(id);
    }
    // The keyboard layouts read as keyboards read them: lower case, upper
    // case (not for the Arabic script, which has none), numbers, symbols.
    for (const MyGUIResources::StandardFile_t& layout : MyGUIResources::GetStandardKeyboardLayouts())
    {
        // The keyboard stands alone, without a parent, and is used only to read the layout file.
        CGUIOnscreenKeyboard keyboard(nullptr, 0.0f, 0.0f, 400.0f, 200.0f, 0);
        keyboard.SetLayoutID(layout.id);
        // Fatal, since the page count below is read through this pointer.
        ASSERT_NE(keyboard.GetLayout(), nullptr) << layout.pName;
        EXPECT_EQ(keyboard.GetLayout()->GetPageCount(), std::string(layout.pName) == "KBD_LAYOUT_ARABIC" ? 3u : 4u)
            << layout.pName;
    }
    for (Qo_Int32 id = 1; id <= 12; ++id)
    {
        pResources->RequestGeneralResource(id);
        const std::string path = ToUtf8(pResources->GetGeneralResourcePath(id));
        // The order of the two checks matters: file_size throws for a missing path, and && stops
        // before it.
        EXPECT_TRUE(std::filesystem::is_regular_file(path) && std::filesystem::file_size(path) > 0) << path;
        pResources->FreeGeneralResource(id);
    }
    // The log was emptied at the start, so each line left in it comes from the loads above and is
    // reported as its own failure.
    for (const std::string& line : m_Log.lines)
        ADD_FAILURE() << line;
}

TEST_F(StandardResourcesTest, APackLackingAnImageTakesItFromTheDefaultPackAndSaysSo)
{
    LoadNumberedTexts();
    const std::string pack = MakePack("PlaceHolder.png");
    // The pack's path ends with a slash, so filename() alone would be empty. parent_path() first
    // strips the slash: "a/pack_x/" becomes "a/pack_x", and then "pack_x".
    const std::string name = std::filesystem::path(pack).parent_path().filename().string();
    m_Log.lines.clear();
    std::set<ImageResource_t> loaded;
    // The hook writes into a local set, so it is taken off again below, before the set goes out of
    // scope.
    m_pEditor->Gfx().onLoad = [&loaded](ImageResource_t id) { loaded.insert(id); };
    SelectPack(name);

    EXPECT_EQ(m_Log.lines, std::vector<std::string>{CannotLoadLine("TryToRegisterStandardImage", "image",
                                                                   "PlaceHolder.png", pack)});
    // The editor holds every standard image: each shows the pack's file at
    // once.
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
        EXPECT_EQ(loaded.count(image.id), 1u) << image.id;
    m_pEditor->Gfx().onLoad = nullptr;
    CGUIResourceManager* pResources = Resources();
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
    {
        // -36 is the ID of PlaceHolder.png, the one image left out of the pack.
        const std::string folder = image.id == -36 ? DefaultPackFolder() : pack;
        EXPECT_EQ(ToUtf8(pResources->GetImagePath(image.id)), folder + image.pFile) << image.id;
    }
    RunQueued();
    // One summary box for the whole switch, with the warning shield as its icon. Its wording comes
    // from the language file, here the numbered texts around the pack's folder.
    EXPECT_EQ(m_Boxes, (std::vector<Box>{{521, "T642", "T643\n" + pack + "\nT644", "T6"}}));

    // Back to the default pack (as the project settings name it): complete
    // again, nothing to say.
    m_Log.lines.clear();
    // An empty name selects the default pack.
    m_pGui->GetWorkspace()->GetControlsPackManager()->SetControlsPack(Qo_String());
    EXPECT_TRUE(m_Log.lines.empty());
    for (const MyGUIResources::StandardFile_t& image : MyGUIResources::GetStandardControlImages())
        EXPECT_EQ(ToUtf8(pResources->GetImagePath(image.id)), DefaultPackFolder() + image.pFile) << image.id;
    RunQueued();
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(StandardResourcesTest, AnImageMissingFromBothPacksKeepsItsFileAndIsReportedFirst)
{
    LoadNumberedTexts();
    const std::string pack = MakePack("PlaceHolder.png");
    const std::string name = std::filesystem::path(pack).parent_path().filename().string();
    // Taken away only after the start-up has registered the image, so its path already names the
    // default pack. The object restores the file at the end of the test.
    const MovedAway away(DefaultPackFolder() + "PlaceHolder.png");
    m_Log.lines.clear();
    SelectPack(name);

    // Two lines in the order of the search: first the chosen pack, then the default one.
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{
                  CannotLoadLine("TryToRegisterStandardImage", "image", "PlaceHolder.png", pack),
                  CannotLoadLine("TryToRegisterStandardImage", "image", "PlaceHolder.png", DefaultPackFolder())}));
    // The path still names the default pack's file although that file is away: a failed search
    // leaves the entry untouched.
    EXPECT_EQ(ToUtf8(Resources()->GetImagePath(-36)), DefaultPackFolder() + "PlaceHolder.png");
    RunQueued();
    // The box for the image is queued during the search and so comes before the summary of the
    // pack. Its title and message are fixed English, trailing space included; only the button uses
    // a numbered text.
    EXPECT_EQ(m_Boxes, (std::vector<Box>{{522, "Cannot load image ",
                                          "The image PlaceHolder.png\ncannot be loaded from folder " +
                                              DefaultPackFolder() + ".\n",
                                          "T6"},
                                         {521, "T642", "T643\n" + pack + "\nT644", "T6"}}));
}

TEST_F(StandardResourcesTest, OneRowOfEachKind)
{
    LoadNumberedTexts();
    struct Case
    {
        const char* operation;
        const char* noun;
        // Both registering methods share this signature, so one sequence of steps serves images
        // and general resources alike.
        void (*pRow)(const Qo_String&, const Qo_String&, Qo_Int32, bool&);
        Qo_Int32 id;
        // Reads the path back for the kind under test. The lambdas in the table capture nothing,
        // which is why they convert to a plain function pointer.
        std::string (*pPath)(CGUIResourceManager*, Qo_Int32);
        // A file of the default pack that the test's folder holds under
        // another name.
        const char* standard;
        const char* mine;
    };
    const Case cases[] = {
        {"TryToRegisterStandardImage", "image", MyGUIResources::TryToRegisterStandardImage, -36,
         [](CGUIResourceManager* pResources, Qo_Int32 id) { return ToUtf8(pResources->GetImagePath(id)); },
         "PlaceHolder.png", "mine.png"},
        {"TryToRegisterStandardResources", "resource", MyGUIResources::TryToRegisterStandardResources, -4,
         [](CGUIResourceManager* pResources, Qo_Int32 id) { return ToUtf8(pResources->GetGeneralResourcePath(id)); },
         "keyboard_layout_german.bin", "mine.bin"},
    };
    const std::string folder = PathOf("pack") + "/";
    MakeFolder("pack");
    for (const Case& c : cases)
    {
        // The copy gets a name that the standard lists do not use, so finding it later shows that
        // the given folder was searched.
        std::filesystem::copy_file(DefaultPackFolder() + c.standard, folder + c.mine);
        SCOPED_TRACE(c.operation);
        // Kept to show that a failed search does not change the entry.
        const std::string before = c.pPath(Resources(), c.id);
        // ID 0 is passed over.
        m_Log.lines.clear();
        bool bAllFound = true;
        // The file does not exist, yet with ID 0 neither the flag nor the log may change.
        c.pRow(Utf8Text(folder), Utf8Text("nowhere.png"), 0, bAllFound);
        EXPECT_TRUE(bAllFound);
        EXPECT_TRUE(m_Log.lines.empty());

        // Missing from the folder and from the default pack: the path stays.
        c.pRow(Utf8Text(folder), Utf8Text("nowhere.png"), c.id, bAllFound);
        EXPECT_FALSE(bAllFound);
        // The log was not cleared again after the ID 0 call, so this comparison also relies on
        // that call having logged nothing.
        EXPECT_EQ(m_Log.lines, (std::vector<std::string>{CannotLoadLine(c.operation, c.noun, "nowhere.png", folder),
                                                         CannotLoadLine(c.operation, c.noun, "nowhere.png",
                                                                        DefaultPackFolder())}));
        EXPECT_EQ(c.pPath(Resources(), c.id), before);
        RunQueued();
        // A single box: a direct call reports the file but does not add the summary that a pack
        // switch shows.
        EXPECT_EQ(m_Boxes, (std::vector<Box>{{522, std::string("Cannot load ") + c.noun + " ",
                                              std::string("The ") + c.noun +
                                                  " nowhere.png\ncannot be loaded from folder " +
                                                  DefaultPackFolder() + ".\n",
                                              "T6"}}));

        // Found in the folder: taken from there, nothing said.
        m_Log.lines.clear();
        // Set back by hand, as the failed search left it false and a call that finds its file is
        // only expected to leave it alone.
        bAllFound = true;
        c.pRow(Utf8Text(folder), Utf8Text(c.mine), c.id, bAllFound);
        EXPECT_TRUE(bAllFound);
        EXPECT_TRUE(m_Log.lines.empty());
        EXPECT_EQ(c.pPath(Resources(), c.id), folder + c.mine);
        RunQueued();
        EXPECT_TRUE(m_Boxes.empty());
    }
}

} // namespace
