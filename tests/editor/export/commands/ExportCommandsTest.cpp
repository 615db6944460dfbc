/*
 * Runs the commands behind the export dialog turn by turn through the command handler and judges
 * what a user would notice: dialog contents, progress window, message boxes and files. The show
 * commands fill dialog 502 and put an export or a simulation command on its OK button; that
 * command later reads the dialog back, checks the project and exports in small steps. RunTurns
 * records the state after each turn, so a test can compare the path a command took. A simulation
 * is an export into the temp folder followed by the start of a player, hence the scripts that
 * stand in for programs. Message boxes go through a presenter that SetUp installs and TearDown
 * must take away again.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "EditorTexts.h"
#include "CGUICheckBox.h"
#include "CGUIEventHandler.h"
#include "CGUIInputField.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIScrollView.h"
#include "CGUIText.h"
#include "ChangeStateManager.h"
#include "DetailedExportStatisticsDialog.h"
#include "DialogManager.h"
#include "EditorPaths.h"
#include "ExportConfiguration.h"
#include "ExportResourcesCmd.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "ProgressDialog.h"
#include "Qo_Process.h"
#include "ResourceExporter.h"
#include "ShowExportDialogCmd.h"
#include "ShowRunSimulationDialogCmd.h"
#include "StartSimulationCmd.h"
#include "Window.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// One message box as the user would see it.
struct ShownBox
{
    // The tests expect 521 for failed checks and also for the box after a completed export, so the
    // icon alone does not tell success from failure.
    Qo_Int32 icon;
    std::string title;
    std::string message;
    // Lets whole lists of boxes be compared, which checks their number and order together with
    // their content.
    bool operator==(const ShownBox& other) const
    {
        return icon == other.icon && title == other.title && message == other.message;
    }
};

// GoogleTest prints a box through this operator when a comparison fails; otherwise it would show
// raw bytes.
std::ostream& operator<<(std::ostream& out, const ShownBox& box)
{
    return out << "{" << box.icon << ", \"" << box.title << "\", \"" << box.message << "\"}";
}

// An export command that finds no progress window.
class ExportWithoutProgressCmd : public qev::ExportResourcesCmd
{
public:
    using ExportResourcesCmd::ExportResourcesCmd;

protected:
    // Replaces just this lookup, so the checks, the counting and the start run as in the normal
    // command.
    qev::ProgressDialog* FindProgressDialog() const override { return nullptr; }
};

// The registered export dialog (DialogID 502) with a stand-in for its
// controls, texts "T<n>", a project whose configuration can be exported
// and a folder "out" to export into. Message boxes are recorded, not shown.
class ExportCommandsTest : public OpenEditorTest
{
protected:
    // The values set here are enough for an export. A test that wants a check to fail spoils one
    // of them.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadNumberedTexts();
        MakeFolder("out");
        BuildExportWindow();
        // The start dialog is the project's one dialog: an export without
        // its start dialog fails.
        Workspace().GetDialogManager()->CreateDialog(320.0f, 240.0f, Utf8Text("Main"), 0);
        Workspace().GetDialogManager()->ForceUpdateDialogsToMemFile();
        Config().SynchronizeSets(true, Qo_String(), Qo_String());
        Config().SetStartDialog(Utf8Text("Main"));
        Config().SetScreenWidth(320);
        Config().SetScreenHeight(240);
        // The presenter captures the fixture, so it must not outlive the test. The 0 it returns
        // stands for the user's answer.
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_Boxes.push_back({box.GetIconImageID(), ToUtf8(box.GetTitle()), ToUtf8(box.GetMessage())});
            return 0;
        });
        m_Log.lines.clear();
    }
    void TearDown() override
    {
        // A player or script started by the test may still be running in the test's folder, so it
        // is waited for before anything is taken down.
        Qo_WaitForStartedPrograms();
        // Removes the presenter before the fixture it points to is gone.
        qev::MessageBoxCmd::ResetPresenter();
        ForgetEditing();
        OpenEditorTest::TearDown();
    }

    // The export dialog's own controls, as the user finds them.
    template <class T>
    T* Control(ObjectHandle_t id)
    {
        // The cast checks the type along with the presence: a control of another type is reported
        // as missing, together with its ID. Null is returned, so the remaining lookups still run
        // and report.
        auto* pControl = dynamic_cast<T*>(m_pWindow->GetObjectByID(id, false));
        EXPECT_NE(pControl, nullptr) << id;
        return pControl;
    }
    void BuildExportWindow()
    {
        m_pWindow = dynamic_cast<qev::Window*>(m_pGui->GetDialogManager()->GetDialogWindow(502));
        ASSERT_NE(m_pWindow, nullptr);
        m_pPathText = Control<CGUIBaseTextField>(503);
        m_pDirectory = Control<CGUIInputField>(504);
        m_pOk = Control<CGUIButton>(505);
        m_pCancel = Control<CGUIButton>(506);
        m_pChooseDirectory = Control<CGUIButton>(507);
        m_pDefaultPlayer = Control<CGUIRadioButton>(509);
        m_pCustomPlayer = Control<CGUIRadioButton>(510);
        m_pHeaderText = Control<CGUIBaseTextField>(457);
        m_pFileText = Control<CGUIBaseTextField>(458);
        m_pAdviceView = Control<CGUIScrollView>(517);
        m_pAdvice = Control<CGUIBaseTextField>(516);
    }

    qev::ExportConfiguration& Config() { return Workspace().GetSettings()->GetActiveExportConfiguration(); }
    qev::WorkspaceSettings& Settings() { return *Workspace().GetSettings(); }
    qev::DialogManager& Dialogs() { return *m_pGui->GetDialogManager(); }
    // The progress dialog keeps its title, step count and cancel flag beyond a single command, so
    // tests can read them after the export has ended. For the same reason a command has to tidy it
    // up for the next one.
    qev::ProgressDialog& Progress() { return *dynamic_cast<qev::ProgressDialog*>(Dialogs().GetDialog(871)); }
    // Looks the box up afresh and dereferences the result, so the control must exist. It cannot be
    // used for a box that a test has deleted.
    CGUICheckBox& Box(ObjectHandle_t id) { return *dynamic_cast<CGUICheckBox*>(m_pWindow->GetObjectByID(id, false)); }
    static std::string Label(const CGUIBaseTextField* pField) { return ToUtf8(pField->GetLabel()->GetText()); }
    static std::string Label(const CGUIBaseButton* pButton) { return ToUtf8(pButton->GetLabel()->GetText()); }
    static std::string Text(int iTextID) { return ToUtf8(qev::MessageBoxCmd::Text(iTextID)); }
    // The title is given by its text ID and the message as finished text, because some messages
    // continue with a path, such as "T715 " followed by the path and a full stop.
    static ShownBox Warning(int iTitle, const std::string& message) { return {521, Text(iTitle), message}; }

    // Looks for a complete line, with its "ERROR: " prefix and its newline; part of a line does
    // not match.
    bool Logged(const std::string& line) const
    {
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }
    static CGUICommandHandler* Handler() { return CGUIComponentRegistry::GetInstance()->GetCommandHandler(); }

    // Queues the command and runs the handler's turns until it has left
    // the queue (and once more for what it queued last); the state after
    // each turn.
    std::vector<int> RunTurns(const NSmartPtr::SharedPtr<CGUICommand>& pCommand)
    {
        // Null for the commands that only show a dialog; their turns are recorded as -1. The
        // caller's shared pointer keeps the command alive, so its state can be read even after the
        // handler has let go of it.
        auto* pExport = dynamic_cast<qev::ExportResourcesCmd*>(pCommand.Get());
        std::vector<int> states;
        Handler()->Execute(pCommand);
        // The limit makes a command that never finishes fail its test instead of hanging the run.
        for (int guard = 0; guard < 500; ++guard)
        {
            Handler()->Process();
            // Recorded before the check for the end, so the last entry is the state in which the
            // command left the queue.
            states.push_back(pExport != nullptr ? pExport->GetState() : -1);
            if (pCommand->IsFinished())
                break;
        }
        Handler()->Process();
        return states;
    }
    NSmartPtr::SharedPtr<CGUICommand> ExportCommand()
    {
        // A new command with the dialog's ID, not the one on the OK button, so a test need not
        // show the dialog first.
        return NSmartPtr::SharedPtr<CGUICommand>(new qev::ExportResourcesCmd(502));
    }
    NSmartPtr::SharedPtr<CGUICommand> SimulationCommand()
    {
        return NSmartPtr::SharedPtr<CGUICommand>(new qev::StartSimulationCmd(502));
    }
    // Changes the input field alone. The project's export path stays as it is until a command
    // takes the text over.
    void TypePath(const std::string& path) { m_pDirectory->SetText(Utf8Text(path)); }
    // Ends in a slash, as the exporter's directory and the logged command line do.
    std::string TempFolder() const { return PathOf("demo/temp") + "/"; }
    // The lines the stub player wrote where it was started.
    std::vector<std::string> StartedPlayer(const std::string& folder) const
    {
        // The script prints one item per line: its own path, its working directory and then each
        // argument, so an argument with a space stays recognisable as one.
        std::istringstream in(ReadFile(folder + "/started_player.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // MakeFile alone leaves a script that cannot be executed, which the test of the failing start
    // makes use of. The permission is therefore set here in a step of its own.
    void MakeProgram(const std::string& name, const std::string& body) const
    {
        MakeFile(name, "#!/bin/sh\n" + body);
        std::filesystem::permissions(m_Dir / name, std::filesystem::perms::owner_all);
    }

    // Pointers into the dialog, looked up again by SetUp for each test and not released here.
    // After a test deletes a control, its member must not be used any more.
    qev::Window* m_pWindow = nullptr;
    CGUIBaseTextField* m_pPathText = nullptr;
    CGUIInputField* m_pDirectory = nullptr;
    CGUIButton* m_pOk = nullptr;
    CGUIButton* m_pCancel = nullptr;
    CGUIButton* m_pChooseDirectory = nullptr;
    CGUIRadioButton* m_pDefaultPlayer = nullptr;
    CGUIRadioButton* m_pCustomPlayer = nullptr;
    CGUIBaseTextField* m_pHeaderText = nullptr;
    CGUIBaseTextField* m_pFileText = nullptr;
    CGUIScrollView* m_pAdviceView = nullptr;
    CGUIBaseTextField* m_pAdvice = nullptr;
    // Filled by the presenter in the order in which the boxes come up. Tests with several cases
    // clear it between them.
    std::vector<ShownBox> m_Boxes;
};

// Each case stores its values in the project, shows the dialog and compares every control with
// them. The cases share one window, so a switch that is on in the first has to be turned off again
// by the second.
TEST_F(ExportCommandsTest, ShowingTheExportDialogFillsItFromTheProjectSettings)
{
    struct Case
    {
        const char* name;
        bool customPlayer;
        bool playerFileExists;
        bool overwrite;
        bool copy;
        bool statistics;
        bool replace;
        bool idsChanged;
    };
    const Case cases[] = {
        {"custom player, all switches on, IDs changed", true, true, true, true, true, true, true},
        {"default player, all switches off", false, true, false, false, false, false, false},
        {"mixed switches", false, true, true, false, true, false, false},
        // The dialog offers only a player that is there.
        {"custom player chosen but missing", true, false, false, false, false, false, false},
    };
    MakeFile("own_player", "#!/bin/sh\n");
    for (const Case& c : cases)
    {
        Settings().SetCustomizedSimulator(c.playerFileExists ? TextOf("own_player") : TextOf("absent_player"));
        Settings().SetExportPath(Utf8Text(std::string("/exports/") + c.name));
        Settings().SetUseCustomizedSimulator(c.customPlayer);
        Settings().SetOverwriteRavelrun(c.overwrite);
        Settings().SetCopySimulator(c.copy);
        Settings().SetShowExportStatistics(c.statistics);
        Settings().SetReplaceDuplicates(c.replace);
        // The mark has to be taken back first, or it would still be set from an earlier case and
        // the advice would appear where it should not.
        Workspace().GetStateManager()->ResetIDsChanged();
        if (c.idsChanged)
            Workspace().GetStateManager()->OnIDManagerReset();
        // The run-simulation flavour hides these two. Starting from hidden shows that the export
        // flavour brings them back itself.
        m_pDirectory->SetInvisible(true);
        m_pChooseDirectory->SetInvisible(true);

        RunTurns(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowExportDialogCmd(502)));

        EXPECT_EQ(Label(m_pHeaderText), "T381") << c.name;
        EXPECT_EQ(Label(m_pFileText), "T384") << c.name;
        EXPECT_EQ(Label(m_pPathText), "T372") << c.name;
        EXPECT_EQ(Label(m_pOk), "T6") << c.name;
        EXPECT_EQ(Label(m_pCancel), "T3") << c.name;
        EXPECT_EQ(ToUtf8(m_pWindow->GetTitle()), "T86") << c.name;
        // The tests of the export itself build their own commands, so this is where the OK button
        // is tied to the right command, dialog and starting state.
        const auto* pExport = dynamic_cast<const qev::ExportResourcesCmd*>(m_pOk->GetCommand());
        ASSERT_NE(pExport, nullptr) << c.name;
        EXPECT_EQ(pExport->GetDialogID(), 502) << c.name;
        EXPECT_EQ(pExport->GetState(), qev::ExportResourcesCmd::STATE_PREPARE) << c.name;
        const auto* pHide = dynamic_cast<const qev::HideModalDialogCmd*>(m_pCancel->GetCommand());
        ASSERT_NE(pHide, nullptr) << c.name;
        EXPECT_EQ(pHide->GetDialogID(), 502) << c.name;

        EXPECT_FALSE(m_pDirectory->IsInvisible()) << c.name;
        EXPECT_FALSE(m_pChooseDirectory->IsInvisible()) << c.name;
        EXPECT_EQ(ToUtf8(m_pDirectory->GetText()), std::string("/exports/") + c.name) << c.name;
        // The command selects by the project's choice, then the dialog's
        // own show offers the project's player whenever it is there.
        const bool bCustom = c.playerFileExists;
        EXPECT_EQ(m_pCustomPlayer->IsSelected(), bCustom) << c.name;
        EXPECT_EQ(m_pDefaultPlayer->IsSelected(), !bCustom) << c.name;
        EXPECT_EQ(Label(m_pCustomPlayer), c.playerFileExists ? PathOf("own_player") : PathOf("absent_player"))
            << c.name;
        // A player that is missing keeps its path on the label but cannot be chosen.
        EXPECT_EQ(m_pCustomPlayer->IsGrayedOut(), !c.playerFileExists) << c.name;
        EXPECT_EQ(Box(512).IsSelected(), c.overwrite) << c.name;
        EXPECT_EQ(Box(513).IsSelected(), c.copy) << c.name;
        EXPECT_EQ(Box(514).IsSelected(), c.statistics) << c.name;
        EXPECT_EQ(Box(515).IsSelected(), c.replace) << c.name;

        // The advice shows only after IDs changed; the window needs to end
        // 100 below what it shows last. On a work area lower than that it
        // takes the work area's height, and its content scrolls.
        EXPECT_EQ(m_pAdviceView->IsInvisible(), !c.idsChanged) << c.name;
        // That is 970 with the advice and 890 without it: the advice adds its 80.
        const float fNeeded = c.idsChanged ? 790.0f + 80.0f + 100.0f : 790.0f + 100.0f;
        const CGUIScrollView* pContent = m_pWindow->GetContentView();
        ASSERT_NE(pContent, nullptr) << c.name;
        // Window height less content view height is what the frame takes. Added to the height of
        // the content, it gives the window height at which nothing has to scroll.
        EXPECT_EQ(m_pWindow->GetContentHeight() + m_pWindow->GetHeight() - pContent->GetHeight(), fNeeded) << c.name;
        const float fArea = m_pGui->GetMainScrollView()->GetClippingContainer()->GetHeight();
        // On a work area 900 high, the case with the advice would get 900 and scroll, while the
        // others would keep their 890.
        EXPECT_EQ(m_pWindow->GetHeight(), std::min(fNeeded, fArea)) << c.name;
        if (c.idsChanged)
        {
            EXPECT_EQ(Label(m_pAdvice), "T452") << c.name;
        }

        EXPECT_FALSE(m_pWindow->IsInvisible()) << c.name;
        EXPECT_TRUE(Dialogs().IsModal(502)) << c.name;
        // The focus rests on Cancel and not on the button that starts the export.
        EXPECT_EQ(CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetFocussedObject(), m_pCancel) << c.name;
        // The next case then starts from a dialog that is neither visible nor modal.
        Dialogs().HideDialog(502);
    }
    EXPECT_TRUE(m_Boxes.empty());
}

TEST_F(ExportCommandsTest, AControlMissingWhileFillingIsLoggedAndTheDialogStillShows)
{
    // Takes away a control that the filling needs. The failure has to stay within the filling, so
    // that the user still gets a modal dialog.
    delete m_pHeaderText;
    RunTurns(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowExportDialogCmd(502)));
    EXPECT_TRUE(Logged("ERROR: ShowExportDialogCmd::Do: Failed while filling the export dialog.\n"));
    EXPECT_FALSE(m_pWindow->IsInvisible());
    EXPECT_TRUE(Dialogs().IsModal(502));
}

TEST_F(ExportCommandsTest, TheRunSimulationFlavourTurnsTheDialogAndTheExportFlavourTurnsItBack)
{
    // Opposite values, so that swapped check boxes would be noticed: 455 follows the header switch
    // and 454 the file switch.
    Config().SetExportHeader(true);
    Config().SetExportFile(false);
    RunTurns(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowRunSimulationDialogCmd(502)));
    EXPECT_NE(dynamic_cast<const qev::StartSimulationCmd*>(m_pOk->GetCommand()), nullptr);
    EXPECT_EQ(Label(m_pOk), "T653");
    EXPECT_EQ(Label(m_pCancel), "T7");
    EXPECT_EQ(Label(m_pPathText), "T654");
    EXPECT_EQ(Label(m_pHeaderText), "T385");
    EXPECT_EQ(Label(m_pFileText), "T386");
    EXPECT_TRUE(Box(455).IsSelected());
    EXPECT_FALSE(Box(454).IsSelected());
    EXPECT_TRUE(m_pDirectory->IsInvisible());
    EXPECT_TRUE(m_pChooseDirectory->IsInvisible());
    EXPECT_EQ(ToUtf8(m_pWindow->GetTitle()), "T37");

    // Both flavours share one window. Whatever the simulation flavour changes, the export flavour
    // must set back, or it would stay visible here.
    RunTurns(NSmartPtr::SharedPtr<CGUICommand>(new qev::ShowExportDialogCmd(502)));
    // StartSimulationCmd is itself an ExportResourcesCmd, so the cast on the next line would
    // succeed for both flavours. This one tells them apart.
    EXPECT_EQ(dynamic_cast<const qev::StartSimulationCmd*>(m_pOk->GetCommand()), nullptr);
    EXPECT_NE(dynamic_cast<const qev::ExportResourcesCmd*>(m_pOk->GetCommand()), nullptr);
    EXPECT_EQ(Label(m_pOk), "T6");
    EXPECT_EQ(Label(m_pPathText), "T372");
    EXPECT_FALSE(m_pDirectory->IsInvisible());
    EXPECT_FALSE(m_pChooseDirectory->IsInvisible());
    EXPECT_EQ(ToUtf8(m_pWindow->GetTitle()), "T86");
}

// Each row spoils one thing in a project that could otherwise be exported, so the box can be
// traced to that check. The rows say nothing about which check comes first when several would
// fail.
TEST_F(ExportCommandsTest, ACheckThatFailsShowsItsBoxAndExportsNothing)
{
    MakeFile("a_file", "not a folder");
    struct Case
    {
        const char* name;
        std::string startDialog;
        int width;
        int height;
        // The message puts the path between "T715 " and a full stop, so an empty path leaves "T715
        // .".
        std::string path;
        // Goes into check box 512. With it set, the player source folder must be usable too;
        // without it, an unset folder does no harm, as the first rows show.
        bool overwritePlayer;
        std::string simulatorSource;
        ShownBox box;
    };
    const std::string file = PathOf("a_file");
    const Case cases[] = {
        {"no start dialog", "", 320, 240, PathOf("out"), false, "", Warning(453, "T455")},
        {"no screen width", "Main", 0, 240, PathOf("out"), false, "", Warning(453, "T456")},
        {"no screen height", "Main", 320, 0, PathOf("out"), false, "", Warning(453, "T456")},
        {"no export path", "Main", 320, 240, "", false, "", Warning(453, "T715 .")},
        {"export path missing", "Main", 320, 240, PathOf("absent"), false, "",
         Warning(453, "T715 " + PathOf("absent") + ".")},
        {"export path a file", "Main", 320, 240, file, false, "", Warning(453, "T715 " + file + ".")},
        {"headers into an unset player source", "Main", 320, 240, PathOf("out"), true, "", {522, "T453", "T716"}},
        {"headers into a player source that is a file", "Main", 320, 240, PathOf("out"), true, file,
         {522, "T453", "T716"}},
    };
    for (const Case& c : cases)
    {
        Config().SetStartDialog(Utf8Text(c.startDialog));
        Config().SetScreenWidth(c.width);
        Config().SetScreenHeight(c.height);
        // A marker value: it must still be there afterwards, since a refused export may not store
        // the path from the dialog.
        Settings().SetExportPath(Utf8Text("before"));
        Settings().SetSimulatorSourcePath(Utf8Text(c.simulatorSource));
        Box(512).SetSelected(c.overwritePlayer);
        TypePath(c.path);
        m_Boxes.clear();

        const NSmartPtr::SharedPtr<CGUICommand> pCommand = ExportCommand();
        const std::vector<int> states = RunTurns(pCommand);
        EXPECT_EQ(states, std::vector<int>{0}) << c.name << ": one turn, and the command leaves the queue";
        EXPECT_EQ(m_Boxes, std::vector<ShownBox>{c.box}) << c.name;
        const auto* pExport = dynamic_cast<const qev::ExportResourcesCmd*>(pCommand.Get());
        // A refused command may have no exporter at all or one that was never initialised; both
        // count as not started.
        EXPECT_FALSE(pExport->GetExporter() != nullptr && pExport->GetExporter()->IsInitialized()) << c.name;
        EXPECT_TRUE(Progress().IsHidden()) << c.name;
        EXPECT_EQ(ToUtf8(Settings().GetExportPath()), "before") << c.name;
        EXPECT_TRUE(Files("out").empty()) << c.name;
    }
}

TEST_F(ExportCommandsTest, OkExportsOneStepPerTurnBehindTheProgressWindow)
{
    // Marks the IDs as changed, so that the export has something to clear: the mark must be gone
    // at the end.
    Workspace().GetStateManager()->OnIDManagerReset();
    TypePath(PathOf("out"));
    Box(513).SetSelected(false);
    Box(514).SetSelected(false);
    Box(515).SetSelected(true);
    // These two start out opposite to their check boxes, so the values expected later can only
    // come from the dialog.
    Settings().SetShowExportStatistics(true);
    Settings().SetReplaceDuplicates(false);

    const NSmartPtr::SharedPtr<CGUICommand> pCommand = ExportCommand();
    auto* pExport = dynamic_cast<qev::ExportResourcesCmd*>(pCommand.Get());
    // Driven by hand instead of by RunTurns, because the progress window has to be looked at after
    // every turn.
    Handler()->Execute(pCommand);
    std::vector<int> states;
    std::vector<unsigned> stepsDone;
    bool bShownWhileExporting = false;
    for (int guard = 0; guard < 500 && (states.empty() || !pCommand->IsFinished()); ++guard)
    {
        Handler()->Process();
        states.push_back(pExport->GetState());
        stepsDone.push_back(Progress().GetStepsDone());
        // The last turn is left out, as the window is already hidden again by then.
        if (states.back() == qev::ExportResourcesCmd::STATE_EXPORT && !pCommand->IsFinished())
            bShownWhileExporting = bShownWhileExporting || !Progress().IsHidden();
    }
    ASSERT_TRUE(pCommand->IsFinished());
    // Prepared, the count begun, its one dialog counted, the count ended,
    // started, then one exporter step per turn: each turn but the last
    // advances the window once.
    ASSERT_GE(states.size(), 6u);
    EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 5), (std::vector<int>{1, 2, 2, 3, 4}));
    for (std::size_t i = 5; i < states.size(); ++i)
    {
        EXPECT_EQ(states[i], qev::ExportResourcesCmd::STATE_EXPORT) << "turn " << i;
        // The last turn ends the export without advancing the window, which the comparison after
        // the loop checks.
        if (i + 1 < states.size())
        {
            EXPECT_EQ(stepsDone[i], stepsDone[i - 1] + 1) << "turn " << i;
        }
    }
    EXPECT_EQ(stepsDone.back(), stepsDone[stepsDone.size() - 2]) << "the last step ends the export";
    EXPECT_TRUE(pExport->GetExporter()->HasFinished());
    EXPECT_TRUE(bShownWhileExporting);
    EXPECT_EQ(ToUtf8(Progress().GetTitle()), "T433");
    EXPECT_TRUE(Progress().IsCancellable());
    // One dialog, no resources, no options: the five steps every export has
    // and the dialog's.
    EXPECT_EQ(Progress().GetStepCount(), 6u);

    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_TRUE(m_pWindow->IsInvisible());
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "out" / "RavelrunConfig.xml"));
    EXPECT_EQ(ToUtf8(Settings().GetExportPath()), PathOf("out"));
    EXPECT_FALSE(Settings().GetCopySimulator());
    EXPECT_FALSE(Settings().GetShowExportStatistics());
    EXPECT_TRUE(Settings().GetReplaceDuplicates());
    EXPECT_FALSE(Workspace().GetStateManager()->GetIDsChanged());
    // No statistics asked for, no ROM size: only the box that says where
    // the export went, with the same lines in the log as the command-line
    // export writes.
    Handler()->Process();
    // Reported with a closing slash although the path was typed without one.
    const std::string folder = PathOf("out") + "/";
    EXPECT_EQ(m_Boxes, (std::vector<ShownBox>{
                           {521, "T433", ToUtf8(qev::EditorText(qev::EditorTextID::EXPORT_DONE_MESSAGE)) + "\n" + folder}}));
    // The lambda reads the log anew whenever it is called, so it serves for both exports.
    // Comparing rfind at position 0 with 0 tests whether a line starts with the prefix.
    const auto stepLines = [this] {
        std::vector<std::string> lines;
        for (const std::string& line : m_Log.lines)
            if (line.rfind("INFO: Export Step: ", 0) == 0)
                lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> fromTheDialog = stepLines();
    EXPECT_GE(fromTheDialog.size(), 5u);
    const std::string outcome =
        "INFO: " + ToUtf8(Workspace().GetSettings()->GetWorkspaceName()) + " was exported successfully to " + folder + "\n";
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(), outcome), m_Log.lines.end()) << outcome;
    // Without this, the second list would contain the steps of both exports.
    m_Log.lines.clear();
    ResourceExporter exporter;
    ASSERT_TRUE(exporter.CommandLineExport(Utf8Text(folder)));
    // Same steps in the same order, so both ways of exporting have to change together.
    EXPECT_EQ(stepLines(), fromTheDialog);
}

TEST_F(ExportCommandsTest, CancellingEndsTheExportWithItsBoxAndWithoutStatistics)
{
    TypePath(PathOf("out"));
    // Statistics are asked for, so their absence at the end is down to the cancelling.
    Box(514).SetSelected(true);
    const NSmartPtr::SharedPtr<CGUICommand> pCommand = ExportCommand();
    auto* pExport = dynamic_cast<qev::ExportResourcesCmd*>(pCommand.Get());
    Handler()->Execute(pCommand);
    // Stops after three steps, when the export is under way but its configuration file is not yet
    // written. The limit of 20 turns keeps a stuck export from looping on.
    for (int guard = 0; guard < 20 && Progress().GetStepsDone() < 3; ++guard)
        Handler()->Process();
    ASSERT_EQ(Progress().GetStepsDone(), 3u);
    ASSERT_EQ(pExport->GetState(), qev::ExportResourcesCmd::STATE_EXPORT);

    // The export does not end here but in the handler's next turn, when the command finds the
    // request.
    Progress().Cancel();
    Handler()->Process();
    EXPECT_TRUE(pCommand->IsFinished());
    Handler()->Process();
    EXPECT_EQ(m_Boxes, std::vector<ShownBox>{Warning(0, "T835")});
    EXPECT_TRUE(Progress().IsHidden());
    // The request has to be taken back along with the window, or the next export would find it and
    // end at once.
    EXPECT_FALSE(Progress().IsCancelled());
    EXPECT_FALSE(pExport->GetExporter()->IsInitialized());
    EXPECT_FALSE(pExport->GetExporter()->HasFinished());
    EXPECT_TRUE(Dialogs().GetDialogWindow(864)->IsInvisible()) << "no statistics";
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "out" / "RavelrunConfig.xml"));

    // The export dialog is still open with this command on its OK: the
    // next OK exports again from the start.
    EXPECT_EQ(pExport->GetState(), qev::ExportResourcesCmd::STATE_PREPARE);
    m_Boxes.clear();
    // The very same command object runs again, so the cancelled run must have left nothing behind
    // that changes the path through the states.
    const std::vector<int> states = RunTurns(pCommand);
    ASSERT_GE(states.size(), 5u);
    EXPECT_EQ(std::vector<int>(states.begin(), states.begin() + 5), (std::vector<int>{1, 2, 2, 3, 4}));
    EXPECT_TRUE(pExport->GetExporter()->HasFinished());
    EXPECT_TRUE(std::filesystem::exists(m_Dir / "out" / "RavelrunConfig.xml"));
}

TEST_F(ExportCommandsTest, AFailureDuringTheExportEndsItWithTheFinalStepAndItsBox)
{
    // The player's configuration cannot be written over a folder.
    MakeFolder("out/RavelrunConfig.xml");
    TypePath(PathOf("out"));
    Box(514).SetSelected(true);
    // Statistics are switched on here as well, but unlike after a cancel they are expected to
    // appear.
    const NSmartPtr::SharedPtr<CGUICommand> pCommand = ExportCommand();
    auto* pExport = dynamic_cast<qev::ExportResourcesCmd*>(pCommand.Get());
    const std::vector<int> states = RunTurns(pCommand);
    ASSERT_GE(states.size(), 2u);
    // The failing turn switches to STATE_END, and the next turn does the final step and goes back
    // to STATE_PREPARE, so the command on the OK button can be used again.
    EXPECT_EQ(states[states.size() - 2], qev::ExportResourcesCmd::STATE_END);
    EXPECT_EQ(states.back(), qev::ExportResourcesCmd::STATE_PREPARE);
    EXPECT_EQ(m_Boxes, std::vector<ShownBox>{Warning(453, "T717")});
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_FALSE(pExport->GetExporter()->IsInitialized());
    // The final step ran: the statistics asked for come up.
    EXPECT_TRUE(pExport->GetExporter()->HasFinished());
    EXPECT_FALSE(Dialogs().GetDialogWindow(864)->IsInvisible());
}

TEST_F(ExportCommandsTest, AControlMissingWhenTheExportStartsEndsItInsteadOfRetryingForEver)
{
    // The checks read only check box 512; the start reads 513 to 515.
    delete &Box(513);
    TypePath(PathOf("out"));
    const NSmartPtr::SharedPtr<CGUICommand> pCommand = ExportCommand();
    auto* pExport = dynamic_cast<qev::ExportResourcesCmd*>(pCommand.Get());
    const std::vector<int> states = RunTurns(pCommand);
    // A good start goes from 3 to 4. Here the start fails and goes from 3 to 5, the final step,
    // whose turn leads back to 0.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 2, 3, 5, 0}));
    EXPECT_EQ(m_Boxes, std::vector<ShownBox>{Warning(453, "T717")});
    EXPECT_FALSE(pExport->GetExporter()->IsInitialized());
    EXPECT_TRUE(Progress().IsHidden());
    EXPECT_TRUE(Files("out").empty());
}

TEST_F(ExportCommandsTest, WithoutTheProgressWindowTheExportEndsInsteadOfRetryingForEver)
{
    TypePath(PathOf("out"));
    const NSmartPtr::SharedPtr<CGUICommand> pCommand(new ExportWithoutProgressCmd(502));
    auto* pExport = dynamic_cast<qev::ExportResourcesCmd*>(pCommand.Get());
    const std::vector<int> states = RunTurns(pCommand);
    // The start itself succeeds and reaches 4. The next turn misses the window, logs it and
    // returns to 0 without passing through 5.
    EXPECT_EQ(states, (std::vector<int>{1, 2, 2, 3, 4, 0}));
    EXPECT_TRUE(pCommand->IsFinished());
    EXPECT_TRUE(Logged("ERROR: ExportResourcesCmd::Do: Progress window missing.\n"));
    EXPECT_FALSE(pExport->GetExporter()->IsInitialized());
}

// Exports for real and then checks which program ran, where and with which arguments, and which of
// the user's choices were stored.
TEST_F(ExportCommandsTest, TheSimulationExportsIntoTheTempFolderAndStartsThePlayerThere)
{
    // The file name is relative, so the file lands in the folder the player was started in.
    // Finding it in demo/temp proves the working directory.
    MakeProgram("my_player", "printf '%s\\n' \"$0\" \"$(pwd)\" \"$@\" > started_player.txt\n");
    // Used when the default player is chosen and also when the custom one is chosen but has no
    // path.
    const std::string ownPlayer = ToUtf8(EditorPaths::GetSimulatorDirectory()) + "ravelrun";
    struct Case
    {
        const char* name;
        bool customRadio;
        std::string customPath;
        // Differs from the expected value in the last two rows, so the radio button's choice must
        // really be stored. In the first row it stays true even though the editor's own player is
        // the one that starts.
        bool useCustomBefore;
        std::string player;
        bool useCustomAfter;
    };
    const Case cases[] = {
        {"custom player chosen, none set: the editor's own", true, "", true, ownPlayer, true},
        {"custom player chosen and set", true, PathOf("my_player"), false, PathOf("my_player"), true},
        {"default player chosen", false, PathOf("my_player"), true, ownPlayer, false},
    };
    // The project's own player runs only from a folder the user trusts.
    Workspace().SetProjectFolderTrusted(true);
    for (const Case& c : cases)
    {
        m_pCustomPlayer->SetSelected(c.customRadio);
        m_pDefaultPlayer->SetSelected(!c.customRadio);
        Settings().SetCustomizedSimulator(Utf8Text(c.customPath));
        Settings().SetUseCustomizedSimulator(c.useCustomBefore);
        // Quotes keep "my config.xml" together and the double space adds no empty argument, so the
        // player gets exactly three: -c, my config.xml and --x.
        Settings().SetSimulatorParameters(Utf8Text("-c \"my config.xml\"  --x"));
        // Has to be replaced by the typed text and not by the temp folder, although that is where
        // the export goes.
        Settings().SetExportPath(Utf8Text("typed before"));
        TypePath("typed by the user");
        m_Log.lines.clear();

        const NSmartPtr::SharedPtr<CGUICommand> pCommand = SimulationCommand();
        auto* pSimulation = dynamic_cast<qev::StartSimulationCmd*>(pCommand.Get());
        RunTurns(pCommand);
        // The player runs beside the test, so its file may be read only after it has ended.
        Qo_WaitForStartedPrograms();

        ASSERT_TRUE(pCommand->IsFinished()) << c.name;
        EXPECT_TRUE(pSimulation->GetExporter()->HasFinished()) << c.name;
        EXPECT_EQ(ToUtf8(pSimulation->GetExporter()->GetExportDirectory()), TempFolder()) << c.name;
        EXPECT_TRUE(std::filesystem::exists(m_Dir / "demo" / "temp" / "RavelrunConfig.xml")) << c.name;
        EXPECT_EQ(StartedPlayer("demo/temp"),
                  (std::vector<std::string>{c.player, PathOf("demo/temp"), "-c", "my config.xml", "--x"}))
            << c.name;
        EXPECT_EQ(Settings().GetUseCustomizedSimulator(), c.useCustomAfter) << c.name;
        // What the user typed stays, in the dialog and in the project.
        EXPECT_EQ(ToUtf8(m_pDirectory->GetText()), "typed by the user") << c.name;
        EXPECT_EQ(ToUtf8(Settings().GetExportPath()), "typed by the user") << c.name;
        EXPECT_TRUE(m_pWindow->IsInvisible()) << c.name;
        EXPECT_TRUE(m_Boxes.empty()) << c.name;
    }
}

// The player is checked before the export begins: a single turn is enough, and neither the
// dialog's text nor the stored path changes.
TEST_F(ExportCommandsTest, ASimulationThatCannotStartKeepsTheTypedPathInTheDialog)
{
    struct Case
    {
        const char* name;
        std::string startDialog;
        std::string customPath;
        // The untrusted row names a script that exists and could run, so the missing trust is what
        // stops it.
        bool trusted;
        ShownBox box;
    };
    // Leaves a file behind when it runs, which makes an unwanted start visible.
    MakeProgram("own_player", "touch started_player.txt\n");
    const Case cases[] = {
        {"the export check fails", "", "", true, Warning(453, "T455")},
        {"no player at the custom path", "Main", PathOf("absent_player"), true,
         Warning(453, "T457\n" + PathOf("absent_player"))},
        {"the project's own player in a folder not trusted", "Main", PathOf("own_player"), false,
         {522, "T841", "T838\n" + PathOf("own_player")}},
    };
    for (const Case& c : cases)
    {
        Workspace().SetProjectFolderTrusted(c.trusted);
        m_Log.lines.clear();
        Config().SetStartDialog(Utf8Text(c.startDialog));
        m_pCustomPlayer->SetSelected(true);
        m_pDefaultPlayer->SetSelected(false);
        Settings().SetCustomizedSimulator(Utf8Text(c.customPath));
        Settings().SetExportPath(Utf8Text("typed before"));
        TypePath("typed by the user");
        m_Boxes.clear();

        const std::vector<int> states = RunTurns(SimulationCommand());
        // The command finishes in its first turn, still in its starting state.
        EXPECT_EQ(states, std::vector<int>{0}) << c.name;
        EXPECT_EQ(m_Boxes, std::vector<ShownBox>{c.box}) << c.name;
        EXPECT_EQ(ToUtf8(m_pDirectory->GetText()), "typed by the user") << c.name;
        EXPECT_EQ(ToUtf8(Settings().GetExportPath()), "typed before") << c.name;
        EXPECT_FALSE(std::filesystem::exists(m_Dir / "demo" / "temp" / "started_player.txt")) << c.name;
        // Works in both directions: the line must be there in the untrusted case and must not
        // appear in the others.
        EXPECT_EQ(Logged("ERROR: StartSimulationCmd::Do: The project folder is not trusted; its own simulator " +
                         PathOf("own_player") + " is not started.\n"),
                  !c.trusted)
            << c.name;
    }
}

TEST_F(ExportCommandsTest, AnExportThatEndsInItsFailureStepStartsNoPlayer)
{
    // The pre-processing script takes the resource header's name in the
    // temp folder the simulation exports into with a folder, so the resource
    // compiler fails.
    MakeProgram("take_header_name", "mkdir \"" + TempFolder() + "Resources.h\"\n");
    Workspace().SetProjectFolderTrusted(true);
    Config().SetPreProcessingEnabled(true);
    Config().SetPreProcessingScriptPath(TextOf("take_header_name"));
    // The export must want to write the header, or the folder that the script puts in its place
    // would not be in the way.
    Config().SetExportHeader(true);
    TypePath("typed by the user");

    const NSmartPtr::SharedPtr<CGUICommand> pCommand = SimulationCommand();
    auto* pSimulation = dynamic_cast<qev::StartSimulationCmd*>(pCommand.Get());
    RunTurns(pCommand);
    Qo_WaitForStartedPrograms();

    ASSERT_TRUE(pCommand->IsFinished());
    // This failure leaves HasFinished false, unlike the one with the configuration file, where the
    // final step had run.
    EXPECT_FALSE(pSimulation->GetExporter()->HasFinished());
    // Shows that the script did run, so the failure is the intended one and has no other cause.
    EXPECT_TRUE(std::filesystem::is_directory(m_Dir / "demo" / "temp" / "Resources.h"));
    EXPECT_FALSE(std::filesystem::exists(m_Dir / "demo" / "temp" / "started_player.txt"));
    // The box has a text of its own, T454 and not the T717 of other failed exports, so the two
    // kinds of failure can be told apart.
    EXPECT_EQ(m_Boxes, std::vector<ShownBox>{Warning(453, "T454")});
    EXPECT_EQ(ToUtf8(m_pDirectory->GetText()), "typed by the user");
    EXPECT_TRUE(m_pWindow->IsInvisible());
}

TEST_F(ExportCommandsTest, APlayerThatFailsToStartIsOnlyLogged)
{
    // Written without MakeProgram, so it lacks the permission to run. The file exists, which gets
    // it past the check for a missing player, and the trouble comes with the start itself.
    MakeFile("not_executable", "#!/bin/sh\n");
    Workspace().SetProjectFolderTrusted(true);
    m_pCustomPlayer->SetSelected(true);
    m_pDefaultPlayer->SetSelected(false);
    Settings().SetCustomizedSimulator(TextOf("not_executable"));
    Settings().SetSimulatorParameters(Utf8Text("-v"));
    TypePath("typed by the user");

    const NSmartPtr::SharedPtr<CGUICommand> pCommand = SimulationCommand();
    RunTurns(pCommand);
    EXPECT_TRUE(pCommand->IsFinished());
    // The line names the player, its parameters and the folder it was to start in, in that order.
    EXPECT_TRUE(Logged("ERROR: StartSimulationCmd::Do: Execution failed. " + PathOf("not_executable") + " -v " +
                       TempFolder() + "\n"));
    // By now the export has succeeded and the dialog is closed, so the user gets no box and the
    // log is the place to look.
    EXPECT_TRUE(m_Boxes.empty());
    EXPECT_TRUE(m_pWindow->IsInvisible());
    EXPECT_EQ(ToUtf8(m_pDirectory->GetText()), "typed by the user");
}

} // namespace
