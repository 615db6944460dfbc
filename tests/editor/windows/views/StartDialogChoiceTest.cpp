// The start dialog chosen with the dialog list window's start button is a
// change of the project: the project counts as modified (save offered, the
// quit asks about it) and the choice is saved; opening a project leaves it
// unmodified.

#include "EditingSessionTest.h"

#include "CGUIQuitCmd.h"
#include "ChangeStateManager.h"
#include "DialogListController.h"
#include "ExportConfiguration.h"
#include "MessageBoxCmd.h"
#include "QEVQuitCmd.h"
#include "WorkspaceSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace start_dialog_choice_test
{

// The project "List" with the dialogs HOME (its start dialog) and SECOND,
// saved and opened again.
class StartDialogChoiceTest : public EditingSessionTest
{
protected:
    static constexpr ObjectHandle_t DIALOG_NAMES_ID = 377;
    static constexpr ObjectHandle_t START_BUTTON_ID = 375;
    static constexpr ObjectHandle_t SAVE_BUTTON_ID = 102;

    void SetUp() override
    {
        EditingSessionTest::SetUp();
        Dialogs().CloseCurrentDialog();
        ASSERT_TRUE(Dialogs().AddDialog(Utf8Text("SECOND"), 480.0f, 320.0f, 0));
        Workspace().Save(Qo_String(), Qo_String());
        Reopen();
        qev::MessageBoxCmd::SetPresenter([this](const qev::MessageBoxCmd& box) {
            m_QuitButtons.push_back(box.GetButtons().size());
            return 0;
        });
    }
    void TearDown() override
    {
        qev::MessageBoxCmd::ResetPresenter();
        EditingSessionTest::TearDown();
    }

    void Reopen()
    {
        OpenAll(PathOf("list/List"), "List");
        Turns(5);
    }
    bool Modified() { return Workspace().GetStateManager()->IsModified(); }
    bool SaveOffered() { return !Find(SAVE_BUTTON_ID)->IsGrayedOut(); }
    std::string StartDialog() { return ToUtf8(Dialogs().GetStartDialog()); }
    std::string ExportedStartDialog()
    {
        return ToUtf8(Workspace().GetSettings()->GetActiveExportConfiguration().GetStartDialog());
    }
    // The number of buttons of the box the quit asks.
    size_t QuitQuestionButtons()
    {
        m_QuitButtons.clear();
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(new qev::QEVQuitCmd()));
        Turns();
        return m_QuitButtons.empty() ? 0 : m_QuitButtons.back();
    }
    // A click on the dialog's row of the dialog list window.
    void SelectInDialogList(const std::string& name)
    {
        auto& names = *dynamic_cast<CGUITableView*>(Find(DIALOG_NAMES_ID));
        for (Qo_UInt32 row = 0; row < names.GetModel()->GetRowCount(); ++row)
        {
            const CGUIModelItem* pItem = names.GetModel()->GetItemAt(names.GetModelIndex(CGUIViewIndex(1, row)));
            if (pItem == nullptr || ToUtf8(pItem->GetValue().ToString()) != name)
                continue;
            ClickOn(*names.GetViewItem(CGUIViewIndex(1, row))->GetObject());
            return;
        }
        FAIL() << "the dialog list shows no " << name;
    }

    std::vector<size_t> m_QuitButtons;
};

TEST_F(StartDialogChoiceTest, TheStartButtonMarksTheProjectChangedAndTheChoiceIsSaved)
{
    // Opened: nothing to save, the quit asks only whether to quit.
    ASSERT_EQ(StartDialog(), "HOME");
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(SaveOffered());
    EXPECT_EQ(QuitQuestionButtons(), 2u);

    SelectInDialogList("SECOND");
    ASSERT_EQ(Shown(), "SECOND");
    // Showing another dialog changes nothing of the project.
    EXPECT_FALSE(Modified());
    ASSERT_FALSE(Find(START_BUTTON_ID)->IsGrayedOut());
    ClickOn(*Find(START_BUTTON_ID));
    EXPECT_EQ(StartDialog(), "SECOND");
    EXPECT_EQ(ExportedStartDialog(), "SECOND");
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(SaveOffered());
    EXPECT_EQ(QuitQuestionButtons(), 3u);

    Workspace().Save(Qo_String(), Qo_String());
    EXPECT_FALSE(Modified());
    Reopen();
    EXPECT_EQ(StartDialog(), "SECOND");
    EXPECT_EQ(Shown(), "SECOND");
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(SaveOffered());
}

} // namespace start_dialog_choice_test
