/*
 * Checks that the dialog list's table, its thumbnails, the shown dialog and the undo stack stay in
 * step. Each test starts the editor with the dialogs A, B and C, acts through the controller or
 * one of the views, and reads the others back with the fixture's helpers. Views are looked up by
 * ID on every call, so the editor has to be started first. Undo steps are checked as a difference
 * in stack size, which the tests read just before the action.
 */
#include "BitmapPlaneView.h"
#include "CGUIButton.h"
#include "CGUIResourceManager.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUITableModel.h"
#include "CGUIModelItem.h"
#include "CGUIValue.h"
#include "DialogListControllerCmd.h"
#include "DialogListTextView.h"
#include "DialogListThumbView.h"
#include "NewProjectEditorTest.h"
#include "ProjectStateObserver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialog_list_window_test
{

// Counts what the dialog list controller tells its observers.
class SelectionCounter : public qev::ProjectStateObserver
{
public:
    void OnProjectOpened() override {}
    void OnProjectModified() override {}
    void OnProjectUnmodified() override {}
    void OnProjectClosed() override {}
    void OnDialogSelected() override { ++selected; }
    void OnNoDialogSelected() override { ++unselected; }

    int selected = 0;
    int unselected = 0;
};

// The editor with its dialog list window and a project holding the dialogs
// A, B and C (list order; A is the start dialog), none shown.
class DialogListWindowTest : public NewProjectEditorTest
{
protected:
    void SetUp() override
    {
        NewProjectEditorTest::SetUp();
        StartEditor();
        // The start marker's image, so that the table shows it.
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->RegisterImage(Utf8Text("start.png"), 540, false);
        AddDialogs({"A", "B", "C"});
        // Adding the dialogs belongs to the preparation, so its undo steps are dropped. Recording
        // is then switched on, since the tests expect renames and row selections to add steps.
        Undo().ClearUndoList(true);
        Undo().SetRecording(true);
        // Joined last, so the three additions above are not counted.
        Dialogs().AddObserver(&m_Counter);
    }

    qev::DialogListTextView& Names() { return *static_cast<qev::DialogListTextView*>(Find(377)); }
    qev::DialogListThumbView& Thumbnails() { return *static_cast<qev::DialogListThumbView*>(Find(378)); }
    bool StartButtonGrayed() { return Find(375)->IsGrayedOut(); }
    std::vector<std::string> RowNames()
    {
        // Reads column 1, which holds the names. Mind the argument order: the model's GetIndex
        // takes the row first, while CGUIViewIndex takes the column first.
        std::vector<std::string> names;
        CGUITableModel& model = *Dialogs().GetTableModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
            names.push_back(ToUtf8(model.GetItemAt(model.GetIndex(row, 1))->GetValue().ToString()));
        return names;
    }
    std::vector<int> StartMarkers()
    {
        // Reads column 0, where the start dialog's row holds the image ID 540 and the other rows
        // hold 0. With A as the start dialog the result is 540, 0, 0.
        std::vector<int> markers;
        CGUITableModel& model = *Dialogs().GetTableModel();
        for (Qo_UInt32 row = 0; row < model.GetRowCount(); ++row)
            markers.push_back(model.GetItemAt(model.GetIndex(row, 0))->GetValue().ToInt());
        return markers;
    }
    std::vector<std::string> ThumbnailNames()
    {
        std::vector<std::string> names;
        CGUIRadioButtonGroup& group = *Thumbnails().GetGroup();
        // The cast is unchecked, so every child of the group has to be a BitmapPlaneView.
        for (Qo_UInt32 i = 0; i < group.GetChildCount(); ++i)
            names.push_back(ToUtf8(static_cast<qev::BitmapPlaneView*>(group.GetChild(i))->GetDialogName()));
        return names;
    }
    // The rows of the selected cells.
    std::vector<Qo_UInt32> SelectedRows()
    {
        // Gives one number per selected cell, so a row with two selected cells would appear twice.
        std::vector<Qo_UInt32> rows;
        for (const CGUIViewIndex& index : Names().GetSelection())
            rows.push_back(index.row);
        return rows;
    }
    void SelectRow(Qo_UInt32 row)
    {
        // The old selection goes first, so that the chosen row ends up as the only one; with two
        // selected rows no dialog would be shown.
        Names().ClearSelection(false);
        Names().SelectItem(CGUIViewIndex(1, row));
    }
    void SelectThumbnail(Qo_UInt32 index)
    {
        // Selects through the group, as that is what tells the thumbnail view about the change.
        CGUIRadioButtonGroup& group = *Thumbnails().GetGroup();
        group.SelectRadioButton(static_cast<CGUIBaseRadioButton*>(group.GetChild(index)));
    }

    SelectionCounter m_Counter;
};

TEST_F(DialogListWindowTest, TheWindowHoldsBothViewsAndTheToolBar)
{
    // Has to come first: Names() and Thumbnails() cast without a check, and every later line
    // relies on the two types.
    ASSERT_NE(dynamic_cast<qev::DialogListTextView*>(Find(377)), nullptr);
    ASSERT_NE(dynamic_cast<qev::DialogListThumbView*>(Find(378)), nullptr);
    EXPECT_FALSE(Names().IsInvisible());
    EXPECT_TRUE(Thumbnails().IsInvisible());
    EXPECT_EQ(Names().GetModel(), Dialogs().GetTableModel());
    EXPECT_EQ(Dialogs().GetThumbView(), &Thumbnails());
    for (ObjectHandle_t id : {372, 373, 374, 375, 376})
        EXPECT_NE(dynamic_cast<CGUIButton*>(Find(id)), nullptr) << id;
    EXPECT_FALSE(Find(376)->IsGrayedOut());
    // The toggle button sits at the bar's right end, the others follow each
    // other from its left end.
    EXPECT_EQ(Find(372)->GetXPos(), 0.0f);
    EXPECT_EQ(Find(373)->GetXPos(), Find(372)->GetXPos() + Find(372)->GetWidth());
    // The right edge of the button has to meet the right edge of its parent, whatever the bar's
    // width is.
    EXPECT_EQ(Find(376)->GetXPos() + Find(376)->GetWidth(), Find(376)->GetParent()->GetWidth());
}

TEST_F(DialogListWindowTest, TableAndThumbnailsFollowTheList)
{
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ThumbnailNames(), (std::vector<std::string>{"A", "B", "C"}));
    // The first dialog became the start dialog.
    EXPECT_EQ(StartMarkers(), (std::vector<int>{540, 0, 0}));
    Dialogs().SetStartDialog(Utf8Text("C"));
    EXPECT_EQ(StartMarkers(), (std::vector<int>{0, 0, 540}));

    // Showing a dialog through the controller has to select it in both views: B is row 1 of the
    // table and child 1 of the group.
    Dialogs().ShowDialog(Utf8Text("B"));
    EXPECT_EQ(SelectedRows(), std::vector<Qo_UInt32>{1});
    EXPECT_EQ(Thumbnails().GetGroup()->GetSelectedButton(), Thumbnails().GetGroup()->GetChild(1));
    Dialogs().RemoveCurrentDialog();
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(ThumbnailNames(), (std::vector<std::string>{"A", "C"}));
    // C has moved up from row 2 to row 1, and its marker moved with it.
    EXPECT_EQ(StartMarkers(), (std::vector<int>{0, 540}));

    Dialogs().Reset();
    EXPECT_TRUE(RowNames().empty());
    EXPECT_TRUE(ThumbnailNames().empty());
}

TEST_F(DialogListWindowTest, EditingANameToTheSameTextRecordsNothing)
{
    Dialogs().ShowDialog(Utf8Text("A"));
    // Read after the dialog is shown, so that a step added by showing it would not count as one of
    // the edit's.
    const Qo_UInt32 uiActions = Undo().GetStackSize();
    Names().ItemEdited(CGUIViewIndex(1, 0), CGUIValue(Utf8Text("A"), CGUIValue::STRING));
    EXPECT_EQ(Undo().GetStackSize(), uiActions);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(DialogListWindowTest, ARenameThatSortsElsewhereMovesTheSelection)
{
    Dialogs().ShowDialog(Utf8Text("A"));
    ASSERT_EQ(SelectedRows(), std::vector<Qo_UInt32>{0});
    const Qo_UInt32 uiActions = Undo().GetStackSize();
    // D sorts behind B and C, so the renamed dialog moves from row 0 to row 2. Table, thumbnails,
    // selection and start marker all have to follow it.
    Names().ItemEdited(CGUIViewIndex(1, 0), CGUIValue(Utf8Text("D"), CGUIValue::STRING));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(ThumbnailNames(), (std::vector<std::string>{"B", "C", "D"}));
    EXPECT_EQ(SelectedRows(), std::vector<Qo_UInt32>{2});
    EXPECT_EQ(Shown(), "D");
    // The start dialog was renamed: its marker went with it.
    EXPECT_EQ(StartMarkers(), (std::vector<int>{0, 0, 540}));
    // The rename with all its consequences is a single undo step.
    EXPECT_EQ(Undo().GetStackSize(), uiActions + 1);
}

TEST_F(DialogListWindowTest, ARefusedRenameRecordsNothingAndKeepsTheNames)
{
    Dialogs().ShowDialog(Utf8Text("A"));
    const Qo_UInt32 uiActions = Undo().GetStackSize();
    // B is already taken by another dialog, so the rename is refused: no name changes and A stays
    // shown.
    Names().ItemEdited(CGUIViewIndex(1, 0), CGUIValue(Utf8Text("B"), CGUIValue::STRING));
    EXPECT_EQ(Undo().GetStackSize(), uiActions);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Shown(), "A");
}

TEST_F(DialogListWindowTest, TheStartButtonIsEnabledOnlyForAnotherSingleDialog)
{
    struct Case
    {
        const char* what;
        std::vector<Qo_UInt32> rows;
        bool bGrayed;
        const char* shown;
    };
    // The button is enabled in just one case, a single dialog that isn't the start dialog yet.
    // With none or two selected, no dialog is shown either.
    const Case cases[] = {
        {"the start dialog", {0}, true, "A"},
        {"another dialog", {1}, false, "B"},
        {"no dialog", {}, true, ""},
        {"two dialogs", {1, 2}, true, ""},
    };
    for (const Case& c : cases)
    {
        // Each case starts with no dialog shown and nothing selected, so the previous row of the
        // table can't influence the result.
        Dialogs().CloseCurrentDialog();
        Names().ClearSelection(false);
        for (Qo_UInt32 row : c.rows)
            Names().AddToSelection(CGUIViewIndex(1, row));
        // Called once after all rows are added, so that the view judges the finished selection;
        // for two dialogs it must not act on the first alone. With no rows the loop adds nothing,
        // and this call reports the empty selection.
        Names().SelectionChanged();
        EXPECT_EQ(StartButtonGrayed(), c.bGrayed) << c.what;
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
}

TEST_F(DialogListWindowTest, SelectingARowSwitchesToItsDialogAsAnUndoStep)
{
    Dialogs().ShowDialog(Utf8Text("A"));
    Undo().StoreDialogState();
    // Read after the state is stored, so the one step expected below comes from the switch alone.
    const Qo_UInt32 uiActions = Undo().GetStackSize();
    SelectRow(2);
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(SelectedRows(), std::vector<Qo_UInt32>{2});
    EXPECT_EQ(Undo().GetStackSize(), uiActions + 1);
}

TEST_F(DialogListWindowTest, SelectingTheShownThumbnailDoesNotReloadIt)
{
    Dialogs().ShowDialog(Utf8Text("B"));
    // The object's address is kept, because a reload would close the dialog and build another. An
    // equal address alone could be chance, so the counter and the table's selection are checked
    // too.
    CGUIObject* pShown = Dialogs().GetCurrentDialog();
    // Showing B has already been counted, so the counter starts again from zero.
    m_Counter = SelectionCounter();
    // Selected already by the show: the group tells its observers again.
    Thumbnails().OnNotification(static_cast<const CGUIObject*>(Thumbnails().GetGroup()));
    EXPECT_EQ(Dialogs().GetCurrentDialog(), pShown);
    EXPECT_EQ(m_Counter.selected, 1);
    // A close would have emptied the table's selection.
    EXPECT_EQ(m_Counter.unselected, 0);
    EXPECT_EQ(SelectedRows(), std::vector<Qo_UInt32>{1});
}

TEST_F(DialogListWindowTest, SelectingAnotherThumbnailShowsItsDialogWithoutUndoStep)
{
    Dialogs().ShowDialog(Utf8Text("B"));
    const Qo_UInt32 uiActions = Undo().GetStackSize();
    SelectThumbnail(2);
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(SelectedRows(), std::vector<Qo_UInt32>{2});
    // Unlike the selection of a table row, which adds one step, the switch by thumbnail leaves the
    // undo stack as it was.
    EXPECT_EQ(Undo().GetStackSize(), uiActions);
}

TEST_F(DialogListWindowTest, TheToggleCommandSwitchesTheViews)
{
    qev::DialogListControllerCmd toggle(qev::DialogListControllerCmd::TOGGLE_VIEWS);
    toggle.Do();
    EXPECT_TRUE(Names().IsInvisible());
    EXPECT_FALSE(Thumbnails().IsInvisible());
    // The same command object is run again and has to lead back to the starting state, with the
    // table visible and the thumbnails hidden.
    toggle.Do();
    EXPECT_FALSE(Names().IsInvisible());
    EXPECT_TRUE(Thumbnails().IsInvisible());
}

} // namespace dialog_list_window_test
