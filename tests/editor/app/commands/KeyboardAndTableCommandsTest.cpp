// The keyboard editor's dispatcher command and the command that selects a
// row of a table view.

#include "MyGUITestSupport.h"

#include "CGUIModelItem.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "ControlHelpers.h"
#include "KeyboardEditorCmd.h"
#include "KeyboardEditorDialog.h"
#include "SelectTableViewItemCmd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Notes the operations that reach it.
class KeyboardEditorCmdTestDialog : public qev::KeyboardEditorDialog
{
public:
    using qev::KeyboardEditorDialog::KeyboardEditorDialog;
    // The action is noted by its number, so the test can tell the four file actions apart.
    void HandleFileAction(FileAction_t action) override { calls.push_back("file " + std::to_string(action)); }
    void NewLayout() override { calls.push_back("new"); }
    void LoadLayout() override { calls.push_back("load"); }
    void SaveLayout() override { calls.push_back("save"); }
    void AddElement() override { calls.push_back("add"); }
    void DeleteElement() override { calls.push_back("delete"); }
    void ApplyAttributes() override { calls.push_back("apply"); }
    // Holds the operations in the order they came; a test clears it between cases.
    std::vector<std::string> calls;
};

class KeyboardAndTableCommandsTest : public MyGUITest
{
protected:
    void SetUp() override
    {
        MyGUITest::SetUp();
        Start();
        // Cleared after Start(), so the tests compare only lines they caused.
        m_Log.lines.clear();
    }
    // Rows of one column holding "R0", "R1", ..., 20 high in a view of 200.
    CGUITableView& MakeTable(unsigned uiRows)
    {
        // Assigning a new model destroys the one from an earlier call, while a view keeps the
        // plain pointer it was given. An older view must therefore be deleted before this is
        // called again.
        m_pModel = std::make_unique<CGUITableModel>();
        m_pModel->AddColumn(Qo_String("Name"));
        m_pModel->AddColumn(Qo_String("Value"));
        for (unsigned i = 0; i < uiRows; ++i)
        {
            // Both columns of a row get the same text, for instance "R2" twice in row 2.
            const Qo_UInt32 uiRow = m_pModel->AddRow();
            const Qo_String text = Qo_String("R") + Qo_String(static_cast<int>(i));
            m_pModel->SetItem(uiRow, 0, new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), false, true));
            m_pModel->SetItem(uiRow, 1, new CGUIModelItem(CGUIValue(text, CGUIValue::STRING), false, true));
        }
        auto* pView = new CGUITableView(m_pGui.get(), 10.0f, 10.0f, 300.0f, 200.0f, ObjectHandle_t(5));
        pView->SetRowHeight(20.0f);
        pView->AddColumn(0, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
        pView->AddColumn(1, 100.0f, 10.0f, CGUITableView::TRIGGER_CLICK, 0);
        pView->SetModel(m_pModel.get());
        return *pView;
    }
    // Each pair is column first, then row: {1, 2} is the second column of the third row.
    static std::vector<std::pair<Qo_UInt32, Qo_UInt32>> Selection(const CGUITableView& view)
    {
        std::vector<std::pair<Qo_UInt32, Qo_UInt32>> cells;
        for (const CGUIViewIndex& index : view.GetSelection())
            cells.emplace_back(index.column, index.row);
        return cells;
    }

    std::unique_ptr<CGUITableModel> m_pModel;
};

TEST_F(KeyboardAndTableCommandsTest, EachKeyboardEditorActionReachesItsOperation)
{
    KeyboardEditorCmdTestDialog dialog(m_pGui->GetDialogContainer(), 0.0f, 0.0f, 1000.0f, 700.0f, 4552);
    struct Case
    {
        Qo_Int32 action;
        const char* call;
    };
    // Even codes up to 6 go to HandleFileAction with half their value, so 4 gives "file 2". The
    // others call an operation directly, and 5 and 7 both save.
    const Case cases[] = {{0, "file 0"}, {1, "new"},   {2, "file 1"}, {3, "load"},  {4, "file 2"},   {5, "save"},
                          {6, "file 3"}, {7, "save"},  {8, "add"},    {9, "delete"}, {10, "apply"}};
    for (const Case& c : cases)
    {
        dialog.calls.clear();
        qev::KeyboardEditorCmd(&dialog, c.action).Do();
        // Comparing the whole list also proves that no second operation was called along with the
        // expected one.
        EXPECT_EQ(dialog.calls, std::vector<std::string>{c.call}) << c.action;
    }
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

TEST_F(KeyboardAndTableCommandsTest, AnIllegalKeyboardEditorActionOnlyLogs)
{
    KeyboardEditorCmdTestDialog dialog(m_pGui->GetDialogContainer(), 0.0f, 0.0f, 1000.0f, 700.0f, 4552);
    // 11 is the first code after the last one in the table above, so it tests the upper edge.
    qev::KeyboardEditorCmd(&dialog, 11).Do();
    EXPECT_TRUE(dialog.calls.empty());
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: KeyboardEditorCmd: Illegal CommandAction. \n"});

    // Without a dialog nothing happens, whatever the code.
    m_Log.lines.clear();
    for (Qo_Int32 action : {0, 5, 11})
        qev::KeyboardEditorCmd(nullptr, action).Do();
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

TEST_F(KeyboardAndTableCommandsTest, SelectTableViewItemSelectsEveryCellOfTheRow)
{
    CGUITableView& view = MakeTable(4);
    m_pGui->RunOnce();
    struct Case
    {
        Qo_UInt32 row;
        std::vector<std::pair<Qo_UInt32, Qo_UInt32>> selection;
    };
    // Four rows have the indices 0 to 3. Row 4 is the first one outside and 0xFFFFFFFF the largest
    // possible; both must select nothing.
    const Case cases[] = {{2, {{0, 2}, {1, 2}}}, {4, {}}, {0xFFFFFFFFu, {}}};
    for (const Case& c : cases)
    {
        // Without this, the cells of row 2 would still be selected when the rows outside the model
        // are tried.
        view.ClearSelection(false);
        qev::SelectTableViewItemCmd(&view, c.row, 0).Do();
        EXPECT_EQ(Selection(view), c.selection) << c.row;
    }
    // No view: nothing.
    qev::SelectTableViewItemCmd(nullptr, 0, 1).Do();
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);
}

TEST_F(KeyboardAndTableCommandsTest, TheScrollFlagBringsTheSelectedRowIntoView)
{
    struct Case
    {
        Qo_Int32 scroll;
        bool bScrolled;
    };
    // Flag 2 must not scroll, so the command looks for exactly 1 and not for any value other than
    // 0.
    const Case cases[] = {{0, false}, {1, true}, {2, false}};
    for (const Case& c : cases)
    {
        // 40 rows of 20 need 800 in a view of 200. Row 35 begins at 700, well below the visible
        // part, and a fresh table makes each case start unscrolled.
        CGUITableView& view = MakeTable(40);
        // Skinned bars and no inertia: the view jumps.
        ControlHelpers::SkinScrollView(&view);
        view.SetScrollingInertia(1.0f);
        m_pGui->RunOnce();
        const int iBefore = view.GetVerticalScrollBar()->GetRange().GetValue();
        qev::SelectTableViewItemCmd(&view, 35, c.scroll).Do();
        // The row's two cells are selected whatever the flag says; it governs scrolling only.
        EXPECT_EQ(Selection(view).size(), 2u) << c.scroll;
        EXPECT_EQ(view.GetVerticalScrollBar()->GetRange().GetValue() > iBefore, c.bScrolled) << c.scroll;
        // The view has to go before the next MakeTable() call replaces the model it points to.
        delete &view;
    }
}

} // namespace
