/*
 * Checks that the confirm and cancel commands, run through the editor's command handler, reach the
 * dialog registered under their DialogID. A window that notes its hooks is added to the running
 * editor's DialogManager; a table entry then builds a command, Run executes it, and the noted
 * names are compared in order. The editor has to be started before the window is registered,
 * because the manager and the parent container both come from m_pGui.
 */
#include "CancelDialogCmd.h"
#include "ConfirmDialogCmd.h"
#include "Dialog.h"
#include "DialogManager.h"
#include "NewProjectEditorTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialog_commands_test
{

// A registered window that notes the hooks its buttons' commands reach.
class HookNotingDialog : public qev::Dialog
{
public:
    HookNotingDialog(std::vector<std::string>& notes, CGUICompositeObject* pParent, ObjectHandle_t dialogID)
        : Dialog(pParent, 0, 0, 200, 100, dialogID), m_Notes(notes)
    {
        CreateMainObject(true);
    }
    void OnHide() override { m_Notes.push_back("OnHide"); }
    void OnCancel() override { m_Notes.push_back("OnCancel"); }
    void OnConfirm() override { m_Notes.push_back("OnConfirm"); }

private:
    std::vector<std::string>& m_Notes;
};

class DialogCommandsTest : public NewProjectEditorTest
{
protected:
    static constexpr Qo_Int32 DIALOG_ID = 4711;

    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        Manager().AddDialog(DIALOG_ID, new HookNotingDialog(m_Notes, m_pGui->GetDialogContainer(), DIALOG_ID), true);
    }
    qev::DialogManager& Manager() { return *m_pGui->GetDialogManager(); }
    void Run(CGUICommand* pCommand)
    {
        // The shared pointer takes over the raw command, so a command object may be handed to Run
        // only once. Process follows so that a queued command has run before the test looks at the
        // notes.
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    }

    std::vector<std::string> m_Notes;
};

TEST_F(DialogCommandsTest, ConfirmAndCancelRunTheDialogsHookAndThenHideIt)
{
    struct Case
    {
        const char* name;
        CGUICommand* (*pMake)(Qo_Int32);
        const char* hook;
    };
    const Case cases[] = {
        {"confirm", [](Qo_Int32 id) -> CGUICommand* { return new qev::ConfirmDialogCmd(id); }, "OnConfirm"},
        {"cancel", [](Qo_Int32 id) -> CGUICommand* { return new qev::CancelDialogCmd(id); }, "OnCancel"},
    };
    for (const Case& c : cases)
    {
        // Shown as modal (third argument 1), so that the IsModal check below has a state the
        // command must have ended.
        Manager().ShowDialog(DIALOG_ID, qev::DialogManager::POSITION_CENTRE, 1, 0);
        m_Notes.clear();
        Run(c.pMake(DIALOG_ID));
        EXPECT_EQ(m_Notes, (std::vector<std::string>{c.hook, "OnHide"})) << c.name;
        EXPECT_TRUE(Manager().GetDialogWindow(DIALOG_ID)->IsInvisible()) << c.name;
        EXPECT_FALSE(Manager().IsModal(DIALOG_ID)) << c.name;
        // A DialogID nobody registered does nothing.
        m_Notes.clear();
        Run(c.pMake(4712));
        EXPECT_TRUE(m_Notes.empty()) << c.name;
    }
}

} // namespace dialog_commands_test
