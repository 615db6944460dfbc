/*
 * Runs the commands that create, open, save, undo and redo projects, and those that open file
 * dialogs, without a real window. The fixture turns effects into words: a presenter stands in for
 * the message box and notes its text and buttons, and Run() works off the command queue and adds
 * the dialogs and failed loads it finds to the same m_Outcomes list. The presenter answers with
 * m_iAnswer, so a test sets that before a command that may ask. Follow-up commands are queued, so
 * results are compared only after the queue has been processed.
 */
#include "EditorAppTestSupport.h"

#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUICompositeObject.h"
#include "CGUIEdit.h"
#include "CGUIException.h"
#include "CGUIListBox.h"
#include "CGUIScrollView.h"
#include "CGUILocalisationHandler.h"
#include "ChangeStateManager.h"
#include "ConfirmSaveProjectCmd.h"
#include "DialogManager.h"
#include "FileDialogActionCmd.h"
#include "FileException.h"
#include "FontIDManager.h"
#include "HeadlessEditorTestSupport.h"
#include "LoadProjectCmd.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "NewProjectDialog.h"
#include "OpenProjectFileDialogActionCmd.h"
#include "QEVFileDialog.h"
#include "RedoCmd.h"
#include "SaveProjectCmd.h"
#include "ShowChooseDirDlgCmd.h"
#include "ShowChooseFileDlgCmd.h"
#include "ShowModalDialogCmd.h"
#include "ShowSaveFileDlgCmd.h"
#include "UndoAction.h"
#include "UndoCmd.h"
#include "UndoManager.h"
#include "UserSettings.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{

using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

// The area in which the file dialogs are placed and in which FileDialogs() looks for them.
constexpr ObjectHandle_t TOOL_AREA_ID = 866;
constexpr ObjectHandle_t PATH_FIELD_ID = 681;
constexpr Qo_Int32 NEW_PROJECT_DIALOG = 679;

// What a queued command stands for, in words.
std::string DescribeProjectCommand(const CGUICommand* pCommand)
{
    // A button may carry no command at all, as the cancelling one does; it then reads "nothing".
    if (pCommand == nullptr)
        return "nothing";
    if (const auto* pShow = dynamic_cast<const qev::ShowModalDialogCmd*>(pCommand))
        return "dialog " + std::to_string(pShow->GetDialogID());
    if (const auto* pChoose = dynamic_cast<const qev::ShowChooseFileDlgCmd*>(pCommand))
        return "file chooser in " + ToUtf8(pChoose->GetStartDirectory());
    if (const auto* pLoad = dynamic_cast<const qev::LoadProjectCmd*>(pCommand))
        return "load " + ToUtf8(pLoad->GetName());
    if (dynamic_cast<const qev::SaveProjectCmd*>(pCommand) != nullptr)
    {
        std::string text = "save";
        // The commands attached to a save are described by recursion, so a save followed by the
        // new-project dialog reads "save, then dialog 679".
        for (auto* pNode = pCommand->GetAdditionalCmds().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            text += ", then " + DescribeProjectCommand(pNode->m_Element.pCommand.Get());
        return text;
    }
    return "other";
}

// An action that notes its steps.
class ProjectCommandsTestAction : public qev::UndoAction
{
public:
    explicit ProjectCommandsTestAction(std::vector<std::string>& notes) : m_Notes(notes)
    {
        // Marks the action as one that changes the project, like a real editing step.
        m_bModifiesProject = true;
    }
    bool Undo() override
    {
        m_Notes.push_back("undo");
        return true;
    }
    bool Redo() override
    {
        m_Notes.push_back("redo");
        return true;
    }

private:
    // Refers to a list owned by the test, so the action must be gone from the history before that
    // list is.
    std::vector<std::string>& m_Notes;
};

// A command that notes the text its field holds when it runs.
class FieldReadingTestCmd : public CGUICommand
{
public:
    FieldReadingTestCmd(CGUIBaseInputField* pField, std::vector<std::string>& notes)
        : CGUICommand(0, 0, true), m_pField(pField), m_Notes(notes)
    {
    }
    // Reads the field when the command runs and not when it is made, which shows whether the path
    // was written before the follow-up started.
    void Do() override { m_Notes.push_back("follow-up sees '" + ToUtf8(m_pField->GetText()) + "'"); }

private:
    CGUIBaseInputField* m_pField;
    std::vector<std::string>& m_Notes;
};

// The application object over the window-less start-up with the tool-window
// area, the new-project dialog and its path field, a language file whose
// text n is "T<n>", and message boxes answered by the test.
class ProjectFileCommandsTest : public EditorFolderTest
{
protected:
    // The headless editor comes before the application object, and the numbered texts come before
    // any dialog whose texts a test reads. With those texts "T655" in a result means that text 655
    // was used.
    void SetUp() override
    {
        EditorFolderTest::SetUp();
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 800.0f, 600.0f, 1, nullptr);
        LoadNumberedTexts();
        // The area the application object made, sized for whole-pixel checks.
        m_pArea = dynamic_cast<CGUICompositeObject*>(m_pGui->GetObjectByID(TOOL_AREA_ID, false));
        // A replacement is made only if the application object has no such area.
        if (m_pArea == nullptr)
            m_pArea = new CGUICompositeObject(m_pGui.get(), 0.0f, 0.0f, 0.0f, 0.0f, TOOL_AREA_ID);
        // Odd sizes bring out rounding when a dialog is centred: one 670 wide lands at (801 - 670)
        // / 2 = 65.5, or at 65 in whole pixels.
        m_pArea->SetWidth(801.0f);
        m_pArea->SetHeight(601.0f);
        // The new-project window's folder field, made as its first show makes
        // it.
        static_cast<qev::NewProjectDialog*>(m_pGui->GetDialogManager()->GetDialog(NEW_PROJECT_DIALOG))
            ->BuildControls();
        m_pPathField = dynamic_cast<CGUIBaseInputField*>(m_pGui->GetObjectByID(PATH_FIELD_ID, false));
        // ConfirmSaveProjectCmd writes into this field and throws without it, so the set-up stops
        // here if it was not built.
        ASSERT_NE(m_pPathField, nullptr);
        MakeFolder("projects");
        qev::UserSettings::GetInstance()->SetProjectPath(TextOf("projects"));
        // The lambda captures the fixture, so TearDown() has to reset the presenter. A box becomes
        // icon, title, message, and for each button its text ID and command, such as "[9: dialog
        // 679]".
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            std::string text = "box " + std::to_string(box.GetIconImageID()) + " " + ToUtf8(box.GetTitle()) + "/" +
                               ToUtf8(box.GetMessage());
            for (const qev::MessageBoxCmd::Button_t& button : box.GetButtons())
                text += " [" + std::to_string(button.iTextID) + ": " + DescribeProjectCommand(button.pCommand.Get()) +
                        "]";
            m_Outcomes.push_back(text);
            // The answer is the index of a button in the order noted above; -1 chooses none, so
            // only the box itself is recorded.
            return m_iAnswer;
        });
        m_Log.lines.clear();
    }
    // Goes backwards through the set-up. The presenter and the queued commands are dropped while
    // the objects they may refer to still exist, and the application object goes before the editor
    // beneath it.
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        Handler().RemoveAllCommands();
        m_pGui.reset();
        m_pEditor.reset();
        EditorFolderTest::TearDown();
    }

    CGUICommandHandler& Handler() { return *CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }
    qev::Workspace& Workspace() { return *m_pGui->GetWorkspace(); }

    // Creates the project "Demo" below "base" and returns its folder; the project file is then
    // base/Demo/Demo.qvp.
    std::string OpenProject()
    {
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Demo"));
        return PathOf("base/Demo");
    }
    // Runs the queued commands and notes what came of them besides boxes.
    void Run()
    {
        // A command may queue another one when it runs, so several turns are taken to reach the
        // follow-ups as well.
        for (int turn = 0; turn < 3; ++turn)
            Handler().Process();
        // The dialog is hidden again once noted, so a later Run() does not report it a second
        // time.
        if (m_pGui->GetDialogManager()->IsModal(NEW_PROJECT_DIALOG))
        {
            m_Outcomes.push_back("dialog 679 shown");
            m_pGui->GetDialogManager()->HideDialog(NEW_PROJECT_DIALOG);
        }
        // The loop walks a copy of the list, so each dialog can be taken out of the area and
        // deleted on the way. After that the area is free for the next case.
        for (qev::QEVFileDialog* pDialog : FileDialogs())
        {
            m_Outcomes.push_back("file dialog in " + ToUtf8(pDialog->GetCurrentDirectory()));
            m_pArea->RemoveObject(pDialog);
            delete pDialog;
        }
        // Only lines about the load command count as an outcome; the rest of the log is dropped
        // when it is cleared.
        for (const std::string& line : m_Log.lines)
            if (line.find("LoadProjectCmd") != std::string::npos)
                m_Outcomes.push_back("load logged");
        m_Log.lines.clear();
    }
    std::vector<qev::QEVFileDialog*> FileDialogs() const
    {
        std::vector<qev::QEVFileDialog*> dialogs;
        // The main window's area takes them into its scrolled container.
        CGUICompositeObject* pHolder = m_pArea;
        if (auto* pScrollView = dynamic_cast<CGUIScrollView*>(m_pArea))
            pHolder = pScrollView->GetScrolledContainer();
        // Objects of other types in the holder are skipped by the cast, so the list contains
        // nothing but file dialogs.
        for (Qo_UInt32 i = 0; i < pHolder->GetChildCount(); ++i)
            if (auto* pDialog = dynamic_cast<qev::QEVFileDialog*>(pHolder->GetChild(i)))
                dialogs.push_back(pDialog);
        return dialogs;
    }
    qev::QEVFileDialog& OnlyFileDialog()
    {
        const std::vector<qev::QEVFileDialog*> dialogs = FileDialogs();
        EXPECT_EQ(dialogs.size(), 1u);
        // The expectation above does not end the function, so an empty list has to leave by an
        // exception before front() is called on it.
        if (dialogs.empty())
            throw CGUIException();
        return *dialogs.front();
    }
    // Without a parent the field goes directly under the GUI object. The commands find fields by
    // ID, so each field of a test needs its own.
    CGUIBaseInputField* Field(ObjectHandle_t id, const std::string& text, CGUICompositeObject* pParent = nullptr)
    {
        return new CGUIBaseInputField(pParent != nullptr ? pParent : m_pGui.get(), 0, 30, 100, 20, Utf8Text(text),
                                      CGUIEdit::AC_ALL, id);
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    CGUICompositeObject* m_pArea = nullptr;
    CGUIBaseInputField* m_pPathField = nullptr;
    std::vector<std::string> m_Outcomes;
    // -1 stands for a box closed without choosing a button.
    int m_iAnswer = -1;
};

TEST_F(ProjectFileCommandsTest, ProjectCommandsAskOnlyBeforeDroppingChanges)
{
    struct Case
    {
        const char* name;
        bool bOpen;
        bool bModified;
        std::function<qev::ConfirmSaveProjectCmd*()> make;
        std::vector<std::string> outcomes;
    };
    const std::string projects = PathOf("projects");
    // The trailing slash belongs to the start directory that the chooser command carries; the
    // directory reported by an open dialog has none, as the table shows.
    const std::string project = PathOf("base/Demo/");
    const std::string chooseHere = "file chooser in " + project;
    const auto newProject = [] { return new qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_NEW_PROJECT); };
    const auto openProject = [] { return new qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_OPEN_PROJECT); };
    const auto recentProject = [this] { return new qev::ConfirmSaveProjectCmd(TextOf("old"), Utf8Text("Old")); };
    // The recent project is gone from the disk, so its load runs and reports the failed open,
    // naming the file it lacks.
    const std::string failedLoad = "box 522 T750/" + PathOf("old/Old.qvp") + "\n \nT789 [6: nothing]";
    // Without unsaved changes the wanted action happens at once. With them only the box appears:
    // button 3 does nothing, 9 goes on without saving and 8 saves first. No button is chosen here,
    // so the run ends at the box.
    const std::vector<Case> cases = {
        {"new, none open", false, false, newProject, {"dialog 679 shown"}},
        {"open, none open", false, false, openProject, {"file dialog in " + projects}},
        {"recent, none open", false, false, recentProject, {failedLoad}},
        {"new, unmodified", true, false, newProject, {"dialog 679 shown"}},
        {"open, unmodified", true, false, openProject, {"file dialog in " + PathOf("base/Demo")}},
        {"recent, unmodified", true, false, recentProject, {failedLoad}},
        {"new, modified",
         true,
         true,
         newProject,
         {"box 523 T655/T656 [3: nothing] [9: dialog 679] [8: save, then dialog 679]"}},
        {"open, modified",
         true,
         true,
         openProject,
         {"box 523 T657/T658 [3: nothing] [9: " + chooseHere + "] [8: save, then " + chooseHere + "]"}},
        {"recent, modified", true, true, recentProject,
         {"box 523 T655/T658 [3: nothing] [9: load Old] [8: save, then load Old]"}},
    };
    for (const Case& c : cases)
    {
        if (c.bOpen)
            OpenProject();
        if (c.bModified)
            Workspace().GetStateManager()->MarkChanged();
        // Emptied for each case, so the check after Do() proves that the command filled the field
        // again.
        m_pPathField->SetText(Qo_String());
        m_Outcomes.clear();
        std::unique_ptr<qev::ConfirmSaveProjectCmd> pCommand(c.make());
        pCommand->Do();
        // Checked before Run(): the default folder is written by the command itself and not by
        // something it queued, in each of the three modes.
        EXPECT_EQ(ToUtf8(m_pPathField->GetText()), projects) << c.name;
        Run();
        EXPECT_EQ(m_Outcomes, c.outcomes) << c.name;
        if (c.bOpen)
            Workspace().Close(false);
        // The project folder is removed so that the next case can create "Demo" in the same place.
        std::filesystem::remove_all(PathOf("base"));
    }
}

TEST_F(ProjectFileCommandsTest, TheChooserTakesOneProjectOrTouchGfxFile)
{
    qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_OPEN_PROJECT).Do();
    // Run() would note the dialog and delete it, so the queue is processed by hand to leave it
    // open for the checks.
    for (int turn = 0; turn < 2; ++turn)
        Handler().Process();
    qev::QEVFileDialog& dialog = OnlyFileDialog();
    EXPECT_EQ(dialog.GetMode(), qev::QEVFileDialog::MODE_OPEN_FILE);
    // An assertion, because the entries are accessed by index right after it.
    ASSERT_EQ(dialog.GetFileTypes().size(), 2u);
    EXPECT_EQ(ToUtf8(dialog.GetFileTypes()[0].description), "T791");
    EXPECT_EQ(dialog.GetFileTypes()[0].patterns, std::vector<Qo_String>{Qo_String("*.qvp")});
    EXPECT_EQ(ToUtf8(dialog.GetFileTypes()[1].description), "T792");
    EXPECT_EQ(dialog.GetFileTypes()[1].patterns, std::vector<Qo_String>{Qo_String("*.touchgfx")});
    EXPECT_FALSE(dialog.GetFileList()->IsMultiSelection());
    EXPECT_NE(dynamic_cast<qev::OpenProjectFileDialogActionCmd*>(dialog.GetActionCommand().Get()), nullptr);
    // Centred in whole pixels.
    EXPECT_FLOAT_EQ(dialog.GetXPos(), 65.0f);
    // The area is 601 high, so a half pixel left over from centring must have been cut off here
    // just as in the horizontal position.
    EXPECT_FLOAT_EQ(dialog.GetYPos(), 115.0f);
}

TEST_F(ProjectFileCommandsTest, AMissingPathFieldEndsTheCommandBeforeAnythingIsQueued)
{
    // Deleting the field takes it out of the GUI, so the command's search for ID 681 comes back
    // empty.
    delete m_pPathField;
    m_pPathField = nullptr;
    EXPECT_THROW(qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_NEW_PROJECT).Do(), CGUIException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CGUICompositeObject::GetAndCheckObjectByID: The pointer "
                                                    "of the object with ID 681 (input field) is NULL.\n"});
    // Shows that the exception came before the command queued its dialog: processing the queue
    // brings up nothing.
    Run();
    EXPECT_TRUE(m_Outcomes.empty());
}

TEST_F(ProjectFileCommandsTest, TheAnswerDecidesWhetherToSaveAndGoOn)
{
    struct Case
    {
        int answer;
        bool bSaved;
        std::vector<std::string> outcomes;
    };
    // The answers follow the buttons: 0 cancels, 1 drops the changes and goes on, 2 saves and then
    // goes on.
    const Case cases[] = {
        {0, false, {}},
        {1, false, {"dialog 679 shown"}},
        {2, true, {"dialog 679 shown"}},
    };
    for (const Case& c : cases)
    {
        const std::string project = OpenProject();
        // Serves as a marker. The new path exists only in memory until a save, so finding it in
        // the project file tells whether the project was written.
        Workspace().GetSettings()->SetExportPath(Utf8Text("changed_export_path"));
        Workspace().GetStateManager()->MarkChanged();
        m_iAnswer = c.answer;
        qev::ConfirmSaveProjectCmd(qev::ConfirmSaveProjectCmd::MODE_NEW_PROJECT).Do();
        Run();
        // Guards the erase below, which needs a first entry. That entry is the question itself,
        // already covered by the table test, so only its consequences are compared.
        ASSERT_FALSE(m_Outcomes.empty()) << c.answer;
        m_Outcomes.erase(m_Outcomes.begin());
        EXPECT_EQ(m_Outcomes, c.outcomes) << c.answer;
        EXPECT_EQ(ReadFile("base/Demo/Demo.qvp").find("changed_export_path") != std::string::npos, c.bSaved)
            << c.answer;
        m_Outcomes.clear();
        Workspace().Close(false);
        std::filesystem::remove_all(PathOf("base"));
    }
}

TEST_F(ProjectFileCommandsTest, AFailedSaveStopsWhatWasToFollowIt)
{
    OpenProject();
    Workspace().GetSettings()->SetExportPath(Utf8Text("changed_export_path"));
    // A stand-in for a file that cannot be written: a folder in its place.
    std::filesystem::remove(PathOf("base/Demo/Demo.qvp"));
    MakeFolder("base/Demo/Demo.qvp");
    CommandPtr pSave(new qev::SaveProjectCmd());
    // The dialog is attached as a follow-up of the save and would be noted by Run() if it were
    // shown after all.
    pSave->AddAdditionalCmd(CommandPtr(new qev::ShowModalDialogCmd(NEW_PROJECT_DIALOG, 0, 4)), false);
    // Called directly, the save shows its box and passes the exception on to the caller.
    EXPECT_THROW(pSave->Do(), FileException);
    // The same command goes through the handler this time, where the exception does not reach the
    // test. The result is a second box, and the follow-up must be held back here too.
    Handler().Execute(pSave);
    Run();
    // Each save shows its own box and nothing that was to follow it runs.
    const std::string box = "box 522 File is not writable.: " + PathOf("base/Demo/Demo.qvp") + "/T774 [6: nothing]";
    EXPECT_EQ(m_Outcomes, (std::vector<std::string>{box, box}));
    Workspace().Close(false);
}

TEST_F(ProjectFileCommandsTest, UndoAndRedoStepTheHistory)
{
    OpenProject();
    qev::UndoManager& undo = *Workspace().GetUndoManager();
    std::vector<std::string> notes;
    // The new action puts the index at 1, so undoing leads to 0 and redoing back to 1.
    undo.AddUndoAction(new ProjectCommandsTestAction(notes));
    qev::UndoCmd().Do();
    EXPECT_EQ(undo.GetUndoIndex(), 0u);
    qev::RedoCmd().Do();
    EXPECT_EQ(undo.GetUndoIndex(), 1u);
    EXPECT_EQ(notes, (std::vector<std::string>{"undo", "redo"}));
    // Nothing is left to redo at this point; the command must end with a log line and not with an
    // exception.
    qev::RedoCmd().Do();
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: UndoManager::Redo: No operations to be redone.\n"});
    // The action refers to the local list of notes, so it is removed from the history before the
    // list goes out of scope.
    undo.ClearUndoList(true);
    Workspace().Close(false);
}

TEST_F(ProjectFileCommandsTest, ChosenPathsGoIntoTheFieldJoinedBySemicolons)
{
    MakeFolder("chosen");
    // The old text shows that the chosen paths replace the content and are not appended to it.
    CGUIBaseInputField* pField = Field(700, "old");
    std::vector<std::string> notes;
    NSmartPtr::SharedPtr<qev::FileDialogActionCmd> pAction(
        new qev::FileDialogActionCmd(700, CommandPtr(new FieldReadingTestCmd(pField, notes))));
    // The dialog lives on the stack but is a child of the area, so it has to be taken out by hand
    // before the test ends.
    qev::QEVFileDialog dialog(m_pArea, qev::QEVFileDialog::MODE_OPEN_FILE, Qo_String(), {}, TextOf("chosen"), true);
    dialog.SetSelection({Utf8Text("a.png"), Utf8Text("b.png")});
    dialog.SetActionCommand(pAction);
    EXPECT_EQ(pAction->GetActionMode(), qev::QEVFileDialogActionCmd::ACTION_OPEN_FILE);
    // Writes the field at once but only queues the follow-up, which runs when the handler is
    // processed below.
    pAction->Do();
    const std::string folder = PathOf("chosen");
    EXPECT_EQ(ToUtf8(pField->GetText()), folder + "/a.png;" + folder + "/b.png");
    m_pArea->RemoveObject(&dialog);
    Handler().Process();
    // The follow-up already finds the complete new text, so the field was written before it ran.
    EXPECT_EQ(notes, std::vector<std::string>{"follow-up sees '" + folder + "/a.png;" + folder + "/b.png'"});
}

TEST_F(ProjectFileCommandsTest, TheActionFindsItsFieldInsideItsParent)
{
    auto* pParent = new CGUICompositeObject(m_pGui.get(), 0.0f, 0.0f, 100.0f, 100.0f, 710);
    CGUIBaseInputField* pInside = Field(711, "", pParent);
    // A plain object that cannot hold children, used as an unsuitable parent in the second case.
    new CGUIObject(m_pGui.get(), 0.0f, 0.0f, 10.0f, 10.0f, 712);
    struct Case
    {
        const char* name;
        ObjectHandle_t field;
        ObjectHandle_t parent;
        bool bThrows;
        std::string expected;
    };
    // A missing field or parent raises an exception, whereas a parent of the wrong type is passed
    // over quietly and the field stays empty.
    const Case cases[] = {
        {"field in its parent", 711, 710, false, "/x/one"},
        {"parent that is no composite", 711, 712, false, ""},
        {"missing field", 799, 0, true, ""},
        {"missing parent", 711, 798, true, ""},
    };
    for (const Case& c : cases)
    {
        // Emptied each time, so a path from an earlier case cannot pass for the result of this
        // one.
        pInside->SetText(Qo_String());
        qev::FileDialogActionCmd action(c.field, c.parent, CommandPtr());
        // The paths are set directly, so the action can be tried without a file dialog.
        action.SetSelectedPaths({Utf8Text("/x/one")});
        if (c.bThrows)
            EXPECT_THROW(action.Do(), CGUIException) << c.name;
        else
            action.Do();
        EXPECT_EQ(ToUtf8(pInside->GetText()), c.expected) << c.name;
    }
}

TEST_F(ProjectFileCommandsTest, TheDialogsStartWhereTheirFieldPoints)
{
    MakeFolder("start");
    MakeFolder("held");
    MakeFile("held/file.txt", "x");
    Field(720, "");
    // Three contents, three rules: an empty field gives way to the start directory of the command,
    // a file leads to the folder that holds it, and a folder is used itself.
    Field(721, PathOf("held/file.txt"));
    Field(722, PathOf("held"));
    struct Case
    {
        const char* name;
        std::function<CGUICommand*()> make;
        int mode;
        std::string directory;
    };
    const auto action = [](ObjectHandle_t field) {
        return NSmartPtr::SharedPtr<qev::FileDialogActionCmd>(new qev::FileDialogActionCmd(field, CommandPtr()));
    };
    const std::vector<qev::QEVFileDialog::FileType_t> types = {{Utf8Text("Any"), {Utf8Text("*.*")}}};
    // In this table mode 0 belongs to choosing a file, 1 to saving and 2 to choosing a directory.
    const std::vector<Case> cases = {
        {"choose file, empty field", [&] { return new qev::ShowChooseFileDlgCmd(action(720), types, TextOf("start"), 0, 0); },
         0, PathOf("start")},
        {"choose file, field with a file", [&] { return new qev::ShowChooseFileDlgCmd(action(721), types, TextOf("start"), 0, 0); },
         0, PathOf("held")},
        {"save, field with a file", [&] { return new qev::ShowSaveFileDlgCmd(action(721), types, Utf8Text("new.xml")); },
         1, PathOf("held")},
        {"directory, empty field", [&] { return new qev::ShowChooseDirDlgCmd(720, TextOf("start")); }, 2,
         PathOf("start")},
        {"directory, field with a path", [&] { return new qev::ShowChooseDirDlgCmd(722, TextOf("start")); }, 2,
         PathOf("held")},
    };
    for (const Case& c : cases)
    {
        // The shared pointer owns the command for the length of the case, so nothing is left over
        // when an assertion ends the test early.
        CommandPtr pCommand(c.make());
        pCommand->Do();
        qev::QEVFileDialog& dialog = OnlyFileDialog();
        EXPECT_EQ(dialog.GetMode(), c.mode) << c.name;
        EXPECT_EQ(ToUtf8(dialog.GetCurrentDirectory()), c.directory) << c.name;
        if (c.mode == 1)
        {
            // Only saving suggests a file name, and it comes from the command and not from
            // file.txt in the field.
            EXPECT_EQ(ToUtf8(dialog.GetInitialName()), "new.xml") << c.name;
            // Centred as it comes, halves kept.
            EXPECT_FLOAT_EQ(dialog.GetXPos(), 65.5f) << c.name;
        }
        if (c.mode == 2)
        {
            // Choosing a directory uses a single type with an empty pattern, in place of the
            // caller's list of file types.
            ASSERT_EQ(dialog.GetFileTypes().size(), 1u) << c.name;
            EXPECT_EQ(ToUtf8(dialog.GetFileTypes()[0].description), "T793") << c.name;
            EXPECT_EQ(dialog.GetFileTypes()[0].patterns, std::vector<Qo_String>{Qo_String()}) << c.name;
            auto* pAction = dynamic_cast<qev::FileDialogActionCmd*>(dialog.GetActionCommand().Get());
            ASSERT_NE(pAction, nullptr) << c.name;
            EXPECT_EQ(pAction->GetActionMode(), qev::QEVFileDialogActionCmd::ACTION_CHOOSE_DIRECTORY) << c.name;
        }
        // Removed from the area before it is deleted, so OnlyFileDialog() finds exactly one dialog
        // in the next case.
        m_pArea->RemoveObject(&dialog);
        delete &dialog;
    }

    // Without field and action command nothing opens; without a file type
    // choosing a file fails.
    qev::ShowChooseDirDlgCmd(0, TextOf("start")).Do();
    EXPECT_TRUE(FileDialogs().empty());
    m_Log.lines.clear();
    // An empty list of types is an error of the caller: the command logs it and throws before any
    // dialog is created.
    EXPECT_THROW(qev::ShowChooseFileDlgCmd(action(720), {}, TextOf("start"), 0, 0).Do(), CGUIException);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: ShowChooseFileDlgCmd::Do: No file type given.\n"});
    EXPECT_TRUE(FileDialogs().empty());
}

} // namespace
