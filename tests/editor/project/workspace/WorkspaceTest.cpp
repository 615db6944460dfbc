/*
 * Checks a workspace on its own, without opening a stored project: what a new one holds, how its
 * accessors react to a missing member, and what it tells its project state observers. The accessor
 * tests walk the table from WorkspaceWithoutMember, whose entries pair an accessor's name with a
 * way to use it and a way to drop its member. The observer tests share one list of notes among the
 * recording observers, so the list shows both what was told and in which order.
 */
#include "CGUIException.h"
#include "EditorFolderTest.h"
#include "WorkspaceTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using WorkspaceModel = EditorFolderTest;

TEST_F(WorkspaceModel, ANewWorkspaceHasEveryMemberAndNoProject)
{
    qev::Workspace workspace;
    EXPECT_TRUE(workspace.IsUninitialized());
    EXPECT_EQ(workspace.GetOpenStep(), 0);
    EXPECT_TRUE(workspace.GetWorkspaceDirectory().IsEmpty());
    EXPECT_TRUE(workspace.GetTempExportPath().IsEmpty());
    for (const WorkspaceWithoutMember::Member_t& member : WorkspaceWithoutMember::Members())
        EXPECT_NO_THROW(member.use(workspace)) << member.accessor;
    // Both ways must lead to the same object, not to two managers with equal contents.
    EXPECT_EQ(workspace.GetHierarchyManager()->GetObjectIDManager(), workspace.GetObjectIDM());
    const qev::WorkspaceSettings* pSettings = workspace.GetSettings();
    EXPECT_TRUE(pSettings->GetWorkspaceName().IsEmpty());
    EXPECT_TRUE(pSettings->GetCopyIdenticalFiles());
    EXPECT_FALSE(pSettings->GetOlderVersion());
    EXPECT_FALSE(pSettings->GetDialogsRepaired());
    // Checked last, so it also covers the accessor calls above: none of them may log anything.
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(WorkspaceModel, AnAccessorOfAMissingMemberLogsItsNameAndThrows)
{
    for (const WorkspaceWithoutMember::Member_t& member : WorkspaceWithoutMember::Members())
    {
        // A new workspace for each entry, so that exactly one member is missing at a time.
        WorkspaceWithoutMember workspace;
        member.drop(workspace);
        // Cleared after the drop, so the comparison below sees only what the accessor itself logs:
        // one line with its name.
        m_Log.lines.clear();
        EXPECT_THROW(member.use(workspace), CGUIException) << member.accessor;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: Workspace::" + std::string(member.accessor) +
                                                         ": NULL.\n"})
            << member.accessor;
        // The others are still there, and tearing down copes with the gap.
        for (const WorkspaceWithoutMember::Member_t& other : WorkspaceWithoutMember::Members())
        {
            if (std::string(other.accessor) != member.accessor)
            {
                EXPECT_NO_THROW(other.use(workspace)) << other.accessor << " without " << member.accessor;
            }
        }
    }
}

TEST_F(WorkspaceModel, ObserversLearnWhetherAProjectIsOpenAndNeedsSaving)
{
    qev::Workspace workspace;
    std::vector<std::string> notes;
    RecordingProjectStateObserver menuState(notes, "menu");
    RecordingProjectStateObserver changeState(notes, "change");
    workspace.AddProjectStateObserver(&menuState);
    workspace.AddProjectStateObserver(&changeState);
    // A second registration and a null pointer must both be ignored: the expected notes name each
    // observer once per round, in the order of first registration.
    workspace.AddProjectStateObserver(&menuState);
    workspace.AddProjectStateObserver(nullptr);

    workspace.NotifyProjectStateObservers();
    EXPECT_EQ(notes, (std::vector<std::string>{"menu:closed", "menu:unmodified", "change:closed",
                                                "change:unmodified"}));

    // Creating the folders is enough for the workspace to count as open, as the change from
    // "closed" to "opened" in the notes shows.
    workspace.CreateFolders(FolderText(), Qo_String("demo"));
    struct Case
    {
        const char* description;
        bool olderVersion;
        bool dialogsRepaired;
        const char* saveState;
    };
    // Either flag alone makes the project "modified". Each row sets both flags, so nothing carries
    // over from the row before.
    const Case cases[] = {
        {"saved", false, false, "unmodified"},
        {"from an older version", true, false, "modified"},
        {"with repaired dialogs", false, true, "modified"},
        {"both", true, true, "modified"},
    };
    for (const Case& c : cases)
    {
        workspace.GetSettings()->SetOlderVersion(c.olderVersion);
        workspace.GetSettings()->SetDialogsRepaired(c.dialogsRepaired);
        // Cleared after the setters, so only the explicit notification below is compared.
        notes.clear();
        workspace.NotifyProjectStateObservers();
        EXPECT_EQ(notes, (std::vector<std::string>{"menu:opened", std::string("menu:") + c.saveState,
                                                    "change:opened", std::string("change:") + c.saveState}))
            << c.description;
    }
}

TEST_F(WorkspaceModel, AnObserverRegisteredWhileObserversAreToldIsToldToo)
{
    qev::Workspace workspace;
    std::vector<std::string> notes;
    RecordingProjectStateObserver first(notes, "first");
    RecordingProjectStateObserver late(notes, "late");
    // Runs while "first" is being told. Pass 0 adds "late" and the other 19 add "first" again, so
    // the observer list is changed in the middle of the round. The round must still reach "late"
    // once and must not tell "first" a second time.
    first.onNextNotification = [&]() {
        for (int i = 0; i < 20; ++i)
            workspace.AddProjectStateObserver(i == 0 ? &late : &first);
    };
    workspace.AddProjectStateObserver(&first);
    workspace.NotifyProjectStateObservers();
    EXPECT_EQ(notes, (std::vector<std::string>{"first:closed", "first:unmodified", "late:closed",
                                                "late:unmodified"}));
}

} // namespace
