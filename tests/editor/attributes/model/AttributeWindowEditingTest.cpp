// Edits typed into the attribute window's cells, found by the name shown
// beside them, as a designer makes them one after another.

#include "EditingSessionTest.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIScrollView.h"
#include "DialogManager.h"
#include "ShowNewObjectIDDialogCmd.h"

#include <gtest/gtest.h>

#include <functional>

namespace attribute_window_editing_test
{

// The fixture adds no members of its own: placing, selecting, typing and undoing come from
// EditingSessionTest. The tests share no state, since gtest builds a new fixture object for each,
// so every test places the controls it needs itself.
class AttributeWindowEditingTest : public EditingSessionTest
{
};

// Runs the table of edits in order and, after each one, checks all the edits made so far again. An
// edit that lands in another attribute's row, or an undo that takes back more than the last edit,
// therefore shows up at once and not only at the end.
TEST_F(AttributeWindowEditingTest, TenEditsInARowEachChangeTheAttributeTheirNameShows)
{
    // The placed coordinates differ from the typed ones, 40 against 44 and 60 against 66, so the
    // edits of XPos and YPos are real changes. The button is there only to give OTHER_AND_BACK
    // something else to select.
    ASSERT_NE(Place("Textfield", 40.0f, 60.0f), nullptr);
    ASSERT_NE(Place("Button", 300.0f, 200.0f), nullptr);
    // Between the edits the designer undoes, redoes and selects the other
    // control and back, as the next step says.
    enum Between_t
    {
        NOTHING,
        UNDO_REDO,
        OTHER_AND_BACK,
        UNDO_AND_AGAIN
    };
    struct Case
    {
        const char* name;
        const char* typed;
        // The text expected after the edit, both in the object and in the window. Float attributes
        // come back with six decimals, so "44" is held as "44.000000", while Alpha keeps the plain
        // "100".
        const char* held;
        Between_t then;
    };
    const Case cases[] = {
        {"XPos", "44", "44.000000", NOTHING},
        {"Width", "340", "340.000000", UNDO_REDO},
        {"Height", "50", "50.000000", OTHER_AND_BACK},
        {"TextXPos", "6", "6.000000", NOTHING},
        {"TextWidth", "300", "300.000000", UNDO_AND_AGAIN},
        {"TextYPos", "3", "3.000000", OTHER_AND_BACK},
        {"TextHeight", "40", "40.000000", UNDO_REDO},
        {"YPos", "66", "66.000000", NOTHING},
        {"Alpha", "100", "100", OTHER_AND_BACK},
        {"TextFontSpacing", "2", "2.000000", NOTHING},
    };
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    // Holds pointers into cases, which stays in place for the whole test.
    std::vector<const Case*> done;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TypeAttribute(c.name, c.typed);
        done.push_back(&c);
        switch (c.then)
        {
        // An undo with its redo has to end in the same state as the edit alone, so the checks
        // below need no special case.
        case UNDO_REDO:
            Undo().Undo(true);
            Turns();
            Undo().Redo(true);
            Turns();
            break;
        case OTHER_AND_BACK:
            SelectOnCanvas(*Control("AID_BUTTON_1"));
            // Proves that the window really went over to the button; otherwise coming back to the
            // text field would test nothing.
            ASSERT_EQ(NameOf(Attributes().GetObject()), "AID_BUTTON_1");
            SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
            break;
        // The edit is taken back and typed a second time, so the held value is again the one in
        // the table.
        case UNDO_AND_AGAIN:
            Undo().Undo(true);
            Turns();
            TypeAttribute(c.name, c.typed);
            break;
        default:
            break;
        }
        // The next TypeAttribute goes to whichever object the window shows, so the test stops here
        // if undo, redo or selection left another one there.
        ASSERT_EQ(NameOf(Attributes().GetObject()), "AID_TEXTFIELD_1");
        // Every edit so far holds, and the window shows it by its name.
        for (const Case* pDone : done)
        {
            // The object and the window are compared separately, because either could be right
            // while the other is stale. After the third edit this covers XPos, Width and Height;
            // over the whole run it makes 1 + 2 + ... + 10 = 55 rounds.
            EXPECT_EQ(HeldValue(pDone->name), pDone->held) << pDone->name << " after the edit of " << c.name;
            EXPECT_EQ(ShownValue(pDone->name), pDone->held) << pDone->name << " after the edit of " << c.name;
        }
    }
    EXPECT_EQ(Control("AID_TEXTFIELD_1")->GetXPos(), 44.0f);
    EXPECT_EQ(Control("AID_TEXTFIELD_1")->GetYPos(), 66.0f);
}

// Tries four ways of getting into the Alpha field, each followed by typing and GK_ACTION. If the
// old value were not selected, the new digits would join it, giving for example "100101" instead
// of "101".
TEST_F(AttributeWindowEditingTest, AClickIntoAFieldSelectsItsValueSoThatTypingReplacesIt)
{
    ASSERT_NE(Place("Textfield", 40.0f, 60.0f), nullptr);
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    struct Case
    {
        const char* what;
        // Gets the point that ValuePoint found for the field. It returns void, which the
        // ASSERT_TRUE inside one of the lambdas requires.
        std::function<void(float, float)> select;
    };
    const Case cases[] = {
        {"a click", [&](float fX, float fY) { ClickAt(fX, fY); }},
        {"a double click", [&](float fX, float fY) { DoubleClickAt(fX + 10.0f, fY); }},
        {"a click, then Control+A", [&](float fX, float fY) {
             ClickAt(fX, fY);
             // Without this key in between, a selection made by the click itself could pass for
             // the one that Control+A has to make.
             Key(GK_HOME);
             Key(GK_SELECT_ALL, CGUIEvent::MOD_CONTROL);
         }},
        {"Tab into the field, then a click", [&](float fX, float fY) {
             float fAboveX = 0.0f;
             float fAboveY = 0.0f;
             ASSERT_TRUE(ValuePoint("ClickThrough", fAboveX, fAboveY));
             // This point lies as far from the Alpha field as the ClickThrough value does, but on
             // the other side. With fY at 200 and fAboveY at 220, the click goes to 180. The Tab
             // that follows then has to move the focus into the field.
             ClickAt(fX, fY - (fAboveY - fY));
             Key(GK_TAB);
             ClickAt(fX + 30.0f, fY);
         }},
    };
    // Counts up from 100 to 103, so each case types a value that differs from the one before and a
    // field left unchanged is noticed.
    int iValue = 100;
    for (const Case& c : cases)
    {
        float fX = 0.0f;
        float fY = 0.0f;
        // The point is asked for again in each case, since the edit before may have moved the row.
        ASSERT_TRUE(ValuePoint("Alpha", fX, fY));
        c.select(fX, fY);
        const std::string typed = std::to_string(iValue++);
        Type(typed);
        Key(GK_ACTION);
        Turns();
        EXPECT_EQ(HeldValue("Alpha"), typed) << c.what;
        EXPECT_EQ(ShownValue("Alpha"), typed) << c.what;
    }
}

// A scroll view's bars beside or over its content: a check box among the
// view's own settings, whose click the view takes and the undo history
// takes back.
TEST_F(AttributeWindowEditingTest, AScrollViewsBarsAreArrangedBesideTheContentByACheckBox)
{
    auto* pView = dynamic_cast<CGUIScrollView*>(Place("Scrollview", 40.0f, 60.0f));
    ASSERT_NE(pView, nullptr);
    // The setting has to start as true, because the single click below is expected to turn it to
    // false.
    ASSERT_TRUE(pView->GetArrangeScrollbars());
    // A click on the canvas takes the content's container; the hierarchy
    // window names the view.
    SelectInHierarchy(NameOf(pView));
    ASSERT_EQ(Attributes().GetObject(), pView);
    // The row of the group is checked to be at least 0, so a larger row for the setting also means
    // that the setting was found.
    const int iGroup = RowNamed("GUIScrollView");
    const int iRow = RowNamed("ArrangeScrollbars");
    ASSERT_GE(iGroup, 0);
    EXPECT_GT(iRow, iGroup) << "the setting stands outside the view's own group";
    EXPECT_EQ(ShownValue("ArrangeScrollbars"), "true");
    CGUIViewItem* pCell = AttributeView().GetViewItem(CGUIViewIndex(VALUE_COLUMN, static_cast<Qo_UInt32>(iRow)));
    ASSERT_NE(pCell, nullptr);
    ASSERT_NE(dynamic_cast<CGUIBaseCheckBox*>(pCell->GetObject()), nullptr) << "the setting shows no check box";
    // The cell has to be scrolled into view first, or the click would go to a point where the
    // check box is not shown.
    AttributeView().ScrollToObject(pCell->GetObject());
    ClickOn(*pCell->GetObject());
    Turns();
    EXPECT_EQ(HeldValue("ArrangeScrollbars"), "false");
    EXPECT_EQ(ShownValue("ArrangeScrollbars"), "false");
    // The view is taken anew from the window after the edit, and again after the undo, instead of
    // using pView. The checks thus hold even if the object was replaced on the way.
    auto* pEdited = dynamic_cast<CGUIScrollView*>(Attributes().GetObject());
    ASSERT_NE(pEdited, nullptr);
    EXPECT_FALSE(pEdited->GetArrangeScrollbars());
    Undo().Undo(true);
    Turns();
    EXPECT_EQ(HeldValue("ArrangeScrollbars"), "true");
    auto* pBack = dynamic_cast<CGUIScrollView*>(Attributes().GetObject());
    ASSERT_NE(pBack, nullptr);
    EXPECT_TRUE(pBack->GetArrangeScrollbars());
}

TEST_F(AttributeWindowEditingTest, ANewNameTypedForTheObjectIDOpensTheNewIDWindowWithIt)
{
    ASSERT_NE(Place("Textfield", 40.0f, 60.0f), nullptr);
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    // Emptied here so that the check for an empty log below covers only what typing the new name
    // causes.
    m_Log.lines.clear();
    TypeAttribute("ObjectID", "WELCOME_LABEL");
    Turns();
    EXPECT_TRUE(m_pGui->GetDialogManager()->IsModal(qev::ShowNewObjectIDDialogCmd::DIALOG_ID))
        << "the new-object-ID window is not shown";
    auto* pName = dynamic_cast<CGUIBaseInputField*>(
        m_pGui->GetObjectByID(qev::ShowNewObjectIDDialogCmd::FOCUS_OBJECT_ID, false));
    ASSERT_NE(pName, nullptr);
    EXPECT_EQ(ToUtf8(pName->GetText()), "WELCOME_LABEL");
    // Until the window makes the ID, the control keeps its own.
    EXPECT_EQ(ShownValue("ObjectID"), "AID_TEXTFIELD_1");
    EXPECT_EQ(NameOf(Control("AID_TEXTFIELD_1")), "AID_TEXTFIELD_1");
    EXPECT_TRUE(m_Log.lines.empty()) << ::testing::PrintToString(m_Log.lines);

    // Its OK makes the ID and gives it to the control.
    Key(GK_ACTION);
    Turns();
    EXPECT_FALSE(m_pGui->GetDialogManager()->IsModal(qev::ShowNewObjectIDDialogCmd::DIALOG_ID));
    EXPECT_EQ(ShownValue("ObjectID"), "WELCOME_LABEL");
    // The control can now be looked up under the new ID, so the rename reached the object and not
    // just the text in the cell.
    EXPECT_NE(Control("WELCOME_LABEL"), nullptr);
}

TEST_F(AttributeWindowEditingTest, TheValueButtonsStayInSightInANarrowWindow)
{
    ASSERT_NE(Place("Textfield", 40.0f, 60.0f), nullptr);
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    qev::AttributeView& view = AttributeView();
    // As wide as the docked window of a 1024 x 768 screen, and wider.
    for (const float fWidth : {226.0f, 300.0f, 420.0f, 700.0f})
    {
        view.SetWidth(fWidth);
        // The rectangles read below are valid for the new width only after the geometry has been
        // updated.
        m_pGui->UpdateGeometryRecursive();
        const float fRight = view.GetClippingContainer()->GetAbsRect().x2;
        int iButtons = 0;
        for (Qo_UInt32 row = 0; row < view.GetRowCount(); ++row)
        {
            CGUIViewItem* pCell = view.GetViewItem(CGUIViewIndex(VALUE_COLUMN, row));
            auto* pControl = pCell != nullptr ? dynamic_cast<CGUICompositeObject*>(pCell->GetObject()) : nullptr;
            if (pControl == nullptr || pControl->IsInvisible())
                continue;
            // Every button of the cell: a combo box's arrow, a colour's "V"
            // and "P".
            for (CGUIObject* pObject : Descendants(*pControl))
            {
                // A button counts only if neither it nor its direct parent is hidden, as a hidden
                // one may lie anywhere.
                if (dynamic_cast<CGUIBaseButton*>(pObject) == nullptr || pObject->IsInvisible() ||
                    pObject->GetParent()->IsInvisible())
                    continue;
                ++iButtons;
                // Half a unit of tolerance allows for rounding in the layout.
                EXPECT_LE(pObject->GetAbsRect().x2, fRight + 0.5f)
                    << "a button of row " << row << " lies past the right edge of a view " << fWidth << " wide";
            }
        }
        // Guards against an empty pass: if no buttons were found, the loop above would have
        // checked nothing.
        EXPECT_GT(iButtons, 3) << fWidth;
        EXPECT_GE(view.GetColumnWidth(VALUE_COLUMN), 60.0f) << fWidth;
    }
}

TEST_F(AttributeWindowEditingTest, ADropDownListNearTheWindowsBottomShowsEveryEntry)
{
    ASSERT_NE(Place("Textfield", 40.0f, 60.0f), nullptr);
    SelectOnCanvas(*Control("AID_TEXTFIELD_1"));
    qev::AttributeView& view = AttributeView();
    int iOpened = 0;
    for (const char* name : {"ObjectID", "BehaviourClassID", "VerticalAlignment", "HorizontalAlignment", "Rotation"})
    {
        SCOPED_TRACE(name);
        // The row scrolled to the view's bottom edge: from the top down.
        view.ScrollToObject(NameCell("GUIObject"));
        // Going to the first group's row and then down to the box makes the view scroll only as
        // far as needed. The box ends up at the bottom edge, where an opened list has the least
        // room below it.
        m_pGui->UpdateGeometryRecursive();
        const int iRow = RowNamed(name);
        ASSERT_GE(iRow, 0);
        auto* pBox = dynamic_cast<CGUIComboBox*>(
            view.GetViewItem(CGUIViewIndex(VALUE_COLUMN, static_cast<Qo_UInt32>(iRow)))->GetObject());
        ASSERT_NE(pBox, nullptr);
        view.ScrollToObject(pBox);
        m_pGui->UpdateGeometryRecursive();
        ClickOn(*pBox->GetComboBoxHeader()->GetButton());
        ASSERT_TRUE(pBox->IsOpen());
        ++iOpened;
        m_pGui->UpdateGeometryRecursive();
        CGUIListBox* pList = pBox->GetListBox();
        const CGUIRect screen = m_pGui->GetAbsRect();
        for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems() && i < 3; ++i)
        {
            // Each of the first entries lies on the screen, wholly shown.
            CGUIRect item = pList->GetItem(i)->GetAbsRect();
            // An untouched copy, needed because ClipRectToParents changes the rectangle it is
            // given. If the two still agree afterwards, no parent cuts off any part of the entry.
            const CGUIRect whole = item;
            EXPECT_FALSE(pList->GetItem(i)->ClipRectToParents(item)) << "entry " << i;
            EXPECT_TRUE(item.x1 == whole.x1 && item.y1 == whole.y1 && item.x2 == whole.x2 && item.y2 == whole.y2)
                << "entry " << i << " is cut off: " << whole.y1 << " to " << whole.y2 << " shows " << item.y1 << " to "
                << item.y2;
            EXPECT_LE(whole.y2, screen.y2) << "entry " << i;
        }
        // The list has to be closed before the next name is scrolled to and clicked.
        Key(GK_ESCAPE);
        Turns();
    }
    // The number of names in the loop above; adding a name means raising it too.
    EXPECT_EQ(iOpened, 5);
}

} // namespace
