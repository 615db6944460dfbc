/*
 * Clicks, keys and focus changes are applied to a plain and an auto-hiding combo box to find out
 * which of them make the second one invisible. The fixture builds a box and a separate button
 * under the root object, and the table runs each action on both kinds of box, the plain one
 * serving as the control. The auto-hiding box disappears when the user closes its list or when the
 * focus goes to an object outside it, but not when the focus is merely lost. A second test shows a
 * hidden box again and expects it to hide once more.
 */
#include <gtest/gtest.h>

#include "AutoInvisibleComboBox.h"
#include "CGUIButton.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "ControlHelpers.h"
#include "SkinnedComboBoxTest.h"

#include <functional>
#include <string>

namespace
{

class AutoInvisibleComboBoxTest : public SkinnedComboBoxTest
{
protected:
    // A combo box with three items at the top left, and a button far from
    // it that can take the focus.
    CGUIComboBox* NewBox(bool bPlain)
    {
        // bPlain picks the class: with false the helper returns an AutoInvisibleComboBox, which
        // the table test confirms with a dynamic_cast.
        CGUIComboBox* pBox = ControlHelpers::CreateComboBox(Root(), 10, 10, 120, 0, bPlain);
        // "a" is selected at the start, so choosing item 1 or 2 is a real change of the selection.
        ControlHelpers::FillComboBox(pBox, {Qo_String("a"), Qo_String("b"), Qo_String("c")}, Qo_String("a"));
        m_pOther = new CGUIButton(Root(), 250, 200, 40, 20, Qo_String("x"), NSmartPtr::SharedPtr<CGUICommand>(), 0);
        Refresh();
        return pBox;
    }
    void Click(const CGUIObject& object) { ClickCentre(object); }
    void OpenList(CGUIComboBox& box)
    {
        Click(*box.GetComboBoxHeader()->GetButton());
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(box.IsOpen());
    }
    CGUIButton* m_pOther = nullptr;
};

TEST_F(AutoInvisibleComboBoxTest, TheAutoHidingBoxHidesWhenItsListClosesOrTheFocusLeavesItThePlainOneNever)
{
    struct Case
    {
        const char* name;
        std::function<void(CGUIComboBox&)> act;
        // Expected visibility of the auto-hiding box after the action; the plain box is expected
        // to stay visible in every row.
        bool autoVisible;
    };
    const Case cases[] = {
        {"an item chosen from the open list",
         [this](CGUIComboBox& box) {
             OpenList(box);
             Click(*box.GetItem(1));
             EXPECT_EQ(box.GetSelection(), 1);
         },
         false},
        {"the header's button clicked on the open list",
         [this](CGUIComboBox& box) {
             OpenList(box);
             Click(*box.GetComboBoxHeader()->GetButton());
         },
         false},
        {"ESCAPE on the open list, which takes it",
         [this](CGUIComboBox& box) {
             OpenList(box);
             // The return value tells whether the box took the key: true with the list open, false
             // in the next row, where there is nothing to close.
             EXPECT_TRUE(box.DoKeyDown(GK_ESCAPE, 0));
         },
         false},
        {"ESCAPE on the closed list, which does not take it",
         [](CGUIComboBox& box) { EXPECT_FALSE(box.DoKeyDown(GK_ESCAPE, 0)); }, true},
        {"a left press outside it with the list closed",
         [this](CGUIComboBox& box) {
             // The focus has to be inside the box first, since the press can only take it away
             // from there. The ASSERT makes sure that receiving the focus has not hidden the box
             // already.
             EventHandler()->SetFocus(box.GetComboBoxHeader()->GetButton());
             ASSERT_FALSE(box.IsInvisible());
             // The point (200, 100) lies right of the box, which ends at x = 130, and above the
             // button, which starts at y = 200, so the press hits neither.
             Press(200, 100);
             Release(200, 100);
         },
         false},
        {"the focus moving to an object outside it",
         [this](CGUIComboBox& box) {
             EventHandler()->SetFocus(box.GetComboBoxHeader()->GetButton());
             // m_pOther is read when the action runs, not when the table is built, so it is the
             // button NewBox has just made.
             EventHandler()->SetFocus(m_pOther);
         },
         false},
        {"the focus moving from the header into its own list",
         [this](CGUIComboBox& box) {
             EventHandler()->SetFocus(box.GetComboBoxHeader()->GetButton());
             OpenList(box);
             // Opening the list moves the focus to the selected entry, item 0. That entry belongs
             // to the box, so the move does not count as leaving it.
             EXPECT_EQ(EventHandler()->GetFocussedObject(), box.GetItem(0));
         },
         true},
        {"the focus lost with no object receiving it",
         [this](CGUIComboBox& box) {
             EventHandler()->SetFocus(box.GetComboBoxHeader()->GetButton());
             EventHandler()->ReleaseFocus();
         },
         true},
        {"the focus lost from the open list with no object receiving it",
         [this](CGUIComboBox& box) {
             OpenList(box);
             EventHandler()->ReleaseFocus();
             // Here the list closes and the box still stays visible: with no object receiving the
             // focus, the closing alone does not hide it.
             EXPECT_FALSE(box.IsOpen());
         },
         true},
        {"a selection made by a program",
         [](CGUIComboBox& box) {
             box.SetSelection(2);
             EXPECT_EQ(box.GetSelection(), 2);
         },
         true},
    };
    for (const Case& c : cases)
    {
        for (bool bPlain : {true, false})
        {
            const std::string name = std::string(c.name) + (bPlain ? " (plain)" : " (auto-hiding)");
            // Removes the objects and the focus left by the previous run, so each run starts with
            // one box, one button and nothing focussed.
            Root()->DeleteChildren();
            EventHandler()->ReleaseFocus();
            CGUIComboBox* pBox = NewBox(bPlain);
            // The cast gives null for a plain box, so the comparison holds exactly when the helper
            // built the class that was asked for.
            ASSERT_EQ(dynamic_cast<qev::AutoInvisibleComboBox*>(pBox) == nullptr, bPlain) << name;
            c.act(*pBox);
            // For the chosen-item row, the plain box gives true || false, visible, and the
            // auto-hiding one false || false, hidden.
            EXPECT_EQ(!pBox->IsInvisible(), bPlain || c.autoVisible) << name;
            // Hidden, it stays in its parent with its items.
            EXPECT_EQ(pBox->GetParent(), Root()) << name;
            EXPECT_EQ(pBox->GetNumberOfItems(), 3u) << name;
        }
    }
}

TEST_F(AutoInvisibleComboBoxTest, ShownAgainByItsOwnerItHidesAgainOnTheNextClosing)
{
    CGUIComboBox* pBox = NewBox(false);
    OpenList(*pBox);
    Click(*pBox->GetItem(2));
    ASSERT_TRUE(pBox->IsInvisible());
    EXPECT_EQ(pBox->GetSelection(), 2);
    // Once hidden, the box waits for its owner to show it; opening the list needs a visible button
    // to click.
    pBox->SetInvisible(false);
    Refresh();
    OpenList(*pBox);
    EXPECT_FALSE(pBox->IsInvisible());
    Click(*pBox->GetItem(0));
    // Hiding is not used up by the first time: the second closing has the same effect, and the new
    // selection is kept.
    EXPECT_TRUE(pBox->IsInvisible());
    EXPECT_EQ(pBox->GetSelection(), 0);
}

} // namespace
