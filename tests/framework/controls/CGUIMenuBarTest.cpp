#include <gtest/gtest.h>

#include "CGUIMenu.h"
#include "CGUIMenuBar.h"
#include "CGUIMenuItem.h"
#include "MenuTestSupport.h"

#include <string>
#include <vector>

namespace
{

class MenuBarTest : public MenuTest
{
protected:
    MenuBarTest() { BuildTree(); }

    // The collapsed bar and its items, as built.
    void ExpectCollapsed(const char* pcWhen)
    {
        EXPECT_EQ(AbsRect(pBar), "10,5,130,25") << pcWhen;
        EXPECT_FLOAT_EQ(pBar->GetHeight(), 20.0f) << pcWhen;
        EXPECT_EQ(AbsRect(pB0), "10,5,50,25") << pcWhen;
        EXPECT_EQ(AbsRect(pB1), "50,5,90,25") << pcWhen;
        EXPECT_EQ(AbsRect(pB2), "90,5,130,25") << pcWhen;
        EXPECT_EQ(pBar->GetSelectedIndex(), -1) << pcWhen;
        for (const CGUIMenu* pMenu : {pM0, pM1, pS})
            EXPECT_FALSE(IsOpen(pMenu)) << pcWhen;
    }
};

TEST_F(MenuBarTest, ItemsStandInARowAndTheirMenusWaitClosedBehindThem)
{
    ExpectCollapsed("built");
    EXPECT_TRUE(pBar->IsClickThrough());
    EXPECT_TRUE(pBar->IsFocusBoundary());
    EXPECT_FLOAT_EQ(pBar->GetClosedHeight(), 20.0f);
    // Child order: every menu right after its item.
    const std::vector<CGUIObject*> children = {pB0, pM0, pB1, pM1, pB2};
    ASSERT_EQ(pBar->GetChildCount(), children.size());
    for (Qo_UInt32 i = 0; i < children.size(); ++i)
        EXPECT_EQ(pBar->GetChild(i), children[i]) << i;
    EXPECT_FALSE(pM0->IsASubmenu());
    EXPECT_TRUE(pS->IsASubmenu());
    EXPECT_TRUE(pB0->IsToOpenMenu());
    EXPECT_FALSE(pB2->IsToOpenMenu());
    EXPECT_EQ(pS->GetParent(), pM0);
    // The menus stack their items from the top and fit their height.
    EXPECT_FLOAT_EQ(pM0->GetHeight(), 60.0f);
    EXPECT_FLOAT_EQ(pI2->GetYPos(), 40.0f);
    EXPECT_FLOAT_EQ(pS->GetHeight(), 40.0f);
}

TEST_F(MenuBarTest, ANullItemIsRefusedAndLogged)
{
    m_Log.lines.clear();
    EXPECT_FALSE(pBar->AddItem(nullptr, pM0));
    EXPECT_FALSE(pM0->AddItem(nullptr, nullptr, nullptr));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>(2, "ERROR: CGUIMenu::AddItem: Item pointer is NULL.\n"));
    EXPECT_EQ(pBar->GetEntries().GetCount(), 3u);
    EXPECT_EQ(pM0->GetEntries().GetCount(), 3u);
    EXPECT_EQ(pBar->GetChildCount(), 5u);
}

TEST_F(MenuBarTest, AClickOpensTheMenuBelowTheItemAndASecondClickClosesIt)
{
    Click(pB0);
    EXPECT_EQ(pBar->GetSelectedIndex(), 0);
    EXPECT_TRUE(pB0->IsSelected());
    EXPECT_EQ(Focussed(), pB0);
    // The bar covers the screen; its items stay where they were.
    EXPECT_EQ(AbsRect(pBar), "0,0,320,240");
    EXPECT_EQ(AbsRect(pB0), "10,5,50,25");
    EXPECT_EQ(AbsRect(pB2), "90,5,130,25");
    ASSERT_TRUE(IsOpen(pM0));
    EXPECT_EQ(pM0->GetParent(), pBar);
    EXPECT_EQ(pM0->GetOpener(), pBar);
    EXPECT_EQ(AbsRect(pM0), "10,25,110,85");
    EXPECT_EQ(pBar->GetZOrderList().GetLast(), pM0);
    EXPECT_FALSE(IsOpen(pS));

    Click(pB0);
    ExpectCollapsed("clicked again");
    EXPECT_EQ(Focussed(), pB0);
}

TEST_F(MenuBarTest, AnItemWithoutSubMenuRunsItsCommandAndClosesTheWholeTree)
{
    Click(pB0);
    Click(pI1);
    ASSERT_TRUE(IsOpen(pS));
    EXPECT_EQ(AbsRect(pS), "110,45,190,85");
    EXPECT_TRUE(pI1->IsSelected());

    Click(pJ0);
    RunCommands();
    EXPECT_EQ(runs[1], 1);
    ExpectCollapsed("command chosen");
    EXPECT_EQ(pS->GetParent(), pM0);
    EXPECT_FALSE(pI1->IsSelected());

    // The same from the first level.
    Click(pB0);
    Click(pI0);
    RunCommands();
    EXPECT_EQ(runs[0], 1);
    ExpectCollapsed("first-level command chosen");
}

TEST_F(MenuBarTest, WhileAMenuIsOpenPointingAtAnotherItemSwitchesMenus)
{
    // Nothing open: pointing opens nothing.
    PointAt(pB1);
    ExpectCollapsed("pointed at without a menu open");

    Click(pB0);
    PointAt(pB1);
    EXPECT_EQ(pBar->GetSelectedIndex(), 1);
    EXPECT_FALSE(IsOpen(pM0));
    ASSERT_TRUE(IsOpen(pM1));
    EXPECT_EQ(AbsRect(pM1), "50,25,150,45");
    EXPECT_EQ(AbsRect(pB1), "50,5,90,25");

    // An item without menu is selected, the bar collapses.
    PointAt(pB2);
    EXPECT_EQ(pBar->GetSelectedIndex(), 2);
    EXPECT_FALSE(IsOpen(pM1));
    EXPECT_EQ(AbsRect(pBar), "10,5,130,25");
    PointAt(pB0);
    EXPECT_TRUE(IsOpen(pM0));
    EXPECT_EQ(AbsRect(pB0), "10,5,50,25");
}

TEST_F(MenuBarTest, APressOutsideTheBarAndItsMenusClosesThemAndStillReachesItsTarget)
{
    auto* pOther = new CClickConsumer(Root(), 200, 150, 100, 50);
    Click(pB0);
    Click(pI1);
    // Inside the open menus nothing closes.
    Press(CentreX(Current(pJ1)), CentreY(Current(pJ1)));
    EXPECT_TRUE(IsOpen(pS));
    Release(CentreX(Current(pJ1)), CentreY(Current(pJ1)));

    Click(pB0);
    Click(pI1);
    Click(pOther);
    ExpectCollapsed("pressed outside");
    EXPECT_EQ(pOther->clicks, 1);
}

TEST_F(MenuBarTest, AnItemWithoutMenuKeepsTheBarInPlace)
{
    Click(pB2);
    EXPECT_EQ(pBar->GetSelectedIndex(), 2);
    EXPECT_EQ(AbsRect(pBar), "10,5,130,25");
    Click(pB2);
    ExpectCollapsed("clicked twice");
}

TEST_F(MenuBarTest, TheFocusOnAnotherBarItemClosesTheMenus)
{
    Click(pB0);
    pB1->RequestFocus();
    Refresh();
    ExpectCollapsed("another item focussed");
    EXPECT_EQ(Focussed(), pB1);
}

TEST_F(MenuBarTest, ArrowKeysOpenMenusAndWalkIntoThem)
{
    pB0->RequestFocus();
    Key(GK_DOWN);
    ASSERT_TRUE(IsOpen(pM0));
    EXPECT_EQ(Focussed(), pB0);
    Key(GK_DOWN);
    EXPECT_EQ(Focussed(), pI0);
    Key(GK_ESCAPE);
    ExpectCollapsed("escaped");

    // Up opens the menu too, and then goes to its last usable item: I2 is
    // grayed out.
    Key(GK_UP);
    ASSERT_TRUE(IsOpen(pM0));
    Key(GK_UP);
    EXPECT_EQ(Focussed(), pI1);

    // Right on an item with a sub-menu opens it and goes in.
    Key(GK_RIGHT);
    ASSERT_TRUE(IsOpen(pS));
    EXPECT_EQ(Focussed(), pJ0);
    EXPECT_TRUE(pI1->IsSelected());
    // Left closes the sub-menu and goes back to its item.
    Key(GK_LEFT);
    EXPECT_FALSE(IsOpen(pS));
    EXPECT_EQ(Focussed(), pI1);
    EXPECT_TRUE(IsOpen(pM0));

    // Left in a top-level menu closes everything and steps to the bar item
    // left of the open one; from B0 there is none.
    Key(GK_LEFT);
    ExpectCollapsed("left from the first menu");
    EXPECT_EQ(Focussed(), pB0);

    // Right on an item without sub-menu closes everything and steps to the
    // next bar item.
    Key(GK_DOWN);
    Key(GK_DOWN);
    EXPECT_EQ(Focussed(), pI0);
    Key(GK_RIGHT);
    ExpectCollapsed("right from an item without sub-menu");
    EXPECT_EQ(Focussed(), pB1);
}

TEST_F(MenuBarTest, EscapeGoesBackOneLevel)
{
    Click(pB0);
    Click(pI1);
    Key(GK_RIGHT);
    ASSERT_EQ(Focussed(), pJ0);

    Key(GK_ESCAPE);
    EXPECT_EQ(Focussed(), pI1);
    EXPECT_FALSE(IsOpen(pS));
    EXPECT_TRUE(IsOpen(pM0));
    EXPECT_EQ(pS->GetParent(), pM0);

    Key(GK_ESCAPE);
    EXPECT_EQ(Focussed(), pB0);
    ExpectCollapsed("escaped from the first level");

    // Only the escape key is taken.
    EXPECT_TRUE(pBar->DoKeyDown(GK_ESCAPE, 0));
    EXPECT_FALSE(pM0->DoKeyDown(GK_DOWN, 0));
}

TEST_F(MenuBarTest, RemovingTheItemWithTheOpenMenuClosesItFirst)
{
    Click(pB0);
    Click(pI1);
    pBar->RemoveItem(pB0);
    EXPECT_EQ(pBar->GetEntries().GetCount(), 2u);
    EXPECT_EQ(pBar->GetChildCount(), 3u);
    EXPECT_EQ(pBar->GetSelectedIndex(), -1);
    EXPECT_EQ(AbsRect(pBar), "10,5,90,25");
    EXPECT_EQ(AbsRect(pB1), "10,5,50,25");
}

TEST_F(MenuBarTest, TheSelectionStaysOnItsItemWhenAnEarlierOneGoes)
{
    Click(pB1);
    ASSERT_EQ(pBar->GetSelectedIndex(), 1);
    pBar->RemoveItem(pB0);
    EXPECT_EQ(pBar->GetSelectedIndex(), 0);
    EXPECT_TRUE(IsOpen(pM1));
    Click(pB1);
    EXPECT_FALSE(IsOpen(pM1));
    EXPECT_FALSE(pB1->IsSelected());

    // Unknown items change nothing; all go at once.
    CGUIMenuItem stranger(nullptr, 0, 0, 10, 10, 0, 0, 0, 0, 0, NoCommand(), 0);
    pBar->RemoveItem(&stranger);
    EXPECT_EQ(pBar->GetEntries().GetCount(), 2u);
    pBar->RemoveAllItems();
    EXPECT_EQ(pBar->GetEntries().GetCount(), 0u);
    EXPECT_EQ(pBar->GetChildCount(), 0u);
}

TEST_F(MenuBarTest, TheBackgroundIsDrawnUnscaledAndHeldOnce)
{
    AddImage(7, 50, 10);
    pBar->SetBackgroundImage(7);
    pBar->SetBackgroundImage(7);
    EXPECT_EQ(Requests(7), 1);
    Refresh();
    m_Gfx.calls.clear();
    pBar->DoDraw();
    EXPECT_EQ(m_Gfx.CallsOf("Blit"), std::vector<std::string>{"Blit 7,0,0,50,10,10,5,50,10,255,0,0.5,0.5"});
    pBar->SetBackgroundImage(0);
    EXPECT_EQ(Requests(7), 0);
    pBar->SetBackgroundImage(7);
    delete pBar;
    EXPECT_EQ(Requests(7), 0);
}

} // namespace

namespace
{

// A title grayed out while its menu is open (the project under it closed)
// and made usable again answers the next click as any closed title does,
// whichever way the bar closed meanwhile.
TEST_F(MenuBarTest, ATitleGrayedOutWhileItsMenuWasOpenOpensItAgainOnceUsable)
{
    struct Case
    {
        const char* name;
        bool bOtherTitleClicked;
    };
    const Case cases[] = {
        {"another title clicked", true},
        {"the bar closed", false},
    };
    for (const Case& c : cases)
    {
        Click(pB0);
        ASSERT_TRUE(IsOpen(pM0)) << c.name;
        pB0->SetGrayedOut(true);
        if (c.bOtherTitleClicked)
            Click(pB1);
        pBar->CloseMenus();
        EXPECT_FALSE(pB0->IsSelected()) << c.name << ": the grayed-out title still shows its menu chosen";
        pB0->SetGrayedOut(false);
        Click(pB0);
        EXPECT_TRUE(IsOpen(pM0)) << c.name << ": the click opens no menu";
        EXPECT_EQ(pBar->GetSelectedIndex(), 0) << c.name;
        pBar->CloseMenus();
        ExpectCollapsed(c.name);
    }
}

} // namespace
