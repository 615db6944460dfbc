/*
 * Drives the dialog list of an open project through the controller and its commands: stepping,
 * creating, resizing, removing, and choosing the start dialog. Most tests show a dialog, run a
 * command and then compare the shown dialog, the list and, where it matters, the message boxes,
 * the log or the result of an undo. The creating and resizing commands take their input from text
 * fields, so those tests fill a real editor window first. The fixture clears the undo list after
 * building its dialogs, so that undo steps begin with the test's own actions.
 */
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "DialogManager.h"
#include "DialogListController.h"
#include "DialogListControllerCmd.h"
#include "ExportConfiguration.h"
#include "ControlHelpers.h"
#include "NewDialogDialog.h"
#include "ObjectIDManager.h"
#include "OpenEditorTestSupport.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "ResizeDialog.h"
#include "UndoManager.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// The editor's new-dialog or resize window with the controls its first show
// makes, and in front of it in the application's object tree a decoy field
// of each of its field IDs: other windows use the same IDs, and the
// controller must read the window's own fields.
class FieldWindow
{
public:
    // The window is not shown in these tests, so the controls have to be built by hand. The record
    // is cast to both dialog types, and the one that fits builds its fields.
    FieldWindow(qev::MyGUI& application, Qo_Int32 windowID, const std::vector<Qo_Int32>& fieldIDs)
        : m_pDecoys(new CGUICompositeObject(nullptr, 0.0f, 0.0f, 400.0f, 200.0f, 0))
    {
        qev::Dialog* pRecord = application.GetDialogManager()->GetDialog(windowID);
        if (auto* pNewDialog = dynamic_cast<qev::NewDialogDialog*>(pRecord))
            pNewDialog->BuildControls();
        if (auto* pResize = dynamic_cast<qev::ResizeDialog*>(pRecord))
            pResize->BuildControls();
        float fY = 0.0f;
        // fY grows before it is used, so the fields stand at 30, 60, 90 and so on.
        for (const Qo_Int32 fieldID : fieldIDs)
            ControlHelpers::CreateInputField(m_pDecoys, 10.0f, fY += 30.0f, 100.0f, ObjectHandle_t(fieldID),
                                             Qo_String("decoy"));
        // Position 0 puts the decoys ahead of the window, so a search through the whole
        // application would meet them first. Their text "decoy" is no number, so a size read from
        // one would show up as a failed case.
        application.InsertObjectAt(0, m_pDecoys);
        m_pWindow = dynamic_cast<CGUICompositeObject*>(application.GetDialogManager()->GetDialogWindow(windowID));
    }
    // Deletes the decoys alone; the window is fetched from the dialog manager and not owned here.
    ~FieldWindow() { delete m_pDecoys; }
    // A copy would delete the same decoys a second time.
    FieldWindow(const FieldWindow&) = delete;
    FieldWindow& operator=(const FieldWindow&) = delete;

    // The text goes into the window's own field.
    void SetField(Qo_Int32 fieldID, const std::string& text) const
    {
        // The search starts at the window and therefore cannot reach the decoys. A window that was
        // not found gives a null field and the failure below.
        auto* pField = m_pWindow != nullptr ? dynamic_cast<CGUIBaseInputField*>(
                                                  m_pWindow->GetObjectByID(ObjectHandle_t(fieldID), false))
                                            : nullptr;
        // A failed ASSERT leaves this function, not the calling test, which goes on with the field
        // unset.
        ASSERT_NE(pField, nullptr) << fieldID;
        pField->SetText(Qo_String(text.c_str(), 0, Qo_String::ENCODING_UTF8));
    }

private:
    CGUICompositeObject* m_pDecoys;
    CGUICompositeObject* m_pWindow = nullptr;
};

// A new project "List" with the dialogs A, B and C of 400 x 300 (list
// order), none shown, each holding a panel with a button and a plain object.
class DialogListControllerTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        // The project opened by the base fixture makes room for one whose dialogs are known
        // exactly.
        Workspace().Close(false);
        MakeFolder("list");
        Workspace().Create(TextOf("list"), Utf8Text("List"));
        for (const char* name : {"A", "B", "C"})
        {
            Dialogs().CloseCurrentDialog();
            ASSERT_TRUE(Dialogs().AddDialog(Utf8Text(name), 400.0f, 300.0f, 0)) << name;
            auto* pDialog = static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog());
            // The parent given to the constructor takes the object into its tree, so no pointer
            // needs to be kept. The button sits two levels deep.
            auto* pPanel = new CGUICompositeObject(pDialog, 10.0f, 20.0f, 200.0f, 100.0f, 0);
            new CGUIObject(pPanel, 5.0f, 6.0f, 50.0f, 30.0f, 0);
            new CGUIObject(pDialog, 3.0f, 5.0f, 41.0f, 31.0f, 0);
        }
        Dialogs().CloseCurrentDialog();
        // Comes after building, so an undo in a test cannot take away A, B or C. Waiting commands
        // and log lines are dropped for the same reason: tests compare complete results.
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->RemoveAllCommands();
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    qev::UndoManager& Undo() { return *Workspace().GetUndoManager(); }
    qev::DialogListController& Dialogs() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    std::string Shown() { return ToUtf8(Dialogs().GetCurrentDialogName()); }
    CGUICompositeObject* Current() { return static_cast<CGUICompositeObject*>(Dialogs().GetCurrentDialog()); }
    // An empty name closes the current dialog and shows none.
    void Show(const std::string& name)
    {
        Dialogs().CloseCurrentDialog();
        if (!name.empty())
            Dialogs().ShowDialog(Utf8Text(name));
        // As every path that shows a dialog does, for the undo steps.
        Undo().StoreDialogState();
    }
    std::vector<std::string> ListedNames()
    {
        std::vector<std::string> names;
        for (unsigned i = 0; i < Dialogs().GetNumberOfDialogs(); ++i)
            names.push_back(ToUtf8(Dialogs().GetDialogName(i)));
        return names;
    }
};

// With no dialog shown, stepping counts from the first one: next gives B, and previous wraps round
// from A to C.
TEST_F(DialogListControllerTest, NextAndPreviousWrapRoundTheList)
{
    struct Case
    {
        const char* shown;
        Qo_Int32 code;
        const char* expected;
    };
    const Case cases[] = {
        {"B", qev::DialogListControllerCmd::NEXT_DIALOG, "C"},
        {"C", qev::DialogListControllerCmd::NEXT_DIALOG, "A"},
        {"A", qev::DialogListControllerCmd::PREVIOUS_DIALOG, "C"},
        {"C", qev::DialogListControllerCmd::PREVIOUS_DIALOG, "B"},
        {"", qev::DialogListControllerCmd::NEXT_DIALOG, "B"},
        {"", qev::DialogListControllerCmd::PREVIOUS_DIALOG, "C"},
    };
    for (const Case& c : cases)
    {
        Show(c.shown);
        qev::DialogListControllerCmd(c.code).Do();
        EXPECT_EQ(Shown(), c.expected) << c.shown << " code " << c.code;
        // The name alone could be right while another object is current, so the object is compared
        // as well.
        EXPECT_EQ(Dialogs().GetCurrentDialog(), Workspace().GetDialogManager()->GetDialog(Utf8Text(c.expected)))
            << c.shown << " code " << c.code;
    }
}

// Show stores B as the dialog state, and the undo of the switch to C goes back to it.
TEST_F(DialogListControllerTest, ASwitchBetweenTwoDialogsIsUndoneToTheFirst)
{
    Show("B");
    Dialogs().ShowNextDialog();
    ASSERT_EQ(Shown(), "C");
    Undo().Undo(true);
    EXPECT_EQ(Shown(), "B");
}

TEST_F(DialogListControllerTest, NewDialogWindowChecksNameAndSize)
{
    LoadNumberedTexts();
    // The way the fields are filled below shows their roles: 211 is the name, 214 the width and
    // 215 the height.
    const FieldWindow window(*m_pGui, 210, {211, 214, 215});
    // No dialog is called "taken", but a file of that name lies in the project's folder. That
    // alone has to be enough for the refusal.
    MakeFile("list/List/taken.xml", "");
    struct Case
    {
        const char* name;
        const char* width;
        const char* height;
        const char* listed;  // the dialog then shown, empty when refused
        const char* message; // the refusal's message text, empty without
    };
    // A space is turned into an underscore, while a colon or an empty name is refused. Zero,
    // negative and non-numeric sizes share one message, and a name whose file exists has its own.
    const Case cases[] = {
        {"my dialog", "640", "480", "my_dialog", ""},
        {"a:b", "640", "480", "", "T753"},
        {"", "640", "480", "", "T753"},
        {"taken", "640", "480", "", "T755"},
        {"wide", "0", "480", "", "T754"},
        {"tall", "640", "-5", "", "T754"},
        {"digits", "x12", "480", "", "T754"},
    };
    for (const Case& c : cases)
    {
        // Starting from A in each round lets a refusal be recognised: A is still shown.
        Show("A");
        window.SetField(211, c.name);
        window.SetField(214, c.width);
        window.SetField(215, c.height);
        qev::DialogListControllerCmd(qev::DialogListControllerCmd::CREATE_DIALOG).Do();
        const std::vector<std::string> boxes = Boxes();
        if (c.message[0] == '\0')
        {
            EXPECT_EQ(Shown(), c.listed) << c.name;
            EXPECT_EQ(Current()->GetWidth(), 640.0f) << c.name;
            EXPECT_TRUE(boxes.empty()) << c.name << ::testing::PrintToString(boxes);
        }
        else
        {
            EXPECT_EQ(Shown(), "A") << c.name;
            EXPECT_EQ(boxes, std::vector<std::string>{Box("T750", c.message)}) << c.name;
        }
    }
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C", "my_dialog"}));
    // The new dialog is recorded: undoing it shows the dialog before.
    Show("A");
    window.SetField(211, "undone");
    window.SetField(214, "100");
    window.SetField(215, "100");
    qev::DialogListControllerCmd(qev::DialogListControllerCmd::CREATE_DIALOG).Do();
    ASSERT_EQ(Shown(), "undone");
    Undo().Undo(true);
    EXPECT_EQ(Shown(), "A");
    // One undo takes back the last creation and leaves my_dialog from the loop in place.
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C", "my_dialog"}));
}

// The fixture's project already has dialogs, so a new, empty one is needed to see the effect of
// the first. The start dialog is kept in two places, the controller and the active export
// configuration, and both must name it.
TEST_F(DialogListControllerTest, TheFirstDialogSetsTheScreenSizeAndStarts)
{
    Workspace().Close(false);
    MakeFolder("first");
    Workspace().Create(TextOf("first"), Utf8Text("First"));
    ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("Main"), 800.0f, 480.0f, 0));
    const qev::ExportConfiguration& active = Workspace().GetSettings()->GetActiveExportConfiguration();
    EXPECT_EQ(active.GetScreenWidth(), 800);
    EXPECT_EQ(active.GetScreenHeight(), 480);
    EXPECT_EQ(ToUtf8(Dialogs().GetStartDialog()), "Main");
    EXPECT_EQ(ToUtf8(active.GetStartDialog()), "Main");
}

TEST_F(DialogListControllerTest, ResizingScalesTheChildrenOfADialogWithoutLayouter)
{
    struct Case
    {
        float width;
        float height;
        float panel[4];
        float button[4];
        float plain[4];
    };
    // From 400 x 300; halves are rounded up.
    const Case cases[] = {
        {800.0f, 600.0f, {20, 40, 400, 200}, {10, 12, 100, 60}, {6, 10, 82, 62}},
        {600.0f, 450.0f, {15, 30, 300, 150}, {8, 9, 75, 45}, {5, 8, 62, 47}},
    };
    for (const Case& c : cases)
    {
        // A fresh dialog of 400 x 300 for each case, as the fixture builds.
        Dialogs().CloseCurrentDialog();
        // The width makes the name unique, R800 and R600, since both dialogs stay in the project.
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("R" + std::to_string(static_cast<int>(c.width))), 400.0f, 300.0f,
                                        0));
        CGUICompositeObject* pDialog = Current();
        auto* pPanel = new CGUICompositeObject(pDialog, 10.0f, 20.0f, 200.0f, 100.0f, 0);
        auto* pButton = new CGUIObject(pPanel, 5.0f, 6.0f, 50.0f, 30.0f, 0);
        auto* pPlain = new CGUIObject(pDialog, 3.0f, 5.0f, 41.0f, 31.0f, 0);

        // The factors are 2 and 1.5. With 1.5 the plain object's x goes from 3 to 4.5 and so to 5,
        // and its width from 41 to 61.5 and so to 62. The button inside the panel is scaled too: 5
        // becomes 7.5 and then 8.
        Dialogs().ResizeCurrentDialog(c.width, c.height);
        EXPECT_EQ(pDialog->GetWidth(), c.width);
        EXPECT_EQ(pDialog->GetHeight(), c.height);
        const std::pair<CGUIObject*, const float*> checks[] = {{pPanel, c.panel}, {pButton, c.button},
                                                              {pPlain, c.plain}};
        for (const auto& [pObject, expected] : checks)
        {
            // Comparing floats exactly works here because the expected values are whole numbers
            // after rounding.
            EXPECT_EQ(pObject->GetXPos(), expected[0]) << c.width;
            EXPECT_EQ(pObject->GetYPos(), expected[1]) << c.width;
            EXPECT_EQ(pObject->GetWidth(), expected[2]) << c.width;
            EXPECT_EQ(pObject->GetHeight(), expected[3]) << c.width;
        }
    }
}

// The cases share dialog B, so the accepted size comes last; a refused one must leave 400 x 300
// untouched. An empty field is refused like a zero.
TEST_F(DialogListControllerTest, ResizeWindowRefusesSizesThatAreNotPositive)
{
    LoadNumberedTexts();
    const FieldWindow window(*m_pGui, 220, {221, 222});
    Show("B");
    struct Case
    {
        const char* width;
        const char* height;
        float expectedWidth;
        float expectedHeight;
        bool refused;
    };
    const Case cases[] = {
        {"0", "200", 400.0f, 300.0f, true},
        {"500", "", 400.0f, 300.0f, true},
        {"500", "250", 500.0f, 250.0f, false},
    };
    for (const Case& c : cases)
    {
        window.SetField(221, c.width);
        window.SetField(222, c.height);
        qev::DialogListControllerCmd(qev::DialogListControllerCmd::APPLY_RESIZE).Do();
        const std::vector<std::string> boxes = Boxes();
        EXPECT_EQ(Current()->GetWidth(), c.expectedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(Current()->GetHeight(), c.expectedHeight) << c.width << " x " << c.height;
        EXPECT_EQ(boxes.size(), c.refused ? 1u : 0u) << c.width << " x " << c.height;
    }
    // The resize is recorded.
    Undo().Undo(true);
    EXPECT_EQ(Current()->GetWidth(), 400.0f);
    EXPECT_EQ(Current()->GetHeight(), 300.0f);
}

// The start passes to B, the first dialog left in the list. Undo puts A back in its old place at
// the front and shows it again.
TEST_F(DialogListControllerTest, RemovingTheShownDialogShowsTheFirstAndPassesTheStart)
{
    Dialogs().SetStartDialog(Utf8Text("A"));
    Show("A");
    qev::DialogListControllerCmd(qev::DialogListControllerCmd::REMOVE_DIALOG).Do();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Shown(), "B");
    EXPECT_EQ(ToUtf8(Dialogs().GetStartDialog()), "B");
    Undo().Undo(true);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Shown(), "A");

    // Without a shown dialog nothing is removed.
    Show("");
    m_Log.lines.clear();
    // With no dialog shown the name is empty, which is why the log line has a gap where the name
    // would stand.
    Dialogs().RemoveCurrentDialog();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(m_Log.lines,
              std::vector<std::string>{"ERROR: DialogListController::RemoveDialog: Dialog with name  does not exist.\n"});
}

TEST_F(DialogListControllerTest, StartButtonMarksTheShownDialog)
{
    // C is not the first dialog of the project, which becomes the start by itself, so the result
    // must come from the command.
    Show("C");
    qev::DialogListControllerCmd(qev::DialogListControllerCmd::SET_START_DIALOG).Do();
    EXPECT_EQ(ToUtf8(Dialogs().GetStartDialog()), "C");
    EXPECT_EQ(ToUtf8(Workspace().GetSettings()->GetActiveExportConfiguration().GetStartDialog()), "C");
}

// A code outside the known commands must leave both the shown dialog and the list as they were.
TEST_F(DialogListControllerTest, UnknownCodesDoNothing)
{
    Show("B");
    for (const Qo_Int32 code : {-1, 9, 100})
    {
        qev::DialogListControllerCmd(code).Do();
        EXPECT_EQ(Shown(), "B") << code;
        EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"})) << code;
    }
}

} // namespace
