/*
 * Tests that a menu draws its background as a nine patch over its whole area once an image is set,
 * and draws none before.
 */
#include <gtest/gtest.h>

#include "CGUINinePatch.h"
#include "ControlTestSupport.h"
#include "QEVMenu.h"

#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class QEVMenuTest : public ControlTest
{
};

TEST_F(QEVMenuTest, TheBackgroundIsANinePatchOverTheMenu)
{
    AddImage(60, 12, 12);
    auto* pMenu = new qev::QEVMenu(Root(), 10, 20, 100, 50, 0);
    EXPECT_EQ(pMenu->GetBackgroundImage(), 0);
    EXPECT_EQ(pMenu->m_NinePatchBorders.top, 0u);
    Draw(*pMenu);
    EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), Calls{});
    EXPECT_EQ(m_Gfx.CallsOf("Blit"), Calls{});

    pMenu->SetBackgroundImage(60);
    pMenu->m_NinePatchBorders = CGUINinePatch(2, 2, 2, 2);
    Draw(*pMenu);
    // The area is written as corners, 10 + 100 = 110 and 20 + 50 = 70.
    EXPECT_EQ(m_Gfx.CallsOf("NinePatch"), Calls{"NinePatch 60,10,20,110,70,2,2,2,2,255"});
    EXPECT_EQ(Resources()->GetImageRequestCount(60), 1);
    // The menu has to give back its one request for image 60.
    delete pMenu;
    EXPECT_EQ(Resources()->GetImageRequestCount(60), 0);
}

} // namespace
