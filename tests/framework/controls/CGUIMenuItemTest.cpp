/*
 * Exercises single menu items: their standard images, drawing by state, selection, clicks, image
 * requests and stream blocks. The fixture registers images under fixed numbers and a text under ID
 * 10, and its factory method builds an item that uses them all, so a number in a drawing call
 * tells which role was drawn. Request counts show that an item holds an image once for each role
 * it plays and gives it back on a change, on destruction or after a failed read.
 */
#include <gtest/gtest.h>

#include "CGUILocalisationHandler.h"
#include "CGUIMenuItem.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "MenuTestSupport.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class MenuItemTest : public MenuTest
{
protected:
    MenuItemTest()
    {
        AddStateImages();
        // Icons 11 to 15 and the selected icon 16, 16 x 12; the selected
        // background 17, 8 x 8; the sub-menu icon 18, 6 x 6.
        for (ImageResource_t id = 11; id <= 16; ++id)
            AddImage(id, 16, 12);
        AddImage(17, 8, 8);
        AddImage(18, 6, 6);
        // The items below are given text ID 10, so this is where their label "Menu" comes from.
        Registry()->GetLocalisationHandler()->SetText(10, Qo_String("Menu"), false);
    }
    // At (10, 10), 100 x 30, the icon at (4, 6), the sub-menu icon at
    // (80, 8), label "Menu".
    CGUIMenuItem* MenuItem(NSmartPtr::SharedPtr<CGUICommand> pCommand = NoCommand())
    {
        auto* pItem = new CGUIMenuItem(Root(), 10, 10, 100, 30, 4, 6, 80, 8, 10, pCommand, 0);
        // The first five images belong to the button states, 1 being normal and 2 pressed. The
        // sixth is the background of a selected item. The icons in the next call follow the same
        // order.
        pItem->SetImages(1, 2, 3, 4, 5, 17);
        pItem->SetIcons(11, 12, 13, 14, 15, 16);
        pItem->SetSubMenuIcon(18);
        return pItem;
    }
    // The blits in drawing order, without the rotation arguments.
    Calls ImagesDrawn(CGUIObject& object)
    {
        Draw(object);
        Calls images;
        for (const std::string& call : m_Gfx.Drawing())
        {
            if (call.compare(0, 4, "Blit") == 0)
                images.push_back(call.substr(0, call.rfind(",0,0.5,0.5")));
            else if (call.compare(0, 9, "NinePatch") == 0)
                images.push_back(call);
        }
        return images;
    }
    // The five state images followed by the selected background, separated by spaces, such as "1 2
    // 3 4 5 17".
    std::string Images(const CGUIMenuItem& item)
    {
        ImageResource_t ids[5] = {};
        item.GetImages(ids[0], ids[1], ids[2], ids[3], ids[4]);
        std::string text;
        for (ImageResource_t id : ids)
            text += std::to_string(id) + " ";
        return text + std::to_string(item.GetSelectedBackground());
    }
};

TEST_F(MenuItemTest, TheStandardImagesPropertyGivesTheMenuItemImages)
{
    struct Case
    {
        bool on;
        const char* images;
    };
    const Case cases[] = {
        {true, "-30 -33 -32 -31 -34 -35"},
        {false, "0 0 0 0 0 0"},
    };
    // The two constants are the ends of a run of consecutive IDs, and the loop registers both ends
    // as well as those between them.
    for (ImageResource_t id = IMG_STDCTRL_MENUITEM_SELECTED; id <= IMG_STDCTRL_IMGBTN_STANDARD; ++id)
        AddImage(id, 20, 20);
    for (const Case& c : cases)
    {
        // The constructor looks at this property, so it has to be set before the item is made.
        Properties()->SetGlobalProperty(GUI_PROP_USE_STANDARD_IMAGES, c.on);
        CGUIMenuItem item(nullptr, 0, 0, 100, 30, 1, 2, 3, 4, 10, NoCommand(), 7);
        EXPECT_EQ(Images(item), c.images) << c.on;
        // The plain image button's standard image is registered too, but an item must end up
        // without a request on it, whether or not the property is on.
        EXPECT_EQ(Requests(IMG_STDCTRL_IMGBTN_STANDARD), 0) << c.on;
        EXPECT_EQ(Requests(IMG_STDCTRL_MENUITEM_SELECTED), c.on ? 1 : 0) << c.on;
        ASSERT_NE(item.GetLabel(), nullptr);
        EXPECT_EQ(item.GetLabel()->GetHorizontalAlignment(), CGUIText::H_LEFT);
        EXPECT_EQ(item.GetLabel()->GetVerticalAlignment(), CGUIText::V_CENTERED);
        EXPECT_FLOAT_EQ(item.GetSubMenuIconX(), 3.0f);
        EXPECT_FLOAT_EQ(item.GetSubMenuIconY(), 4.0f);
        EXPECT_FALSE(item.IsSelected());
        EXPECT_FALSE(item.IsToOpenMenu());
        EXPECT_FALSE(item.HasSeparator());
    }
}

TEST_F(MenuItemTest, ASelectedItemDrawsItsOwnBackgroundAndIconUnlessHeldDown)
{
    struct Case
    {
        const char* name;
        bool selected;
        InputState state;
        Calls images;
    };
    // The item's corner (10, 10) plus the offset (80, 8) gives (90, 18). This icon is the same in
    // every case, whatever the selection or state.
    const std::string subMenuIcon = "Blit 18,0,0,6,6,90,18,6,6,255";
    // Selection replaces both the background and the icon, also under the pointer, but a pressed
    // item shows its pressed images 2 and 12 instead. The selected background is a plain blit
    // stretched from 8 x 8 to the item's 100 x 30, while the state images are drawn as
    // nine-patches. The icon lands at (10 + 4, 10 + 6) = (14, 16).
    const Case cases[] = {
        {"normal", false, STATE_NORMAL,
         {"NinePatch 1,10,10,110,40,0,0,0,0,255", "Blit 11,0,0,16,12,14,16,16,12,255", subMenuIcon}},
        {"selected", true, STATE_NORMAL,
         {"Blit 17,0,0,8,8,10,10,100,30,255", "Blit 16,0,0,16,12,14,16,16,12,255", subMenuIcon}},
        {"selected and highlighted", true, STATE_HIGHLIGHTED,
         {"Blit 17,0,0,8,8,10,10,100,30,255", "Blit 16,0,0,16,12,14,16,16,12,255", subMenuIcon}},
        {"selected and pressed", true, STATE_PRESSED,
         {"NinePatch 2,10,10,110,40,0,0,0,0,255", "Blit 12,0,0,16,12,14,16,16,12,255", subMenuIcon}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIMenuItem> pItem(MenuItem());
        pItem->SetSelected(c.selected);
        EnterStates(*pItem, {c.state});
        EXPECT_EQ(ImagesDrawn(*pItem), c.images) << c.name;
        // The label, left and centred vertically.
        EXPECT_EQ(m_Fonts.Drawn(), Calls{"10,15 Menu"}) << c.name;
        // Ends the press of the last case, at a point outside the item, while the item still
        // exists.
        Release(0, 0);
    }

    // Without sub-menu icon nothing is drawn at its place.
    std::unique_ptr<CGUIMenuItem> pItem(MenuItem());
    pItem->SetSubMenuIcon(0);
    // The background and the function icon remain.
    EXPECT_EQ(ImagesDrawn(*pItem).size(), 2u);
}

// While grayed out, an item keeps the selection it had: it can neither be selected nor deselected.
// The two halves check one direction each.
TEST_F(MenuItemTest, AGrayedOutItemIgnoresSelection)
{
    std::unique_ptr<CGUIMenuItem> pItem(MenuItem());
    pItem->SetGrayedOut(true);
    pItem->SetSelected(true);
    EXPECT_FALSE(pItem->IsSelected());
    pItem->SetGrayedOut(false);
    pItem->SetSelected(true);
    pItem->SetGrayedOut(true);
    pItem->SetSelected(false);
    EXPECT_TRUE(pItem->IsSelected());
}

TEST_F(MenuItemTest, EachHeldImageCarriesOneRequest)
{
    CGUIMenuItem* pItem = MenuItem();
    pItem->SetSubMenuIcon(18);
    // Image 18 now has two roles, sub-menu icon and selected background, and is counted twice,
    // while 17 is no longer held. Repeating the sub-menu icon and the function icons adds nothing.
    pItem->SetImages(1, 2, 3, 4, 5, 18);
    pItem->SetIcons(11, 12, 13, 14, 15, 16);
    const std::vector<std::pair<ImageResource_t, int>> expected = {{1, 1}, {16, 1}, {17, 0}, {18, 2}};
    for (const auto& [id, requests] : expected)
        EXPECT_EQ(Requests(id), requests) << id;
    Refresh();
    // Areas invalidated by building the item are cleared first, so that only the change of the
    // icon is measured.
    m_Gfx.ClearInvalidatedAreas();
    pItem->SetSubMenuIcon(0);
    // The whole item is redrawn, not just the 6 x 6 pixels of the icon.
    EXPECT_EQ(m_Gfx.Areas(), Calls{"10,10,110,40"});
    delete pItem;
    // The request on 18 as sub-menu icon went with SetSubMenuIcon(0), the one as selected
    // background goes with the item.
    for (ImageResource_t id : {1, 11, 16, 17, 18})
        EXPECT_EQ(Requests(id), 0) << id;
}

TEST_F(MenuItemTest, AClickRunsTheCommandAndReachesTheMenu)
{
    int runs = 0;
    auto* pParent = new CClickConsumer(Root(), 0, 0, 200, 100);
    CGUIMenuItem* pItem = MenuItem(Command(runs));
    // The new parent also starts at (0, 0), so the item keeps its place on the screen and the
    // point (50, 20) lies inside it.
    pItem->SetParent(pParent);
    Refresh();
    Press(50, 20);
    Release(50, 20);
    EXPECT_EQ(pParent->clicks, 1);
    // The command's counter is read only after this call, whereas the click has reached the parent
    // without it.
    RunCommands();
    EXPECT_EQ(runs, 1);
    // The item reports the click as not consumed, which is what lets it go on to the parent.
    EXPECT_FALSE(pItem->DoClick(3, 4));
}

TEST_F(MenuItemTest, TheBlockReadsBackAndOlderOnesCarryTheItemsValuesFirst)
{
    UseMenuFactory();
    CGUIMenuItem* pItem = MenuItem();
    // Both flags are false in a new item, so finding them true after reading shows that they came
    // from the block.
    pItem->SetSelected(true);
    pItem->SetIsToOpenMenu(true);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pItem, pRead), WritePart(*pItem, true));
    auto* pReadItem = dynamic_cast<CGUIMenuItem*>(pRead.get());
    ASSERT_NE(pReadItem, nullptr);
    EXPECT_EQ(Images(*pReadItem), "1 2 3 4 5 17");
    EXPECT_EQ(pReadItem->GetSubMenuIcon(), 18);
    EXPECT_EQ(pReadItem->GetSelectedFunctionIcon(), 16);
    EXPECT_TRUE(pReadItem->IsSelected());
    EXPECT_TRUE(pReadItem->IsToOpenMenu());
    EXPECT_FALSE(pReadItem->HasSeparator());
    // One request from the item written, one from the item read.
    for (ImageResource_t id : {16, 17, 18})
        EXPECT_EQ(Requests(id), 2) << id;

    // Version 1: the item's values, then the icon-button block.
    CGUIIconButton button(nullptr, 0, 0, 100, 30, 4, 6, Qo_String(), NoCommand(), 21);
    const std::string values = Value("SubMenuIconPosX", "5.000000") + Value("SubMenuIconPosY", "6.000000") +
                               Value("ImageIDSubMenuIcon", "18") + Value("ImageIDFunctionIconSelected", "16") +
                               Value("ImageIDMenuItemSelected", "17") + Value("Selected", "false") +
                               Value("IsToOpenMenu", "false") + Value("HasSeparator", "true");
    std::unique_ptr<CGUIObject> pOld(LoadControl(Block("GUIMenuItem", -39, 1, values + WritePart(button, false))));
    auto* pOldItem = dynamic_cast<CGUIMenuItem*>(pOld.get());
    ASSERT_NE(pOldItem, nullptr);
    EXPECT_FLOAT_EQ(pOldItem->GetSubMenuIconX(), 5.0f);
    EXPECT_TRUE(pOldItem->HasSeparator());
    EXPECT_EQ(pOldItem->GetObjectID(), 21);
    // The original, the item read back and the one from the old block are all alive and hold the
    // image.
    EXPECT_EQ(Requests(18), 3);

    CGUIMenuItem fresh;
    // Only messages from the refused read should be left in the log.
    m_Log.lines.clear();
    EXPECT_THROW(ReadPart(fresh, Value("ClassVersion", "3")), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIMenuItem::ReadFromStream: Incompatible class version! Current version is 2, read "
                       "version is 3.\n"));
    delete pItem;
}

TEST_F(MenuItemTest, ABlockThatBreaksOffLeavesNoImageToBeFreedTwice)
{
    CGUIMenuItem* pItem = MenuItem();
    // The sub-menu icon is shown by another item as well.
    std::unique_ptr<CGUIMenuItem> pOther(MenuItem());
    EXPECT_EQ(Requests(18), 2);
    std::string body = WritePart(*pItem, false);
    // Everything from this tag on is missing, so reading fails partway through the item.
    body.erase(body.find("<ImageIDFunctionIconSelected>"));
    EXPECT_THROW(ReadPart(*pItem, body), CGUIStreamingException);
    // After the failed read the item holds no image IDs, so its destructor has nothing left to
    // give back. If the IDs stayed, deleting the item would release requests that belong to the
    // other item.
    EXPECT_EQ(pItem->GetSubMenuIcon(), 0);
    EXPECT_EQ(pItem->GetSelectedBackground(), 0);
    delete pItem;
    // What remains on 18 and 17 is the other item's single request, and the image it still shows
    // must exist.
    EXPECT_EQ(Requests(18), 1);
    EXPECT_EQ(Requests(17), 1);
    EXPECT_TRUE(m_Gfx.ImageExists(18));
}

} // namespace
