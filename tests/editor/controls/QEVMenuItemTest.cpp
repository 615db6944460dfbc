/*
 * Tests the editor's menu item: its optional shortcut text, its scrolling text, the marker shown
 * while it is selected and the image request that goes with the marker. Item places a 100 x 30
 * item at (10, 10) under Root(), so the expected coordinates are that origin plus the offsets
 * given there. Blits draws the item and returns the image calls in a shortened form, while the
 * texts are read from m_Fonts.
 */
#include <gtest/gtest.h>

#include "CGUIScrollingText.h"
#include "CGUIText.h"
#include "ControlTestSupport.h"
#include "QEVMenuItem.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class QEVMenuItemTest : public ControlTest
{
protected:
    QEVMenuItemTest()
    {
        // The state image 1, the icon 11, the sub-menu icon 18 and the
        // marker of a selected item, the editor image 27.
        AddImage(1, 40, 30);
        AddImage(11, 16, 12);
        AddImage(18, 6, 6);
        AddImage(SELECTED_MARKER, 7, 7);
    }
    static constexpr ImageResource_t SELECTED_MARKER = 27;

    // At (10, 10), 100 x 30, the icon at (4, 6), the sub-menu icon at
    // (80, 8).
    qev::QEVMenuItem* Item(const char* pcShortcut)
    {
        return new qev::QEVMenuItem(Root(), 10, 10, 100, 30, 4, 6, 80, 8, 0, Qo_String(pcShortcut),
                                    NSmartPtr::SharedPtr<CGUICommand>(), 0);
    }
    Calls Blits(CGUIObject& object)
    {
        Draw(object);
        Calls blits;
        // Cuts the same tail off every call, so "Blit 18,0,0,6,6,90,18,6,6,255,0,0.5,0.5" ends at
        // 255. When the tail is not found, rfind gives npos and the call stays whole, so a blit
        // with other closing values does not match the expected text.
        for (const std::string& call : m_Gfx.CallsOf("Blit"))
            blits.push_back(call.substr(0, call.rfind(",0,0.5,0.5")));
        return blits;
    }
};

TEST_F(QEVMenuItemTest, AShortcutTextExistsOnlyForAShortcut)
{
    // An empty shortcut creates no text object at all, so callers must expect null from
    // GetShortcutText(). The scrolling text is null as well until SetScrollingText is called.
    std::unique_ptr<qev::QEVMenuItem> pPlain(Item(""));
    EXPECT_EQ(pPlain->GetShortcutText(), nullptr);
    EXPECT_EQ(pPlain->GetScrollingText(), nullptr);

    std::unique_ptr<qev::QEVMenuItem> pItem(Item("Ctrl+S"));
    CGUIText* pShortcut = pItem->GetShortcutText();
    ASSERT_NE(pShortcut, nullptr);
    EXPECT_EQ(ToUtf8(pShortcut->GetText()), "Ctrl+S");
    EXPECT_TRUE(pShortcut->IsSingleLine());
    EXPECT_EQ(pShortcut->GetOwner(), pItem.get());
    EXPECT_FLOAT_EQ(pShortcut->GetTextXPos(), 0.0f);
    EXPECT_FLOAT_EQ(pShortcut->GetTextYPos(), 0.0f);
}

TEST_F(QEVMenuItemTest, TheScrollingTextIsMadeOnceAndChangesOnlyForANewText)
{
    std::unique_ptr<qev::QEVMenuItem> pItem(Item(""));
    Refresh();
    struct Case
    {
        const char* text;
        bool invalidates;
    };
    // The repeated path must not invalidate anything; only a changed text costs a redraw.
    const Case cases[] = {{"/home/projects", true}, {"/home/projects", false}, {"/tmp", true}};
    CGUIScrollingText* pFirst = nullptr;
    for (const Case& c : cases)
    {
        // Clears the areas left from the creation or from the row before, so that only those
        // caused by SetScrollingText are compared.
        m_Gfx.ClearInvalidatedAreas();
        pItem->SetScrollingText(Qo_String(c.text));
        CGUIScrollingText* pText = pItem->GetScrollingText();
        ASSERT_NE(pText, nullptr) << c.text;
        // Remembers the object made by the first row; the later rows must change its text and not
        // replace it.
        if (pFirst == nullptr)
            pFirst = pText;
        EXPECT_EQ(pText, pFirst) << c.text;
        EXPECT_EQ(ToUtf8(pText->GetText()), c.text);
        // The whole item is invalidated, from (10, 10) to 10 + 100 = 110 and 10 + 30 = 40.
        EXPECT_EQ(m_Gfx.Areas(), c.invalidates ? Calls{"10,10,110,40"} : Calls{}) << c.text;
    }
    EXPECT_EQ(pFirst->GetScrollingCondition(), CGUIScrollingText::SCROLL_CUT_TEXT_FOCUSED);
    EXPECT_EQ(pFirst->GetAnimationStepSize(), 2);
    EXPECT_TRUE(pFirst->IsSingleLine());
    EXPECT_EQ(pFirst->GetOwner(), pItem.get());
}

TEST_F(QEVMenuItemTest, ItDrawsAsAnIconButtonWithItsTextsAndTheMarkerWhileSelected)
{
    std::unique_ptr<qev::QEVMenuItem> pItem(Item("Ctrl+S"));
    pItem->SetImages(1, 0, 0, 0, 0);
    // Centred, the 40 x 30 state image starts at x = 10 + (100 - 40) / 2 = 40 and fills the
    // height.
    pItem->SetButtonBlitType(CGUIButton::CENTER);
    pItem->SetIcons(11, 0, 0, 0, 0);
    pItem->SetSubMenuIcon(18);
    pItem->SetScrollingText(Qo_String("/tmp"));
    pItem->GetShortcutText()->SetTextXPos(60);
    struct Case
    {
        bool selected;
        const char* subMenuIcon;
    };
    // The marker takes the place of the sub-menu icon at 10 + 80 = 90 and 10 + 8 = 18, but is
    // drawn in its own size of 7 x 7.
    const Case cases[] = {
        {false, "Blit 18,0,0,6,6,90,18,6,6,255"},
        {true, "Blit 27,0,0,7,7,90,18,7,7,255"},
    };
    for (const Case& c : cases)
    {
        pItem->SetSelected(c.selected);
        // The selected look of the framework item is not used.
        EXPECT_EQ(Blits(*pItem), (Calls{"Blit 1,0,0,40,30,40,10,40,30,255", "Blit 11,0,0,16,12,14,16,16,12,255",
                                        c.subMenuIcon}))
            << c.selected;
        EXPECT_EQ(m_Fonts.Drawn(), (Calls{"70,10 Ctrl+S", "10,10 /tmp"})) << c.selected;
    }

    // Without a sub-menu icon neither is drawn.
    pItem->SetSubMenuIcon(0);
    // The item is still selected from the last row, so the two remaining calls, the state image
    // and the icon, show that the marker is left out too.
    EXPECT_EQ(Blits(*pItem).size(), 2u);
}

TEST_F(QEVMenuItemTest, TheMarkerIsHeldWhileTheItemLives)
{
    // A plain pointer, because this item has to go in the middle of the test while the other one
    // still holds its own request for the marker.
    qev::QEVMenuItem* pItem = Item("");
    EXPECT_EQ(Resources()->GetImageRequestCount(SELECTED_MARKER), 1);
    std::unique_ptr<qev::QEVMenuItem> pOther(Item("x"));
    EXPECT_EQ(Resources()->GetImageRequestCount(SELECTED_MARKER), 2);
    delete pItem;
    EXPECT_EQ(Resources()->GetImageRequestCount(SELECTED_MARKER), 1);
}

} // namespace
