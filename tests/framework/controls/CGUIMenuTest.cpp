/*
 * Checks how menus behave while the program runs: where they open, when they close, which item
 * takes the focus, how items are stacked and how the background is drawn. Most tests use the tree
 * from BuildTree, in which bar item B0 opens M0 and its item I1 opens the sub-menu S, or build a
 * small menu under Root(). An open sub-menu moves from its menu to the bar and returns to its old
 * place when it closes, so parents and child indices are checked along with visibility. Selection
 * and focus together decide what stays open, which makes the order of the clicks and focus
 * requests matter.
 */
#include <gtest/gtest.h>

#include "CGUICompositeObject.h"
#include "CGUIMenu.h"
#include "CGUIMenuBar.h"
#include "CGUIMenuItem.h"
#include "MenuTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

TEST_F(MenuTest, AMenuOpensBesideOrBelowItsItemInsideItsParent)
{
    // The parent is 320 x 240 at (7, 3) of the screen; the item's rectangle
    // is given relative to it (x1, y1, x2, y2).
    struct Case
    {
        const char* name;
        bool submenu;
        CGUIRect item;
        float width;
        float height;
        const char* position;
    };
    // A plain menu starts at the item's left edge and is pushed left to end at the parent's right
    // edge: 320 - 100 = 220, and for a width of 400 even -80. It goes below the item, above it if
    // only that fits, and below again if neither does.
    const Case cases[] = {
        {"below the bar item", false, CGUIRect(20, 10, 60, 30), 100, 50, "20,30"},
        {"at the right edge", false, CGUIRect(300, 10, 320, 30), 100, 50, "220,30"},
        {"wider than the parent", false, CGUIRect(20, 10, 60, 30), 400, 50, "-80,30"},
        {"above when there is no room below", false, CGUIRect(20, 200, 60, 230), 100, 100, "20,100"},
        {"below when it fits neither", false, CGUIRect(20, 100, 60, 120), 100, 230, "20,120"},
        {"right of the item, top aligned", true, CGUIRect(20, 40, 120, 60), 100, 50, "120,40"},
        {"left of the item", true, CGUIRect(200, 40, 300, 60), 100, 50, "100,40"},
        {"bottom aligned", true, CGUIRect(20, 200, 120, 220), 100, 50, "120,170"},
        {"at the bottom edge", true, CGUIRect(20, 100, 120, 120), 100, 230, "120,10"},
        {"higher than the parent", true, CGUIRect(20, 100, 120, 120), 100, 250, "120,0"},
        {"no room beside: at the right edge, below", true, CGUIRect(100, 40, 200, 60), 250, 50, "70,60"},
        {"no room beside, wider than the parent", true, CGUIRect(100, 40, 200, 60), 400, 50, "0,60"},
        {"no room beside nor below: above", true, CGUIRect(100, 200, 200, 220), 250, 100, "70,100"},
        {"no room beside, below, above: below", true, CGUIRect(100, 100, 200, 120), 250, 230, "70,120"},
    };
    for (const Case& c : cases)
    {
        auto* pParent = new CGUICompositeObject(Root(), 7, 3, 320, 240, 0);
        // The item sits in a composite of its own, so that only absolute
        // positions can match.
        auto* pHolder = new CGUICompositeObject(pParent, 5, 6, 320, 240, 0);
        CGUIMenuItem* pItem = Item(c.item.x2 - c.item.x1, c.item.y2 - c.item.y1, NoCommand());
        pItem->SetParent(pHolder);
        // The holder's offset of (5, 6) is taken off again. An item given at x 20 gets 15 in the
        // holder and so lies at 7 + 5 + 15 = 27 on the screen, which is 20 inside the parent.
        pItem->SetXPos(c.item.x1 - 5);
        pItem->SetYPos(c.item.y1 - 6);
        auto* pMenu = new CGUIMenu(pParent, 0, 0, c.width, c.height, 0);
        pMenu->SetIsASubmenu(c.submenu);
        pMenu->PositionAtItem(pItem);
        EXPECT_EQ(RecordingGfxWrap::Join({pMenu->GetXPos(), pMenu->GetYPos()}), c.position) << c.name;
        delete pParent;
    }

    // Without a parent the menu stays.
    CGUIMenu lonely(nullptr, 3, 4, 10, 10, 0);
    // No parent adopts this item, so the test has to delete it itself.
    std::unique_ptr<CGUIMenuItem> pItem(Item(10));
    lonely.PositionAtItem(pItem.get());
    EXPECT_EQ(AbsRect(&lonely), "3,4,13,14");
}

TEST_F(MenuTest, ASubMenuShowsOnlyWhenItsItemIsClickedOrPointedAt)
{
    BuildTree();
    Click(pB0);
    EXPECT_FALSE(IsOpen(pS));
    PointAt(pI1);
    ASSERT_TRUE(IsOpen(pS));
    EXPECT_EQ(Focussed(), pI1);
    EXPECT_TRUE(pI1->IsSelected());
    // While open, S is a child of the bar, and only its opener still leads back to M0.
    EXPECT_EQ(pS->GetParent(), pBar);
    EXPECT_EQ(pS->GetOpener(), pM0);

    // Another item takes the selection and closes the sub-menu.
    PointAt(pI0);
    EXPECT_FALSE(IsOpen(pS));
    EXPECT_TRUE(pI0->IsSelected());
    EXPECT_FALSE(pI1->IsSelected());
    EXPECT_EQ(pS->GetParent(), pM0);
    // The place right behind its item is the one where reading from a stream expects a sub-menu,
    // so closing has to restore it exactly.
    EXPECT_EQ(pM0->GetChildIndex(pS), pM0->GetChildIndex(pI1) + 1);

    // Pointing into the sub-menu keeps it open.
    Click(pI1);
    ASSERT_TRUE(IsOpen(pS));
    PointAt(pJ1);
    EXPECT_TRUE(IsOpen(pS));
    EXPECT_TRUE(IsOpen(pM0));
    EXPECT_EQ(Focussed(), pJ1);
    EXPECT_TRUE(pJ1->IsSelected());
}

TEST_F(MenuTest, AMenuLeftByTheFocusClosesUnlessAnItemIsSelected)
{
    BuildTree();
    auto* pOutside = new CGUIMenuItem(Root(), 200, 200, 50, 20, 0, 0, 0, 0, 0, NoCommand(), 0);
    Click(pB0);
    Click(pI1);
    // I1 is selected: M0 stays while the focus is in its sub-menu.
    pJ0->RequestFocus();
    EXPECT_TRUE(IsOpen(pM0));
    EXPECT_TRUE(IsOpen(pS));
    // S has nothing selected and closes when the focus leaves it.
    pOutside->RequestFocus();
    EXPECT_FALSE(IsOpen(pS));
    // I1 is still selected, and that alone keeps M0 open although the focus is now outside.
    EXPECT_TRUE(IsOpen(pM0));
    // The focus inside the menu closes what is open below it.
    pI0->RequestFocus();
    // With I1 no longer selected, nothing holds M0 open any more, so the next loss of focus closes
    // it.
    EXPECT_FALSE(pI1->IsSelected());
    pOutside->RequestFocus();
    EXPECT_FALSE(IsOpen(pM0));
}

TEST_F(MenuTest, TheFirstAndLastUsableItemsTakeTheFocus)
{
    auto* pMenu = new CGUIMenu(Root(), 0, 0, 100, 0, 0);
    CGUIMenuItem* items[4] = {};
    for (CGUIMenuItem*& pItem : items)
    {
        pItem = Item(100);
        pMenu->AddItem(pItem, nullptr, nullptr);
    }
    Refresh();
    pMenu->FocusLastItem();
    EXPECT_EQ(Focussed(), items[3]);
    // A grayed out item is skipped from the front and an invisible one from the back, so the focus
    // goes to the neighbours, items 1 and 2.
    items[0]->SetGrayedOut(true);
    pMenu->FocusFirstItem();
    EXPECT_EQ(Focussed(), items[1]);
    items[3]->SetInvisible(true);
    pMenu->FocusLastItem();
    EXPECT_EQ(Focussed(), items[2]);

    // Without entries nothing changes.
    CGUIMenu empty(Root(), 0, 100, 100, 0, 0);
    empty.FocusFirstItem();
    empty.FocusLastItem();
    EXPECT_EQ(Focussed(), items[2]);
}

TEST_F(MenuTest, ItemsStackFromTheTopAndRemovingOneClosesTheGap)
{
    // The height of 500 is only a start value. Adding items fits it to 20 + 2 + 30 + 10 = 62, so
    // the menu ends at y 92.
    auto* pMenu = new CGUIMenu(Root(), 20, 30, 100, 500, 0);
    CGUIMenuItem* pA = Item(100, 20, NoCommand());
    CGUIMenuItem* pB = Item(100, 30, NoCommand());
    CGUIMenuItem* pC = Item(100, 10, NoCommand());
    auto* pSeparator = new CGUIObject(nullptr, 0, 0, 100, 2, 0);
    auto* pSub = new CGUIMenu(nullptr, 0, 0, 50, 50, 0);
    pMenu->AddItem(pA, nullptr, pSeparator);
    pMenu->AddItem(pB, pSub, nullptr);
    pMenu->AddItem(pC, nullptr, nullptr);
    // The closed sub-menu takes no room.
    EXPECT_EQ(AbsRect(pA), "20,30,120,50");
    EXPECT_EQ(AbsRect(pSeparator), "20,50,120,52");
    EXPECT_EQ(AbsRect(pB), "20,52,120,82");
    EXPECT_EQ(AbsRect(pC), "20,82,120,92");
    EXPECT_EQ(AbsRect(pMenu), "20,30,120,92");
    // AddItem sets this flag from its arguments, and the stream reader later relies on it.
    EXPECT_TRUE(pA->HasSeparator());
    EXPECT_FALSE(pB->HasSeparator());
    EXPECT_TRUE(pSub->IsInvisible());

    pMenu->RemoveItem(pA);
    // The separator leaves together with its item, so five children become three. Removing pB
    // below takes its sub-menu along in the same way.
    EXPECT_EQ(pMenu->GetChildCount(), 3u);
    EXPECT_EQ(AbsRect(pB), "20,30,120,60");
    EXPECT_EQ(AbsRect(pMenu), "20,30,120,70");
    pMenu->RemoveItem(pB);
    EXPECT_EQ(pMenu->GetChildCount(), 1u);
    EXPECT_EQ(pMenu->GetChild(0), pC);
}

TEST_F(MenuTest, TheBackgroundIsStretchedOverTheMenuAndHeldOnce)
{
    AddImage(7, 50, 10);
    auto* pMenu = new CGUIMenu(Root(), 20, 30, 100, 0, 0);
    pMenu->AddItem(Item(100, 60, NoCommand()), nullptr, nullptr);
    EXPECT_EQ(BlitsOf(*pMenu), std::vector<std::string>{});

    pMenu->SetBackgroundImage(7);
    pMenu->SetBackgroundImage(7);
    // Setting the same image again must not add a second request, since deleting the menu has to
    // bring the count back to 0.
    EXPECT_EQ(Requests(7), 1);
    const std::vector<std::string> blits = BlitsOf(*pMenu);
    ASSERT_EQ(blits.size(), 1u);
    // The whole image over the menu's rectangle, at full alpha.
    EXPECT_EQ(blits[0].substr(0, blits[0].rfind(",0,0.5,0.5")), "Blit 7,0,0,50,10,20,30,100,60,255");
    EXPECT_TRUE(pMenu->DoDraw());
    delete pMenu;
    EXPECT_EQ(Requests(7), 0);
}

TEST_F(MenuTest, AnItemThatCannotBeAdoptedIsRefused)
{
    auto* pMenu = new CGUIMenu(Root(), 0, 0, 100, 0, 0);
    CGUIMenuItem* pA = Item(100);
    EXPECT_TRUE(pMenu->AddItem(pA, nullptr, nullptr));
    // The item already has a parent, so the second call fails and must not leave a second entry
    // behind.
    EXPECT_FALSE(pMenu->AddItem(pA, nullptr, nullptr));
    EXPECT_EQ(pMenu->GetEntries().GetCount(), 1u);
}

TEST_F(MenuTest, AMenuWithoutBarLogsAndOpensWhereItIs)
{
    auto* pHolder = new CGUICompositeObject(Root(), 0, 0, 320, 240, 0);
    auto* pTop = new CGUIMenu(pHolder, 10, 10, 100, 0, 0);
    CGUIMenuItem* pItem = Item(100);
    auto* pSub = new CGUIMenu(nullptr, 0, 0, 60, 0, 0);
    pSub->AddItem(Item(60), nullptr, nullptr);
    pTop->AddItem(pItem, pSub, nullptr);
    const std::string line =
        "ERROR: CGUIMenuBase::GetMenuBar()   Unable to find MenuBar. Menus MUST have a MenuBar. \n";
    m_Log.lines.clear();
    EXPECT_EQ(pTop->GetMenuBar(), nullptr);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{line});

    m_Log.lines.clear();
    pSub->Open(pItem, pTop);
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{line});
    EXPECT_TRUE(IsOpen(pSub));
    // With no bar to move to, the sub-menu stays a child of the menu that opened it.
    EXPECT_EQ(pSub->GetParent(), pTop);
    // Opening an open menu changes nothing.
    pSub->SetXPos(1);
    pSub->Open(pItem, pTop);
    EXPECT_FLOAT_EQ(pSub->GetXPos(), 1.0f);
    pSub->Close();
    EXPECT_FALSE(IsOpen(pSub));
}

} // namespace
