/*
 * Tests the conversion of TouchGFX project data into editor dialogs, colours, images and videos.
 * Some tests hand JSON arrays straight to the importer's parse methods with no parent, so they see
 * a single step in isolation. The others write a whole application file, run Import() and then
 * look at the opened project "App", its dialogs, its ID tables and the files in its folder. Both
 * kinds find a control through its ID name, which is "AID_" plus the widget's name in capitals,
 * and compare the log lines that the import left. The termination test also sets a process-wide
 * request, which has to be withdrawn again before the test ends.
 */
#include "TouchGfxWidgetTest.h"

#include "CGUIButton.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIScrollView.h"
#include "CGUIVideo.h"
#include "GeneralResourceIDManager.h"
#include "ImageIDManager.h"
#include "Qo_Termination.h"
#include "SelectionObserver.h"
#include "SelectionPane.h"
#include "StandardImageID.h"
#include "WorkspaceController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using nlohmann::json;

// Lookups that the tests share. They return null or an empty list for what is not there, so a test
// can assert on absence as well as on presence.
class TouchGfxScreensTest : public TouchGfxWidgetTest
{
protected:
    CGUIObject* Dialog(const std::string& name) { return DialogList().GetDialog(Utf8Text(name)); }
    // Finds a control of the given type inside one dialog, whether or not that dialog is shown.
    // The result is null in three cases: no such dialog, a dialog that cannot hold children, or an
    // object of another type. The cast to the composite type is static, so the IsComposite() check
    // has to come before it.
    template <typename T>
    T* In(const std::string& dialog, const std::string& idName)
    {
        CGUIObject* pDialog = Dialog(dialog);
        if (pDialog == nullptr || !pDialog->IsComposite())
            return nullptr;
        return dynamic_cast<T*>(static_cast<CGUICompositeObject*>(pDialog)->GetObjectByID(IDOf(idName), false));
    }
    // The files of the project's folder, by their names.
    std::vector<std::string> ProjectFiles(const std::string& name)
    {
        // The paths are relative to the project folder and the search covers its subfolders, so
        // the size of the result tells how many copies of a file the import made.
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(ImportFolder() / "App"))
        {
            if (entry.path().filename() == name)
                found.push_back(entry.path().lexically_relative(ImportFolder() / "App").string());
        }
        return found;
    }
    // Turns objects into their ID names in the given order, so that one comparison checks which
    // children exist and how they are ordered.
    std::vector<std::string> IDNames(const std::vector<CGUIObject*>& objects)
    {
        std::vector<std::string> names;
        for (const CGUIObject* pObject : objects)
            names.push_back(ToUtf8(Workspace().GetObjectIDM()->GetIDName(pObject->GetObjectID())));
        return names;
    }
};

TEST_F(TouchGfxScreensTest, ColoursAreTheirChannelsUnboundedWithoutAlpha)
{
    struct Case
    {
        const char* pColor;
        Qo_UInt32 uiValue;
    };
    // Red is shifted by 16 bits, Green by 8 and Blue by none, with no mask on the channel. Red 256
    // therefore gives 256 * 65536 = 0x01000000 and runs into the top byte. Fractions are cut (1.9
    // becomes 1), true counts as 1, and missing channels count as 0.
    const Case cases[] = {
        {R"({"Red":255,"Green":128,"Blue":0})", 0x00FF8000},
        {R"({"Red":256})", 0x01000000},
        {R"({"Red":1.9,"Green":true,"Blue":3})", 0x00010103},
        {R"({"Blue":7,"Other":99})", 0x00000007},
        {R"({})", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Importer().ParseColor(json::parse(c.pColor)), c.uiValue) << c.pColor;
    // The string under Alpha is the only value here that is not a number, so the expected text
    // shows that Alpha is converted as well. The error has to reach the caller unchanged, which is
    // why the full message is compared.
    try
    {
        Importer().ParseColor(json::parse(R"({"Alpha":"half","Red":1})"));
        ADD_FAILURE() << "no type error";
    }
    catch (const json::type_error& error)
    {
        EXPECT_EQ(std::string(error.what()), "[json.exception.type_error.302] type must be number, but is string");
    }
}

TEST_F(TouchGfxScreensTest, ACustomContainerIsADialogOfItsSizeWithItsWidgetsInOrder)
{
    // The string and the 4 at the start are no definitions. They have to be passed over without a
    // log line and without stopping the two objects behind them.
    Importer().ParseArray("CustomContainerDefinitions", json::parse(R"([
        "not an object", 4,
        {"Name": "Card", "X": 30, "Y": 40, "Width": 100, "Height": 50, "Components": [
            {"Type": "Box", "Name": "back", "Width": 100, "Height": 50, "Color": {"Red": 255}},
            {"Type": "Container", "Name": "group", "X": 5, "Y": 6, "Width": 40, "Height": 30, "Components": [
                {"Type": "Box", "Name": "inner1"},
                {"Name": "untyped", "Components": [{"Type": "Box", "Name": "inner2"}]}
            ]},
            {"Type": "ScrollableContainer", "Name": "scroll", "Width": 20, "Height": 20},
            {"Type": "Mystery", "Name": "odd"}
        ]},
        {"Name": "Empty"}
    ])"),
                          nullptr);

    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Card", "Empty"}));
    CGUIObject* pCard = Dialog("Card");
    ASSERT_NE(pCard, nullptr);
    // The position of the definition only placed the holder.
    EXPECT_EQ(pCard->GetXPos(), 0.0f);
    EXPECT_EQ(pCard->GetWidth(), 100.0f);
    EXPECT_EQ(pCard->GetHeight(), 50.0f);
    const std::vector<CGUIObject*> widgets = Children(pCard);
    EXPECT_EQ(IDNames(widgets), (std::vector<std::string>{"AID_BACK", "AID_GROUP", "AID_SCROLL", "AID_ODD"}));
    // The checks below index widgets directly, so a wrong count has to end the test here.
    ASSERT_EQ(widgets.size(), 4u);
    auto* pBack = dynamic_cast<CGUIGeometryObject*>(widgets[0]);
    ASSERT_NE(pBack, nullptr);
    // ParseColor gives 0x00FF0000 for Red 255. The box carries the same colour with the top byte
    // set to 0xFF, which makes it opaque.
    EXPECT_EQ(pBack->GetFillColor(), 0xFFFF0000u);
    // The container holds its children in array order, also those of a
    // component without a type.
    EXPECT_EQ(IDNames(Children(widgets[1])), (std::vector<std::string>{"AID_INNER1", "AID_INNER2"}));
    EXPECT_EQ(widgets[1]->GetXPos(), 5.0f);
    EXPECT_EQ(widgets[1]->GetWidth(), 40.0f);
    EXPECT_NE(dynamic_cast<CGUIScrollView*>(widgets[2]), nullptr);
    // Exactly one line is logged. The unknown type still yields an object, AID_ODD above, while
    // the component without a type yields neither an object nor a message.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CTouchGfxImporter::CreateControl: Unsupported "
                                                    "Control-Type: 'Mystery'. object 'odd' imported as a "
                                                    "placeholder.\n"});

    // Without Width, Height and Components the definition still becomes a dialog, with zero size
    // and no children.
    CGUIObject* pEmpty = Dialog("Empty");
    ASSERT_NE(pEmpty, nullptr);
    EXPECT_EQ(pEmpty->GetWidth(), 0.0f);
    EXPECT_EQ(pEmpty->GetHeight(), 0.0f);
    EXPECT_EQ(Children(pEmpty).size(), 0u);
}

TEST_F(TouchGfxScreensTest, ARefusedDialogTakesItsControlsAlongAndTheImportGoesOn)
{
    // The name has to be in use before the import runs, because the refusal under test comes from
    // the clash with an existing dialog.
    AddDialogs({"Taken"});
    Importer().ParseArray("CustomContainerDefinitions", json::parse(R"([
        {"Name": "Taken", "Width": 10, "Height": 10, "Components": [{"Type": "Box", "Name": "lost"}]},
        {"Name": "Next", "Width": 10, "Height": 10, "Components": [{"Type": "Box", "Name": "kept"}]}
    ])"),
                          nullptr);
    // Taken was added first but is listed second, so the expected lists in these tests follow the
    // alphabet and not the order of creation.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Next", "Taken"}));
    // The existing dialog stays as it was: the box "lost" must not end up in the dialog whose name
    // it clashed with.
    EXPECT_EQ(Children(Dialog("Taken")).size(), 0u);
    EXPECT_EQ(IDNames(Children(Dialog("Next"))), std::vector<std::string>{"AID_KEPT"});
}

TEST_F(TouchGfxScreensTest, WidgetsOutsideEveryScreenAreBuiltAndDropped)
{
    // No screen yet: nothing is entered anywhere, nothing is kept.
    Importer().ParseArray("Components", json::parse(R"([
        {"Type": "Box", "Name": "loose"},
        {"Type": "Container", "Name": "box", "Components": [{"Type": "Box", "Name": "inside"}]}
    ])"),
                          nullptr);
    // An interaction outside a screen is passed over just as quietly. The log is compared with an
    // empty list below, so even an informational line would fail the test.
    Importer().ParseArray("Interactions", json::parse(R"([{"InteractionName": "i"}])"), nullptr);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{});
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

// A screen without a name is "no name", as a container is; a name or a place
// of another kind ends the reading with the type error.
TEST_F(TouchGfxScreensTest, AScreenWithoutANameIsNoNameAndAMistypedOneEndsTheReading)
{
    Importer().ParseArray("CustomContainerDefinitions",
                          json::parse(R"([{"Width": 5, "Components": [{"Type": "Box", "Name": "b"}]}])"), nullptr);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"no name"});
    // The box is looked up as well, so the fallback name is shown to keep the dialog's content and
    // not just an empty entry.
    EXPECT_NE(Object("AID_B"), nullptr);
    EXPECT_THROW(Importer().ParseArray("CustomContainerDefinitions",
                                       json::parse(R"([{"Name": 5, "Components": [{"Type": "Box", "Name": "c"}]}])"),
                                       nullptr),
                 json::type_error);
    // The definition with the numeric name must leave nothing in the list, so the error has to
    // come before its dialog is entered.
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"no name"});
    // X has no effect on the finished dialog, whose position is 0, but it is still read as a
    // number. A string there raises the same error as a wrong name.
    EXPECT_THROW(Importer().ParseArray("CustomContainerDefinitions", json::parse(R"([{"Name": "n", "X": "left"}])"),
                                       nullptr),
                 json::type_error);
}

TEST_F(TouchGfxScreensTest, TheImportedProjectHasADialogPerScreenAndCustomContainer)
{
    // The screens stand first in the file; the containers are read first.
    WriteApplication({{"Screens",
                       {{{"Name", "Start"},
                         {"Components",
                          {{{"Type", "Box"}, {"Name", "b1"}, {"Width", 10}, {"Height", 20}, {"Color", {{"Blue", 255}}}},
                           {{"Type", "CustomContainerInstance"}, {"Name", "card1"}, {"CustomContainerDefinitionName", "Card"}}}}},
                        {{"Name", "Blank"}}}},
                      {"CustomContainerDefinitions", {{{"Name", "Card"}, {"Width", 50}, {"Height", 30}}}}});
    Import();
    ASSERT_EQ(OpenName(), "App");
    // A failed expectation prints the whole log, since the bare count would not tell which step
    // complained.
    EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << ::testing::PrintToString(m_Log.lines);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Blank", "Card", "Start"}));
    ASSERT_NE(Dialog("Card"), nullptr);
    ASSERT_NE(Dialog("Start"), nullptr);
    // The object IDs serve as witness for the order of reading: the smaller ID of Card shows that
    // it was created before Start, although its definition stands later in the file.
    EXPECT_LT(Dialog("Card")->GetObjectID(), Dialog("Start")->GetObjectID());
    // A screen without components: empty, of the application's size.
    ASSERT_NE(Dialog("Blank"), nullptr);
    EXPECT_EQ(Dialog("Blank")->GetWidth(), 320.0f);
    EXPECT_EQ(Dialog("Blank")->GetHeight(), 240.0f);
    EXPECT_EQ(Children(Dialog("Blank")).size(), 0u);
    auto* pBox = In<CGUIGeometryObject>("Start", "AID_B1");
    ASSERT_NE(pBox, nullptr);
    // Blue 255 is 0x000000FF, and the opaque top byte makes it 0xFF0000FF.
    EXPECT_EQ(pBox->GetFillColor(), 0xFF0000FFu);
    EXPECT_NE(In<CGUIObject>("Start", "AID_CARD1"), nullptr);

    // The saved project keeps them: the written dialog holds the box.
    std::string written;
    // Gathers the text of every saved file with "Start" in its name. ReadFile takes paths relative
    // to m_Dir, so the absolute path of the entry is converted first.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ImportFolder() / "App"))
    {
        if (entry.is_regular_file() && entry.path().filename().string().find("Start") != std::string::npos)
            written += ReadFile((entry.path().lexically_relative(m_Dir)).string());
    }
    EXPECT_NE(written.find("GUIGeometryObject"), std::string::npos);
    // Start has only two components, the box and the container instance. The instance is the one
    // written as a fragment container.
    EXPECT_NE(written.find("GUIFragmentContainer"), std::string::npos);
}

// The selection pane's selections of dialogs, by the dialogs' names, in turn.
class DialogSelections : public qev::SelectionObserver
{
public:
    explicit DialogSelections(qev::QEVDialogManager& dialogs) : m_Dialogs(dialogs) {}
    void SelectionChanged(qev::SelectionSubject* pSubject) override
    {
        // An empty selection and one of several objects say nothing about a single shown dialog,
        // so they are left out.
        if (pSubject->GetSelection().GetCount() != 1)
            return;
        const CGUIObject* pSelected = pSubject->GetSelection().GetFirst();
        // The selected object is compared by address with every listed dialog. A control inside a
        // dialog matches none of them and adds no name, so the list grows only when a dialog
        // itself is selected.
        for (unsigned i = 0; i < m_Dialogs.GetNumberOfDialogs(); ++i)
        {
            const Qo_String name = m_Dialogs.GetDialogName(i);
            if (m_Dialogs.GetDialog(name) == pSelected)
                names.push_back(ToUtf8(name));
        }
    }
    std::vector<std::string> names;

private:
    // Held by reference, so the dialog manager has to outlive the observer.
    qev::QEVDialogManager& m_Dialogs;
};

// Each screen is listed as it is read, and only the start screen is shown, once: shown in turn, every
// screen rebuilt the selection, the attribute window and the hierarchy when it was added and again when
// the next one closed it. The screens not shown wait where a closed dialog does, with their controls.
TEST_F(TouchGfxScreensTest, AnImportShowsOnlyItsStartScreenAndListsTheOthers)
{
    WriteApplication({{"Screens",
                       {{{"Name", "Start"}, {"Components", {{{"Type", "Box"}, {"Name", "b1"}}}}},
                        {{"Name", "Second"}, {"Components", {{{"Type", "Box"}, {"Name", "b2"}}}}},
                        {{"Name", "Third"}, {"Components", {{{"Type", "Box"}, {"Name", "b3"}}}}}}}});
    qev::SelectionPane* pPane = m_pGui->GetQEVController()->GetWorkspaceController()->GetSelectionPane();
    ASSERT_NE(pPane, nullptr);
    DialogSelections selections(DialogList());
    // Registered before the import so that no selection made during it is missed.
    pPane->AddSelectionObserver(&selections);
    Import();
    // Removed before the first ASSERT. A failing ASSERT leaves the test at once, and the pane
    // would then keep a pointer to a local object that is gone.
    pPane->RemoveSelectionObserver(&selections);
    ASSERT_EQ(OpenName(), "App");
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Second", "Start", "Third"}));
    EXPECT_EQ(Shown(), "Start");
    // One entry means one selection. If each screen were shown in turn, Second and Third would
    // appear here too, and a repeated showing of Start would add its name again.
    EXPECT_EQ(selections.names, std::vector<std::string>{"Start"});
    // Second and Third are not shown, but their boxes must exist already: listing a screen does
    // not put off the building of its controls.
    for (const char* pBox : {"AID_B1", "AID_B2", "AID_B3"})
        EXPECT_NE(Object(pBox), nullptr) << pBox;
    // A listed screen is shown when the user picks it.
    Dialogs().CloseCurrentDialog();
    Dialogs().ShowDialog(Utf8Text("Third"));
    EXPECT_EQ(Shown(), "Third");
    EXPECT_NE(In<CGUIObject>("Third", "AID_B3"), nullptr);
}

// The system asks the editor to end as the import begins: it stops before
// the first screen, closes the half-made project unsaved and shows no box
// (the quit follows).
TEST_F(TouchGfxScreensTest, TheSystemsRequestToEndTheEditorStopsTheImportBeforeItsNextScreen)
{
    WriteApplication({{"Screens", {{{"Name", "Start"}}, {{"Name", "Blank"}}}}});
    Qo_RequestTermination();
    Import();
    // Withdrawn right after the import. The request takes no object and so holds for the whole
    // process, and no ASSERT stands between the two calls that could leave it set for the next
    // test.
    Qo_EndTerminationRequest();
    EXPECT_EQ(m_Boxes, std::vector<std::string>{});
    EXPECT_NE(OpenName(), "App");
    EXPECT_EQ(LinesStartingWith("ERROR: CGUICommandHandler"), std::vector<std::string>{})
        << "the request is no failure of the command";
    EXPECT_EQ(LinesStartingWith("INFO: CTouchGfxImporter::Import: The import stops"),
              std::vector<std::string>{
                  "INFO: CTouchGfxImporter::Import: The import stops: the system asked the editor to end.\n"})
        << ::testing::PrintToString(m_Log.lines);
    // No file of either screen may be left on disk, as the project is closed without being saved.
    for (const char* pScreen : {"Start", "Blank"})
        EXPECT_FALSE(std::filesystem::exists(ImportFolder() / "App" / (std::string(pScreen) + ".xml"))) << pScreen;
}

TEST_F(TouchGfxScreensTest, ImagesAndVideosAreCopiedInUnderTheirFileNames)
{
    // One image lies directly in the image folder and one in a subfolder. The expected IDs below
    // are made from the file name alone, so the "sub" part must not show up in them.
    WriteImage("button_pressed.png");
    WriteImage("sub/logo.png");
    MakeFile("tgfx/assets/videos/intro.avi", "not really a video");
    WriteApplication({{"Screens",
                       {{{"Name", "Main"},
                         {"Components",
                          {{{"Type", "Image"}, {"Name", "logo1"}, {"RelativeFilename", "sub/logo.png"}},
                           {{"Type", "Image"}, {"Name", "logo2"}, {"RelativeFilename", "sub/logo.png"}},
                           {{"Type", "Button"}, {"Name", "btn"}, {"Pressed", "button_pressed.png"}},
                           {{"Type", "Video"}, {"Name", "clip"}, {"VideoFileName", "intro.avi"}}}}}}}});
    Import();
    ASSERT_EQ(OpenName(), "App");
    EXPECT_TRUE(LinesStartingWith("ERROR: ").empty()) << ::testing::PrintToString(m_Log.lines);

    // Dots become underscores and letters capitals: logo.png is entered as IMGI_LOGO_PNG. Both
    // image widgets refer to that one entry.
    const int logo = Workspace().GetImageIDM()->GetID(Utf8Text("IMGI_LOGO_PNG"), false);
    const int pressed = Workspace().GetImageIDM()->GetID(Utf8Text("IMGI_BUTTON_PRESSED_PNG"), false);
    EXPECT_GT(logo, 0);
    EXPECT_GT(pressed, 0);
    ASSERT_NE(In<CGUIImage>("Main", "AID_LOGO1"), nullptr);
    EXPECT_EQ(In<CGUIImage>("Main", "AID_LOGO1")->GetImage(), logo);
    ASSERT_NE(In<CGUIImage>("Main", "AID_LOGO2"), nullptr);
    EXPECT_EQ(In<CGUIImage>("Main", "AID_LOGO2")->GetImage(), logo);
    auto* pButton = In<CGUIButton>("Main", "AID_BTN");
    ASSERT_NE(pButton, nullptr);
    // GetImages fills five variables through references. Only Pressed was given in the file, so
    // the second one holds the imported image and the first one the standard placeholder.
    ImageResource_t images[5] = {};
    pButton->GetImages(images[0], images[1], images[2], images[3], images[4]);
    EXPECT_EQ(images[0], IMG_STDCTRL_PLACEHOLDER);
    EXPECT_EQ(images[1], pressed);
    // Two widgets use logo.png, yet the project may hold only one copy of it.
    EXPECT_EQ(ProjectFiles("logo.png").size(), 1u);
    EXPECT_EQ(ProjectFiles("button_pressed.png").size(), 1u);

    // Videos are entered in the table of general resources under the prefix RESI_, apart from the
    // images.
    const int video = Workspace().GetGenResIDM()->GetID(Utf8Text("RESI_INTRO_AVI"), false);
    EXPECT_GT(video, 0);
    ASSERT_NE(In<CGUIVideo>("Main", "AID_CLIP"), nullptr);
    EXPECT_EQ(In<CGUIVideo>("Main", "AID_CLIP")->GetVideoID(), video);
    EXPECT_EQ(ProjectFiles("intro.avi").size(), 1u);
}

TEST_F(TouchGfxScreensTest, FilesOutsideTheAssetsAreNotImported)
{
    // This path climbs two levels out of the image folder. The widgets below name the file once by
    // such a relative path and once by its absolute path, and neither way may reach it.
    WriteImage("../../secret.png");
    MakeFile("tgfx/assets/secret.avi", "outside the videos");
    WriteApplication({{"Screens",
                       {{{"Name", "Main"},
                         {"Components",
                          {{{"Type", "Image"}, {"Name", "up"}, {"RelativeFilename", "../../secret.png"}},
                           {{"Type", "Image"}, {"Name", "abs"}, {"RelativeFilename", PathOf("tgfx/secret.png")}},
                           {{"Type", "Image"}, {"Name", "gone"}, {"RelativeFilename", "missing.png"}},
                           {{"Type", "Video"}, {"Name", "clip"}, {"VideoFileName", "../secret.avi"}}}}}}}});
    Import();
    ASSERT_EQ(OpenName(), "App");
    const std::vector<std::string> expected = {
        "ERROR: exception thrown during image-import of../../secret.png\n",
        "ERROR: exception thrown during image-import of" + PathOf("tgfx/secret.png") + "\n",
        // The project's copy refuses a file that is not there.
        "ERROR: exception thrown during image-import ofmissing.png\n",
        "ERROR: exception thrown during resource-import of../secret.avi\n"};
    // The lines come in the order of the components. A refused file costs only itself, since the
    // next component is still read and the project still opens.
    std::vector<std::string> lines = LinesStartingWith("ERROR: exception");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(In<CGUIImage>("Main", "AID_UP")->GetImage(), IMG_STDCTRL_PLACEHOLDER);
    EXPECT_EQ(In<CGUIImage>("Main", "AID_ABS")->GetImage(), IMG_STDCTRL_PLACEHOLDER);
    EXPECT_EQ(In<CGUIImage>("Main", "AID_GONE")->GetImage(), IMG_STDCTRL_PLACEHOLDER);
    EXPECT_EQ(In<CGUIVideo>("Main", "AID_CLIP")->GetVideoID(), 0);
    // Besides the log and the controls, the disk is checked: no copy of a refused file may lie
    // anywhere in the project folder.
    EXPECT_TRUE(ProjectFiles("secret.png").empty());
    EXPECT_TRUE(ProjectFiles("secret.avi").empty());
}

} // namespace
