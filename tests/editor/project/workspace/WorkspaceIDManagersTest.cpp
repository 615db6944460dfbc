/*
 * Renames an object ID that a dialog's child uses and reads the dialog back, then sets the ID
 * generation mode twice and watches the project's modified flag. Both tests take their managers
 * from the one open workspace, so a change made through one manager can show in another. The
 * dialog has to go into its memory file before the rename, or there would be no old name for the
 * rename to replace.
 */
#include "OpenEditorTestSupport.h"

#include "CGUICompositeObject.h"
#include "ChangeStateManager.h"
#include "ObjectIDManager.h"
#include "QEVDialogManager.h"
#include "WorkspaceStreamReaderXML.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using WorkspaceIDManagersTest = OpenEditorTest;

// The stored dialogs refer to object IDs by name: after a rename they must
// carry the new one, or reading them back loses the reference.
TEST_F(WorkspaceIDManagersTest, ARenamedIDReachesTheStoredDialogs)
{
    qev::QEVDialogManager& dialogs = *Workspace().GetDialogManager();
    qev::ObjectIDManager& objects = *Workspace().GetObjectIDM();
    // The dialog itself carries no ID.
    if (!objects.HasID(0))
        objects.AddObjectID(Utf8Text("NO_HANDLE"), 0, false);
    auto* pDialog = new CGUICompositeObject(nullptr, 0.0f, 0.0f, 80.0f, 40.0f, 0);
    const int childID = objects.AddObjectID(Utf8Text("AID_CHILD"), true);
    new CGUICompositeObject(pDialog, 5.0f, 5.0f, 10.0f, 10.0f, childID);
    dialogs.AddDialog(pDialog, Utf8Text("Main"));
    dialogs.ForceUpdateDialogsToMemFile();

    // The ID keeps its number and changes its name, so the copy's child must still resolve to
    // childID.
    ASSERT_TRUE(objects.RenameID(childID, Utf8Text("AID_RENAMED")));
    qev::WorkspaceStreamReaderXML reader;
    std::unique_ptr<CGUICompositeObject> pCopy(dialogs.CreateDialogCopy(Utf8Text("Main")));
    ASSERT_NE(pCopy, nullptr);
    ASSERT_EQ(pCopy->GetChildCount(), 1u);
    EXPECT_EQ(pCopy->GetChild(0)->GetObjectID(), childID);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{});
}

TEST_F(WorkspaceIDManagersTest, OnlyANewGenerationModeChangesTheProject)
{
    qev::ObjectIDManager& objects = *Workspace().GetObjectIDM();
    qev::ChangeStateManager& state = *Workspace().GetStateManager();
    // Setting 0 here must count as no change; going from 0 to 1 does.
    objects.SetIDGenerationMode(0);
    EXPECT_FALSE(state.IsModified());
    objects.SetIDGenerationMode(1);
    EXPECT_TRUE(state.IsModified());
    EXPECT_EQ(objects.GetIDGenerationMode(), 1);
}

} // namespace
