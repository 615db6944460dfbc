/*
 * Tests a list box whose items sit in a scrolled container: how it arranges them, when its scroll
 * bars appear and how clicks, modifier keys and a dragged frame change the selection. The fixture
 * builds boxes with items of equal size and copies the selection into vectors in the order the box
 * reports it. That order matters throughout, because the first entry is the one that counts as the
 * selected item. Clicks go through the event handler after a refresh, while the frame is also
 * driven by direct calls. The last test writes a box as XML and reads it back, also from a block
 * in the layout of version 1.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIObserver.h"
#include "CGUIRange.h"
#include "CGUIScrollBar.h"
#include "CGUIStreamingException.h"
#include "CGUIText.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Counts the selection subject's notifications.
class CSelectionCounter : public CGUIObserver
{
public:
    using CGUIObserver::OnNotification;
    // Keeps the sender only to compare it, never to use it. The using declaration above is needed
    // because an override hides the base's other overloads of the same name.
    void OnNotification(const CGUIObject* pObject) override
    {
        ++count;
        last = pObject;
    }
    int count = 0;
    const CGUIObject* last = nullptr;
};

class ListBoxTest : public ButtonTest
{
protected:
    ListBoxTest()
    {
        // Gives the slider knob a fixed size, so that a press 2 pixels below its upper edge is
        // sure to hit it in the drag test.
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        // Runs over the ids as numbers, so it relies on the button and scroll bar images being
        // numbered without a gap between these two.
        for (ImageResource_t id = IMG_STDCTRL_BUTTON_LEFT; id <= IMG_STDCTRL_SCROLLBAR_SLD_V; ++id)
            AddImage(id, 16, 16);
    }
    // A list box of rows, 100 wide, with items 80 x 20 named "item0" ...
    CGUIListBox* NewListBox(unsigned uiItems, bool bMulti, bool bUseKeyboard, float fHeight = 200)
    {
        auto* pListBox = new CGUIListBox(Root(), 0, 0, 100, fHeight, CGUIListBox::VER_EXT, bMulti, 0);
        pListBox->SetUseKeyboard(bUseKeyboard);
        // The items are not kept here: passing the box as parent is enough to put them into its
        // list.
        for (unsigned i = 0; i < uiItems; ++i)
            new CGUIListItem(pListBox, 0, 0, 80, 20, Qo_String(("item" + std::to_string(i)).c_str()), false, 0, 0,
                             0, 0);
        Refresh();
        return pListBox;
    }
    // Keeps the order of the box's list, which is the order of selection and not ascending.
    // Expected values such as {3, 1} depend on that.
    static std::vector<unsigned> Indices(CGUIListBox& listBox)
    {
        Qo_TListDoubleLinked<Qo_UInt32> list;
        listBox.GetSelectedIndices(list);
        std::vector<unsigned> result;
        for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            result.push_back(pNode->m_Element);
        return result;
    }
    // Same order as Indices(), so the two results can be compared entry by entry.
    static std::vector<std::string> Texts(CGUIListBox& listBox)
    {
        Qo_TListDoubleLinked<Qo_String> list;
        listBox.GetSelectedStrings(list);
        std::vector<std::string> result;
        for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            result.push_back(ToUtf8(pNode->m_Element));
        return result;
    }
    // A click on the item's centre with the modifiers held.
    void ClickItem(CGUIListBox& listBox, unsigned uiIndex, int iModifiers = 0)
    {
        // Far apart in time: no double click.
        m_Clock.Advance(2000);
        Refresh();
        // The index must be a valid one, since GetItem() returns null past the end and the result
        // is used at once. The absolute rectangle is read after the refresh, so it shows where the
        // item lies now.
        const CGUIRect area = listBox.GetItem(uiIndex)->GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, iModifiers, x, y, true, false));
        Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, iModifiers, x, y, false, false));
    }
};

TEST_F(ListBoxTest, ItemsAreArrangedInRowsAndTheBarTakesItsRoom)
{
    // Items as wide as the area left beside the bar: one per row.
    CGUIListBox* pListBox = NewListBox(3, false, false, 60);
    // Three rows of 20 fill the height of 60 exactly, which does not yet call for a bar.
    EXPECT_TRUE(pListBox->GetVerticalScrollBar()->IsInvisible());
    for (unsigned i = 0; i < 3; ++i)
        EXPECT_EQ(GeometryOf(pListBox->GetItem(i)), "0," + std::to_string(20 * i) + ",80,20") << i;

    new CGUIListItem(pListBox, 0, 0, 80, 20, Qo_String("item3"), false, 0, 0, 0, 0);
    // Four rows need 80 of the 60 available, so the vertical bar appears with a range up to 20. It
    // takes 20 of the width of 100; the 80 left are just enough for the items, so no horizontal
    // bar follows.
    EXPECT_FALSE(pListBox->GetVerticalScrollBar()->IsInvisible());
    EXPECT_TRUE(pListBox->GetHorizontalScrollBar()->IsInvisible());
    EXPECT_EQ(GeometryOf(pListBox->GetItem(3)), "0,60,80,20");
    EXPECT_EQ(pListBox->GetVerticalScrollBar()->GetRange().GetMaxValue(), 80 - 60);
    EXPECT_EQ(pListBox->GetClippingContainer()->GetWidth(), 80.0f);

    // Mode 2 leaves the items where they are.
    pListBox->SetDemonstrationMode(2);
    pListBox->GetItem(0)->SetXPos(33);
    // Arranging would otherwise put the item back to x = 0, as in the rows above.
    pListBox->ArrangeItems();
    EXPECT_FLOAT_EQ(pListBox->GetItem(0)->GetXPos(), 33.0f);
}

TEST_F(ListBoxTest, ClicksSelectAsTheSelectionModeSays)
{
    struct Case
    {
        const char* name;
        bool multi;
        std::vector<unsigned> clicks;
        std::vector<unsigned> indices;
        std::vector<std::string> texts;
    };
    // In single selection a second click on the same item leaves it selected. In multi selection a
    // click toggles: 3, 1, 3 selects two items and then drops item 3, which leaves {1}.
    const Case cases[] = {
        {"single: the last one", false, {0, 2}, {2}, {"item2"}},
        {"single: again keeps it", false, {2, 2}, {2}, {"item2"}},
        {"multi: each toggles", false, {}, {}, {}},
        {"multi: added in order", true, {3, 1}, {3, 1}, {"item3", "item1"}},
        {"multi: a selected one goes", true, {3, 1, 3}, {1}, {"item1"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIListBox> pListBox(NewListBox(4, c.multi, false));
        CSelectionCounter counter;
        pListBox->AddSelectionObserver(&counter);
        for (unsigned index : c.clicks)
            ClickItem(*pListBox, index);
        EXPECT_EQ(Indices(*pListBox), c.indices) << c.name;
        EXPECT_EQ(Texts(*pListBox), c.texts) << c.name;
        for (unsigned i = 0; i < 4; ++i)
        {
            const bool selected = std::find(c.indices.begin(), c.indices.end(), i) != c.indices.end();
            EXPECT_EQ(pListBox->GetItem(i)->IsSelected(), selected) << c.name << ", item " << i;
        }
        // A lower bound only: the box may notify more than once for a click.
        EXPECT_GE(counter.count, static_cast<int>(c.clicks.size())) << c.name;
        if (!c.clicks.empty())
        {
            EXPECT_EQ(counter.last, pListBox.get()) << c.name;
        }
        // This is the first entry in order of selection and not the lowest index: after clicks on
        // 3 and 1 it is 3. An empty selection gives NO_SELECTION.
        EXPECT_EQ(pListBox->GetSelectedIndex(), c.indices.empty() ? CGUIListBox::NO_SELECTION : c.indices[0])
            << c.name;
    }
}

TEST_F(ListBoxTest, ShiftAndControlExtendTheSelectionFromItsAnchor)
{
    CGUIListBox* pListBox = NewListBox(6, true, true);
    ClickItem(*pListBox, 2);
    // The plain click on 2 set the anchor. A range runs from the anchor to the clicked item, and
    // the next one replaces it: 5 gives 2 to 5, then 0 gives 2, 1, 0 counting downwards. The
    // anchor stays first, so it remains the selected item's string.
    ClickItem(*pListBox, 5, CGUIEvent::MOD_SHIFT);
    EXPECT_EQ(Indices(*pListBox), (std::vector<unsigned>{2, 3, 4, 5}));
    ClickItem(*pListBox, 0, CGUIEvent::MOD_SHIFT);
    EXPECT_EQ(Indices(*pListBox), (std::vector<unsigned>{2, 1, 0}));
    EXPECT_EQ(ToUtf8(pListBox->GetSelectedItemString()), "item2");
    ClickItem(*pListBox, 4, CGUIEvent::MOD_CONTROL);
    EXPECT_EQ(Indices(*pListBox), (std::vector<unsigned>{2, 1, 0, 4}));
    // Control toggles one item and leaves the rest in order, so 1 disappears from the middle.
    ClickItem(*pListBox, 1, CGUIEvent::MOD_CONTROL);
    EXPECT_EQ(Indices(*pListBox), (std::vector<unsigned>{2, 0, 4}));
    // Without modifier, with use keyboard: only the clicked one.
    ClickItem(*pListBox, 3);
    EXPECT_EQ(Indices(*pListBox), (std::vector<unsigned>{3}));
}

TEST_F(ListBoxTest, ItemsAreRemovedFoundAndCounted)
{
    CGUIListBox* pListBox = NewListBox(5, true, false);
    EXPECT_EQ(pListBox->GetSelectedIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(pListBox->GetItemIndexByText(Qo_String("item3")), 3);
    EXPECT_EQ(pListBox->GetItemIndexByText(Qo_String("none")), -1);
    // Finds the text inside "item4" as well and not only at its beginning. With several matches
    // the lowest index wins, so "item" gives 0.
    EXPECT_EQ(pListBox->FindItemByPrefix(Qo_String("tem4")), 4);
    EXPECT_EQ(pListBox->FindItemByPrefix(Qo_String("item")), 0);
    EXPECT_EQ(pListBox->FindItemByPrefix(Qo_String("x")), -1);
    CGUIListItem* pSecond = pListBox->GetItem(1);
    // GetNextItem() goes on from the item last fetched by GetItem(). It has to be called before
    // any other GetItem(), which would move that position.
    CGUIListItem* pNext = pListBox->GetNextItem();
    EXPECT_NE(pSecond, nullptr);
    EXPECT_EQ(pNext, pListBox->GetItem(2));
    EXPECT_EQ(pListBox->GetItem(5), nullptr);

    // Selects an item that the last case removes, to check that its index does not stay selected.
    pListBox->SelectItem(4);
    struct Case
    {
        const char* name;
        Qo_UInt32 first;
        Qo_UInt32 last;
        bool removed;
        unsigned count;
    };
    // The cases share one box and build on each other. A range that is reversed or starts past the
    // end is refused and changes nothing; one that only ends past it is cut, so 3 to 100 removes
    // items 3 and 4.
    const Case cases[] = {
        {"last below first", 2, 1, false, 5},
        {"first past the end", 5, 9, false, 5},
        {"3 to 100", 3, 100, true, 3},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(pListBox->RemoveItems(c.first, c.last, true), c.removed) << c.name;
        EXPECT_EQ(pListBox->GetNumberOfItems(), c.count) << c.name;
    }
    EXPECT_EQ(ToUtf8(pListBox->GetItem(2)->GetLabel()->GetText()), "item2");
    // The items are held both in the box's list and as children of the container, and removal has
    // to keep the two in step.
    EXPECT_EQ(pListBox->GetScrolledContainer()->GetChildCount(), 3u);
    EXPECT_EQ(pListBox->GetSelectedIndex(), 0xFFFFFFFFu);

    CGUIListItem stranger(nullptr, 0, 0, 10, 10, Qo_String("x"), false, 0, 0, 0, 0);
    EXPECT_FALSE(pListBox->RemoveItem(&stranger, true));
    EXPECT_FALSE(pListBox->RemoveItem(nullptr, true));
    pListBox->SelectItem(1);
    EXPECT_TRUE(pListBox->RemoveItem(pListBox->GetItem(0), true));
    // Item 1 moved up when item 0 went. The selection belongs to the item and not to the number,
    // so its index has to become 0.
    EXPECT_EQ(Indices(*pListBox), std::vector<unsigned>{0});
    pListBox->RemoveAllItems();
    EXPECT_EQ(pListBox->GetNumberOfItems(), 0u);
    EXPECT_EQ(pListBox->GetScrolledContainer()->GetChildCount(), 0u);
    // In an empty box even index 0 lies past the end.
    EXPECT_FALSE(pListBox->RemoveItems(0, 0, true));
}

TEST_F(ListBoxTest, ADraggedFrameSelectsTheItemsItTouchesWhenKeysAreUsed)
{
    for (bool bUseKeyboard : {true, false})
    {
        std::unique_ptr<CGUIListBox> pListBox(NewListBox(5, true, bUseKeyboard));
        // From inside item 1 to inside item 3.
        pListBox->DoButtonDown(50, 25);
        // The frame runs from the pressed point to the last two arguments. With rows of 20 it
        // reaches from y = 25 in item 1 to y = 65 in item 3 and so touches 1, 2 and 3.
        EXPECT_TRUE(pListBox->DoDrag(0, 30, 60, 65));
        EXPECT_EQ(RectOf(pListBox->GetDraggedFrame()), "50,25,60,65");
        // Without use of the keyboard the frame is still kept and drawn, but it selects nothing.
        EXPECT_EQ(Indices(*pListBox), bUseKeyboard ? (std::vector<unsigned>{1, 2, 3}) : std::vector<unsigned>{})
            << bUseKeyboard;
        Draw(*pListBox);
        EXPECT_FALSE(m_Gfx.CallsOf("FilledRect 50,25,60,65").empty()) << bUseKeyboard;
        EXPECT_TRUE(pListBox->DoDragEnd(60, 65));
        EXPECT_FALSE(pListBox->GetDraggedFrame().valid);
    }

    // Dragging a bar's slider starts no frame.
    CGUIListBox* pListBox = NewListBox(8, true, true, 60);
    Refresh();
    // Eight rows need 160 of 60, so the bar is visible and its slider can be grabbed. This drag
    // goes through the event handler, which has to give it to the slider and not to the box.
    CGUIObject* pSlider = pListBox->GetVerticalScrollBar()->GetChild(0);
    const CGUIRect knob = pSlider->GetCurrentAbsRect();
    const int x = static_cast<int>((knob.x1 + knob.x2) / 2);
    Press(x, static_cast<int>(knob.y1) + 2);
    MoveTo(x, static_cast<int>(knob.y1) + 30);
    MoveTo(x, static_cast<int>(knob.y1) + 35);
    Release(x, static_cast<int>(knob.y1) + 35);
    EXPECT_FALSE(pListBox->GetDraggedFrame().valid);
    EXPECT_TRUE(Indices(*pListBox).empty());
}

TEST_F(ListBoxTest, TheBlockCarriesColoursFlagsAndItemsAndOldVersionsTheirOwnTags)
{
    CGUIListBox* pListBox = NewListBox(3, true, true);
    pListBox->SetBackgroundColor(0xFF010203u);
    pListBox->SetHoverSelection(true);
    const std::string xml = WritePart(*pListBox, true);
    EXPECT_EQ(xml.find("<GUIListBox>\n<ControlClassID>-35</ControlClassID>\n<ClassVersion>5</ClassVersion>\n"), 0u);
    std::unique_ptr<CGUIObject> pRead(LoadControl(xml));
    auto* pReadBox = dynamic_cast<CGUIListBox*>(pRead.get());
    ASSERT_NE(pReadBox, nullptr);
    EXPECT_EQ(pReadBox->GetNumberOfItems(), 3u);
    EXPECT_EQ(ToUtf8(pReadBox->GetItem(2)->GetLabel()->GetText()), "item2");
    EXPECT_TRUE(pReadBox->IsMultiSelection());
    EXPECT_TRUE(pReadBox->IsUseKeyboard());
    EXPECT_TRUE(pReadBox->IsHoverSelection());
    EXPECT_EQ(pReadBox->GetColor(CGUIListBox::BACKGROUND_COLOR), 0xFF010203u);
    EXPECT_EQ(pReadBox->GetDemonstrationMode(), CGUIListBox::VER_EXT);

    // Version 1: the own values first, under their old tags.
    const std::string own = WritePart(*pListBox, false);
    const size_t start = own.find('\n') + 1;
    // Drops the first line and everything from the last opening list box tag on. The part between
    // holds the items; the box's own values of the current layout must go, since the old tags
    // stand in for them.
    const std::string view = own.substr(start, own.rfind("<GUIListBox>") - start);
    // Multi selection and the mode differ from the box that was written, so the values read can
    // only come from these tags.
    const std::string old = Value("BackgroundColor", "0xff445566") +
                            Value("BackgroundColorOfDraggedFrame", "0x80112233") +
                            Value("IsMultipleSelection", "false") + Value("SelectedByHighlighting", "true") +
                            Value("DemonstrationMode", "2");
    std::unique_ptr<CGUIObject> pOld(LoadControl(Block("GUIListBox", -35, 1, old + view)));
    auto* pOldBox = dynamic_cast<CGUIListBox*>(pOld.get());
    ASSERT_NE(pOldBox, nullptr);
    EXPECT_TRUE(pOldBox->IsHoverSelection());
    EXPECT_FALSE(pOldBox->IsMultiSelection());
    EXPECT_EQ(pOldBox->GetDemonstrationMode(), 2);
    EXPECT_EQ(pOldBox->GetColor(CGUIListBox::DRAGGED_FRAME_COLOR), 0x80112233u);
    EXPECT_EQ(pOldBox->GetNumberOfItems(), 3u);
    EXPECT_THROW(ReadPart(*pOldBox, Value("ClassVersion", "6")), CGUIStreamingException);
    // The refused version must be noticed before anything is changed, so the items read earlier
    // are still there.
    EXPECT_EQ(pOldBox->GetNumberOfItems(), 3u);
}

} // namespace
