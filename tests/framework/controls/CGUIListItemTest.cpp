/*
 * Exercises list items inside a real list box: joining it, drawing, holding image requests, and
 * being written to and read from a stream. The fixture sets the default colour property and
 * registers both icons before a test makes its first item, and the expected colours and request
 * counts build on that. Items made with a list box, or set into one, are left to the box, while
 * those without a parent are freed by the test. Request counts serve throughout as the measure of
 * who still holds an icon.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

class ListItemTest : public ButtonTest
{
protected:
    ListItemTest()
    {
        // New items take this global colour as their selected colour, so it has to be set before
        // an item is constructed. It comes back as 0xFF0000AA from GetSelectedColor and as "Color
        // ff0000aa" in the drawing test.
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_COLOR, CGUIValue(static_cast<int>(0xFF0000AAu)));
        AddImage(NORMAL_ICON, 8, 8);
        AddImage(SELECTED_ICON, 8, 8);
        m_pListBox = new CGUIListBox(Root(), 0, 0, 200, 100, CGUIListBox::VER_EXT, false, 0);
    }
    static constexpr ImageResource_t NORMAL_ICON = 5;
    static constexpr ImageResource_t SELECTED_ICON = 6;

    // With a list box the item joins it in the constructor. With nullptr it has no parent, and the
    // caller must either set it into a box or delete it. The icon offset inside the item is (2,
    // 3).
    CGUIListItem* NewItem(CGUIListBox* pListBox, const char* text = "Item", bool bMultiLine = false)
    {
        return new CGUIListItem(pListBox, 0, 0, 200, 20, Qo_String(text), bMultiLine, 2, 3, 0, 0);
    }
    CGUIListBox* m_pListBox;
};

TEST_F(ListItemTest, AnItemJoinsAListBoxAtOnceOrWhenItIsSetIntoOne)
{
    CGUIListItem* pWithBox = NewItem(m_pListBox, "one", true);
    EXPECT_EQ(m_pListBox->GetItemIndex(pWithBox), 0);
    // The parent is the box's scrolled container, not the box that was passed in.
    EXPECT_EQ(pWithBox->GetParent(), m_pListBox->GetScrolledContainer());
    EXPECT_FALSE(pWithBox->GetLabel()->IsSingleLine());
    EXPECT_TRUE(pWithBox->IsFocussable());
    EXPECT_EQ(pWithBox->GetSelectedColor(), 0xFF0000AAu);
    EXPECT_EQ(pWithBox->GetBackgroundColor(), 0u);

    // Set into an ordinary composite it stays where it is.
    CGUICompositeObject other(nullptr, 0, 0, 10, 10, 0);
    struct Case
    {
        const char* name;
        CGUICompositeObject* parent;
        bool joins;
    };
    // Both the box and its inner container count as a way in, and either way the item ends up
    // under the scrolled container.
    const Case cases[] = {
        {"an ordinary composite", &other, false},
        {"the list box", m_pListBox, true},
        {"the scrolled container two levels inside it", m_pListBox->GetScrolledContainer(), true},
    };
    for (const Case& c : cases)
    {
        CGUIListItem* pItem = NewItem(nullptr, "two");
        EXPECT_TRUE(pItem->GetLabel()->IsSingleLine()) << c.name;
        EXPECT_FALSE(m_pListBox->ContainsItem(pItem)) << c.name;
        pItem->SetParent(c.parent);
        EXPECT_EQ(m_pListBox->ContainsItem(pItem), c.joins) << c.name;
        EXPECT_EQ(pItem->GetParent(), c.joins ? m_pListBox->GetScrolledContainer() : nullptr) << c.name;
        // An item that did not join has no parent to free it. One that joined belongs to the box
        // and must not be deleted here.
        if (!c.joins)
            delete pItem;
    }
    // One item joined in its constructor and two through SetParent.
    EXPECT_EQ(m_pListBox->GetNumberOfItems(), 3u);
}

TEST_F(ListItemTest, ASelectedItemDrawsOnTheSelectedColourWithItsOwnIcon)
{
    struct Case
    {
        const char* name;
        bool selected;
        ImageResource_t normal;
        ImageResource_t selectedIcon;
        Calls drawn;
    };
    // The item at (10, 20) is 100 x 20, so its background runs to (110, 40), and the icon offset
    // (2, 3) puts the icon at (12, 23). A selected item whose selected icon is 0 draws no icon at
    // all; it does not fall back to the normal one.
    const Case cases[] = {
        {"normal with its icon", false, NORMAL_ICON, SELECTED_ICON,
         {"Color ff112233", "FilledRect 10,20,110,40", "Blit 5,0,0,8,8,12,23,8,8,255,0,0.5,0.5"}},
        {"selected with its icon", true, NORMAL_ICON, SELECTED_ICON,
         {"Color ff0000aa", "FilledRect 10,20,110,40", "Blit 6,0,0,8,8,12,23,8,8,255,0,0.5,0.5"}},
        {"selected without a selected icon", true, NORMAL_ICON, 0, {"Color ff0000aa", "FilledRect 10,20,110,40"}},
    };
    for (const Case& c : cases)
    {
        // The smart pointer owns the item although the root lists it as a child, so the item has
        // to be taken out of the root again before the pointer goes out of scope at the end of the
        // pass.
        std::unique_ptr<CGUIListItem> pItem(
            new CGUIListItem(nullptr, 10, 20, 100, 20, Qo_String("Item"), false, 2, 3, 0, 0));
        Root()->AddObject(pItem.get());
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_BG_DARK_COLOR, CGUIValue(static_cast<int>(0xFF112233u)));
        pItem->SetBackgroundColorProperty(GUI_PROP_DEFAULT_BG_DARK_COLOR);
        pItem->SetIcons(c.normal, c.selectedIcon);
        pItem->SetSelected(c.selected);
        Draw(*pItem);
        // The label's colour is left out.
        Calls drawn;
        // The first call is kept even if it sets a colour, because that is the background's. Later
        // colour calls are dropped.
        for (const std::string& call : m_Gfx.Drawing())
            if (call.compare(0, 5, "Color") != 0 || drawn.empty())
                drawn.push_back(call);
        EXPECT_EQ(drawn, c.drawn) << c.name;
        EXPECT_FALSE(pItem->DoDraw()) << c.name;
        // The background keeps its binding.
        EXPECT_EQ(pItem->GetColorOrProperty(CGUIBaseTextField::BACKGROUND_COLOR).kind, 1u) << c.name;
        Root()->RemoveObject(pItem.get());
    }
}

TEST_F(ListItemTest, IconsCarryOneRequestEach)
{
    CGUIListItem* pItem = NewItem(m_pListBox);
    pItem->SetIcons(NORMAL_ICON, SELECTED_ICON);
    // Setting the same icons again must not add a second request.
    pItem->SetIcons(NORMAL_ICON, SELECTED_ICON);
    EXPECT_EQ(Requests(NORMAL_ICON), 1);
    EXPECT_EQ(Requests(SELECTED_ICON), 1);

    CGUIListItem copy;
    pItem->SetSelected(true);
    pItem->SetSelectedColor(0xFF00FF00u);
    copy = *pItem;
    EXPECT_TRUE(copy.IsSelected());
    EXPECT_EQ(copy.GetSelectedColor(), 0xFF00FF00u);
    EXPECT_FLOAT_EQ(copy.GetIconXPos(), 2.0f);
    // Assignment gives the copy a request of its own, next to the one of the item in the box.
    EXPECT_EQ(Requests(NORMAL_ICON), 2);

    // Emptying the box gives back the item's requests. The one left on each icon is held by the
    // copy, which lives until the test ends.
    m_pListBox->RemoveAllItems();
    EXPECT_EQ(Requests(NORMAL_ICON), 1);
    EXPECT_EQ(Requests(SELECTED_ICON), 1);
}

TEST_F(ListItemTest, TheBlockCarriesStateColourAndIconsAndOlderOnesTheirOwnOrder)
{
    CGUIListItem item(nullptr, 1, 2, 100, 20, Qo_String("Name"), false, 4, 5, 0, 66);
    item.SetIcons(NORMAL_ICON, SELECTED_ICON);
    item.SetSelected(true);
    item.SetSelectedColor(0xFF00FF00u);
    const std::string xml = WritePart(item, true);
    // The first version number is the list item's own, the second that of the text field's block
    // nested straight after it. The result 0 demands that the block starts with exactly this text.
    EXPECT_EQ(xml.find("<GUIListItem>\n<ControlClassID>-34</ControlClassID>\n<ClassVersion>3</ClassVersion>\n"
                       "<ClassVersion>2</ClassVersion>"),
              0u);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(item, pRead), xml);
    // One request from the item written and one from the object read back, which pRead keeps
    // alive.
    EXPECT_EQ(Requests(NORMAL_ICON), 2);

    // The text field's block, and the item's own values as old versions
    // write them.
    const std::string own = WritePart(item, false);
    // Skips the first line, the item's own version, and stops before the last opening tag, where
    // the item's own values begin. What is left is the text field's block alone.
    const std::string textField = own.substr(own.find('\n') + 1, own.rfind("<GUIListItem>") - own.find('\n') - 1);
    // The values differ from those of the item written above, such as icon position (7, 8) against
    // (4, 5), so a match below shows that they were really read.
    const std::string values = Value("Selected", "true") + Value("SelectedColor", "0xff123456") +
                               Value("RelXPosIcon", "7") + Value("RelYPosIcon", "8") +
                               Value("IconSelected", "6") + Value("IconNormal", "0");
    struct Case
    {
        const char* name;
        std::string xml;
    };
    const Case cases[] = {
        {"version 1: own values first", Block("GUIListItem", -34, 1, values + textField)},
        {"version 2: in tags, hexadecimal colour",
         Block("GUIListItem", -34, 2, textField + "<GUIListItem>\n" + values + "</GUIListItem>\n")},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pOld(LoadControl(c.xml));
        auto* pItem = dynamic_cast<CGUIListItem*>(pOld.get());
        ASSERT_NE(pItem, nullptr) << c.name;
        EXPECT_TRUE(pItem->IsSelected()) << c.name;
        EXPECT_EQ(pItem->GetSelectedColor(), 0xFF123456u) << c.name;
        EXPECT_FLOAT_EQ(pItem->GetIconXPos(), 7.0f) << c.name;
        EXPECT_FLOAT_EQ(pItem->GetIconYPos(), 8.0f) << c.name;
        EXPECT_EQ(pItem->GetSelectedIcon(), SELECTED_ICON) << c.name;
        EXPECT_EQ(pItem->GetNormalIcon(), 0) << c.name;
        // The object ID and the label come out of the text field's block, which shows that it is
        // found both after the values and before them.
        EXPECT_EQ(pItem->GetObjectID(), 66) << c.name;
        EXPECT_EQ(ToUtf8(pItem->GetLabel()->GetText()), "Name") << c.name;
    }
    // The items read from old blocks were freed at the end of their pass, so only the first item
    // and pRead still count.
    EXPECT_EQ(Requests(SELECTED_ICON), 2);

    // A block that ends early leaves the item without icons.
    std::string cut = own;
    cut.erase(cut.find("<IconNormal>"));
    EXPECT_THROW(ReadPart(item, cut), CGUIStreamingException);
    EXPECT_EQ(item.GetNormalIcon(), 0);
    EXPECT_EQ(item.GetSelectedIcon(), 0);
    // The failed read gave up the item's request; the remaining one is pRead's.
    EXPECT_EQ(Requests(NORMAL_ICON), 1);
    // A version one above the current 3 is refused with an exception.
    EXPECT_THROW(ReadPart(item, Value("ClassVersion", "4")), CGUIStreamingException);
}

} // namespace
