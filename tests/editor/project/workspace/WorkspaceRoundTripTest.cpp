#include "OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "CGUIObject.h"
#include "DialogListController.h"
#include "MessageBoxCmd.h"
#include "ProjectLock.h"
#include "ProjectSaveJournal.h"
#include "QEVController.h"
#include "QEVDialogManager.h"
#include "Qo_Process.h"
#include "Qo_Termination.h"
#include "TextIDManager.h"
#include "SaveProjectCmd.h"
#include "ScopedEnvironmentVariable.h"
#include "TerminationRequestedException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace
{

// Every file under a folder with its bytes and its modification time.
using FolderState_t = std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>>;

FolderState_t StateOf(const std::filesystem::path& folder)
{
    FolderState_t state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        // The mark of the open project is no file of it.
        if (!entry.is_regular_file() || entry.path().filename() == qev::ProjectLock::FILE_NAME)
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        state[std::filesystem::relative(entry.path(), folder).string()] = {
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
            entry.last_write_time()};
    }
    return state;
}

// The names whose bytes or times differ, or that only one side has.
std::string Differences(const FolderState_t& before, const FolderState_t& after)
{
    std::string names;
    for (const auto& [name, file] : before)
    {
        const auto it = after.find(name);
        if (it == after.end())
            names += name + " (gone)\n";
        else if (it->second.first != file.first)
            names += name + " (bytes)\n";
        else if (it->second.second != file.second)
            names += name + " (time)\n";
    }
    for (const auto& entry : after)
        if (before.count(entry.first) == 0)
            names += entry.first + " (new)\n";
    return names;
}

class WorkspaceRoundTripTest : public OpenEditorTest
{
protected:
    void SetUp() override
    {
        OpenEditorTest::SetUp();
        Workspace().Close(false);
        LoadProjectResources();
        m_Log.lines.clear();
    }
    // The menu's save, on the open project.
    void Save() { qev::SaveProjectCmd().Do(); }
    // The sample project, written by its writer program; its files.
    FolderState_t MakeSample()
    {
#ifdef QEV_SAMPLE_PROGRAM
        const ScopedEnvironmentVariable config("XDG_CONFIG_HOME", PathOf("config").c_str());
        EXPECT_EQ(Qo_RunAndWaitForExitCode(QEV_SAMPLE_PROGRAM, m_Dir.string(), {m_Dir.string()}), 0);
#endif
        return StateOf(m_Dir / "Sample");
    }
};

#ifdef QEV_SAMPLE_PROGRAM
TEST_F(WorkspaceRoundTripTest, OpeningSavingAndClosingTheSampleProjectChangesNoFile)
{
    const FolderState_t before = MakeSample();
    ASSERT_FALSE(before.empty());
    OpenAll(PathOf("Sample"), "Sample");
    ASSERT_FALSE(Workspace().IsUninitialized()) << ::testing::PrintToString(m_Log.lines);
    Save();
    Workspace().Close(false);
    EXPECT_EQ(Differences(before, StateOf(m_Dir / "Sample")), "");
}

TEST_F(WorkspaceRoundTripTest, PreviewFontsAndTheActiveDialogTheOpenDoesNotTakeAreSavedAsTheFileHeldThem)
{
    MakeSample();
    // The open starts with the standard font for both previews and shows
    // the start dialog, whatever the file says.
    std::string settings = ReadFile("Sample/Sample.qvp");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"<ActiveTextFontSet>FNT_DEFAULT<",
                                                                       "<ActiveTextFontSet>FNT_TEXT<"},
                                   {"<ActiveTextRefFontSet>FNT_DEFAULT<", "<ActiveTextRefFontSet>FNT_TEXT<"},
                                   {"<ActiveDialog><", "<ActiveDialog>Second<"}})
    {
        ASSERT_NE(settings.find(from), std::string::npos) << from;
        settings.replace(settings.find(from), from.size(), to);
    }
    MakeFile("Sample/Sample.qvp", settings);
    const FolderState_t before = StateOf(m_Dir / "Sample");
    OpenAll(PathOf("Sample"), "Sample");
    ASSERT_FALSE(Workspace().IsUninitialized());
    Save();
    EXPECT_EQ(Differences(before, StateOf(m_Dir / "Sample")), "");
}

TEST_F(WorkspaceRoundTripTest, ASaveWritesWhatTheUserChangedAndTheRestAsTheFileHeldIt)
{
    const FolderState_t before = MakeSample();
    OpenAll(PathOf("Sample"), "Sample");
    ASSERT_FALSE(Workspace().IsUninitialized());
    // The language the translation window selects.
    Workspace().GetTextIDM()->SelectSet(Utf8Text("Deutsch"));
    Save();
    std::string expected = before.at("Sample.qvp").first;
    const std::string line = "<ActiveTextLanguageSet>Default</ActiveTextLanguageSet>";
    ASSERT_NE(expected.find(line), std::string::npos);
    expected.replace(expected.find(line), line.size(), "<ActiveTextLanguageSet>Deutsch</ActiveTextLanguageSet>");
    EXPECT_EQ(ReadFile("Sample/Sample.qvp"), expected);

    // Back to the language the open chose: the file's value again.
    Workspace().GetTextIDM()->SelectSet(Utf8Text("Default"));
    Save();
    EXPECT_EQ(ReadFile("Sample/Sample.qvp"), before.at("Sample.qvp").first);
}
#endif

// A project of many dialogs, each holding one object without an ID whose
// place is the value a save changes.
class BigProjectTest : public WorkspaceRoundTripTest
{
protected:
    static constexpr int DIALOG_COUNT = 200;

    qev::DialogListController& List() { return *m_pGui->GetQEVController()->GetDialogListController(); }
    static Qo_String DialogName(int i) { return Utf8Text("D" + std::to_string(i)); }

    void MakeBigProject()
    {
        MakeFolder("base");
        Workspace().Create(TextOf("base"), Utf8Text("Big"));
        for (int i = 0; i < DIALOG_COUNT; ++i)
        {
            ASSERT_TRUE(List().AddDialog(DialogName(i), 100.0f, 80.0f, 0));
            new CGUIObject(static_cast<CGUICompositeObject*>(List().GetCurrentDialog()), 1.0f, 1.0f, 10.0f, 10.0f, 0);
            List().CloseCurrentDialog();
        }
        Save();
    }
    // Every dialog's object moves to the place.
    void MoveObjects(float fX)
    {
        for (int i = 0; i < DIALOG_COUNT; ++i)
        {
            auto* pDialog = dynamic_cast<CGUICompositeObject*>(Workspace().GetDialogManager()->GetDialog(DialogName(i)));
            ASSERT_NE(pDialog, nullptr) << i;
            ASSERT_NE(pDialog->GetChild(0), nullptr) << i;
            pDialog->GetChild(0)->SetXPos(fX);
        }
    }
    // The places of the dialogs' objects as the open project has them.
    std::set<float> Places()
    {
        std::set<float> places;
        for (int i = 0; i < DIALOG_COUNT; ++i)
        {
            auto* pDialog = dynamic_cast<CGUICompositeObject*>(Workspace().GetDialogManager()->GetDialog(DialogName(i)));
            if (pDialog == nullptr || pDialog->GetChild(0) == nullptr)
                places.insert(-1.0f);
            else
                places.insert(pDialog->GetChild(0)->GetXPos());
        }
        return places;
    }
    std::vector<std::string> ErrorLines() const
    {
        std::vector<std::string> errors;
        for (const std::string& line : m_Log.lines)
            if (line.find("ERROR") != std::string::npos)
                errors.push_back(line);
        return errors;
    }
    // The names of the save's own files in the folder.
    std::vector<std::string> SaveLeftovers(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir / folder))
        {
            const std::string name = entry.path().filename().string();
            if (name.rfind(".qev_", 0) == 0 || name.rfind(".qo_write_", 0) == 0)
                names.push_back(name);
        }
        return names;
    }
};

TEST_F(BigProjectTest, ASavedProjectOfObjectsWithoutIDsReopensWithoutAnErrorLine)
{
    MakeBigProject();
    Workspace().Close(false);
    m_Log.lines.clear();
    OpenAll(PathOf("base/Big"), "Big");
    ASSERT_FALSE(Workspace().IsUninitialized());
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    EXPECT_EQ(Places(), std::set<float>{1.0f});
}

TEST_F(BigProjectTest, ASaveCutOffAtAnyMomentReopensAsTheOldProjectOrTheNewOne)
{
    MakeBigProject();
    MoveObjects(2.0f);
    // The folder as a stop at each chosen step of the save would leave it:
    // the first steps, the journal's, the last ones and random ones between.
    const int iSteps = 2 * (DIALOG_COUNT + 2) + 2;
    std::set<int> moments = {1, 2, DIALOG_COUNT, DIALOG_COUNT + 3, iSteps - 1, iSteps};
    std::mt19937 random(170);
    while (moments.size() < 20)
        moments.insert(std::uniform_int_distribution<int>(1, iSteps)(random));
    int iStep = 0;
    std::vector<std::string> cuts;
    qev::ProjectSaveJournal::SetStepHook(
        [&]
        {
            if (moments.count(++iStep) == 0)
                return;
            const std::string cut = "cut" + std::to_string(iStep);
            std::filesystem::copy(m_Dir / "base", m_Dir / cut, std::filesystem::copy_options::recursive);
            cuts.push_back(cut);
        });
    Save();
    qev::ProjectSaveJournal::SetStepHook(nullptr);
    ASSERT_GE(iStep, DIALOG_COUNT * 2) << "every changed dialog is a step of its own";
    EXPECT_EQ(SaveLeftovers("base/Big"), std::vector<std::string>{});

    std::set<float> outcomes;
    for (const std::string& cut : cuts)
    {
        Workspace().Close(false);
        m_Log.lines.clear();
        OpenAll(PathOf(cut + "/Big"), "Big");
        ASSERT_FALSE(Workspace().IsUninitialized()) << cut;
        const std::set<float> places = Places();
        EXPECT_TRUE(places == std::set<float>{1.0f} || places == std::set<float>{2.0f})
            << cut << ": " << ::testing::PrintToString(places);
        outcomes.insert(places.begin(), places.end());
        EXPECT_EQ(SaveLeftovers(cut + "/Big"), std::vector<std::string>{}) << cut;
        EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << cut;
    }
    // Both ends were met: stops before the journal and after it.
    EXPECT_EQ(outcomes, (std::set<float>{1.0f, 2.0f}));
}

// The system asks the editor to end while it saves: the save stops at its
// next dialog, before any file is put in place, and says so in the log
// only (the quit follows); a later save writes everything.
TEST_F(BigProjectTest, ASaveStoppedByTheSystemsRequestToEndLeavesTheOldProject)
{
    MakeBigProject();
    MoveObjects(2.0f);
    const FolderState_t before = StateOf(m_Dir / "base");
    std::vector<std::string> boxes;
    qev::MessageBoxCmd::SetPresenter([&boxes](const qev::MessageBoxCmd& box) {
        boxes.push_back(ToUtf8(box.GetMessage()));
        return 0;
    });
    struct EndRequest
    {
        ~EndRequest()
        {
            Qo_EndTerminationRequest();
            qev::ProjectSaveJournal::SetStepHook(nullptr);
            qev::MessageBoxCmd::ResetPresenter();
        }
    } endRequest;
    int iStep = 0;
    qev::ProjectSaveJournal::SetStepHook(
        [&]
        {
            if (++iStep == 3)
                Qo_RequestTermination();
        });
    m_Log.lines.clear();
    EXPECT_THROW(Save(), TerminationRequestedException);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    EXPECT_EQ(iStep, 3) << "the save stops at the next file";
    EXPECT_EQ(Differences(before, StateOf(m_Dir / "base")), "");
    EXPECT_EQ(SaveLeftovers("base/Big"), std::vector<std::string>{});
    EXPECT_EQ(boxes, std::vector<std::string>{});
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    EXPECT_NE(std::find(m_Log.lines.begin(), m_Log.lines.end(),
                        "INFO: Workspace::Save: The save stops: the system asked the editor to end; the project's "
                        "files are as they were.\n"),
              m_Log.lines.end())
        << ::testing::PrintToString(m_Log.lines);

    // Once the user was asked, the save from the question runs.
    Qo_EndTerminationRequest();
    qev::ProjectSaveJournal::SetStepHook(nullptr);
    qev::MessageBoxCmd::ResetPresenter();
    Save();
    Workspace().Close(false);
    OpenAll(PathOf("base/Big"), "Big");
    EXPECT_EQ(Places(), std::set<float>{2.0f});
}

TEST_F(BigProjectTest, TheOpenSaysWhatItDidWithACutOffSave)
{
    MakeBigProject();
    MoveObjects(2.0f);
    int iStep = 0;
    struct Stop
    {
    };
    // Stopped as the third file is put in place: the journal is there.
    qev::ProjectSaveJournal::SetStepHook(
        [&]
        {
            if (++iStep == DIALOG_COUNT + 5)
                throw Stop();
        });
    EXPECT_THROW(Workspace().Save(Qo_String(), Qo_String()), Stop);
    qev::ProjectSaveJournal::SetStepHook(nullptr);
    ASSERT_NE(SaveLeftovers("base/Big"), std::vector<std::string>{});
    Workspace().Close(false);
    m_Log.lines.clear();
    OpenAll(PathOf("base/Big"), "Big");
    EXPECT_EQ(Places(), std::set<float>{2.0f});
    EXPECT_EQ(SaveLeftovers("base/Big"), std::vector<std::string>{});
    const std::string said =
        "WARNING: " + ToUtf8(qev::ProjectSaveJournal::Describe(qev::ProjectSaveJournal::RECOVERY_FINISHED)) + " (";
    EXPECT_EQ(std::count_if(m_Log.lines.begin(), m_Log.lines.end(),
                            [&](const std::string& line) { return line.rfind(said, 0) == 0; }),
              1)
        << ::testing::PrintToString(m_Log.lines);
}

} // namespace
