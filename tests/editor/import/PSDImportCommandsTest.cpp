#include "PsdLayerObjectsTest.h"
#include "PsdTextLayer.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUICheckBox.h"
#include "CGUIImage.h"
#include "CGUIModelItem.h"
#include "CGUITableModel.h"
#include "CGUIKeyboardEvent.h"
#include "CGUITableView.h"
#include "CGUITextField.h"
#include "ChangeStateManager.h"
#include "DialogListController.h"
#include "EditorTexts.h"
#include "EditorWindowDriver.h"
#include "FileDialogActionCmd.h"
#include "ImportPSDFileCmd.h"
#include "MessageBoxCmd.h"
#include "ProcessPSDFileCmd.h"
#include "ProgressDialog.h"
#include "QEVHotkeysBehaviour.h"
#include "Qo_Termination.h"
#include "QEVQuitCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowImportPSDFileDialogCmd.h"
#include "TerminationRequestedException.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace psd_import_commands_test
{

constexpr Qo_Int32 IMPORT_WINDOW = 533;
constexpr Qo_Int32 PROCESS_WINDOW = 539;
// File > Save project, which Control+S presses.
constexpr ObjectHandle_t SAVE_ENTRY_ID = 146;

// The PSD import as the user drives it: the menu's command shows the import
// window, OK there reads the document and shows the processing window, OK
// there makes images, objects and dialogs. Texts are "T<n>" of a numbered
// language file; message boxes are noted as "<icon> <title>/<message>" and
// answered at once; the progress window's step texts are noted per turn.
class PSDImportCommandsTest : public PsdLayerObjectsTest
{
protected:
    void SetUp() override
    {
        PsdLayerObjectsTest::SetUp();
        m_pDriver = std::make_unique<EditorWindowDriver>(*m_pGui);
        LoadNumberedTexts();
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back(std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                              ToUtf8(box.GetMessage()));
            return 0;
        });
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        PsdLayerObjectsTest::TearDown();
    }

    qev::ProgressDialog& Progress() { return *qev::ProgressDialog::Find(); }
    EditorWindowDriver& Driver() { return *m_pDriver; }
    static CGUICommandHandler& Handler() { return EditorWindowDriver::Handler(); }
    bool IsOpen(Qo_Int32 window) { return Driver().IsOpen(window); }
    template <typename T>
    T& Control(Qo_Int32 window, ObjectHandle_t id)
    {
        return *Driver().Control<T>(window, id);
    }

    // Runs the handler's turns, noting the progress window's step text
    // after each turn where it is shown.
    void Run(int iTurns = 100)
    {
        for (int turn = 0; turn < iTurns; ++turn)
        {
            Handler().Process();
            if (!Progress().IsHidden())
            {
                const std::string text = ToUtf8(Progress().GetStepText());
                if (m_StepTexts.empty() || m_StepTexts.back() != text)
                    m_StepTexts.push_back(text);
            }
        }
    }
    void ShowImportWindow()
    {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowImportPSDFileDialogCmd()));
        Run();
        ASSERT_TRUE(IsOpen(IMPORT_WINDOW));
    }
    // A click at the centre of the button of the window, through the event
    // handler, then the turns that follow.
    void Press(Qo_Int32 window, ObjectHandle_t id)
    {
        Click(window, id);
        Run();
    }
    void Click(Qo_Int32 window, ObjectHandle_t id) { Driver().ClickObject(Control<CGUIObject>(window, id)); }
    // The menu's command, the path typed, OK.
    void ChooseFile(const std::string& path)
    {
        ShowImportWindow();
        Control<CGUIBaseInputField>(IMPORT_WINDOW, 535).SetText(Utf8Text(path));
        Press(IMPORT_WINDOW, 537);
    }
    void WriteAndChoose(const std::vector<PsdFileLayer_t>& layers, const std::string& name = "design.psd")
    {
        PsdFileDocument_t document;
        document.width = 320;
        document.height = 240;
        document.layers = layers;
        WritePsd(name, document);
        ChooseFile(PathOf(name));
    }
    // The processing window's check box set to the value.
    void Set(ObjectHandle_t box, bool bSelected) { Control<CGUICheckBox>(PROCESS_WINDOW, box).SetSelected(bSelected); }
    CGUITableModel& Table() { return *Control<CGUITableView>(PROCESS_WINDOW, 547).GetModel(); }
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (Qo_UInt32 row = 0; row < Table().GetRowCount(); ++row)
        {
            const CGUIModelItem* pSelected = Table().GetItemAt(Table().GetIndex(row, 0));
            const CGUIModelItem* pName = Table().GetItemAt(Table().GetIndex(row, 1));
            rows.push_back(std::string(pSelected->GetValue().ToBool() ? "[x] " : "[ ] ") +
                           ToUtf8(pName->GetValue().ToString()));
        }
        return rows;
    }
    CGUICompositeObject* DialogOf(const std::string& name)
    {
        return dynamic_cast<CGUICompositeObject*>(DialogList().GetDialog(Utf8Text(name)));
    }
    std::string Lead() { return "T488" + ToUtf8(Workspace().GetWorkspaceDirectory()); }
    // The ID name and the place of each object of the dialog, back to front.
    std::vector<std::string> Placed(CGUICompositeObject& dialog)
    {
        std::vector<std::string> placed;
        for (unsigned i = 0; i < dialog.GetChildCount(); ++i)
        {
            const CGUIObject& object = *dialog.GetChild(i);
            placed.push_back(ToUtf8(Workspace().GetObjectIDM()->GetIDName(object.GetObjectID())) + " " +
                             std::to_string(static_cast<int>(object.GetXPos())) + " " +
                             std::to_string(static_cast<int>(object.GetYPos())) + " " +
                             std::to_string(static_cast<int>(object.GetWidth())) + " " +
                             std::to_string(static_cast<int>(object.GetHeight())));
        }
        return placed;
    }

    std::unique_ptr<EditorWindowDriver> m_pDriver;
    std::vector<std::string> m_Boxes;
    std::vector<std::string> m_StepTexts;
};

// Two top-level groups over a background layer, top-most first: Menu, Main
// and the layer bg.
std::vector<PsdFileLayer_t> TwoDialogs()
{
    return JoinRecords({{SmallLayer("bg", 1, 1, 0x01)},
                        GroupOf("Main", {SmallLayer("back", 5, 6, 0x02), SmallLayer("ok_BTN", 40, 6, 0x03)}),
                        GroupOf("Menu", {SmallLayer("item", 7, 8, 0x04)})});
}

TEST_F(PSDImportCommandsTest, TheMenusCommandShowsTheImportWindowReadyToBrowse)
{
    Workspace().GetSettings()->SetImportPath(TextOf("designs"));
    ShowImportWindow();

    auto& ok = Control<CGUIBaseButton>(IMPORT_WINDOW, 537);
    EXPECT_EQ(ToUtf8(ok.GetLabel()->GetText()), "T6");
    const auto* pImport = dynamic_cast<const qev::ImportPSDFileCmd*>(ok.GetCommand());
    ASSERT_NE(pImport, nullptr);
    EXPECT_EQ(pImport->GetDialogID(), IMPORT_WINDOW);

    const auto* pBrowse =
        dynamic_cast<const qev::ShowChooseFileDlgCmd*>(Control<CGUIBaseButton>(IMPORT_WINDOW, 536).GetCommand());
    ASSERT_NE(pBrowse, nullptr);
    ASSERT_EQ(pBrowse->GetFileTypes().size(), 1u);
    EXPECT_EQ(ToUtf8(pBrowse->GetFileTypes()[0].description), "T806");
    ASSERT_EQ(pBrowse->GetFileTypes()[0].patterns.size(), 1u);
    EXPECT_EQ(ToUtf8(pBrowse->GetFileTypes()[0].patterns[0]), "*.psd");
    EXPECT_EQ(ToUtf8(pBrowse->GetStartDirectory()), PathOf("designs"));
    ASSERT_NE(pBrowse->GetActionCmd().Get(), nullptr);
    EXPECT_EQ(pBrowse->GetActionCmd()->GetTargetFieldID(), 535);
    EXPECT_EQ(pBrowse->GetActionCmd()->GetParentID(), IMPORT_WINDOW);

    // The file dialog's answer lands in the window's path field.
    pBrowse->GetActionCmd()->SetSelectedPaths({TextOf("designs/a.psd")});
    pBrowse->GetActionCmd()->Do();
    EXPECT_EQ(ToUtf8(Control<CGUIBaseInputField>(IMPORT_WINDOW, 535).GetText()), PathOf("designs/a.psd"));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PSDImportCommandsTest, OkWithoutAPathWarnsAndReadsNothing)
{
    ChooseFile("");
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T473/T474"});
    EXPECT_TRUE(IsOpen(IMPORT_WINDOW));
    EXPECT_FALSE(IsOpen(PROCESS_WINDOW));
    EXPECT_TRUE(Importer().GetLayers().empty());
    EXPECT_TRUE(m_StepTexts.empty());
}

// The box and a log line name the file and why it was not read; the
// processing window, shown before for another document, holds none.
TEST_F(PSDImportCommandsTest, AFileThatCannotBeReadIsNamedWithTheReasonAndKeepsTheImportWindow)
{
    WriteAndChoose(TwoDialogs());
    ASSERT_TRUE(IsOpen(PROCESS_WINDOW));
    Press(PROCESS_WINDOW, 551);
    MakeFile("notes.psd", "no Photoshop document");
    PsdFileDocument_t cmyk;
    cmyk.colorMode = 4;
    WritePsd("cmyk.psd", cmyk);
    struct Case
    {
        const char* name;
        const char* reason; // as the log gives it
        qev::EditorTextID shown;
    };
    const Case cases[] = {
        {"missing.psd", "the file does not exist", qev::EditorTextID::PSD_READ_NO_FILE},
        {"notes.psd", "invalid header. aborting.", qev::EditorTextID::PSD_READ_INVALID_HEADER},
        {"cmyk.psd", "incorrect color-mode. need RGB.", qev::EditorTextID::PSD_READ_NOT_RGB},
    };
    for (const Case& c : cases)
    {
        m_Boxes.clear();
        m_Log.lines.clear();
        ChooseFile(PathOf(c.name));
        EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T473/T475\n" + PathOf(c.name) + ": " +
                                                    ToUtf8(qev::EditorText(c.shown))})
            << c.name;
        const std::vector<std::string> errors = Errors();
        EXPECT_NE(std::find(errors.begin(), errors.end(),
                            "ERROR: CPSDImporter::ReadPSD: '" + PathOf(c.name) + "' could not be read: " + c.reason +
                                (std::string(c.reason).back() == '.' ? "\n" : ".\n")),
                  errors.end())
            << c.name;
        EXPECT_TRUE(IsOpen(IMPORT_WINDOW)) << c.name;
        EXPECT_EQ(ToUtf8(Control<CGUIBaseInputField>(IMPORT_WINDOW, 535).GetText()), PathOf(c.name)) << c.name;
        EXPECT_FALSE(IsOpen(PROCESS_WINDOW)) << c.name;
        EXPECT_TRUE(Progress().IsHidden()) << c.name;
        EXPECT_TRUE(Importer().GetLayers().empty()) << c.name;
        EXPECT_EQ(Importer().GetRootLayer(), nullptr) << c.name;
        EXPECT_EQ(ToUtf8(Control<CGUIBaseInputField>(PROCESS_WINDOW, 535).GetText()), "") << c.name;
        EXPECT_TRUE(Rows().empty()) << c.name;
    }
}

// The document read, the processing window lists its top-level entries,
// all checked, top-most first, under the file's path.
TEST_F(PSDImportCommandsTest, ReadingTheFileShowsItsEntriesInTheProcessingWindow)
{
    WriteAndChoose(TwoDialogs());
    EXPECT_TRUE(m_Boxes.empty());
    EXPECT_FALSE(IsOpen(IMPORT_WINDOW));
    ASSERT_TRUE(IsOpen(PROCESS_WINDOW));
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_EQ(m_StepTexts, std::vector<std::string>{"reading file..."});
    EXPECT_EQ(ToUtf8(Control<CGUIBaseInputField>(PROCESS_WINDOW, 535).GetText()), PathOf("design.psd"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"[x] Menu", "[x] Main", "[x] bg"}));
    auto& ok = Control<CGUIBaseButton>(PROCESS_WINDOW, 550);
    EXPECT_EQ(ToUtf8(ok.GetLabel()->GetText()), "T6");
    const auto* pProcess = dynamic_cast<const qev::ProcessPSDFileCmd*>(ok.GetCommand());
    ASSERT_NE(pProcess, nullptr);
    EXPECT_EQ(pProcess->GetDialogID(), PROCESS_WINDOW);
    // Shown again for another document, the table holds that one's entries.
    Press(PROCESS_WINDOW, 551);
    EXPECT_FALSE(IsOpen(PROCESS_WINDOW));
    EXPECT_TRUE(Importer().GetLayers().empty()) << "hiding the window drops the document";
    WriteAndChoose(GroupOf("Only", {SmallLayer("x")}), "other.psd");
    EXPECT_EQ(Rows(), std::vector<std::string>{"[x] Only"});
}

// OK in the processing window with images and dialogs on: the bitmaps, the
// objects and one dialog per top-level entry, counted up to their totals,
// then the success message and both windows gone.
TEST_F(PSDImportCommandsTest, ProcessingMakesImagesObjectsAndDialogs)
{
    WriteAndChoose(TwoDialogs());
    m_StepTexts.clear();
    Press(PROCESS_WINDOW, 550);

    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/" + Lead() + "\nSuccessfully imported."});
    EXPECT_FALSE(IsOpen(PROCESS_WINDOW));
    EXPECT_TRUE(Progress().IsHidden());
    // The window shows up the turn after the start, with the first item
    // under way. Records: bg, the end of Main, back, ok_BTN, Main, the end of
    // Menu, item, Menu.
    EXPECT_EQ(m_StepTexts, (std::vector<std::string>{
                               "importing image 1 of 4.", "importing image 2 of 4.",
                               "importing image 3 of 4.", "importing image 4 of 4.", "importing object 1 of 8.",
                               "importing object 2 of 8.", "importing object 3 of 8.", "importing object 4 of 8.",
                               "importing object 5 of 8.", "importing object 6 of 8.", "importing object 7 of 8.",
                               "importing object 8 of 8.", "creating dialog 1 of 3.", "creating dialog 2 of 3.",
                               "creating dialog 3 of 3."}));
    EXPECT_EQ(Progress().GetStepCount(), 4u + 8u + 3u);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Main", "Menu"})) << "a top-level layer gives no dialog";
    CGUICompositeObject* pMain = DialogOf("Main");
    ASSERT_NE(pMain, nullptr);
    EXPECT_EQ(pMain->GetChildCount(), 2u);
    EXPECT_TRUE(Importer().GetLayers().empty()) << "the window's hide hook resets the importer";
}

// The import adds dialogs outside the undo history: the project stays
// modified when the user moves on to another dialog (Control+Tab), the quit
// asks about the unsaved changes, and Control+S writes the imported dialogs.
TEST_F(PSDImportCommandsTest, TheImportedDialogsStayUnsavedWorkUntilControlSSavesThem)
{
    WriteAndChoose(TwoDialogs());
    Press(PROCESS_WINDOW, 550);
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"Main", "Menu"}));
    const qev::ChangeStateManager& state = *Workspace().GetStateManager();
    EXPECT_TRUE(state.IsModified()) << "after the import";

    qev::QEVHotkeysBehaviour& keys = *m_pGui->GetHotkeysBehaviour();
    for (int turn = 0; turn < 2; ++turn)
    {
        const std::string before = Shown();
        keys.DoKeyDown(GK_TAB, CGUIEvent::MOD_CONTROL);
        Run();
        EXPECT_NE(Shown(), before) << "Control+Tab shows the next dialog";
        EXPECT_TRUE(state.IsModified()) << "after Control+Tab to " << Shown();
        const CGUIObject* pSaveEntry = m_pGui->GetObjectByID(SAVE_ENTRY_ID, false);
        ASSERT_NE(pSaveEntry, nullptr);
        EXPECT_FALSE(pSaveEntry->IsGrayedOut()) << "File > Save project after Control+Tab to " << Shown();
    }
    m_Boxes.clear();
    Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::QEVQuitCmd()));
    Run();
    ASSERT_EQ(m_Boxes.size(), 1u);
    EXPECT_EQ(m_Boxes[0].substr(0, m_Boxes[0].find(' ')), "523");
    EXPECT_NE(m_Boxes[0].find(" T659/T660"), std::string::npos) << "the quit asks about unsaved changes: "
                                                                   << m_Boxes[0];

    keys.DoKeyDown(GK_S, CGUIEvent::MOD_CONTROL);
    Run();
    for (const char* pName : {"Main.xml", "Menu.xml"})
        EXPECT_TRUE(std::filesystem::is_regular_file(ToUtf8(Workspace().GetWorkspaceDirectory()) + pName)) << pName;
    EXPECT_FALSE(state.IsModified()) << "after Control+S";
}

// Images only: every eligible layer's bitmap, no object, no dialog; one
// progress step per layer.
TEST_F(PSDImportCommandsTest, ImagesWithoutDialogsMakeOnlyTheBitmaps)
{
    WriteAndChoose(TwoDialogs());
    Set(542, false);
    m_StepTexts.clear();
    CPSDImporter& importer = Importer();
    Press(PROCESS_WINDOW, 550);

    EXPECT_EQ(m_StepTexts, (std::vector<std::string>{"importing image 1 of 4.",
                                                     "importing image 2 of 4.", "importing image 3 of 4.",
                                                     "importing image 4 of 4."}));
    EXPECT_EQ(Progress().GetStepCount(), 4u);
    EXPECT_TRUE(ListedNames().empty());
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/" + Lead() + "\nSuccessfully imported."});
    EXPECT_EQ(&importer, &Importer());
}

// Without dialogs a layer gives an image or nothing: a text layer is named
// in the log, a pixel layer is not.
TEST_F(PSDImportCommandsTest, ImagesOnlyNameTheLayersThatGaveNoImage)
{
    EngineText_t title;
    title.fonts.clear();
    WriteAndChoose(GroupOf("Main", {SmallLayer("pic"), TextLayer("title", title)}));
    Set(542, false);
    m_Log.lines.clear();
    Press(PROCESS_WINDOW, 550);
    std::vector<std::string> warnings;
    for (const std::string& line : m_Log.lines)
    {
        if (line.rfind("WARNING: ", 0) == 0)
            warnings.push_back(line);
    }
    EXPECT_EQ(warnings, std::vector<std::string>{"WARNING: CPSDImporter::ReportLayersWithoutResult: The layer 'title' in "
                                                 "'Main' gave neither an object nor an image.\n"});
}

// An unchecked row keeps its group out of the bitmaps, the objects and the
// dialogs; with images off the controls get image 0.
TEST_F(PSDImportCommandsTest, AnUncheckedRowAndImagesOffAreLeftOut)
{
    WriteAndChoose(TwoDialogs());
    CGUIModelItem* pMenu = Table().GetItemAt(Table().GetIndex(0, 0));
    pMenu->SetValue(CGUIValue(false));
    Set(540, false);
    m_StepTexts.clear();
    Press(PROCESS_WINDOW, 550);

    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Main"});
    EXPECT_EQ(m_StepTexts, (std::vector<std::string>{"importing object 1 of 5.",
                                                     "importing object 2 of 5.", "importing object 3 of 5.",
                                                     "importing object 4 of 5.", "importing object 5 of 5.",
                                                     "creating dialog 1 of 2.", "creating dialog 2 of 2."}));
    CGUICompositeObject* pMain = DialogOf("Main");
    ASSERT_NE(pMain, nullptr);
    ASSERT_EQ(pMain->GetChildCount(), 2u);
    auto* pBack = dynamic_cast<CGUIImage*>(pMain->GetChild(0));
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->GetImage(), 0);
}

// A text layer whose font file is not next to the document: the fonts
// message after the project's folder.
TEST_F(PSDImportCommandsTest, AMissingFontEndsWithTheFontsMessage)
{
    WriteAndChoose(GroupOf("Main", {TextLayer("title", EngineText_t())}));
    Press(PROCESS_WINDOW, 550);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T720/" + Lead() +
                                                "\nSome referenced fonts could not be found.\nPlease be sure to "
                                                "place all used font-files next to the PSD-File.\n"});
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Main"});
}

// A dialog name that is no file name is skipped and named in the message.
TEST_F(PSDImportCommandsTest, ASkippedDialogEndsWithTheSkippedMessage)
{
    WriteAndChoose(JoinRecords({GroupOf("a/b", {SmallLayer("x")}), GroupOf("Main", {SmallLayer("y")})}));
    Press(PROCESS_WINDOW, 550);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"522 T721/" + Lead() +
                                                "\nSome dialogs were not imported, because they already "
                                                "existed.\nUse 'overwrite dialogs-option'."});
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Main"});
}

// Cancelling the progress window while the objects are made ends the import
// at the next step with the failure message; what was made stays.
TEST_F(PSDImportCommandsTest, CancellingDuringTheObjectsEndsWithTheFailureMessage)
{
    WriteAndChoose(TwoDialogs());
    m_StepTexts.clear();
    Click(PROCESS_WINDOW, 550);
    for (int turn = 0; turn < 100 && ToUtf8(Progress().GetStepText()) != "importing object 3 of 8."; ++turn)
        Handler().Process();
    ASSERT_EQ(ToUtf8(Progress().GetStepText()), "importing object 3 of 8.");
    Progress().Cancel();
    Run();
    EXPECT_EQ(ToUtf8(Progress().GetStepText()), "importing object 3 of 8.");
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T473/T475"});
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_FALSE(Progress().IsCancelled());
    EXPECT_FALSE(IsOpen(PROCESS_WINDOW));
    EXPECT_TRUE(ListedNames().empty());
}

// The system's request to end the editor stops the import as a cancel does;
// the log says so, and the editor that follows ends with a failure.
TEST_F(PSDImportCommandsTest, TheSystemsRequestToEndStopsTheImportAndSaysSo)
{
    WriteAndChoose(TwoDialogs());
    Click(PROCESS_WINDOW, 550);
    for (int turn = 0; turn < 100 && ToUtf8(Progress().GetStepText()) != "importing object 3 of 8."; ++turn)
        Handler().Process();
    ASSERT_EQ(ToUtf8(Progress().GetStepText()), "importing object 3 of 8.");
    m_Log.lines.clear();
    Qo_RequestTermination();
    Handler().Process();
    Qo_EndTerminationRequest();
    Run();
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T473/T475"});
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(),
                        "INFO: ProcessPSDFileCmd::Do: The import stops: the system asked the editor to end.\n"),
              m_Log.lines.end())
        << ::testing::PrintToString(m_Log.lines);
    EXPECT_TRUE(TerminationRequestedException::WasWorkStopped());
    EXPECT_TRUE(ListedNames().empty());
}

// So does it stop the read of the document, between its layers: no box,
// the log says so, and the import window stays for the quit to close.
TEST_F(PSDImportCommandsTest, TheSystemsRequestToEndStopsTheReadAndSaysSo)
{
    PsdFileDocument_t document;
    document.width = 320;
    document.height = 240;
    document.layers = TwoDialogs();
    WritePsd("design.psd", document);
    ShowImportWindow();
    Control<CGUIBaseInputField>(IMPORT_WINDOW, 535).SetText(Utf8Text(PathOf("design.psd")));
    m_Boxes.clear();
    m_Log.lines.clear();
    struct EndRequest
    {
        EndRequest() { Qo_RequestTermination(); }
        ~EndRequest() { Qo_EndTerminationRequest(); }
    } request;
    Press(IMPORT_WINDOW, 537);
    EXPECT_TRUE(m_Boxes.empty()) << ::testing::PrintToString(m_Boxes);
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(),
                        "INFO: ImportPSDFileCmd::Do: The import stops: the system asked the editor to end.\n"),
              m_Log.lines.end())
        << ::testing::PrintToString(m_Log.lines);
    EXPECT_FALSE(IsOpen(PROCESS_WINDOW));
}

// A dialog with a title and, in a CONT group, two tagged buttons, one with
// a label drawn as pixels: the buttons lie where the document draws them,
// and stay there, each once, when the document is imported again; the
// label, which gives nothing, is named in the log.
TEST_F(PSDImportCommandsTest, ButtonsOfAContainerGroupArePlacedAsDrawnAndStayThereOnAReimport)
{
    const auto layer = [](const std::string& name, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height) { return PsdPixelLayer(name, x, y, x + width, y + height); };
    EngineText_t title;
    title.text = u"Gr\u00FC\u00DFe \u20AC";
    title.fonts.clear();
    const std::vector<PsdFileLayer_t> layers = GroupOf(
        "Main", JoinRecords({GroupOf("bar_CONT",
                                     JoinRecords({GroupOf("back_BTN", {layer("back_IMG", 500, 350, 200, 50)}),
                                                  GroupOf("ok_BTN", {layer("caption", 120, 360, 40, 20),
                                                                     layer("ok_IMG", 100, 350, 200, 50)})})),
                             {TextLayer("title", title, 100.0, 100.0)}}));
    const std::vector<std::string> expected = {"BACK_BTN 500 350 200 50", "OK_BTN 100 350 200 50",
                                               "BAR_CONT 100 350 600 50", "TITLE 100 100 100 40"};
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "import" : "import again");
        m_Log.lines.clear();
        WriteAndChoose(layers);
        ASSERT_TRUE(IsOpen(PROCESS_WINDOW));
        Press(PROCESS_WINDOW, 550);
        CGUICompositeObject* pMain = DialogOf("Main");
        ASSERT_NE(pMain, nullptr);
        ASSERT_EQ(Placed(*pMain), expected);
        auto* pTitle = dynamic_cast<CGUITextField*>(pMain->GetChild(3));
        ASSERT_NE(pTitle, nullptr);
        EXPECT_EQ(ToUtf8(pTitle->GetLabel()->GetText()), "Grüße €");
        EXPECT_EQ(std::count(m_Log.lines.begin(), m_Log.lines.end(),
                             "WARNING: CPSDImporter::ReportLayersWithoutResult: The layer 'caption' in 'ok_BTN' gave "
                             "neither an object nor an image.\n"),
                  1);
    }
}

// Documents that ImageMagick's convert wrote: a CMYK one is refused, with
// the colour mode named; a 16-bit RGB one is read and imported.
TEST_F(PSDImportCommandsTest, ConvertsCmykDocumentIsRefusedAndItsSixteenBitOneImports)
{
    WritePam("red.pam", 2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255});
    WritePam("blue.pam", 3, 1, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    Convert("red.pam red.pam blue.pam -adjoin -colorspace CMYK -depth 8 cmyk.psd");
    ChooseFile(PathOf("cmyk.psd"));
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T473/T475\n" + PathOf("cmyk.psd") + ": " +
                                                ToUtf8(qev::EditorText(qev::EditorTextID::PSD_READ_NOT_RGB))});
    EXPECT_TRUE(IsOpen(IMPORT_WINDOW));
    EXPECT_FALSE(IsOpen(PROCESS_WINDOW));

    m_Boxes.clear();
    Convert("red.pam red.pam blue.pam -adjoin -depth 16 sixteen.psd");
    ChooseFile(PathOf("sixteen.psd"));
    EXPECT_TRUE(m_Boxes.empty());
    ASSERT_TRUE(IsOpen(PROCESS_WINDOW));
    EXPECT_EQ(Importer().GetHeader().bytesPerChannel, 2u);
    EXPECT_GE(Table().GetRowCount(), 1u);
    Press(PROCESS_WINDOW, 550);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/" + Lead() + "\nSuccessfully imported."});
}

// A document that ImageMagick's convert wrote: its pixel layers become
// images of the project.
TEST_F(PSDImportCommandsTest, ADocumentWrittenByConvertImportsItsLayers)
{
    WritePam("red.pam", 2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255});
    WritePam("blue.pam", 3, 1, {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255});
    Convert("red.pam red.pam blue.pam -adjoin converted.psd");
    ChooseFile(PathOf("converted.psd"));
    ASSERT_TRUE(IsOpen(PROCESS_WINDOW));
    EXPECT_EQ(Table().GetRowCount(), Importer().GetTopLevelEntryCount());
    EXPECT_GE(Table().GetRowCount(), 1u);
    Set(542, false);
    m_StepTexts.clear();
    Press(PROCESS_WINDOW, 550);
    ASSERT_FALSE(m_StepTexts.empty());
    EXPECT_EQ(m_StepTexts.back().rfind("importing image ", 0), 0u) << m_StepTexts.back();
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"521 T719/" + Lead() + "\nSuccessfully imported."});
}

} // namespace psd_import_commands_test
