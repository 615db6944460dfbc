/*
 * Drives ResourceExporter through whole exports in a test workspace and checks what each one
 * leaves behind: step numbers, status texts, files, log lines, message boxes and booked
 * statistics. An export begins with Init, which sets the folder and first status, and moves on by
 * repeated Export calls until one returns false. CommandLineExport does both in one call.
 * HasFinished then tells the final step from the failure step. The fixture's helpers add dialogs
 * to the workspace and record the calls, and the tests change the workspace's settings before an
 * exporter reads them.
 */
#include "../../project/OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "ChangeStateManager.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReaderXML.h"
#include "DetailedExportStatisticsDialog.h"
#include "DialogListController.h"
#include "DialogManager.h"
#include "EditorPaths.h"
#include "EditorTexts.h"
#include "ExportConfiguration.h"
#include "ExportStatisticsRows.h"
#include "ObjectIDManager.h"
#include "ProgressDialog.h"
#include "Qo_FileSystem.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Qo_Termination.h"
#include "ResourceExporter.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The editor's texts are "T<n>" here, so each status names its text ID.
class ResourceExporterTest : public OpenEditorTest
{
protected:
    // The log is emptied last, so nothing written during the preparation is left in it. Several
    // tests compare the whole log with an exact list and would fail on one stray line.
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        LoadNumberedTexts();
        MakeFolder("out");
        m_Log.lines.clear();
    }

    // Hands out the workspace's own active configuration by reference, so a setter called on it
    // takes effect for exporters used later in the same test.
    qev::ExportConfiguration& Config() { return Workspace().GetSettings()->GetActiveExportConfiguration(); }
    // The failure box's words before the dialogs it names.
    static std::string NotExportedText()
    {
        return ToUtf8(qev::EditorText(qev::EditorTextID::EXPORT_DIALOGS_NOT_EXPORTED));
    }
    // Precondition: dialog 871 is registered with the dialog manager and is a ProgressDialog,
    // since the result of the cast is dereferenced at once.
    qev::ProgressDialog& Progress()
    {
        return *dynamic_cast<qev::ProgressDialog*>(m_pGui->GetDialogManager()->GetDialog(871));
    }
    // The same precondition holds for dialog 864. The final-step test uses that number again to
    // ask whether the dialog is modal and to hide it, so the numbers have to change together.
    qev::DetailedExportStatisticsDialog& Statistics()
    {
        return *dynamic_cast<qev::DetailedExportStatisticsDialog*>(m_pGui->GetDialogManager()->GetDialog(864));
    }

    // Lists a dialog with one child; its memory file is written.
    void AddDialog(const std::string& name)
    {
        qev::ObjectIDManager& objects = *Workspace().GetObjectIDM();
        // The dialog below is built with ID 0, so that ID needs an entry. The check keeps a second
        // AddDialog in the same test from entering it again.
        if (!objects.HasID(0))
            objects.AddObjectID(Utf8Text("NO_HANDLE"), 0, false);
        auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 80.0f, 40.0f, 0);
        // The child is tied to the dialog through its parent argument, so its pointer is not kept.
        // Its ID name is derived from the dialog's, for example "AID_Beta", which keeps the IDs of
        // several dialogs apart.
        new CGUICompositeObject(pDialog, 5.0f, 5.0f, 10.0f, 10.0f,
                                objects.AddObjectID(Utf8Text("AID_" + name), true));
        qev::DialogListController* pDialogs = m_pGui->GetQEVController()->GetDialogListController();
        pDialogs->CloseCurrentDialog();
        // A failed ASSERT leaves only this helper, not the calling test. The test is still
        // reported as failed, but its body runs on without the dialog.
        ASSERT_TRUE(pDialogs->AddDialog(Utf8Text(name), 80.0f, 40.0f, 0, pDialog)) << name;
        pDialogs->CloseCurrentDialog();
        // The export reads the dialogs from their memory files, so these must hold the new dialog
        // before a test calls Init and Export.
        Workspace().GetDialogManager()->ForceUpdateDialogsToMemFile();
    }

    // One Export call after another until it is false: each call's status
    // after it, the last call's included.
    struct Call
    {
        // Read before the call, because Export moves the step on: this is the step the call worked
        // in, not the one it led to.
        int stepBefore;
        std::string status;
    };
    // The caller's status string goes into every call. A step that does not set it therefore shows
    // its predecessor's text, which is what the tests mean by a status that stays. The guard ends
    // an export that would never return false after 200 calls, far more than any test here
    // expects, so such a fault shows up as a failed check and not as a hang.
    std::vector<Call> ExportAll(ResourceExporter& exporter, Qo_String& status)
    {
        std::vector<Call> calls;
        for (int guard = 0; guard < 200; ++guard)
        {
            const int step = exporter.GetStep();
            const bool bMore = exporter.Export(status);
            // Recorded before the loop can end, so the call that returns false is in the list too.
            // The tests rely on this to find the final or failure step as the last entry.
            calls.push_back({step, ToUtf8(status)});
            if (!bMore)
                break;
        }
        return calls;
    }
    // Init's step count and first status are dropped here. Tests that need either, or that must
    // act between Init and the first Export, call Init themselves.
    std::vector<Call> ExportInto(ResourceExporter& exporter, const std::string& folder)
    {
        Qo_String status;
        exporter.Init(TextOf(folder), status);
        return ExportAll(exporter, status);
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(m_Dir / name); }
    bool Logged(const std::string& line) const
    {
        // Compares whole lines, so the text searched for needs its severity prefix and its closing
        // newline.
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }

    void MakeScript(const std::string& name, const std::string& body) const
    {
        MakeFile(name, "#!/bin/sh\n" + body);
        // Replaces the file's permissions by read, write and execute for the owner. Without the
        // execute bit the script could not be started directly through its "#!/bin/sh" line.
        std::filesystem::permissions(m_Dir / name, std::filesystem::perms::owner_all);
    }
};

// Goes through the plainest export call by call. A status is set by the call before the work it
// announces: step 4 leaves T441, and step 5 then works under it. Step 3 is absent from the table
// because copying the player program is not asked for, so step 2 leads straight to step 4.
TEST_F(ResourceExporterTest, EveryStepShowsItsTextAndTheExportEndsAfterTheFinalStep)
{
    ResourceExporter exporter;
    Qo_String status;
    exporter.Init(TextOf("out"), status);
    EXPECT_EQ(ToUtf8(status), "T437");
    EXPECT_EQ(exporter.GetStep(), 0);

    // A project without dialogs: step 5 hands on after one call; step 12
    // keeps its status.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, ""},      {1, "T435"},  {2, "T437"},  {4, "T441"},  {5, "T440"},  {6, "T442"},
        {7, "T444"},  {8, "T443"},  {9, "T445"},  {10, "T438"}, {11, "T439"}, {12, "T439"},
        {13, "T447"}, {14, "T448"}, {15, "T449"}, {16, "T450"}, {17, "T450"}, {18, "T450"},
    };
    const std::vector<Call> calls = ExportAll(exporter, status);
    // Has to stop the test on a mismatch, because the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i)
    {
        EXPECT_EQ(calls[i].stepBefore, expected[i].first) << "call " << i;
        EXPECT_EQ(calls[i].status, expected[i].second) << "call " << i;
    }
    EXPECT_TRUE(exporter.HasFinished());
    // The exporter keeps its directory with a closing slash, although the path from PathOf has
    // none.
    EXPECT_EQ(ToUtf8(exporter.GetExportDirectory()), PathOf("out") + "/");

    for (const char* pName : {"RavelrunConfig.xml", "UserPropertyResource.h", "UserObjectResource.h",
                              "UserImageResource.h", "UserFontResource.h", "UserTextResource.h",
                              "UserSoundResource.h", "UserGeneralResource.h", "UserDataPoolResource.h",
                              "UserAnimationResource.h"})
        EXPECT_TRUE(Exists(std::string("out/") + pName)) << pName;
    // The configuration is entered once; the headers are not. Without
    // exported sets the data pool is the only list.
    EXPECT_EQ(exporter.GetWrittenFiles(),
              (std::vector<Qo_String>{Qo_String("RavelrunConfig.xml"), Qo_String("DataPool.xml")}));
    EXPECT_FALSE(Exists("demo/temp_export")) << "step 17 removes the converters' folder";
    // Nothing to show: no statistics asked for, no ROM size.
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// With copying switched on, step 2 shows T436 and leads to step 3, which then shows T437, the
// status step 2 leaves when nothing is copied. A program that cannot be copied costs one error
// line, but the export still reaches its final step.
TEST_F(ResourceExporterTest, StepThreeCopiesThePlayerProgramWhenAskedAndGoesOnWithoutIt)
{
    MakeFile("my_player", "player program");
    struct Case
    {
        const char* name;
        std::string program;
        bool copied;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"a program", "my_player", true, {}},
        {"a missing program", "absent_player", false, {"ERROR: Could not copy simulator-application.\n"}},
    };
    for (const Case& c : cases)
    {
        qev::WorkspaceSettings& settings = *Workspace().GetSettings();
        settings.SetCopySimulator(true);
        settings.SetUseCustomizedSimulator(true);
        settings.SetCustomizedSimulator(TextOf(c.program));
        ResourceExporter exporter;
        m_Log.lines.clear();
        const std::vector<Call> calls = ExportInto(exporter, "out");
        // Guards the indexes 2 and 3 used below. Entry 2 is the call in step 2, entry 3 the one in
        // step 3.
        ASSERT_GE(calls.size(), 4u) << c.name;
        EXPECT_EQ(calls[2].status, "T436") << c.name;
        EXPECT_EQ(calls[3].stepBefore, 3) << c.name;
        EXPECT_EQ(calls[3].status, "T437") << c.name;
        EXPECT_TRUE(exporter.HasFinished()) << c.name;
        EXPECT_EQ(Exists("out/" + c.program), c.copied) << c.name;
        // The file system's own line comes first.
        if (!c.log.empty())
        {
            ASSERT_FALSE(m_Log.lines.empty()) << c.name;
            EXPECT_EQ(m_Log.lines.back(), c.log.back()) << c.name;
        }
        else
        {
            EXPECT_EQ(m_Log.lines, c.log) << c.name;
        }
    }
}

// A refused call must leave no trace: it returns false, keeps the caller's status and stays at
// step 0. The two cases reach this from different sides, one without Init and one through a
// cancelled progress window after it.
TEST_F(ResourceExporterTest, ExportDoesNothingWhileItMayNotRun)
{
    struct Case
    {
        const char* name;
        bool init;
        bool cancel;
    };
    const Case cases[] = {{"before Init", false, false}, {"cancelled", true, true}};
    for (const Case& c : cases)
    {
        ResourceExporter exporter;
        Qo_String status("before");
        if (c.init)
            exporter.Init(TextOf("out"), status);
        if (c.cancel)
            Progress().Cancel();
        // Set again because Init has put its own text into the string. Only then does an unchanged
        // "before" prove that Export did not touch it.
        status = Qo_String("before");
        EXPECT_FALSE(exporter.Export(status)) << c.name;
        EXPECT_EQ(ToUtf8(status), "before") << c.name;
        EXPECT_EQ(exporter.GetStep(), 0) << c.name;
        // The progress window belongs to the editor and not to the exporter, so it is put away
        // before the next exporter uses it.
        Progress().Hide();
    }
    // Finish ends an initialised export with the final step and leaves it
    // ended.
    ResourceExporter exporter;
    Qo_String status;
    exporter.Init(TextOf("out"), status);
    exporter.Finish();
    EXPECT_TRUE(exporter.HasFinished());
    EXPECT_FALSE(exporter.Export(status));
    EXPECT_EQ(Boxes(), std::vector<std::string>{});
}

// The missing folder is noticed in step 2, which logs it and jumps to the failure step. That step
// is one more call, shows the box and returns false, so four calls are recorded: steps 0, 1, 2 and
// the failure step.
TEST_F(ResourceExporterTest, AMissingExportDirectoryIsLoggedAndEndsWithTheFailureBox)
{
    ResourceExporter exporter;
    const std::vector<Call> calls = ExportInto(exporter, "absent");
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[2].stepBefore, 2);
    EXPECT_EQ(calls[2].status, "T435") << "the status stays";
    EXPECT_EQ(calls[3].stepBefore, ResourceExporter::FAILURE_STEP);
    EXPECT_FALSE(exporter.HasFinished());
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: ResourceExporter::Export: Directory " + PathOf("absent") +
                                                    " was not found.\n"});
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T453", "T454")});
    EXPECT_FALSE(Exists("out/RavelrunConfig.xml"));
}

// Beta is switched off but still takes a call of its own. The first call in step 5 writes Alpha
// and announces Beta, the second passes over Beta and announces Gamma, the third writes Gamma and
// hands on with T440. The list of written files shows that Beta was only announced.
TEST_F(ResourceExporterTest, ExportedDialogsAreWrittenOnePerCallAndLoadBack)
{
    for (const char* pName : {"Alpha", "Beta", "Gamma"})
        AddDialog(pName);
    Config().SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Beta"), false);

    ResourceExporter exporter;
    const std::vector<Call> calls = ExportInto(exporter, "out");
    std::vector<std::string> dialogStatuses;
    for (const Call& call : calls)
        if (call.stepBefore == 5)
            dialogStatuses.push_back(call.status);
    EXPECT_EQ(dialogStatuses, (std::vector<std::string>{"T441 Beta...", "T441 Gamma...", "T440"}));
    EXPECT_EQ(exporter.GetWrittenFiles(),
              (std::vector<Qo_String>{Qo_String("Alpha.xml"), Qo_String("Gamma.xml"), Qo_String("RavelrunConfig.xml"),
                                      Qo_String("DataPool.xml")}));
    EXPECT_FALSE(Exists("out/Beta.xml"));

    const std::vector<ExportStatisticsRow> rows = BookedRows(Statistics());
    // One row per written file, in the order of writing: Alpha, Gamma, the configuration, the data
    // pool. Row 2 is therefore the first list after the two dialogs.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].iCategory, ResourceExporter::CATEGORY_DIALOG);
    EXPECT_EQ(rows[0].name, "Alpha.xml");
    EXPECT_EQ(rows[0].uiSize, std::filesystem::file_size(m_Dir / "out/Alpha.xml"));
    EXPECT_EQ(rows[2].iCategory, ResourceExporter::CATEGORY_LIST);
    EXPECT_EQ(rows[2].name, "RavelrunConfig.xml");

    CGUIStreamReaderXML reader;
    // The loaded dialog is held by a unique_ptr, which deletes it when the test ends, also after a
    // failed ASSERT.
    std::unique_ptr<CGUIObject> pLoaded(
        CGUIComponentRegistry::GetInstance()->GetFactoryManager()->LoadDialogFromFile(TextOf("out/Gamma.xml")));
    ASSERT_NE(pLoaded, nullptr);
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pLoaded.get());
    ASSERT_NE(pComposite, nullptr);
    // This is the child that AddDialog put in, so the export and the loading have kept the
    // dialog's content as well as its frame.
    EXPECT_EQ(pComposite->GetChildCount(), 1u);
}

// One dialog that fails must not stop the others: the export writes everything else, and only its
// end turns into a failure. The log then holds a line for the dialog itself and, as its last line,
// a summary naming what is absent.
TEST_F(ResourceExporterTest, ADialogThatCannotBeWrittenIsSkippedAndTheExportFailsNamingIt)
{
    AddDialog("Broken");
    AddDialog("Fine");
    // A start dialog that is not exported is a failure of its own. Choosing the one that can be
    // written keeps that error out of this test's log and box.
    Config().SetStartDialog(Utf8Text("Fine"));
    // The dialog's file name is taken by a folder.
    MakeFolder("out/Broken.xml");
    m_Log.lines.clear();

    ResourceExporter exporter;
    ExportInto(exporter, "out");
    EXPECT_FALSE(exporter.HasFinished());
    EXPECT_TRUE(Exists("out/Fine.xml"));
    EXPECT_TRUE(IsFolder("out/Broken.xml"));
    EXPECT_EQ(exporter.GetFailedDialogs(), std::vector<Qo_String>{Utf8Text("Broken")});
    EXPECT_TRUE(Logged("ERROR: ResourceExporter::WriteDialogs: Caught an exception while exporting dialog 'Broken'.\n"));
    ASSERT_FALSE(m_Log.lines.empty());
    EXPECT_EQ(m_Log.lines.back(),
              "ERROR: ResourceExporter::Export: The export is incomplete. Dialogs not exported: 'Broken'.\n");
    // The other files are all there.
    EXPECT_EQ(exporter.GetWrittenFiles(),
              (std::vector<Qo_String>{Qo_String("Fine.xml"), Qo_String("RavelrunConfig.xml"),
                                      Qo_String("DataPool.xml")}));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T453", "T454\n\n" + NotExportedText() + " 'Broken'.")});
}

// Nothing goes wrong in writing here: Beta is left out on purpose. The export fails all the same
// because its start dialog is not among the exported ones, and the box names it just like a dialog
// that could not be written.
TEST_F(ResourceExporterTest, AStartDialogThatWasNotExportedFailsTheExport)
{
    AddDialog("Alpha");
    AddDialog("Beta");
    Config().SetStartDialog(Utf8Text("Beta"));
    Config().SetSetExported(qev::EXPORT_SET_DIALOGS, Utf8Text("Beta"), false);

    ResourceExporter exporter;
    ExportInto(exporter, "out");
    EXPECT_FALSE(exporter.HasFinished());
    EXPECT_TRUE(Exists("out/Alpha.xml"));
    EXPECT_TRUE(Logged("ERROR: ResourceExporter::Export: The start dialog 'Beta' was not exported.\n"));
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T453", "T454\n\n" + NotExportedText() + " 'Beta'.")});
}

TEST_F(ResourceExporterTest, TheCommandLineExportWritesWhatChangedSinceTheMemoryFilesWereWritten)
{
    AddDialog("Alpha");
    // A change the memory file does not hold yet: a project with changes is
    // written into its memory files before the export reads them.
    CGUIObject* pDialog = Workspace().GetDialogManager()->GetDialog(Utf8Text("Alpha"));
    ASSERT_NE(pDialog, nullptr);
    pDialog->SetWidth(123.0f);
    // The width was set on the dialog object directly, so the project is marked as changed by
    // hand. This mark is what leads the command line export to renew the memory files first.
    Workspace().GetStateManager()->MarkModified();
    {
        ResourceExporter exporter;
        ASSERT_TRUE(exporter.CommandLineExport(TextOf("out")));
    }
    // The search stops after the digits, so it finds the width however its decimals are written.
    EXPECT_NE(ReadFile("out/Alpha.xml").find(">123"), std::string::npos) << ReadFile("out/Alpha.xml");
}

TEST_F(ResourceExporterTest, TheHeaderPassRepeatsItsStepPerPageAndTheFilePassPacksTheWrittenFiles)
{
    Config().SetExportHeader(true);
    Config().SetExportFile(true);
    ResourceExporter exporter;
    Qo_String status;
    // Init is called directly because the extra file has to be in the list of written files before
    // the calls reach steps 14 and 15, which pack that list.
    exporter.Init(TextOf("out"), status);
    // 20000 bytes are 1250 source lines of 16 bytes, besides the segment's
    // header and names: two whole pages of 512 lines and a last part.
    MakeFile("out/big.bin", std::string(20000, 'x'));
    exporter.AddWrittenFile(Qo_String("big.bin"), ResourceExporter::CATEGORY_GENERAL_RESOURCE);

    std::vector<std::string> headerStatuses;
    std::vector<std::string> fileStatuses;
    for (const Call& call : ExportAll(exporter, status))
    {
        if (call.stepBefore == 14)
            headerStatuses.push_back(call.status);
        if (call.stepBefore == 15)
            fileStatuses.push_back(call.status);
    }
    // The 1250 lines are 2 x 512 = 1024 and 226 left over. The count shows whole pages only, so it
    // ends at 2, and the last part is written with "2/2" still showing. The call after it ends the
    // step with T448.
    EXPECT_EQ(headerStatuses, (std::vector<std::string>{"T447 0/2", "T447 1/2", "T447 2/2", "T447 2/2", "T448"}));
    // Start, write, end; the status stays until the pass ends.
    EXPECT_EQ(fileStatuses, (std::vector<std::string>{"T448", "T448", "T449"}));
    EXPECT_TRUE(exporter.HasFinished());
    for (const char* pName : {"out/Resources.h", "out/Resources.cpp", "out/Resources.dat"})
        EXPECT_TRUE(Exists(pName)) << pName;
}

// The error arises within step 14, so that is the last step but one, and the failure step follows
// it directly. No dialog failed, so the box carries T454 alone, without the list of names.
TEST_F(ResourceExporterTest, AFailingResourceCompilerIsLoggedAndEndsWithTheFailureBox)
{
    Config().SetExportHeader(true);
    // The header's file name is taken by a folder.
    MakeFolder("out/Resources.h");
    ResourceExporter exporter;
    const std::vector<Call> calls = ExportInto(exporter, "out");
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2].stepBefore, 14);
    EXPECT_EQ(calls.back().stepBefore, ResourceExporter::FAILURE_STEP);
    EXPECT_FALSE(exporter.HasFinished());
    ASSERT_FALSE(m_Log.lines.empty());
    // A search limited to position 0 tests how the line begins. What follows the prefix is left
    // open.
    EXPECT_EQ(m_Log.lines.back().rfind("ERROR: ResourceExporter::RunResourceCompiler: ", 0), 0u) << m_Log.lines.back();
    EXPECT_EQ(Boxes(), std::vector<std::string>{Box("T453", "T454")});
}

// The statistics come before the warning: the first case has the same 16 bytes of ROM as the
// second, yet shows the dialog and no box. A size of 0 sets no limit and so cannot be exceeded.
// The limit is passed to the statistics dialog in each case, whether it is shown or not.
TEST_F(ResourceExporterTest, TheFinalStepShowsTheStatisticsOrWarnsOfATooSmallROM)
{
    struct Case
    {
        const char* name;
        bool statistics;
        Qo_UInt32 rom;
        std::vector<std::string> boxes;
        bool statisticsShown;
    };
    // The packed file of RavelrunConfig.xml alone is well above 16 bytes
    // and far below 16 MB.
    const Case cases[] = {
        {"statistics asked for", true, 16, {}, true},
        {"ROM too small", false, 16, {Box("T751", "T458")}, false},
        {"ROM large enough", false, 16u << 20, {}, false},
        {"no ROM size", false, 0, {}, false},
    };
    for (const Case& c : cases)
    {
        Workspace().GetSettings()->SetShowExportStatistics(c.statistics);
        Config().SetExportFile(true);
        Config().SetROM(c.rom);
        ResourceExporter exporter;
        ExportInto(exporter, "out");
        EXPECT_TRUE(exporter.HasFinished()) << c.name;
        EXPECT_EQ(Statistics().GetLimit(), c.rom) << c.name;
        EXPECT_EQ(Boxes(), c.boxes) << c.name;
        EXPECT_EQ(m_pGui->GetDialogManager()->IsModal(864), c.statisticsShown) << c.name;
        // The dialog is shared by all cases. Left open by the first one, it would still count as
        // modal in the next, which expects it not to be shown.
        m_pGui->GetDialogManager()->HideDialog(864);
    }
}

// The count has a fixed part of 5. Two dialogs make it 7, and the header pass and the script
// before the export bring it to 9. No Export call is needed, as Init works the number out from the
// settings alone.
TEST_F(ResourceExporterTest, InitCountsTheDialogsAndTheSwitchedOnPasses)
{
    AddDialog("Alpha");
    AddDialog("Beta");
    struct Case
    {
        const char* name;
        bool header;
        bool preProcessing;
        Qo_Int32 expected;
    };
    const Case cases[] = {{"nothing switched on", false, false, 7}, {"header and script", true, true, 9}};
    for (const Case& c : cases)
    {
        Config().SetExportHeader(c.header);
        Config().SetPreProcessingEnabled(c.preProcessing);
        ResourceExporter exporter;
        Qo_String status;
        EXPECT_EQ(exporter.Init(TextOf("out"), status), c.expected) << c.name;
    }
}

// Runs the same export twice, with only the project's trust flag changed in between. The first run
// skips both scripts with one line each, the second starts them. Both runs reach the final step,
// so neither a skipped nor a failing script ends an export.
TEST_F(ResourceExporterTest, ScriptsRunOnlyInATrustedProjectWithTheirFiveArgumentsAsTheyAre)
{
    MakeFolder("with blank");
    // Prints each argument in brackets on its own line, so an argument split at a blank would show
    // as two lines. The output goes into the folder named by the first argument, which has a blank
    // in its name for the same reason.
    MakeScript("args.sh", "for a in \"$@\"; do echo \"[$a]\"; done > \"$1/args.txt\"\n");
    MakeScript("fails.sh", "exit 3\n");
    qev::WorkspaceSettings& settings = *Workspace().GetSettings();
    settings.SetExportPath(TextOf("with blank"));
    // A shell would read this as two commands. It has to reach the script as a single piece of
    // text.
    settings.SetSimulatorSourcePath(Utf8Text("src; rm -rf x"));
    Config().SetPreProcessingEnabled(true);
    Config().SetPreProcessingScriptPath(TextOf("args.sh"));
    Config().SetPostProcessingEnabled(true);
    Config().SetPostProcessingScriptPath(TextOf("fails.sh"));

    {
        ResourceExporter exporter;
        ExportInto(exporter, "out");
        EXPECT_TRUE(exporter.HasFinished());
        EXPECT_EQ(m_Log.lines, (std::vector<std::string>{
                                   "ERROR: ResourceExporter::RunScript: Project not trusted, script '" +
                                       PathOf("args.sh") + "' skipped.\n",
                                   "ERROR: ResourceExporter::RunScript: Project not trusted, script '" +
                                       PathOf("fails.sh") + "' skipped.\n"}));
        EXPECT_FALSE(Exists("with blank/args.txt"));
    }

    m_Log.lines.clear();
    Workspace().SetProjectFolderTrusted(true);
    ResourceExporter exporter;
    ExportInto(exporter, "out");
    EXPECT_TRUE(exporter.HasFinished()) << "a failing script does not stop the export";
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: ResourceExporter::RunScript: Script '" +
                                                    PathOf("fails.sh") + "' failed.\n"});
    const std::string base = ToUtf8(EditorPaths::GetBaseDirectory());
    // The order is fixed: export path, base directory, project folder with its closing slash,
    // project file name, simulator source path. The first one comes from the settings and not from
    // the folder given to Init, which is "out" here.
    EXPECT_EQ(ReadFile("with blank/args.txt"), "[" + PathOf("with blank") + "]\n[" + base + "]\n[" +
                                                   PathOf("demo") + "/]\n[demo.qvp]\n[src; rm -rf x]\n");
}

TEST_F(ResourceExporterTest, TheCommandLineExportLogsEveryStatusAndSucceedsOnlyAtTheFinalStep)
{
    {
        ResourceExporter exporter;
        EXPECT_TRUE(exporter.CommandLineExport(TextOf("out")));
    }
    std::vector<std::string> steps;
    for (const std::string& line : m_Log.lines)
        if (line.rfind("INFO: Export Step: ", 0) == 0)
            steps.push_back(line);
    // The status before each call: step 12 keeps its predecessor's.
    const std::vector<std::string> statuses = {"T437", "",     "T435", "T437", "T441", "T440",
                                               "T442", "T444", "T443", "T445", "T438", "T439",
                                               "T439", "T447", "T448", "T449", "T450", "T450"};
    ASSERT_EQ(steps.size(), statuses.size());
    // A blank stands between the status and the newline, also after an empty status.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], "INFO: Export Step: " + statuses[i] + " \n") << "line " << i;

    // The export's files went to the disk together at its end, which ended
    // the deferral of their flush: later files there are flushed one by one.
    EXPECT_FALSE(Qo_EndDeferredFlush(PathOf("out").c_str(), false));

    m_Log.lines.clear();
    ResourceExporter failing;
    // The failure step ends the calls just as the final step does, so the return value is what
    // tells a caller that nothing was exported.
    EXPECT_FALSE(failing.CommandLineExport(TextOf("absent"))) << "the failure step is no success";
}

// The system's request to end the editor before the export could begin (its
// project's open stopped, and no project is there): the log says so, not
// that the export met an error, and it is no success.
TEST_F(ResourceExporterTest, ACommandLineExportTheSystemsRequestStoppedSaysSo)
{
    Workspace().Close(false);
    // The request is made through free functions and outlives any exporter. Taking it back in a
    // destructor makes sure that a failing check cannot leave it standing for the tests that
    // follow.
    struct EndRequest
    {
        EndRequest() { Qo_RequestTermination(); }
        ~EndRequest() { Qo_EndTerminationRequest(); }
    } request;
    // Cleared after closing the project and making the request, so the one line compared below can
    // only come from the export.
    m_Log.lines.clear();
    ResourceExporter exporter;
    EXPECT_FALSE(exporter.CommandLineExport(TextOf("out")));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"INFO: ResourceExporter::CommandLineExport: The export stops: the "
                                                    "system asked the editor to end.\n"});
}

TEST_F(ResourceExporterTest, AnExportStoppedEarlyLeavesNoFolderWithItsFlushPutOff)
{
    {
        ResourceExporter exporter;
        Qo_String status;
        exporter.Init(TextOf("out"), status);
        // Up to the dialogs: the export directory is open, its flush put off.
        for (int i = 0; i < 4; ++i)
            exporter.Export(status);
        // The call returns true only if a deferral was there, and it ends that deferral by asking.
        // The next line therefore puts it back, so that the exporter leaves the block in the state
        // it had set up itself.
        EXPECT_TRUE(Qo_EndDeferredFlush(PathOf("out").c_str(), false)) << "deferred while it runs";
        ASSERT_TRUE(Qo_DeferFlush(PathOf("out").c_str()));
    }
    // The exporter is gone here without having reached its end. False means that its destructor
    // has ended the deferral; otherwise files written to this folder later would still wait for
    // their flush.
    EXPECT_FALSE(Qo_EndDeferredFlush(PathOf("out").c_str(), false));
}

TEST_F(ResourceExporterTest, WithTheShippedTextsEveryLoggedStepNamesItsWorkInASentence)
{
    // Replaces the numbered texts loaded in SetUp, so the real wording is what gets logged from
    // here on.
    CGUIComponentRegistry::GetInstance()->GetLocalisationHandler()->LoadLanguageFile(
        EditorPaths::GetResourcesDirectory() + "LanguageFiles/English.lng");
    AddDialog("Alpha");
    AddDialog("Beta");
    m_Log.lines.clear();
    {
        ResourceExporter exporter;
        EXPECT_TRUE(exporter.CommandLineExport(TextOf("out")));
    }
    std::vector<std::string> statuses;
    const std::string prefix = "INFO: Export Step: ";
    for (const std::string& line : m_Log.lines)
        if (line.rfind(prefix, 0) == 0)
            statuses.push_back(line.substr(prefix.size(), line.size() - prefix.size() - 2));
    // An export without dialogs logs 18 statuses. The first dialog shares the call that step 5
    // makes anyway and the second adds one, which gives 19.
    ASSERT_GE(statuses.size(), 19u);
    // The first dialog is written under the step's own text, every further
    // one under that text and its name.
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Writing the dialogs:"), statuses.end());
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "Writing the dialogs: Beta..."), statuses.end());
    for (const std::string& status : statuses)
    {
        // The status before the first step is empty: nothing has begun.
        if (status.empty())
            continue;
        EXPECT_TRUE(status[0] >= 'A' && status[0] <= 'Z') << status;
        EXPECT_EQ(status.find("Text "), std::string::npos) << status;
        // The length is tested first because size() - 3 would wrap around for a shorter text and
        // compare would throw. A text of three dots alone does not count as a sentence either.
        const bool bEnds = status.back() == ':' || (status.size() > 3 && status.compare(status.size() - 3, 3, "...") == 0);
        EXPECT_TRUE(bEnds) << status;
    }
}

// Without the editor's application object there is no progress window:
// the export does nothing at all.
class ResourceExporterWithoutEditorTest : public EditorFolderTest
{
protected:
    HeadlessEditor m_Editor;
};

// An ended call is not a finished export: Export returns false, but the step stays at 0 and
// HasFinished stays false. Callers need both answers to tell the two apart.
TEST_F(ResourceExporterWithoutEditorTest, ExportEndsAtOnceWithoutTheProgressWindow)
{
    ResourceExporter exporter;
    Qo_String status("before");
    EXPECT_FALSE(exporter.Export(status));
    EXPECT_EQ(ToUtf8(status), "before");
    EXPECT_EQ(exporter.GetStep(), 0);
    EXPECT_FALSE(exporter.HasFinished());
}

} // namespace
