// The hierarchy window keeps up with the designer: each row names its
// object by the object's ID as it is at the moment, right after every change
// of it, and the branches the designer expanded or collapsed stay so across
// edits, deletions, undo, redo and clicks into the project history.

#include "EditingSessionTest.h"

#include "CGUIBaseInputField.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUITreeView.h"
#include "CGUIViewItemTreeElement.h"
#include "DeleteSelectedObjectsCmd.h"
#include "RedoCmd.h"
#include "UndoCmd.h"
#include "WorkspaceControllerCmd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace hierarchy_keeps_up_test
{

// The dialog holds a button (40, 40), a composite (200, 40, 200 x 150) with a
// text field in it, and a second composite (40, 200) with a button in it.
class HierarchyKeepsUpTest : public EditingSessionTest
{
protected:
    // The base session has to stand before anything is placed. Selecting a composite before Place
    // decides the parent of the next control, so the order of these steps makes the tree that both
    // tests rely on.
    void SetUp() override
    {
        EditingSessionTest::SetUp();
        ASSERT_NE(Place("Button", 40.0f, 40.0f), nullptr);
        ASSERT_NE(Place("CompositeObject", 200.0f, 40.0f), nullptr);
        SelectInHierarchy("AID_COMPOSITEOBJECT_1");
        ASSERT_NE(Place("Textfield", 10.0f, 10.0f), nullptr);
        ASSERT_NE(Place("CompositeObject", 40.0f, 200.0f), nullptr);
        SelectInHierarchy("AID_COMPOSITEOBJECT_2");
        ASSERT_NE(Place("Button", 10.0f, 10.0f), nullptr);
        // The tests start with nothing selected, whatever was placed last.
        Hierarchy().SelectObject(nullptr);
        Turns();
    }

    // The shared pointer takes over the command, so hand in a new one and don't use the raw
    // pointer afterwards.
    void Run(CGUICommand* pCommand)
    {
        Handler().Execute(NSmartPtr::SharedPtr<CGUICommand>(pCommand));
        Turns();
    }
    // Compares the whole row text, count included: "PANEL_MAIN" doesn't match a row "PANEL_MAIN
    // (1)", so callers spell out the count for composites.
    bool Shows(const std::string& row)
    {
        const std::vector<std::string> rows = HierarchyRows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
    // The row of the hierarchy window that names the object; the row count
    // when there is none.
    Qo_UInt32 RowOf(const std::string& name)
    {
        const std::vector<std::string> rows = HierarchyRows();
        // A name matches alone or followed by " (", so AID_BUTTON_1 doesn't match a row
        // AID_BUTTON_10. If several rows bear the name, the topmost is returned.
        for (Qo_UInt32 row = 0; row < rows.size(); ++row)
            if (rows[row] == name || rows[row].rfind(name + " (", 0) == 0)
                return row;
        return static_cast<Qo_UInt32>(rows.size());
    }
    CGUITreeView& Tree() { return *dynamic_cast<CGUITreeView*>(&HierarchyView()); }
    // Whether the row of the object is expanded; false without a row.
    bool Expanded(const std::string& name)
    {
        const Qo_UInt32 row = RowOf(name);
        // RowOf answers a missing name with the row count, so the bound is tested before the tree
        // is asked about that row.
        return row < HierarchyRows().size() && Tree().IsRowExpanded(row);
    }
    // The designer clicks the expander of the object's row.
    void ToggleRow(const std::string& name)
    {
        const Qo_UInt32 row = RowOf(name);
        ASSERT_LT(row, HierarchyRows().size()) << name;
        // The state before the click is kept so that the last assertion can tell that the click
        // really changed the row, whichever way it was toggled.
        const bool bBefore = Tree().IsRowExpanded(row);
        auto* pElement = dynamic_cast<CGUIViewItemTreeElement*>(HierarchyView().GetViewItem(CGUIViewIndex(0, row)));
        ASSERT_TRUE(pElement != nullptr && pElement->GetExpandBox() != nullptr) << name;
        ClickOn(*pElement->GetExpandBox());
        ASSERT_NE(Tree().IsRowExpanded(row), bBefore) << name;
    }
    // A click on an entry of the project history window, counted from its
    // last entry.
    void ClickHistoryEntry(Qo_UInt32 uiFromLast)
    {
        m_pGui->GetDialogManager()->ShowDialog(901, 4, 0, 0);
        Turns();
        auto* pHistory = dynamic_cast<CGUIListBox*>(m_pGui->GetObjectByID(902, false));
        ASSERT_NE(pHistory, nullptr);
        // Keeps the unsigned subtraction below from wrapping. With 5 entries, 1 from the last
        // gives index 3, while 5 from the last would go below zero.
        ASSERT_GT(pHistory->GetNumberOfItems(), uiFromLast);
        CGUIListItem* pEntry = pHistory->GetItem(pHistory->GetNumberOfItems() - 1 - uiFromLast);
        pHistory->ScrollToObject(pEntry);
        ClickOn(*pEntry);
        // The history window is shown for this click only and hidden again before the test goes
        // on.
        m_pGui->GetDialogManager()->HideDialog(901);
        Turns();
    }
    // The entry of the object-ID cell of the attribute window chosen, as the
    // designer opens the cell's list and clicks the entry.
    void ChooseObjectIDEntry(const std::string& entry)
    {
        const int iRow = RowNamed("ObjectID");
        // Checked before the cast to unsigned, which would turn a negative row into a huge index.
        ASSERT_GE(iRow, 0);
        CGUIViewItem* pCell = AttributeView().GetViewItem(CGUIViewIndex(VALUE_COLUMN, static_cast<Qo_UInt32>(iRow)));
        // A missing cell and a cell whose object is no combo box both end as null, so the one
        // assertion below covers both.
        auto* pCombo = pCell != nullptr ? dynamic_cast<CGUIComboBox*>(pCell->GetObject()) : nullptr;
        ASSERT_NE(pCombo, nullptr);
        // The cell may lie outside the visible part of the attribute window, and the click needs
        // its button in sight.
        AttributeView().ScrollToObject(pCombo);
        ClickOn(*pCombo->GetComboBoxHeader()->GetButton());
        ASSERT_TRUE(pCombo->IsOpen());
        CGUIListBox* pList = pCombo->GetListBox();
        for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems(); ++i)
        {
            CGUIListItem* pItem = pList->GetItem(i);
            // Entries without a label are passed over, and the text has to match in full.
            if (pItem->GetLabel() == nullptr || ToUtf8(pItem->GetLabel()->GetText()) != entry)
                continue;
            pList->ScrollToObject(pItem);
            ClickOn(*pItem);
            Turns();
            // Stops at the first match; running out of entries leads to the failure below.
            return;
        }
        FAIL() << "the object-ID cell offers no " << entry;
    }
    // The rename window's new name typed over what it shows, and Return.
    void RenameInWindow(const std::string& name)
    {
        auto* pField = dynamic_cast<CGUIBaseInputField*>(m_pGui->GetObjectByID(747, false));
        ASSERT_NE(pField, nullptr);
        // Finding the field by its ID doesn't show that the window is open, so that is asserted
        // separately.
        ASSERT_TRUE(m_pGui->GetDialogManager()->IsModal(745)) << "the rename window is not open";
        // Emptied first, so that the typed name replaces the old one instead of being added to it.
        pField->SetText(Qo_String());
        ClickOn(*pField);
        Type(name);
        Key(GK_ACTION);
        Turns();
    }
};

TEST_F(HierarchyKeepsUpTest, EveryRowNamesItsObjectByItsIDRightAfterEachChange)
{
    struct Case
    {
        const char* what;
        std::function<void()> change;
        // Only the rows a change should bring or keep are listed here, and those it should remove
        // in the next field; other rows aren't compared.
        std::vector<std::string> shown;
        std::vector<std::string> gone;
    };
    // The cases build on each other: names given in one are looked up in later ones, and the
    // selection carries over too.
    const Case cases[] = {
        {"a new ID typed for the button in the attribute window",
         [&] {
             SelectInHierarchy("AID_BUTTON_1");
             TypeAttribute("ObjectID", "BTN_ESPRESSO");
             Key(GK_ACTION);
             Turns();
         },
         {"BTN_ESPRESSO"},
         {"AID_BUTTON_1"}},
        {"the button's ID renamed in the rename window",
         [&] {
             // The button is still selected from the case before, so the attribute window shows
             // its ID cell.
             ChooseObjectIDEntry("<Rename Object ID...>");
             RenameInWindow("BTN_LATTE");
         },
         {"BTN_LATTE"},
         {"BTN_ESPRESSO"}},
        {"a new ID for the composite",
         [&] {
             SelectInHierarchy("AID_COMPOSITEOBJECT_1");
             TypeAttribute("ObjectID", "PANEL_MAIN");
             Key(GK_ACTION);
             Turns();
         },
         {"PANEL_MAIN (1)"},
         {"AID_COMPOSITEOBJECT_1 (1)"}},
        {"the composite's ID renamed",
         [&] {
             // The single undo in the next case is expected to lead from PANEL_TOP straight back
             // to AID_COMPOSITEOBJECT_1, past PANEL_MAIN, and the single redo back to PANEL_TOP.
             // The rename is thus not expected to take an undo step of its own.
             ChooseObjectIDEntry("<Rename Object ID...>");
             RenameInWindow("PANEL_TOP");
         },
         {"PANEL_TOP (1)"},
         {"PANEL_MAIN (1)"}},
        {"the composite's new ID undone", [&] { Run(new qev::UndoCmd()); }, {"AID_COMPOSITEOBJECT_1 (1)"},
         {"PANEL_TOP (1)", "PANEL_MAIN (1)"}},
        {"redone", [&] { Run(new qev::RedoCmd()); }, {"PANEL_TOP (1)"}, {"AID_COMPOSITEOBJECT_1 (1)"}},
        {"the text field's ID chosen from the cell's list",
         [&] {
             SelectInHierarchy("AID_TEXTFIELD_1");
             // The telling check here is that AID_TEXTFIELD_1 disappears, since a row AID_BUTTON_2
             // can already stand for the button in the second composite.
             ChooseObjectIDEntry("AID_BUTTON_2");
         },
         {"AID_BUTTON_2"},
         {"AID_TEXTFIELD_1"}},
        {"the button copied and pasted into the dialog",
         [&] {
             SelectInHierarchy("BTN_LATTE");
             Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::COPY));
             // Cleared so that the paste goes into the dialog and not to the copied button.
             // Nothing should vanish, hence the empty list of gone rows.
             Hierarchy().SelectObject(nullptr);
             Run(new qev::WorkspaceControllerCmd(qev::WorkspaceControllerCmd::PASTE));
         },
         {"BTN_LATTE"},
         {}},
    };
    for (const Case& c : cases)
    {
        c.change();
        for (const std::string& row : c.shown)
            EXPECT_TRUE(Shows(row)) << "after " << c.what << ", no row " << row << " in "
                                    << ::testing::PrintToString(HierarchyRows());
        for (const std::string& row : c.gone)
            EXPECT_FALSE(Shows(row)) << "after " << c.what << ", still a row " << row << " in "
                                     << ::testing::PrintToString(HierarchyRows());
    }
    // Each row names the ID its object holds.
    const std::vector<std::string> rows = HierarchyRows();
    for (Qo_UInt32 row = 0; row < rows.size(); ++row)
    {
        CGUIObject* pObject = Hierarchy().GetRowObject(row);
        ASSERT_NE(pObject, nullptr) << row;
        // An object with ID 0 has no ID name to compare with its row.
        if (pObject->GetObjectID() == 0)
            continue;
        // Cuts off the count: "PANEL_TOP (1)" becomes "PANEL_TOP". Without " (" the search yields
        // npos, and substr keeps the whole text.
        EXPECT_EQ(rows[row].substr(0, rows[row].find(" (")), NameOf(pObject)) << row;
    }
}

TEST_F(HierarchyKeepsUpTest, TheExpandedAndCollapsedBranchesStayAcrossEditsDeletionsUndoAndTheHistory)
{
    // The designer collapses the second composite; the first stays open.
    ToggleRow("AID_COMPOSITEOBJECT_2");
    Turns();
    // Confirms that the two branches start in opposite states, so that the loop begins from a
    // known point.
    ASSERT_FALSE(Expanded("AID_COMPOSITEOBJECT_2"));
    ASSERT_TRUE(Expanded("AID_COMPOSITEOBJECT_1"));
    struct Case
    {
        const char* what;
        std::function<void()> change;
    };
    // Order matters: undo and redo act on the deletion, and the two history clicks step back from
    // the last entry and then return to it.
    const Case cases[] = {
        {"an attribute of the first composite typed",
         [&] {
             SelectInHierarchy("AID_COMPOSITEOBJECT_1");
             TypeAttribute("XPos", "210");
         }},
        {"an attribute of the dialog typed",
         [&] {
             SelectInHierarchy("HOME");
             TypeAttribute("Alpha", "200");
         }},
        {"the top button deleted",
         [&] {
             SelectInHierarchy("AID_BUTTON_1");
             Run(new qev::DeleteSelectedObjectsCmd(&Hierarchy()));
         }},
        {"the deletion undone", [&] { Run(new qev::UndoCmd()); }},
        {"redone", [&] { Run(new qev::RedoCmd()); }},
        {"the entry before the last one of the project history clicked", [&] { ClickHistoryEntry(1); }},
        {"the last entry clicked", [&] { ClickHistoryEntry(0); }},
        {"the first composite moved on the canvas",
         [&] {
             // Brings the geometry up to date before the rectangle is read, since the drag points
             // are worked out from it.
             m_pGui->UpdateGeometryRecursive();
             const CGUIRect rect = Control("AID_COMPOSITEOBJECT_1")->GetAbsRect();
             SelectOnCanvas(*Control("AID_COMPOSITEOBJECT_1"));
             // The drag starts 150 right and 100 down from the corner, inside the 200 x 150
             // composite, and moves it by 20 in both directions.
             DragFromTo(rect.x1 + 150.0f, rect.y1 + 100.0f, rect.x1 + 170.0f, rect.y1 + 120.0f);
         }},
    };
    // Flipped before each change, so the first case runs with the first composite closed and the
    // second open, the next one the other way round. A tree that fell back to one fixed state
    // would fail in one of them.
    bool bFirstOpen = true;
    for (const Case& c : cases)
    {
        // Before each change the designer opens the collapsed branch and
        // closes the open one.
        bFirstOpen = !bFirstOpen;
        // Toggles only a branch that isn't in the wanted state yet, so a case that failed doesn't
        // upset the start of the next.
        if (Expanded("AID_COMPOSITEOBJECT_1") != bFirstOpen)
            ToggleRow("AID_COMPOSITEOBJECT_1");
        // Equality means wrong here, as the second branch has to be the opposite of the first:
        // with bFirstOpen false, a collapsed second composite gives false == false and is opened.
        if (Expanded("AID_COMPOSITEOBJECT_2") == bFirstOpen)
            ToggleRow("AID_COMPOSITEOBJECT_2");
        c.change();
        EXPECT_EQ(Expanded("AID_COMPOSITEOBJECT_1"), bFirstOpen) << "after " << c.what;
        EXPECT_EQ(Expanded("AID_COMPOSITEOBJECT_2"), !bFirstOpen) << "after " << c.what;
        EXPECT_TRUE(Expanded("HOME")) << "after " << c.what;
    }
}

} // namespace hierarchy_keeps_up_test
