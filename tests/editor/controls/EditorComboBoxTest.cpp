// The editor's combo box opens its list above every window, as wide as its
// widest entry and within the screen (320 x 240 here), and goes back into
// its own window, as it was, when the list closes.

#include <gtest/gtest.h>

#include "CGUIButton.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIScrollBar.h"
#include "CGUIScrollView.h"
#include "CGUIText.h"
#include "CGUIKeyboardEvent.h"
#include "ControlHelpers.h"
#include "EditorComboBox.h"
#include "ListRowHelpers.h"
#include "SkinnedComboBoxTest.h"

#include <string>
#include <vector>

namespace
{

// Builds boxes inside a clipped, scrolled area, opens them with a real click on the header's
// button and measures entries, so the tests can compare the open list with the screen and the
// closed box with its old place.
class EditorComboBoxTest : public SkinnedComboBoxTest
{
protected:
    // A window's scrolled content (a scroll view at 20, 20, 200 x 120, as
    // the attribute window's table) holding a box 80 wide at the place.
    CGUIComboBox* BoxInView(float fX, float fY, const std::vector<Qo_String>& entries)
    {
        m_pView = new CGUIScrollView(Root(), 20.0f, 20.0f, 200.0f, 120.0f, 0);
        m_pView->GetScrolledContainer()->SetWidth(200.0f);
        // The content is 600 high in a view of 120, so a list opened inside it would be cut off by
        // the view.
        m_pView->GetScrolledContainer()->SetHeight(600.0f);
        CGUIComboBox* pBox = ControlHelpers::CreateComboBox(m_pView->GetScrolledContainer(), fX, fY, 80.0f, 0, true);
        // The first entry becomes the selection, so the vector must not be empty: front() on an
        // empty vector is undefined.
        ListRowHelpers::FillComboBox(pBox, entries, entries.front());
        Refresh();
        return pBox;
    }
    void Open(CGUIComboBox& box)
    {
        ClickCentre(*box.GetComboBoxHeader()->GetButton());
        Refresh();
        ASSERT_TRUE(box.IsOpen());
    }
    static std::vector<Qo_String> Entries(const std::vector<std::string>& texts)
    {
        std::vector<Qo_String> entries;
        for (const std::string& text : texts)
            entries.push_back(Qo_String(text.c_str()));
        return entries;
    }
    static std::vector<Qo_String> Numbered(int iCount)
    {
        std::vector<Qo_String> entries;
        // Counting from 100 keeps the names equally long: 42 entries run from EASE_100 to
        // EASE_141.
        for (int i = 0; i < iCount; ++i)
            entries.push_back(Qo_String((std::string("EASE_") + std::to_string(100 + i)).c_str()));
        return entries;
    }
    // Width of the entry's label when set on one line, which is what the list has to make room
    // for; the height is asked for only because the call delivers both.
    static float TextWidth(CGUIListItem& item)
    {
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        item.GetLabel()->GetSingleLineSize(fWidth, fHeight);
        return fWidth;
    }

    CGUIScrollView* m_pView = nullptr;
};

TEST_F(EditorComboBoxTest, TheOpenListShowsEveryEntryWholeWithinTheScreen)
{
    struct Case
    {
        const char* name;
        float fX;
        float fY;
        std::vector<Qo_String> entries;
        bool bScrolls;
    };
    // Positions are relative to the view at (20, 20). A box at x = 115 therefore starts at 135 on
    // the screen and leaves 185 of the 320 for its list, and one at y = 90 starts at 110 of the
    // 240. The 42 entries cannot fit the height, so only those rows expect a scroll bar.
    const Case cases[] = {
        {"entries wider than the box", 10.0f, 10.0f,
         Entries({"ANIMATION_MOVE", "ANIMATION_COLOR_FADE", "ANIMATION_SCALE"}), false},
        {"at the screen's right edge", 115.0f, 10.0f,
         Entries({"EASE_IN_OUT_ELASTIC", "EASE_OUT", "EASE_IN"}), false},
        {"an entry wider than the screen", 10.0f, 10.0f,
         Entries({"A_NAME_FAR_TOO_LONG_FOR_ANY_SCREEN_OF_THIS_SIZE_AT_ALL", "B"}), false},
        {"a list longer than the screen", 10.0f, 60.0f, Numbered(42), true},
        {"a long list low in the window", 10.0f, 90.0f, Numbered(42), true},
    };
    for (const Case& c : cases)
    {
        CGUIComboBox* pBox = BoxInView(c.fX, c.fY, c.entries);
        // Parent and rectangles are noted before opening, because the open box changes all of them
        // and must give them back on closing.
        CGUICompositeObject* pHome = pBox->GetParent();
        const CGUIRect header = pBox->GetComboBoxHeader()->GetAbsRect();
        const CGUIRect closed = pBox->GetAbsRect();
        Open(*pBox);
        // Above the window, which would cut it.
        EXPECT_EQ(pBox->GetParent(), Root()) << c.name;
        CGUIListBox* pList = pBox->GetListBox();
        const CGUIRect list = pList->GetAbsRect();
        EXPECT_GE(list.x1, 0.0f) << c.name;
        EXPECT_LE(list.x2, SCREEN_WIDTH) << c.name;
        EXPECT_GE(list.y1, 0.0f) << c.name;
        EXPECT_LE(list.y2, SCREEN_HEIGHT) << c.name;
        // Short entries must not make the list narrower than the header without its frame on both
        // sides.
        EXPECT_GE(list.x2 - list.x1, header.x2 - header.x1 - 2.0f * pBox->GetFrameBorderWidth()) << c.name;
        // A visible scroll bar takes its width from the entries, so the list has to be wider by
        // that amount.
        const float fBar = pList->GetVerticalScrollBar()->IsInvisible() ? 0.0f : pList->GetVerticalScrollBar()->GetWidth();
        for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems(); ++i)
        {
            CGUIListItem& item = *pList->GetItem(i);
            // An entry needs its text plus the bar, but no more than the screen without the two
            // frames can be demanded. The cap matters for the name that is wider than the screen.
            const float fRoom = std::min(SCREEN_WIDTH - 2.0f * pBox->GetFrameBorderWidth(), TextWidth(item) + fBar);
            EXPECT_GE(pList->GetWidth(), fRoom) << c.name << ": " << ToUtf8(item.GetLabel()->GetText());
            EXPECT_EQ(item.GetWidth(), pList->GetWidth()) << c.name;
        }
        EXPECT_EQ(!pList->GetVerticalScrollBar()->IsInvisible(), c.bScrolls) << c.name;
        // The header stays where the designer clicked it.
        const CGUIRect open = pBox->GetComboBoxHeader()->GetAbsRect();
        EXPECT_EQ(RectOf(open), RectOf(header)) << c.name;

        // The last entry in sight chosen: the box is back in its window as
        // it was.
        CGUIListItem* pChosen = nullptr;
        const CGUIRect shown = pList->GetClippingContainer()->GetAbsRect();
        // Keeps the last entry whose lower edge is still within the visible part. In the long
        // lists that is not entry 41, whose centre would lie outside the part that can be clicked.
        for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems(); ++i)
            if (pList->GetItem(i)->GetAbsRect().y2 <= shown.y2)
                pChosen = pList->GetItem(i);
        ASSERT_NE(pChosen, nullptr) << c.name;
        // The text is copied before the click, to be compared with the header once the list has
        // closed.
        const std::string chosen = ToUtf8(pChosen->GetLabel()->GetText());
        ClickCentre(*pChosen);
        Refresh();
        EXPECT_FALSE(pBox->IsOpen()) << c.name;
        EXPECT_EQ(pBox->GetParent(), pHome) << c.name;
        EXPECT_EQ(RectOf(pBox->GetAbsRect()), RectOf(closed)) << c.name;
        EXPECT_EQ(RectOf(pBox->GetComboBoxHeader()->GetAbsRect()), RectOf(header)) << c.name;
        // The widening is undone as well: the list is back to the box's 80 less the frame on both
        // sides.
        EXPECT_EQ(pList->GetWidth(), 80.0f - 2.0f * pBox->GetFrameBorderWidth()) << c.name;
        EXPECT_EQ(ToUtf8(pBox->GetHeaderString()), chosen) << c.name;
        // The box is back inside the view by now and goes with it. If it were still under the
        // root, it would stay behind and disturb the next row.
        delete m_pView;
        m_pView = nullptr;
    }
}

// Outside a scroll view nothing cuts the list: it opens in the box's own
// window, whose objects take its clicks, as wide as its entries.
TEST_F(EditorComboBoxTest, ABoxOutsideAScrollViewOpensInItsOwnWindow)
{
    auto* pWindow = new CGUICompositeObject(Root(), 150.0f, 20.0f, 160.0f, 200.0f, 0);
    CGUIComboBox* pBox = ControlHelpers::CreateComboBox(pWindow, 60.0f, 10.0f, 80.0f, 0, true);
    // The shorter second entry is selected, so clicking the wide first one changes the header's
    // text.
    ListRowHelpers::FillComboBox(pBox, Entries({"EASE_IN_OUT_ELASTIC", "EASE_OUT"}), Qo_String("EASE_OUT"));
    Refresh();
    const CGUIRect header = pBox->GetComboBoxHeader()->GetAbsRect();
    Open(*pBox);
    EXPECT_EQ(pBox->GetParent(), pWindow);
    CGUIListItem& widest = *pBox->GetListBox()->GetItem(0);
    EXPECT_GE(pBox->GetListBox()->GetWidth(), TextWidth(widest));
    // The box starts at 210 on the screen, which leaves 110 up to the right edge; the list has to
    // respect that limit here too.
    EXPECT_LE(pBox->GetListBox()->GetAbsRect().x2, SCREEN_WIDTH);
    EXPECT_EQ(RectOf(pBox->GetComboBoxHeader()->GetAbsRect()), RectOf(header));
    ClickCentre(widest);
    Refresh();
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetParent(), pWindow);
    // The window's origin (150, 20) plus the box's (60, 10) gives (210, 30), and a width of 80
    // ends at 290. The lower edge is the header's, as a closed box shows nothing below it.
    EXPECT_EQ(RectOf(pBox->GetAbsRect()), RectOf(CGUIRect(210.0f, 30.0f, 290.0f, header.y2)));
    EXPECT_EQ(ToUtf8(pBox->GetHeaderString()), "EASE_IN_OUT_ELASTIC");
}

TEST_F(EditorComboBoxTest, EscapeAndAClickOutsideCloseTheListAndGiveTheBoxBack)
{
    CGUIComboBox* pBox = BoxInView(115.0f, 10.0f, Entries({"EASE_IN_OUT_ELASTIC", "EASE_OUT"}));
    CGUICompositeObject* pHome = pBox->GetParent();
    const CGUIRect closed = pBox->GetAbsRect();
    // Its area, 250 to 290 by 200 to 220, lies outside the view, which ends at 220 by 140, so the
    // click on it is a click outside the box.
    auto* pOther = new CGUIButton(Root(), 250.0f, 200.0f, 40.0f, 20.0f, Qo_String("x"),
                                  NSmartPtr::SharedPtr<CGUICommand>(), 0);
    Open(*pBox);
    // Sent as an event and not as a direct call on the box, so the key has to find its way to the
    // open list by itself.
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_ESCAPE));
    Refresh();
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetParent(), pHome);
    EXPECT_EQ(RectOf(pBox->GetAbsRect()), RectOf(closed));

    // Opened a second time on the same box, which also shows that the return after ESCAPE left it
    // fit for use.
    Open(*pBox);
    ClickCentre(*pOther);
    Refresh();
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetParent(), pHome);
    EXPECT_EQ(RectOf(pBox->GetAbsRect()), RectOf(closed));
}

} // namespace
