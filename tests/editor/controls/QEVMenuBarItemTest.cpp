/*
 * Tests the width, the label and the state images of an item in the editor's menu bar. BarItem
 * builds an item with the editor's settings, the tests bring it into a state through the event
 * handler or an opened menu, and NinePatches draws it and returns the recorded background calls.
 * The width comes from the label, so the expected areas depend on the text "File" that the fixture
 * registers as text 20.
 */
#include <gtest/gtest.h>

#include "CGUILocalisationHandler.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMenu.h"
#include "CGUINinePatch.h"
#include "CGUIText.h"
#include "ControlTestSupport.h"
#include "QEVMenuBar.h"
#include "QEVMenuBarItem.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class QEVMenuBarItemTest : public ControlTest
{
protected:
    QEVMenuBarItemTest()
    {
        Registry()->GetLocalisationHandler()->SetText(20, Qo_String("File"), false);
        // Normal 47, pressed 50, highlighted 49, grayed out 51, focused 48,
        // as the editor skins its bar items.
        for (ImageResource_t id = 47; id <= 51; ++id)
            AddImage(id, 20, 20);
    }
    // As the editor creates them: width 0, then margin, images, borders.
    qev::QEVMenuBarItem* BarItem(int iTextID)
    {
        // The item starts without a parent and belongs to the caller, who puts it under Root() or
        // into a bar before drawing it.
        auto* pItem = new qev::QEVMenuBarItem(nullptr, 0, 0, 0, 34, iTextID, NSmartPtr::SharedPtr<CGUICommand>(), 0);
        pItem->SetNinePatchBorders(CGUINinePatch(5, 5, 5, 5));
        pItem->m_fLabelMargin = 35;
        // The order is normal, pressed, highlighted, grayed out, focussed, which is not the order
        // of the IDs: 49 is the highlighted image and 48 the focussed one. The margin is set
        // before this call, and the item has its final width once it returns.
        pItem->SetImages(47, 50, 49, 51, 48);
        return pItem;
    }
    Calls NinePatches(CGUIObject& object)
    {
        Draw(object);
        return m_Gfx.CallsOf("NinePatch");
    }
};

TEST_F(QEVMenuBarItemTest, TheWidthFollowsTheWholeLabel)
{
    std::unique_ptr<qev::QEVMenuBarItem> pItem(BarItem(20));
    // 2 x 35 + "File" (4 x 10) + 5 + 5.
    EXPECT_FLOAT_EQ(pItem->GetWidth(), 120.0f);
    CGUIText* pLabel = pItem->GetLabel();
    ASSERT_NE(pLabel, nullptr);
    // The label spans the whole item, borders included. The text is 40 wide and centred, so it is
    // drawn at x = (120 - 40) / 2 = 40.
    EXPECT_FLOAT_EQ(pLabel->GetTextWidth(), 120.0f);
    EXPECT_EQ(pLabel->GetHorizontalAlignment(), CGUIText::H_CENTERED);
    EXPECT_EQ(pLabel->GetVerticalAlignment(), CGUIText::V_CENTERED);
    pItem->SetParent(Root());
    Draw(*pItem);
    EXPECT_EQ(m_Fonts.Drawn(), Calls{"40,7 File"});

    // Without a label the width stays.
    std::unique_ptr<qev::QEVMenuBarItem> pBare(
        new qev::QEVMenuBarItem(nullptr, 0, 0, 77, 34, 0, NSmartPtr::SharedPtr<CGUICommand>(), 0));
    // Text ID 0 gives no label, so neither the margin nor the images may touch the width of 77 or
    // move the icons from 0.
    pBare->m_fLabelMargin = 35;
    pBare->SetImages(47, 50, 49, 51, 48);
    EXPECT_FLOAT_EQ(pBare->GetWidth(), 77.0f);
    EXPECT_FLOAT_EQ(pBare->GetIconX(), 0.0f);
    EXPECT_FLOAT_EQ(pBare->GetSubMenuIconX(), 0.0f);
}

TEST_F(QEVMenuBarItemTest, OnlyAnItemInUseShowsAStateImage)
{
    struct Case
    {
        const char* name;
        std::initializer_list<InputState> states;
        const char* image;
    };
    // An idle item draws no background at all, although it has a normal image. When two states
    // meet, the focus wins over grayed out.
    const Case cases[] = {
        {"idle", {STATE_NORMAL}, nullptr},
        {"highlighted", {STATE_HIGHLIGHTED}, "49"},
        {"focussed", {STATE_FOCUSSED}, "48"},
        {"grayed out", {STATE_GRAYED_OUT}, "51"},
        {"focussed over grayed out", {STATE_GRAYED_OUT, STATE_FOCUSSED}, "48"},
        {"pressed", {STATE_PRESSED}, "50"},
    };
    for (const Case& c : cases)
    {
        qev::QEVMenuBarItem* pItem = BarItem(20);
        pItem->SetParent(Root());
        pItem->SetXPos(10);
        EnterStates(*pItem, c.states);
        // The item stands at x 10 and is 120 wide, so its right edge is 130.
        const Calls expected =
            c.image == nullptr ? Calls{} : Calls{std::string("NinePatch ") + c.image + ",10,0,130,34,5,5,5,5,255"};
        EXPECT_EQ(NinePatches(*pItem), expected) << c.name;
        EXPECT_EQ(m_Fonts.Drawn().size(), 1u) << c.name;
        // The event handler outlives the item. Press, focus and highlight are given up before the
        // delete, so that the next row starts without them.
        Release(0, 300);
        EventHandler()->ReleaseFocus();
        EventHandler()->SetHighlightedObject(nullptr);
        delete pItem;
    }
}

TEST_F(QEVMenuBarItemTest, WithItsMenuOpenTheItemShowsItsNormalImage)
{
    auto* pBar = new qev::QEVMenuBar(Root(), 0, 0, 320, 34, 0);
    qev::QEVMenuBarItem* pItem = BarItem(20);
    auto* pMenu = new CGUIMenu(nullptr, 0, 0, 100, 0, 0);
    pMenu->AddItem(new CGUIMenuItem(nullptr, 0, 0, 100, 20, 0, 0, 0, 0, 0, NSmartPtr::SharedPtr<CGUICommand>(), 0),
                   nullptr, nullptr);
    pBar->AddItem(pItem, pMenu);
    Refresh();
    // With the menu closed and no state set, nothing is drawn behind the label, so the image
    // expected at the end can only come from the open menu.
    EXPECT_EQ(NinePatches(*pItem), Calls{});

    // Opened with the keyboard; the focus is elsewhere afterwards.
    pItem->RequestFocus();
    Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, GK_DOWN));
    ASSERT_FALSE(pMenu->IsInvisible());
    pBar->CheckFocusCandidate(CGUIObject::FOCUS_DOWN);
    // If the item still had the focus, it would show image 48 and the last check would say nothing
    // about the open menu.
    ASSERT_NE(EventHandler()->GetFocussedObject(), pItem);
    EXPECT_EQ(NinePatches(*pItem), Calls{"NinePatch 47,0,0,120,34,5,5,5,5,255"});
}

} // namespace
