/*
 * Runs the select-all, delete and paste commands on a dialog whose direct children are a button, a
 * panel with an inner object, and a label. The shared fixture supplies these objects and the
 * helpers that read the results. The selection is held by the hierarchy and shown by the pane, so
 * the main tests compare both. Child lists, places and the size of the undo stack show what a
 * command changed and whether it was recorded.
 */
#include "WorkspaceControllerTestSupport.h"

#include "CGUIEdit.h"
#include "CGUIEventHandler.h"
#include "DeleteSelectedObjectsCmd.h"
#include "SelectAllCmd.h"

#include <functional>

namespace
{

using ObjectCommandsTest = WorkspaceControllerTest;

// --- select all ---------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, SelectAllSelectsTheDialogsDirectChildrenLastFirst)
{
    // The starting selection holds two objects that must not survive, so the command has to
    // replace the selection and not add to it.
    Select({m_pInner, Dialog()});
    qev::SelectAllCmd().Do();
    // Neither the dialog nor the object inside the panel.
    const std::vector<CGUIObject*> expected{m_pLabel, m_pPanel, m_pButton};
    EXPECT_EQ(ListOf(Hierarchy().GetSelection()), expected);
    EXPECT_EQ(PaneSelection(), expected);
    EXPECT_EQ(Undo().GetStackSize(), 0u);
}

TEST_F(ObjectCommandsTest, SelectAllFindsAHiddenPane)
{
    m_pPane->SetInvisible(true);
    qev::SelectAllCmd().Do();
    EXPECT_EQ(ListOf(Hierarchy().GetSelection()), (std::vector<CGUIObject*>{m_pLabel, m_pPanel, m_pButton}));
}

TEST_F(ObjectCommandsTest, SelectAllDoesNothingInATextInputOrWithoutPaneOrDialog)
{
    // prepare sets up the obstacle and restore removes it, so the next case meets only its own.
    struct Case
    {
        const char* pName;
        std::function<void()> prepare;
        std::function<void()> restore;
    };
    // The last case closes the dialog for good.
    const Case cases[] = {
        {"focus in a text input",
         [this] {
             Registry()->GetEventHandler()->SetFocus(new CGUIEdit(
                 m_pGui.get(), 0.0f, 0.0f, 50.0f, 20.0f, Qo_String("text"), CGUIEdit::AC_ALPHANUMERIC,
                 ObjectHandle_t(0)));
         },
         [] { Registry()->GetEventHandler()->ReleaseFocus(); }},
        {"no selection pane", [this] { m_pPane->SetObjectID(ObjectHandle_t(0)); },
         [this] { m_pPane->SetObjectID(qev::WorkspaceController::SELECTION_PANE_ID); }},
        {"no current dialog", [this] { Dialogs().CloseCurrentDialog(); }, [] {}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.pName);
        // One inner object is selected beforehand; a select-all that ran by mistake would swap it
        // for the dialog's three children.
        Select({m_pInner});
        testCase.prepare();
        // Closing the dialog empties the selection already.
        const std::vector<CGUIObject*> before = ListOf(Hierarchy().GetSelection());
        qev::SelectAllCmd().Do();
        EXPECT_EQ(ListOf(Hierarchy().GetSelection()), before);
        testCase.restore();
    }
}

// --- delete -------------------------------------------------------------------------------

TEST_F(ObjectCommandsTest, DeleteKeepsTheDialogAndIsOneUndoStep)
{
    const auto before = Places();
    const ObjectHandle_t labelID = m_pLabel->GetObjectID();
    // The inner object is selected together with its panel, so it goes along with its parent and
    // must not be deleted a second time. The dialog is selected as well but has to stay.
    Select({m_pPanel, m_pInner, Dialog(), m_pButton});
    qev::DeleteSelectedObjectsCmd(&Hierarchy()).Do();
    EXPECT_EQ(ChildrenOf(Dialog()), std::vector<CGUIObject*>{m_pLabel});
    EXPECT_EQ(Dialog()->GetObjectByID(labelID, false), m_pLabel);
    // Only the dialog is left selected, in the hierarchy and in the pane.
    EXPECT_EQ(ListOf(Hierarchy().GetSelection()), std::vector<CGUIObject*>{Dialog()});
    EXPECT_EQ(PaneSelection(), std::vector<CGUIObject*>{Dialog()});
    ASSERT_EQ(Undo().GetStackSize(), 1u);
    Select({});
    Undo().Undo(true);
    // One undo must bring back the panel, its inner object and the button at their former places.
    EXPECT_EQ(Places(), before);
}

TEST_F(ObjectCommandsTest, DeleteOfNothingRecordsNothing)
{
    const auto before = Places();
    struct Case
    {
        const char* pName;
        std::vector<CGUIObject*> selection;
        bool bWithHierarchy;
    };
    // In the last case the button is selected, but the command gets no hierarchy and must leave it
    // alone.
    const Case cases[] = {
        {"nothing selected", {}, true},
        {"only the dialog selected", {Dialog()}, true},
        {"no open project", {m_pButton}, false},
    };
    for (const Case& testCase : cases)
    {
        Select(testCase.selection);
        qev::DeleteSelectedObjectsCmd(testCase.bWithHierarchy ? &Hierarchy() : nullptr).Do();
        EXPECT_EQ(Places(), before) << testCase.pName;
        EXPECT_EQ(Undo().GetStackSize(), 0u) << testCase.pName;
    }
}

// --- paste while a composite is shown alone -----------------------------------------------

TEST_F(ObjectCommandsTest, PasteWithNothingSelectedGoesIntoTheDialogEvenWhileACompositeIsShown)
{
    Select({m_pButton});
    Run(Cmd::COPY);
    ASSERT_TRUE(View().SetCurrentDialog(m_pPanel, false));
    Select({});
    Run(Cmd::PASTE);
    // The panel still has just its inner object, although it was the object on display during the
    // paste.
    EXPECT_EQ(m_pPanel->GetChildCount(), 1u);
    View().ReleaseShownObject();
    const std::vector<CGUIObject*> children = ChildrenOf(Dialog());
    // Three children and the pasted one make four. The copy comes last and is recognised by being
    // a different object with the button's width.
    ASSERT_EQ(children.size(), 4u);
    EXPECT_NE(children.back(), m_pButton);
    EXPECT_EQ(children.back()->GetWidth(), m_pButton->GetWidth());
}

} // namespace
