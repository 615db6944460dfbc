#include "CGUIMenu.h"
#include "CGUIMenuBar.h"
#include "CGUIMenuItem.h"
#include "ControlTestSupport.h"

#include <gtest/gtest.h>

namespace
{

CGUIMenuItem* Item(float fWidth)
{
    return new CGUIMenuItem(nullptr, 0, 0, fWidth, 20, 0, 0, 0, 0, 0, NSmartPtr::SharedPtr<CGUICommand>(), 0);
}

// The menus are framework classes of the player's build too: the bar lines
// its items up when it expands over the screen and when it collapses again.
class MenuBarPlayerTest : public ControlTest
{
};

TEST_F(MenuBarPlayerTest, TheItemsKeepTheirPlacesWhileTheBarExpandsAndCollapses)
{
    auto* pBar = new CGUIMenuBar(Root(), 10, 5, 100, 20, 0);
    CGUIMenuItem* pFirst = Item(40);
    CGUIMenuItem* pSecond = Item(30);
    auto* pMenu = new CGUIMenu(nullptr, 0, 0, 60, 0, 0);
    pMenu->AddItem(Item(60), nullptr, nullptr);
    pBar->AddItem(pFirst, nullptr);
    pBar->AddItem(pSecond, pMenu);

    pBar->SelectItem(pSecond);
    pBar->OpenMenu(pMenu, pSecond);
    EXPECT_EQ(pBar->GetAbsRect().x2, 320.0f);
    EXPECT_FLOAT_EQ(pSecond->GetAbsXPos(), 50.0f);
    EXPECT_FLOAT_EQ(pSecond->GetAbsYPos(), 5.0f);
    EXPECT_FALSE(pMenu->IsInvisible());
    EXPECT_FLOAT_EQ(pMenu->GetAbsXPos(), 50.0f);
    EXPECT_FLOAT_EQ(pMenu->GetAbsYPos(), 25.0f);

    pBar->CloseMenus();
    EXPECT_TRUE(pMenu->IsInvisible());
    EXPECT_FLOAT_EQ(pBar->GetXPos(), 10.0f);
    EXPECT_FLOAT_EQ(pBar->GetYPos(), 5.0f);
    EXPECT_FLOAT_EQ(pBar->GetWidth(), 70.0f);
    EXPECT_FLOAT_EQ(pBar->GetHeight(), 20.0f);
    EXPECT_FLOAT_EQ(pSecond->GetAbsXPos(), 50.0f);
}

} // namespace
