/*
 * Drives a combo box through its public calls and through simulated mouse and keyboard events,
 * then compares geometry strings, selections, focus, log lines and streams. The box joins a
 * header, made of an input field and a button, with a list that stays hidden until it opens;
 * opening enlarges the box and may move it or even change its parent, and closing undoes this. A
 * selection passes from the list to the header text, the selection observers, the queued command
 * and the data pool. Geometry is checked after a refresh where positions on screen matter.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CDataPoolConnector.h"
#include "CGUIButton.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIDataPool.h"
#include "CGUIEdit.h"
#include "CGUIInputField.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIListBox.h"
#include "CGUIListItem.h"
#include "CGUIScrollBar.h"
#include "CGUIStreamingException.h"
#include "ComboBoxItemTexts.h"
#include "CGUIText.h"
#include "ControlClassID.h"
#include "StandardImageID.h"
#include "ValueRecorder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr float WIDTH = 100.0f;
constexpr float HEIGHT = 20.0f;
constexpr float BUTTON_WIDTH = 15.0f;

class ComboBoxTest : public ButtonTest
{
protected:
    ComboBoxTest()
    {
        // Both the knob size and the images are in place before a test builds its first combo box,
        // whose list brings scroll bars and buttons along.
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        for (ImageResource_t id = IMG_STDCTRL_BUTTON_LEFT; id <= IMG_STDCTRL_SCROLLBAR_SLD_V; ++id)
            AddImage(id, 16, 16);
    }
    // A combo box 100 x 20 with a button 15 wide and the items, in a parent
    // (the root when none is given).
    CGUIComboBox* NewComboBox(const std::vector<std::string>& items, float fY = 10.0f,
                              CGUICompositeObject* pParent = nullptr)
    {
        // The parent owns the box: tests that delete the parent do not delete the box as well.
        auto* pBox = new CGUIComboBox(pParent != nullptr ? pParent : Root(), 10, fY, WIDTH, HEIGHT, BUTTON_WIDTH, 0);
        for (const std::string& item : items)
            EXPECT_TRUE(pBox->AddItem(Qo_String(item.c_str()), true)) << item;
        Refresh();
        return pBox;
    }
    void Click(const CGUIObject& object) { ClickCentre(object); }
    void Key(int iKey)
    {
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey));
        Send(new CGUIKeyboardEvent(CGUIEvent::KEY_UP, 0, 0, iKey));
    }
    void Type(const std::string& text)
    {
        // Sends character events only, without key presses. Each char is widened on its own, so
        // the text has to be plain ASCII.
        for (char c : text)
            Send(new CGUIKeyboardEvent(CGUIEvent::CHARACTER, 0, static_cast<char16_t>(c), 0));
    }
    static CGUIButton* ButtonOf(CGUIComboBox& box) { return box.GetComboBoxHeader()->GetButton(); }
    static CGUIInputField* FieldOf(CGUIComboBox& box) { return box.GetComboBoxHeader()->GetInputField(); }
    static std::string Header(CGUIComboBox& box) { return ToUtf8(box.GetHeaderString()); }
    static std::string ItemTexts(CGUIComboBox& box) { return ComboBoxItemTexts(box); }
    // Everything a list's layout sets, item by item, of the box closed and then open.
    static std::string LayoutOf(CGUIComboBox& box)
    {
        CGUIListBox* pList = box.GetListBox();
        // One string holds the whole layout, so two boxes can be compared at once and a difference
        // shows up in the failure message.
        std::string layout = GeometryOf(&box) + " list " + GeometryOf(pList) + " scrolled " +
                             GeometryOf(pList->GetScrolledContainer()) + " clipping " +
                             GeometryOf(pList->GetClippingContainer()) + " bar " +
                             (pList->GetVerticalScrollBar()->IsInvisible() ? "hidden " : "shown ") +
                             GeometryOf(pList->GetVerticalScrollBar()) + " items";
        for (Qo_UInt32 i = 0; i < pList->GetNumberOfItems(); ++i)
            layout += " " + GeometryOf(pList->GetItem(i));
        return layout;
    }
};

TEST_F(ComboBoxTest, TheHeaderHoldsFieldAndButtonAboveAHiddenListAndTheFactoryBuildsBoth)
{
    CGUIComboBox* pBox = NewComboBox({});
    CGUIComboBoxHeader* pHeader = pBox->GetComboBoxHeader();
    ASSERT_NE(pHeader, nullptr);
    ASSERT_NE(pBox->GetListBox(), nullptr);
    EXPECT_EQ(pBox->GetChild(0), pHeader);
    EXPECT_EQ(pBox->GetChild(1), pBox->GetListBox());
    EXPECT_EQ(GeometryOf(pHeader), "0,0,100,20");
    // The button keeps its width of 15 at the right end and the field gets the rest: 100 - 15 =
    // 85.
    EXPECT_EQ(GeometryOf(FieldOf(*pBox)), "0,0,85,20");
    EXPECT_EQ(GeometryOf(ButtonOf(*pBox)), "85,0,15,20");
    EXPECT_EQ(ButtonOf(*pBox)->GetObjectID(), 0);

    CGUIListBox* pList = pBox->GetListBox();
    // The border of 1 shifts the list to x 1 and to y 20 + 1 below the header, and takes 2 off its
    // width; without items its height is 0.
    EXPECT_EQ(GeometryOf(pList), "1,21,98,0");
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_TRUE(pList->IsHoverSelection());
    EXPECT_TRUE(pList->IsUseKeyboard());
    EXPECT_FALSE(pList->IsMultiSelection());
    EXPECT_TRUE(pList->IsFocusBoundary());
    // Items are made as wide as the list, so there is nothing to scroll sideways.
    EXPECT_EQ(pList->GetHorizontalScrollbarPolicy(), CGUIScrollView::NEVER_VISIBLE);
    EXPECT_TRUE(pList->GetVerticalScrollBar()->GetFirstButton()->IsInvisible());
    EXPECT_TRUE(pList->GetVerticalScrollBar()->GetSecondButton()->IsInvisible());
    EXPECT_EQ(pBox->GetColor(CGUIComboBox::FRAME_BACKGROUND_COLOR),
              static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(GUI_PROP_DEFAULT_BACKGROUND_COLOR)));
    EXPECT_EQ(pBox->GetInputActionType(), CGUIComboBox::INPUT_SEARCHED);
    EXPECT_EQ(pBox->GetSelection(), -1);

    struct Case
    {
        int classID;
        const char* tag;
    };
    const Case cases[] = {{GUI_COMBOBOXHEADER, "GUIComboBoxHeader"}, {GUI_COMBOBOX, "GUIComboBox"}};
    CGUIStandardFactory factory;
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUIObject> pMade(factory.CreateControl(c.classID));
        ASSERT_NE(pMade, nullptr) << c.tag;
        EXPECT_EQ(ToUtf8(pMade->GetTagName()), c.tag);
    }
    // The tag alone does not prove the class, so both objects are made again and checked by their
    // dynamic type.
    std::unique_ptr<CGUIObject> pHeaderMade(factory.CreateControl(GUI_COMBOBOXHEADER));
    EXPECT_NE(dynamic_cast<CGUIComboBoxHeader*>(pHeaderMade.get()), nullptr);
    std::unique_ptr<CGUIObject> pBoxMade(factory.CreateControl(GUI_COMBOBOX));
    EXPECT_NE(dynamic_cast<CGUIComboBox*>(pBoxMade.get()), nullptr);
}

TEST_F(ComboBoxTest, ItemsAreAsHighAsTheFieldAsWideAsTheListAndShowTheFieldsFont)
{
    CGUIComboBox* pBox = NewComboBox({"apple", "pear"});
    // Changed after two items exist, so the third shows that a new item takes over the field's
    // font at the time it is added.
    FieldOf(*pBox)->GetTextObject()->SetFont(7);
    ASSERT_TRUE(pBox->AddItem(Qo_String("plum"), true));
    EXPECT_EQ(ItemTexts(*pBox), "apple pear plum");
    for (Qo_UInt32 i = 0; i < 3; ++i)
    {
        EXPECT_EQ(GeometryOf(pBox->GetItem(i)), "0," + std::to_string(20 * i) + ",98,20") << i;
        EXPECT_FLOAT_EQ(pBox->GetItem(i)->GetLabel()->GetTextXPos(), 0.0f) << i;
    }
    EXPECT_EQ(pBox->GetItem(2)->GetLabel()->GetFont(), 7);
    EXPECT_EQ(pBox->GetItemIndex(Qo_String("pear")), 1);
    // The lookup compares whole texts: "pea" only begins "pear" and is not found.
    EXPECT_EQ(pBox->GetItemIndex(Qo_String("pea")), -1);
    EXPECT_EQ(pBox->GetItem(3), nullptr);
    // The cast selects the overload that takes an item instead of a text.
    EXPECT_FALSE(pBox->AddItem(static_cast<CGUIListItem*>(nullptr), true));

    // Closed, the height stays the header's whatever the items.
    EXPECT_FLOAT_EQ(pBox->GetHeight(), HEIGHT);
    // The new width reaches all parts: the field gets 60 - 15 = 45, the list and its items 60 - 2
    // = 58, and the button keeps its 15.
    pBox->SetWidth(60);
    EXPECT_EQ(GeometryOf(FieldOf(*pBox)), "0,0,45,20");
    EXPECT_EQ(GeometryOf(ButtonOf(*pBox)), "45,0,15,20");
    EXPECT_FLOAT_EQ(pBox->GetListBox()->GetWidth(), 58.0f);
    EXPECT_FLOAT_EQ(pBox->GetItem(1)->GetWidth(), 58.0f);
    pBox->SetHeight(30);
    EXPECT_EQ(GeometryOf(ButtonOf(*pBox)), "45,0,15,30");
    EXPECT_FLOAT_EQ(pBox->GetHeight(), 30.0f);
}

TEST_F(ComboBoxTest, ItemsAddedTogetherAreLaidOutAsItemsAddedOneByOne)
{
    struct Case
    {
        const char* name;
        unsigned items;
        bool adjust;
    };
    const Case cases[] = {
        {"one item, laid out", 1, true},
        {"a few items, laid out", 3, true},
        {"more items than the list shows, laid out", 40, true},
        {"more items than the list shows, not laid out", 40, false},
    };
    for (const Case& c : cases)
    {
        // Both boxes share a parent and a position, so their layout strings can be equal without
        // any correction.
        auto* pDialog = new CGUICompositeObject(Root(), 0, 0, 200, 240, 0);
        auto* pSingly = new CGUIComboBox(pDialog, 10, 10, WIDTH, HEIGHT, BUTTON_WIDTH, 0);
        auto* pTogether = new CGUIComboBox(pDialog, 10, 10, WIDTH, HEIGHT, BUTTON_WIDTH, 0);
        std::vector<CGUIListItem*> items;
        for (unsigned i = 0; i < c.items; ++i)
        {
            const Qo_String text(("item" + std::to_string(i)).c_str());
            // The items' own places differ, as a caller's rows of 22 put them.
            const float fY = 22.0f * static_cast<float>(i);
            // Only the last item asks for the layout, and only if the case wants one; this
            // corresponds to the single layout that AddItems does at its end.
            ASSERT_TRUE(pSingly->AddItem(new CGUIListItem(nullptr, 3, fY, 50, 20, text, false, 0, 0, 0, 0),
                                         c.adjust && i + 1 == c.items));
            // The other box gets items of its own, since each box takes over the ones it is given.
            items.push_back(new CGUIListItem(nullptr, 3, fY, 50, 20, text, false, 0, 0, 0, 0));
        }
        EXPECT_EQ(pTogether->AddItems(items, c.adjust), c.items) << c.name;
        EXPECT_EQ(ItemTexts(*pTogether), ItemTexts(*pSingly)) << c.name;
        EXPECT_EQ(LayoutOf(*pTogether), LayoutOf(*pSingly)) << c.name;
        pSingly->Open();
        // Kept as text, because this box is closed again before the other one opens.
        const std::string singly = LayoutOf(*pSingly);
        // Besides setting the header text, UpdateHeaderString closes the list; the tests use it as
        // their way to close a box.
        pSingly->UpdateHeaderString();
        pTogether->Open();
        EXPECT_EQ(LayoutOf(*pTogether), singly) << c.name;
        pTogether->UpdateHeaderString();
        // Widened, every item follows the list.
        pSingly->SetWidth(70);
        pTogether->SetWidth(70);
        EXPECT_EQ(LayoutOf(*pTogether), LayoutOf(*pSingly)) << c.name;
        // Takes both boxes and their items along, so every case starts with an empty root.
        delete pDialog;
    }
}

TEST_F(ComboBoxTest, ASelectionNotifiesItsSubjectAndOnlyANewTextQueuesTheCommandAndReachesTheDataPool)
{
    int runs = 0;
    CGUIComboBox* pBox = NewComboBox({"apple", "pear", "apple"});
    pBox->SetCommand(Command(runs));
    ValueRecorder selection;
    ValueRecorder dataPool;
    // The two recorders separate two paths: the first hears of every change of the index, the
    // second only of a new header text.
    pBox->AddSelectionObserver(&selection);
    pBox->GetDataPoolConnector()->AddObserver(&dataPool);

    struct Case
    {
        const char* name;
        int index;
        int selection;
        std::vector<std::string> notified;
        int runs;
        std::vector<std::string> published;
        const char* header;
    };
    // The rows build on each other, each starting from the selection the row before left. Going
    // from index 0 to 2 changes the item but not the text "apple", so the observer gets "2" while
    // the command and the data pool get nothing.
    const Case cases[] = {
        {"a new item", 1, 1, {"1"}, 1, {"pear"}, "pear"},
        {"the current index does nothing", 1, 1, {}, 0, {}, "pear"},
        {"another text", 0, 0, {"0"}, 1, {"apple"}, "apple"},
        {"another item with the same text", 2, 2, {"2"}, 0, {}, "apple"},
        {"-1 is ignored", -1, 2, {}, 0, {}, "apple"},
        {"an index beyond the items is ignored", 3, 2, {}, 0, {}, "apple"},
    };
    for (const Case& c : cases)
    {
        selection.values.clear();
        dataPool.values.clear();
        runs = 0;
        pBox->SetSelection(c.index);
        // The command is only queued by the selection; without this call the run count would stay
        // 0.
        Registry()->GetCommandHandler()->Process();
        EXPECT_EQ(pBox->GetSelection(), c.selection) << c.name;
        EXPECT_EQ(selection.Texts(), c.notified) << c.name;
        // Observers see the combo box as the sender, not the list inside it.
        for (const ValueRecorder::Value_t& value : selection.values)
            EXPECT_EQ(value.pSender, pBox) << c.name;
        EXPECT_EQ(runs, c.runs) << c.name;
        EXPECT_EQ(dataPool.Texts(), c.published) << c.name;
        for (const ValueRecorder::Value_t& value : dataPool.values)
            EXPECT_EQ(value.type, CGUIValue::STRING) << c.name;
        EXPECT_EQ(Header(*pBox), c.header) << c.name;
        // The cast is fine because no row expects -1.
        EXPECT_EQ(pBox->GetListBox()->GetSelectedIndex(), static_cast<Qo_UInt32>(c.selection)) << c.name;
    }
    EXPECT_EQ(ToUtf8(pBox->GetSelectionString()), "apple");
}

TEST_F(ComboBoxTest, TheListOpensTowardsTheRoomWithUpToThreeItemsAndClosingPutsTheHeaderBack)
{
    struct Case
    {
        const char* name;
        float y;
        unsigned items;
        bool open;
        std::string box;
        std::string header;
        std::string list;
    };
    // Items and header 20 high, borders 1: three items want 62, two 42.
    const Case cases[] = {
        {"room below", 10, 5, true, "10,10,100,82", "0,0,100,20", "1,21,98,60"},
        {"one item", 10, 1, true, "10,10,100,42", "0,0,100,20", "1,21,98,20"},
        {"two items near the bottom open upwards", 200, 2, true, "10,158,100,62", "0,42,100,20", "1,1,98,40"},
        {"an empty combo box stays closed", 10, 0, false, "10,10,100,20", "0,0,100,20", "1,21,98,0"},
    };
    for (const Case& c : cases)
    {
        auto* pDialog = new CGUICompositeObject(Root(), 0, 0, 200, 240, 0);
        std::vector<std::string> items;
        for (unsigned i = 0; i < c.items; ++i)
            items.push_back("item" + std::to_string(i));
        CGUIComboBox* pBox = NewComboBox(items, c.y, pDialog);
        // Opening an empty box does nothing, so the checks below then find the closed geometry.
        pBox->Open();
        EXPECT_EQ(pBox->IsOpen(), c.open) << c.name;
        EXPECT_EQ(GeometryOf(pBox), c.box) << c.name;
        EXPECT_EQ(GeometryOf(pBox->GetComboBoxHeader()), c.header) << c.name;
        EXPECT_EQ(GeometryOf(pBox->GetListBox()), c.list) << c.name;
        EXPECT_EQ(pBox->GetParent(), pDialog) << c.name;
        EXPECT_EQ(pDialog->GetZOrderList().GetLast(), pBox) << c.name;

        pBox->UpdateHeaderString();
        EXPECT_FALSE(pBox->IsOpen()) << c.name;
        // After opening upwards the box has to return from 158 to its own y of 200, and its header
        // from 42 to 0.
        EXPECT_EQ(GeometryOf(pBox), "10," + std::to_string(static_cast<int>(c.y)) + ",100,20") << c.name;
        EXPECT_EQ(GeometryOf(pBox->GetComboBoxHeader()), "0,0,100,20") << c.name;
        delete pDialog;
    }
}

TEST_F(ComboBoxTest, InAParentTallerThanWhatShowsItOnlyTheShownRoomCounts)
{
    // A window 200 x 240 shows the top of a content 1000 high, as a scroll
    // view shows its container: at y 200 the content has room below, the
    // window has not.
    auto* pWindow = new CGUICompositeObject(Root(), 0, 0, 200, 240, 0);
    auto* pContent = new CGUICompositeObject(pWindow, 0, 0, 200, 1000, 0);
    // The header ends at 220: the content leaves 780 below it, the window only 20. Two items need
    // 42, so the list has to go upwards.
    CGUIComboBox* pBox = NewComboBox({"item0", "item1"}, 200, pContent);
    Refresh();
    pBox->Open();
    EXPECT_EQ(GeometryOf(pBox), "10,158,100,62");
    EXPECT_EQ(GeometryOf(pBox->GetComboBoxHeader()), "0,42,100,20");
    // Scrolled up by 120, the same place has more room below than above.
    pBox->UpdateHeaderString();
    pContent->SetYPos(-120.0f);
    // Brings the positions on screen up to date before Open measures the room around the box.
    Refresh();
    pBox->Open();
    // The box now shows at 200 - 120 = 80 and its header ends at 100, which leaves 140 below. It
    // keeps its y of 200 and grows downwards to 20 + 42 = 62.
    EXPECT_EQ(GeometryOf(pBox), "10,200,100,62");
    delete pWindow;
}

TEST_F(ComboBoxTest, TheFrameBackgroundIsDrawnAroundAnOpenListOnly)
{
    CGUIComboBox* pBox = NewComboBox({"a", "b"});
    Refresh();
    // Drops what earlier drawing recorded, so that only the calls of DoDraw are examined.
    m_Gfx.calls.clear();
    EXPECT_TRUE(pBox->DoDraw());
    EXPECT_TRUE(m_Gfx.CallsOf("FilledRect").empty());

    pBox->Open();
    Refresh();
    m_Gfx.calls.clear();
    EXPECT_TRUE(pBox->DoDraw());
    // The list at (11, 31), 98 x 40, grown by the border.
    EXPECT_EQ(m_Gfx.CallsOf("FilledRect"), (std::vector<std::string>{"FilledRect 10,30,110,72"}));
}

TEST_F(ComboBoxTest, TheButtonTogglesTheListAndAClickedItemIsSelectedAndClosesIt)
{
    CGUIComboBox* pBox = NewComboBox({"a", "b", "c"});
    ValueRecorder selection;
    pBox->AddSelectionObserver(&selection);

    Click(*ButtonOf(*pBox));
    ASSERT_TRUE(pBox->IsOpen());
    // The item lies in the opened list, so it can be clicked only after the button has opened the
    // box.
    Click(*pBox->GetItem(1));
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetSelection(), 1);
    EXPECT_EQ(Header(*pBox), "b");
    // One click gives one notification; opening and closing the list add none.
    EXPECT_EQ(selection.Texts(), (std::vector<std::string>{"1"}));
    // The focus goes back to the button instead of staying on an item that is now hidden.
    EXPECT_EQ(EventHandler()->GetFocussedObject(), ButtonOf(*pBox));

    // Open again: the selected item has the focus; the button closes.
    Click(*ButtonOf(*pBox));
    ASSERT_TRUE(pBox->IsOpen());
    EXPECT_EQ(EventHandler()->GetFocussedObject(), pBox->GetItem(1));
    Click(*ButtonOf(*pBox));
    EXPECT_FALSE(pBox->IsOpen());
    // Closing by the button is no choice, so the earlier selection stays.
    EXPECT_EQ(pBox->GetSelection(), 1);

    // A press on nothing of the combo box closes it.
    Click(*ButtonOf(*pBox));
    ASSERT_TRUE(pBox->IsOpen());
    // This point lies right of and below the open box, which ends at x 110. The release follows so
    // that no mouse button stays down.
    Press(300, 200);
    Release(300, 200);
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(GeometryOf(pBox), "10,10,100,20");
}

TEST_F(ComboBoxTest, EscapeClosesTheListAndSelectsTheItemTheHeaderShows)
{
    CGUIComboBox* pBox = NewComboBox({"apple", "banana", "cherry"});
    pBox->SetSelection(0);
    Click(*ButtonOf(*pBox));
    ASSERT_TRUE(pBox->IsOpen());
    // Header and selection disagree now, "cherry" against index 0; Escape settles this in favour
    // of the header.
    pBox->SetHeaderText(Qo_String("cherry"));
    Key(GK_ESCAPE);
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetSelection(), 2);
    // On a closed list Escape is not taken.
    EXPECT_FALSE(pBox->DoKeyDown(GK_ESCAPE, 0));

    struct Case
    {
        const char* header;
        int selection;
    };
    // Exact text, else the best prefix match, else the first item.
    const Case cases[] = {{"banana", 1}, {"che", 2}, {"nan", 1}, {"zzz", 0}};
    for (const Case& c : cases)
    {
        // Starts from an index other than the expected one, so a selection that merely stayed as
        // it was would fail.
        pBox->SetSelection(c.selection == 0 ? 1 : 0);
        pBox->Open();
        pBox->SetHeaderText(Qo_String(c.header));
        // An open list takes the key and answers true, unlike the closed one above.
        EXPECT_TRUE(pBox->DoKeyDown(GK_ESCAPE, 0)) << c.header;
        EXPECT_EQ(pBox->GetSelection(), c.selection) << c.header;
    }
}

TEST_F(ComboBoxTest, TypingASearchOpensTheListWithTheBestMatchSelected)
{
    CGUIComboBox* pBox = NewComboBox({"apple", "banana", "blueberry"});
    Click(*FieldOf(*pBox));
    ASSERT_TRUE(FieldOf(*pBox)->GetEdit()->IsFocussed());
    // The second letter decides: "b" fits "banana" as well, "bl" only "blueberry" at index 2.
    Type("bl");
    EXPECT_EQ(Header(*pBox), "bl");
    EXPECT_TRUE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetListBox()->GetSelectedIndex(), 2u);
    // Typing goes on in the header while the list follows.
    EXPECT_TRUE(FieldOf(*pBox)->GetEdit()->IsFocussed());
    Type("u");
    EXPECT_EQ(Header(*pBox), "blu");
    // The match is marked in the list only. The box's own selection stays -1 until the search is
    // finished, here by Escape.
    EXPECT_EQ(pBox->GetSelection(), -1);
    Key(GK_ESCAPE);
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetSelection(), 2);
    // Finishing the search completes the typed "blu" to the text of the item.
    EXPECT_EQ(Header(*pBox), "blueberry");
}

TEST_F(ComboBoxTest, AnInsertingComboBoxAppendsACommittedNewTextAndSelectsIt)
{
    CGUIComboBox* pBox = NewComboBox({"apple", "pear"});
    pBox->SetInputActionType(CGUIComboBox::INPUT_INSERTED);
    // Gives the focus somewhere to go: leaving the field is what commits the typed text.
    auto* pOther = new CGUIButton(Root(), 200, 200, 50, 20, Qo_String("x"), NoCommand(), 0);
    Refresh();

    struct Case
    {
        const char* typed;
        std::string items;
        int selection;
    };
    // The rows run on the same box. "pear" exists already, so it is neither added again nor
    // selected, and the selection stays on "kiwi" at 2. An empty text adds nothing.
    const Case cases[] = {
        {"kiwi", "apple pear kiwi", 2},
        {"pear", "apple pear kiwi", 2},
        {"", "apple pear kiwi", 2},
    };
    for (const Case& c : cases)
    {
        Click(*FieldOf(*pBox));
        ASSERT_TRUE(FieldOf(*pBox)->GetEdit()->IsFocussed()) << c.typed;
        // One Backspace has to clear all of the old text; a remainder would mix with the next
        // typed text and be committed as an item nobody typed.
        Key(GK_BACKSPACE);
        Type(c.typed);
        // Typing opens nothing while inserting.
        EXPECT_FALSE(pBox->IsOpen()) << c.typed;
        // Moves the focus out of the combo box and thereby commits the text.
        pOther->RequestFocus();
        EXPECT_EQ(ItemTexts(*pBox), c.items) << c.typed;
        EXPECT_EQ(pBox->GetSelection(), c.selection) << c.typed;
    }
    // The new item sits below the last one and is as high.
    EXPECT_EQ(GeometryOf(pBox->GetItem(2)), "0,40,98,20");
    // A text set from outside is no commit of the user's.
    pBox->SetHeaderText(Qo_String("fig"));
    EXPECT_EQ(ItemTexts(*pBox), "apple pear kiwi");
}

TEST_F(ComboBoxTest, RemovingItemsKeepsTheSelectionOnItsItemOrClearsIt)
{
    CGUIComboBox* pBox = NewComboBox({"a", "b", "c", "d"});
    pBox->SetSelection(2);
    // The items behind the removed one move up, so "c" goes from index 2 to 1, and the selection
    // has to follow for the header to stay "c".
    ASSERT_TRUE(pBox->RemoveItem(pBox->GetItem(0), true));
    EXPECT_EQ(pBox->GetSelection(), 1);
    EXPECT_EQ(Header(*pBox), "c");
    // Index 1 is "c" by now, the selected item itself; with it go the selection and the header
    // text.
    ASSERT_TRUE(pBox->RemoveItem(pBox->GetItem(1), true));
    EXPECT_EQ(pBox->GetSelection(), -1);
    EXPECT_EQ(Header(*pBox), "");
    EXPECT_EQ(ToUtf8(pBox->GetSelectionString()), "");
    EXPECT_EQ(ItemTexts(*pBox), "b d");
    EXPECT_FALSE(pBox->RemoveItem(nullptr, true));

    // Selects "d" first, so that RemoveAllItems has a selection and a header text to clear.
    pBox->SetSelection(1);
    pBox->RemoveAllItems();
    EXPECT_EQ(pBox->GetNumberOfItems(), 0u);
    EXPECT_EQ(pBox->GetSelection(), -1);
    EXPECT_EQ(Header(*pBox), "");
}

TEST_F(ComboBoxTest, OpeningInTheTopDialogMovesTheComboBoxThereAndBack)
{
    auto* pDialog = new CGUICompositeObject(Root(), 50, 100, 200, 40, 0);
    CGUIComboBox* pBox = NewComboBox({"a", "b", "c", "d", "e"}, 10, pDialog);
    // Changing the parent on opening has to be switched on; the tests above, which leave it off,
    // find the box in its own parent.
    pBox->SetOpenInTopDialog(true);
    Refresh();
    pBox->Open();
    ASSERT_TRUE(pBox->IsOpen());
    // 82 needed, 10 below: the root takes it at the same place on screen,
    // 110 below there. The list shows all five items that fit.
    EXPECT_EQ(pBox->GetParent(), Root());
    // The dialog's 50,100 plus the box's 10,10 gives 60,110 in the root. Five items need 5 * 20 +
    // 2 = 102, which fits into the 110 below, so the limit of three does not hold here: 20 + 102 =
    // 122.
    EXPECT_EQ(GeometryOf(pBox), "60,110,100,122");
    EXPECT_EQ(GeometryOf(pBox->GetListBox()), "1,21,98,100");
    pBox->UpdateHeaderString();
    // The box returns to its old parent and to coordinates relative to it, so the move leaves no
    // trace.
    EXPECT_EQ(pBox->GetParent(), pDialog);
    EXPECT_EQ(GeometryOf(pBox), "10,10,100,20");

    // A modal dialog is the top dialog when there is one.
    auto* pModal = new CGUICompositeObject(Root(), 20, 20, 280, 200, 0);
    EventHandler()->AddModalDialog(pModal);
    auto* pInner = new CGUICompositeObject(pModal, 30, 150, 200, 40, 0);
    CGUIComboBox* pModalBox = NewComboBox({"a", "b"}, 10, pInner);
    pModalBox->SetOpenInTopDialog(true);
    Refresh();
    pModalBox->Open();
    EXPECT_EQ(pModalBox->GetParent(), pModal);
    // The position is converted to the modal dialog's coordinates: 30 of the inner parent plus 10
    // of the box.
    EXPECT_FLOAT_EQ(pModalBox->GetXPos(), 40.0f);
    pModalBox->UpdateHeaderString();
    EXPECT_EQ(pModalBox->GetParent(), pInner);
    // The event handler must not go on treating this dialog as the top one after the test.
    EventHandler()->RemoveModalDialog(pModal);
}

TEST_F(ComboBoxTest, AListThatFitsNowhereOpensTowardsTheLargerRoomOfTheTopmostParent)
{
    // Three items of 100 want 302, more than the screen's 240.
    auto* pBox = new CGUIComboBox(Root(), 10, 100, WIDTH, HEIGHT, BUTTON_WIDTH, 0);
    // Ready-made items are needed here, because an item added as text takes the field's height of
    // 20.
    for (int i = 0; i < 3; ++i)
        pBox->AddItem(new CGUIListItem(nullptr, 0, 0, 98, 100, Qo_String("big"), false, 0, 0, 0, 0), true);
    pBox->SetOpenInTopDialog(true);
    Refresh();
    pBox->Open();
    ASSERT_TRUE(pBox->IsOpen());
    EXPECT_EQ(pBox->GetParent(), Root());
    // 120 below, as much above: downwards, limited to the room below.
    EXPECT_EQ(GeometryOf(pBox), "10,100,100,140");
    EXPECT_EQ(GeometryOf(pBox->GetListBox()), "1,21,98,118");
    pBox->UpdateHeaderString();
    EXPECT_EQ(GeometryOf(pBox), "10,100,100,20");
}

TEST_F(ComboBoxTest, DataPoolEntriesSetTheHeaderOrReplaceTheItems)
{
    CGUIComboBox* pBox = NewComboBox({"old"});
    // Selecting first gives the single value something it could wrongly change.
    pBox->SetSelection(0);
    ValueRecorder dataPool;
    pBox->GetDataPoolConnector()->AddObserver(&dataPool);

    // A single value shows in the header; the selection stays.
    CDataPoolEntry single(1);
    single.Set(CGUIValue(Qo_String("typed"), CGUIValue::STRING), 0, 0);
    pBox->OnDataPoolEntryChanged(single);
    EXPECT_EQ(Header(*pBox), "typed");
    EXPECT_EQ(pBox->GetSelection(), 0);
    EXPECT_EQ(ItemTexts(*pBox), "old");
    // The value shown in the header is also passed on to the connector's observers.
    ASSERT_FALSE(dataPool.values.empty());
    EXPECT_EQ(dataPool.values.back().text, "typed");

    // A column of values becomes the items; the first shows in the header.
    CDataPoolEntry column(2);
    // Two columns and three rows. The second column is filled with 7 further down, so a reader
    // that took in all cells would show it among the items.
    column.SetMaxSize(2, 3, false);
    const char* texts[] = {"x", "y", "z"};
    for (unsigned y = 0; y < 3; ++y)
    {
        column.Set(CGUIValue(Qo_String(texts[y]), CGUIValue::STRING), 0, y);
        column.Set(CGUIValue(7), 1, y);
    }
    pBox->OnDataPoolEntryChanged(column);
    EXPECT_EQ(ItemTexts(*pBox), "x y z");
    // The old selection went with the old items. The first new text shows in the header without
    // being selected.
    EXPECT_EQ(pBox->GetSelection(), -1);
    EXPECT_EQ(Header(*pBox), "x");
    // A value that is no string is accepted too and shown as its text.
    EXPECT_TRUE(pBox->SetValue(CGUIValue(5)));
    EXPECT_EQ(Header(*pBox), "5");
}

TEST_F(ComboBoxTest, AHeaderThatTakesNoFocusOpensTheListOfASearchingComboBoxOnly)
{
    struct Case
    {
        const char* name;
        int type;
        bool focussable;
        bool opens;
        // A press on the field's edit begins editing in any case; the list
        // that opens takes the focus away again.
        bool edits;
    };
    // A header that takes no focus cannot be used for typing a search, so there the click opens
    // the list instead. While inserting, the list stays closed in any case.
    const Case cases[] = {
        {"searching, not focussable", CGUIComboBox::INPUT_SEARCHED, false, true, false},
        {"searching, focussable: the click edits", CGUIComboBox::INPUT_SEARCHED, true, false, true},
        {"inserting, not focussable", CGUIComboBox::INPUT_INSERTED, false, false, true},
    };
    for (const Case& c : cases)
    {
        CGUIComboBox* pBox = NewComboBox({"a", "b"});
        pBox->SetInputActionType(c.type);
        pBox->SetHeaderFocussable(c.focussable);
        EXPECT_EQ(FieldOf(*pBox)->CanGetFocus(), c.focussable) << c.name;
        Click(*FieldOf(*pBox));
        EXPECT_EQ(pBox->IsOpen(), c.opens) << c.name;
        EXPECT_EQ(FieldOf(*pBox)->GetEdit()->IsFocussed(), c.edits) << c.name;
        if (c.opens)
        {
            // A second click on the same field closes the list, so the header acts as a larger
            // button.
            Click(*FieldOf(*pBox));
            EXPECT_FALSE(pBox->IsOpen()) << c.name;
        }
        // The next case puts its box at the same place; a box left behind could take its clicks.
        delete pBox;
    }
}

TEST_F(ComboBoxTest, ArrowKeysFocusTheSelectedItemAndTheFocusLeavingClosesTheList)
{
    CGUIComboBox* pBox = NewComboBox({"a", "b", "c"});
    auto* pOther = new CGUIButton(Root(), 200, 200, 50, 20, Qo_String("x"), NoCommand(), 0);
    pBox->SetSelection(1);
    Click(*ButtonOf(*pBox));
    ASSERT_TRUE(pBox->IsOpen());
    // Moves the focus from the selected item to the button, so that the arrow key below has
    // something to move back.
    ButtonOf(*pBox)->RequestFocus();
    // Focus moving inside the combo box leaves it open.
    EXPECT_TRUE(pBox->IsOpen());
    // The result is false although the focus moves, so the return value does not tell whether the
    // key had an effect.
    EXPECT_FALSE(pBox->DoKeyDown(GK_DOWN, 0));
    EXPECT_EQ(EventHandler()->GetFocussedObject(), pBox->GetItem(1));
    for (int iKey : {GK_NONE, GK_ACTION, GK_LEFT})
        EXPECT_FALSE(pBox->DoKeyDown(iKey, 0)) << iKey;

    // The focus goes to an object outside the combo box, which closes the list just as a press
    // elsewhere does.
    pOther->RequestFocus();
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(GeometryOf(pBox), "10,10,100,20");
    // Closed, the arrows focus nothing.
    pOther->RequestFocus();
    EXPECT_FALSE(pBox->DoKeyDown(GK_UP, 0));
    EXPECT_EQ(EventHandler()->GetFocussedObject(), pOther);
}

TEST_F(ComboBoxTest, GrayingOutAndDisablingReachTheWholeSubtree)
{
    CGUIComboBox* pBox = NewComboBox({"a"});
    pBox->SetGrayedOut(true);
    pBox->SetDisabled(true);
    // Reaches from the box down to the edit inside the field and the item inside the list, so a
    // flag that stops halfway is noticed.
    for (CGUIObject* pPart : std::vector<CGUIObject*>{pBox, pBox->GetComboBoxHeader(), FieldOf(*pBox),
                                                      FieldOf(*pBox)->GetEdit(), ButtonOf(*pBox), pBox->GetListBox(),
                                                      pBox->GetItem(0)})
    {
        EXPECT_TRUE(pPart->IsGrayedOut()) << ToUtf8(pPart->GetTagName());
        EXPECT_TRUE(pPart->IsDisabled()) << ToUtf8(pPart->GetTagName());
    }
    // Clearing the flag has to reach the parts in the same way as setting it.
    pBox->SetGrayedOut(false);
    EXPECT_FALSE(pBox->GetItem(0)->IsGrayedOut());
    EXPECT_FALSE(ButtonOf(*pBox)->IsGrayedOut());
}

TEST_F(ComboBoxTest, OperationsThatNeedAMissingPartAreLoggedAndChangeNothing)
{
    struct Case
    {
        const char* name;
        bool removeHeader;
        // Each operation checks its own result on the damaged box; the loop then compares the log
        // and the selection.
        std::function<void(CGUIComboBox&)> operation;
        const char* logged;
    };
    const Case cases[] = {
        {"AddItem", true, [](CGUIComboBox& b) { EXPECT_FALSE(b.AddItem(Qo_String("x"), true)); },
         "ERROR: CGUIComboBox::AddItem: The header or the list is not constructed.\n"},
        {"AddItem of an item", false,
         [](CGUIComboBox& b) {
             // The item lives on the stack. This works only because AddItem refuses it without
             // taking it over; a box that kept or deleted it would break here.
             CGUIListItem item(nullptr, 0, 0, 10, 10, Qo_String("x"), false, 0, 0, 0, 0);
             EXPECT_FALSE(b.AddItem(&item, true));
         },
         "ERROR: CGUIComboBox::AddItem: The header or the list is not constructed.\n"},
        // The items it cannot take are deleted.
        {"AddItems", false, [](CGUIComboBox& b) { EXPECT_EQ(b.AddItems({new CGUIListItem()}, true), 0u); },
         "ERROR: CGUIComboBox::AddItems: The header or the list is not constructed.\n"},
        {"SetSelection", false, [](CGUIComboBox& b) { b.SetSelection(0); },
         "ERROR: CGUIComboBox::SetSelection: The header or the list is not constructed.\n"},
        {"Open", true, [](CGUIComboBox& b) { b.Open(); },
         "ERROR: CGUIComboBox::Open: The header or the list is not constructed.\n"},
        {"IsOpen", false, [](CGUIComboBox& b) { EXPECT_FALSE(b.IsOpen()); },
         "ERROR: CGUIComboBox::IsOpen: The list is not constructed.\n"},
        {"FocusSelectedItem", true, [](CGUIComboBox& b) { EXPECT_FALSE(b.FocusSelectedItem()); },
         "ERROR: CGUIComboBox::FocusSelectedItem: The header or the list is not constructed.\n"},
    };
    for (const Case& c : cases)
    {
        CGUIComboBox* pBox = NewComboBox({"a"});
        CGUIObject* pPart = c.removeHeader ? static_cast<CGUIObject*>(pBox->GetComboBoxHeader())
                                           : static_cast<CGUIObject*>(pBox->GetListBox());
        // Deletes the part behind the box's back; the box has to notice and return null from its
        // getter instead of a dangling pointer.
        delete pPart;
        EXPECT_EQ(c.removeHeader ? static_cast<CGUIObject*>(pBox->GetComboBoxHeader())
                                 : static_cast<CGUIObject*>(pBox->GetListBox()),
                  nullptr)
            << c.name;
        // Cleared after the deletion, so exactly one line, that of the operation, may follow.
        m_Log.lines.clear();
        c.operation(*pBox);
        EXPECT_EQ(m_Log.lines, (std::vector<std::string>{c.logged})) << c.name;
        EXPECT_EQ(pBox->GetSelection(), -1) << c.name;
        // Closing without parts says nothing.
        m_Log.lines.clear();
        if (c.removeHeader)
            pBox->UpdateHeaderString();
        EXPECT_TRUE(m_Log.lines.empty()) << c.name;
        delete pBox;
    }
}

TEST_F(ComboBoxTest, AReadComboBoxShowsTheValueOfItsBindingInItsHeader)
{
    const DataPoolResource_t id = CGUIDataPool::AddEntry();
    CGUIDataPool::Set(id, CGUIValue(Qo_String("bound"), CGUIValue::STRING), 0, 0);
    // The change is delivered before the ID is registered, so the header cannot get the text from
    // a notification still waiting.
    CGUIDataPool::DeliverChanges();
    // Ties the entry to object ID 99, which the written box and therefore the read one carry.
    CGUIDataPool::Register(id, 99);
    CGUIComboBox box(nullptr, 1, 2, WIDTH, HEIGHT, BUTTON_WIDTH, 99);
    box.AddItem(Qo_String("a"), true);
    std::unique_ptr<CGUIObject> pRead(LoadControl(WritePart(box, true)));
    auto* pBox = dynamic_cast<CGUIComboBox*>(pRead.get());
    ASSERT_NE(pBox, nullptr);
    // The binding supplies the header text although the only item is "a", and nothing gets
    // selected by it.
    EXPECT_EQ(Header(*pBox), "bound");
    EXPECT_EQ(pBox->GetSelection(), -1);
}

TEST_F(ComboBoxTest, TheStreamKeepsEverythingAndOlderVersionsAreRead)
{
    CGUIComboBox box(nullptr, 3, 4, WIDTH, HEIGHT, BUTTON_WIDTH, 77);
    for (const char* text : {"a", "b", "c"})
        box.AddItem(Qo_String(text), true);
    box.SetInputActionType(CGUIComboBox::INPUT_INSERTED);
    box.SetSelection(2);
    const std::string xml = WritePart(box, true);
    EXPECT_EQ(ElementOf(xml, "ClassVersion"), "4");
    EXPECT_EQ(ElementOf(xml, "InputActionType"), "0");
    EXPECT_EQ(ElementOf(xml, "FrameBorderWidth"), "1.000000");
    EXPECT_EQ(ElementOf(xml, "Selection"), "2");

    // The scroll bars' anchor layouters keep distances of their own history:
    // the first read is compared by the own group, from then on the whole
    // block stays the same.
    std::unique_ptr<CGUIObject> pRead;
    const std::string again = RoundTrip(box, pRead);
    // The last group of that name is the box's own; comparing from there on leaves out the base
    // part with the layouters.
    EXPECT_EQ(again.substr(again.rfind("<GUIComboBox>\n")), xml.substr(xml.rfind("<GUIComboBox>\n")));
    std::unique_ptr<CGUIObject> pReadAgain;
    EXPECT_EQ(RoundTrip(*pRead, pReadAgain), again);
    auto* pBox = dynamic_cast<CGUIComboBox*>(pRead.get());
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pBox->GetComboBoxHeader(), nullptr);
    ASSERT_NE(pBox->GetListBox(), nullptr);
    EXPECT_EQ(pBox->GetSelection(), 2);
    EXPECT_EQ(Header(*pBox), "c");
    EXPECT_EQ(ItemTexts(*pBox), "a b c");
    EXPECT_EQ(pBox->GetInputActionType(), CGUIComboBox::INPUT_INSERTED);
    EXPECT_FALSE(pBox->IsOpen());
    EXPECT_EQ(GeometryOf(pBox), "3,4,100,20");

    // Version 3 has no selection: the first item is selected.
    std::string v3 = WithoutElement(WithElement(xml, "ClassVersion", "3"), "Selection");
    pRead.reset(LoadControl(v3));
    pBox = dynamic_cast<CGUIComboBox*>(pRead.get());
    ASSERT_NE(pBox, nullptr);
    EXPECT_EQ(pBox->GetSelection(), 0);
    EXPECT_EQ(Header(*pBox), "a");
    EXPECT_TRUE(m_Log.lines.empty());

    // A stored selection the items do not have is refused with a message.
    pRead.reset(LoadControl(WithElement(xml, "Selection", "9")));
    pBox = dynamic_cast<CGUIComboBox*>(pRead.get());
    ASSERT_NE(pBox, nullptr);
    // The invalid index is dropped, not moved into range, and the items are still read in full.
    EXPECT_EQ(pBox->GetSelection(), -1);
    EXPECT_EQ(ItemTexts(*pBox), "a b c");
    EXPECT_TRUE(Logged("ERROR: CGUIComboBox::ReadFromStream: The selection 9 lies outside the list of 3 items.\n"));

    // A version this build does not know leaves the combo box as it was.
    CGUIComboBox target(nullptr, 0, 0, 50, 20, 10, 0);
    target.AddItem(Qo_String("kept"), true);
    // Starts at the class version, the part that ReadPart expects for an object that exists
    // already.
    const std::string body = xml.substr(xml.find("<ClassVersion>"));
    // The version has to be checked before anything is changed; otherwise the item "kept" would be
    // gone by the time of the exception.
    EXPECT_THROW(ReadPart(target, WithElement(body, "ClassVersion", "5")), CGUIStreamingException);
    EXPECT_EQ(ItemTexts(target), "kept");
    CGUIComboBoxHeader header(nullptr, 0, 0, 50, 20, Qo_String("h"), 10, 0);
    const std::string headerBody = WritePart(header, false);
    for (const char* version : {"1", "3"})
        EXPECT_THROW(ReadPart(header, WithElement(headerBody, "ClassVersion", version)), CGUIStreamingException)
            << version;
    // The header, too, refuses before it changes anything, so its text survives both attempts.
    EXPECT_EQ(ToUtf8(header.GetText()), "h");
}

TEST_F(ComboBoxTest, VersionsBeforeThreeCarryAHexColourAndVersionsBeforeTwoPutTheirValuesFirst)
{
    CGUIComboBox box(nullptr, 3, 4, WIDTH, HEIGHT, BUTTON_WIDTH, 0);
    for (const char* text : {"a", "b"})
        box.AddItem(Qo_String(text), true);
    CGUICompositeObject composite(nullptr, 3, 4, WIDTH, HEIGHT, 0);
    const std::string xml = WritePart(box, true);
    // The composite block of the combo box: from its own ClassVersion on to
    // the own group.
    const size_t compositeStart = xml.find("<ClassVersion>", xml.find("<ClassVersion>") + 1);
    // Searching for the group's first element as well tells the own group apart from other tags of
    // the same name.
    const size_t ownGroup = xml.find("<GUIComboBox>\n<InputActionType>");
    const std::string compositeBlock = xml.substr(compositeStart, ownGroup - compositeStart);
    // The values both older versions share, written by hand: the colour is a hex text and the
    // command stands inside the group.
    const std::string values = Value("InputActionType", "0") + Value("FrameBackgroundColor", "0xff112233") +
                               Value("FrameBorderWidth", "2") + "<GUICommand>\n" + Value("CommandClassID", "0") +
                               "</GUICommand>\n";
    struct Case
    {
        const char* name;
        std::string body;
    };
    // Both bodies hold the same parts and differ in their order: version 1 puts the bare values in
    // front of the composite block, version 2 puts them behind it in a group.
    const Case cases[] = {
        {"version 1", Value("ClassVersion", "1") + values + compositeBlock},
        {"version 2", Value("ClassVersion", "2") + compositeBlock + "<GUIComboBox>\n" + values + "</GUIComboBox>\n"},
    };
    for (const Case& c : cases)
    {
        // Built without arguments, so the values, the list and the items checked below come from
        // the stream.
        CGUIComboBox target;
        ReadPart(target, c.body);
        EXPECT_EQ(target.GetInputActionType(), CGUIComboBox::INPUT_INSERTED) << c.name;
        EXPECT_EQ(target.GetColor(CGUIComboBox::FRAME_BACKGROUND_COLOR), 0xff112233u) << c.name;
        EXPECT_FLOAT_EQ(target.GetFrameBorderWidth(), 2.0f) << c.name;
        ASSERT_NE(target.GetListBox(), nullptr) << c.name;
        // The list lies inside the new borders.
        EXPECT_EQ(GeometryOf(target.GetListBox()), "2,21,96,0") << c.name;
        EXPECT_EQ(ItemTexts(target), "a b") << c.name;
        // These versions store no selection, so the first item is selected, as for version 3.
        EXPECT_EQ(target.GetSelection(), 0) << c.name;
    }
}

} // namespace
