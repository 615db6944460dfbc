/*
 * Checks a tab container built from two parts: a box with a radio button per page, and a client
 * area that holds the pages. Pages added to the container end up in the client area, and the
 * buttons are created, labelled and placed to match. The stored active tab, the selected button
 * and the visible page are separate states, which a click, SetActiveTab and UpdateTabs change in
 * different ways. The later tests stream containers and single pages, including older layouts and
 * broken input, and check that buttons and behaviours are built again.
 */
#include <gtest/gtest.h>

#include "CGUIIllegalChildException.h"
#include "CGUILocalisationHandler.h"
#include "CGUIRadioButton.h"
#include "CGUIRadioButtonGroup.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamingException.h"
#include "CGUITabClientArea.h"
#include "CGUITabContainer.h"
#include "CGUITabItem.h"
#include "CGUITabItemBehaviour.h"
#include "CGUIText.h"
#include "ControlTestSupport.h"
#include "StandardImageID.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

class TabContainerTest : public ControlTest
{
protected:
    TabContainerTest()
    {
        // The container dresses its buttons with these two images, so they are registered before a
        // test creates one.
        AddImage(IMG_STDCTRL_KEYBOARDBTN_STANDARD, 16, 16);
        AddImage(IMG_STDCTRL_KEYBOARDBTN_PRESSED, 16, 16);
    }
    // A container at (10, 10), 300 x 200, with pages captioned by the
    // texts.
    CGUITabContainer* MakeContainer(const std::vector<std::string>& captions, float fWidth = 300.0f)
    {
        // The container hangs below the root, but the caller has to delete it; the tests put it in
        // a unique_ptr.
        auto* pTabs = new CGUITabContainer(Root(), 10, 10, fWidth, 200, 0);
        for (const std::string& caption : captions)
            pTabs->AddTab(new CGUITabItem(0, 0, 10, 10, Qo_String(caption.c_str()), 0));
        return pTabs;
    }
    // Gives null if the child is missing its radio button type; the helpers below use the result
    // unchecked.
    static CGUIRadioButton* Button(CGUITabContainer& tabs, Qo_UInt32 uiIndex)
    {
        return dynamic_cast<CGUIRadioButton*>(tabs.GetButtonBox()->GetChild(uiIndex));
    }
    static CGUIObject* Page(CGUITabContainer& tabs, Qo_UInt32 uiIndex)
    {
        return tabs.GetClientArea()->GetChild(uiIndex);
    }
    // The buttons' requested geometry, "x,y,width,height" each.
    static std::vector<std::string> ButtonGeometry(CGUITabContainer& tabs)
    {
        std::vector<std::string> result;
        for (Qo_UInt32 i = 0; i < tabs.GetButtonBox()->GetChildCount(); ++i)
            result.push_back(GeometryOf(tabs.GetButtonBox()->GetChild(i)));
        return result;
    }
    // Per button "s" when selected, "-" when not; per page "v" when
    // visible, "-" when not.
    static std::string Selection(CGUITabContainer& tabs)
    {
        // Buttons come first, then a space, then pages: "s-- -v-" means the first button is
        // selected while the second page is shown. Keeping both halves apart lets a test see them
        // disagree.
        std::string text;
        for (Qo_UInt32 i = 0; i < tabs.GetButtonBox()->GetChildCount(); ++i)
            text += Button(tabs, i)->IsSelected() ? "s" : "-";
        text += " ";
        for (Qo_UInt32 i = 0; i < tabs.GetClientArea()->GetChildCount(); ++i)
            text += Page(tabs, i)->IsInvisible() ? "-" : "v";
        return text;
    }
    static std::vector<std::string> Labels(CGUITabContainer& tabs)
    {
        std::vector<std::string> result;
        for (Qo_UInt32 i = 0; i < tabs.GetButtonBox()->GetChildCount(); ++i)
            result.push_back(ToUtf8(Button(tabs, i)->GetLabel()->GetText()));
        return result;
    }
    // Reads a whole control, outer element and class ID included, through the factory. The caller
    // owns the result, unlike with ReadPart, which fills an object that exists already.
    static CGUIObject* LoadControl(const std::string& xml)
    {
        return ReadXml(xml, [](CGUIStreamReader&) { return Registry()->GetFactoryManager()->LoadDialogFromStream(); });
    }
    static std::string Value(const char* tag, const std::string& value)
    {
        return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
    }
};

TEST_F(TabContainerTest, EachPageGetsADressedButtonAndTheFirstIsShown)
{
    // Starts without pages to show that both parts exist from construction on.
    std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({}));
    ASSERT_NE(pTabs->GetButtonBox(), nullptr);
    ASSERT_NE(pTabs->GetClientArea(), nullptr);
    EXPECT_EQ(pTabs->GetChildCount(), 2u);
    EXPECT_EQ(pTabs->GetButtonBox()->GetChildCount(), 0u);
    EXPECT_EQ(ToUtf8(pTabs->GetButtonBox()->GetTagName()), "GUITabButtonBox");
    EXPECT_EQ(ToUtf8(pTabs->GetClientArea()->GetTagName()), "GUITabClientArea");
    EXPECT_EQ(pTabs->GetClientArea()->GetContainer(), pTabs.get());

    // Uses AddObject on purpose, where MakeContainer uses AddTab: both ways must lead a page to
    // the client area and give it a button.
    for (const char* caption : {"One", "Two", "Three"})
        pTabs->AddObject(new CGUITabItem(0, 0, 10, 10, Qo_String(caption), 0));
    EXPECT_EQ(pTabs->GetChildCount(), 2u) << "pages go to the client area";
    EXPECT_EQ(ButtonGeometry(*pTabs), (std::vector<std::string>{"0,0,100,20", "100,0,100,20", "200,0,100,20"}));
    EXPECT_EQ(Selection(*pTabs), "s-- v--");
    EXPECT_EQ(Labels(*pTabs), (std::vector<std::string>{"One", "Two", "Three"}));
    // The page was created as 10 x 10. The client area is 300 wide and 200 - 20 = 180 high, and
    // the page takes that size.
    EXPECT_EQ(GeometryOf(Page(*pTabs, 1)), "0,0,300,180") << "a page fills the client area";

    CGUIRadioButton* pButton = Button(*pTabs, 2);
    EXPECT_EQ(pButton->GetCheckBoxLayout(), CGUIBaseCheckBox::ICON_FILL_OBJECT);
    EXPECT_EQ(RectOf(pButton->GetIconRect()), "0,0,100,20");
    EXPECT_EQ(BordersOf(pButton->GetNinePatchBorders()), "5,5,5,5");
    EXPECT_EQ(pButton->GetImage(CGUISelectableImages::SELECTED_NORMAL), IMG_STDCTRL_KEYBOARDBTN_PRESSED);
    EXPECT_EQ(pButton->GetImage(CGUISelectableImages::NOT_SELECTED_NORMAL), IMG_STDCTRL_KEYBOARDBTN_STANDARD);
    EXPECT_EQ(pButton->GetLabel()->GetTextWidth(), 100.0f);
    EXPECT_EQ(pButton->GetLabel()->GetTextHeight(), 20.0f);
    // The behaviour ties a button to its page by index and client area, so a wrong index here
    // would make a click show another page.
    auto* pBehaviour = dynamic_cast<CGUITabItemBehaviour*>(pButton->GetBehaviour());
    ASSERT_NE(pBehaviour, nullptr);
    EXPECT_EQ(pBehaviour->GetTabIndex(), 2u);
    EXPECT_EQ(pBehaviour->GetClientArea(), pTabs->GetClientArea());
}

TEST_F(TabContainerTest, ButtonsAreSizedAndPlacedAlongTheirEdge)
{
    struct Case
    {
        const char* name;
        float fWidth;
        // Edge that carries the buttons: 0 top, 1 bottom, 2 left, 3 right. Other numbers are
        // accepted by the setter but match no edge.
        int iAlignment;
        // Shares the edge among the buttons up to a limit: 250 / 3 gives 83, but 1000 / 3 is cut
        // to 200. On a side edge 200 / 3 would be 66, and the height stops at 50.
        bool bAutoSize;
        // Puts half of the free space before the first button: (400 - 3 x 100) / 2 = 50 in a row,
        // (200 - 3 x 20) / 2 = 70 in a column.
        bool bCentred;
        // Positions count from the button box, not from the container, so the bottom edge gives
        // the same numbers as the top.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"auto-size shares the width", 250, 0, true, false, {"0,0,83,20", "83,0,83,20", "166,0,83,20"}},
        {"auto-size up to the maximum", 1000, 0, true, false, {"0,0,200,20", "200,0,200,20", "400,0,200,20"}},
        {"centred in the row", 400, 0, false, true, {"50,0,100,20", "150,0,100,20", "250,0,100,20"}},
        {"bottom edge as the top", 300, 1, false, false, {"0,0,100,20", "100,0,100,20", "200,0,100,20"}},
        {"left edge stacks a column", 300, 2, false, false, {"0,0,100,20", "0,20,100,20", "0,40,100,20"}},
        {"auto-size shares the height", 300, 3, true, false, {"0,0,100,50", "0,50,100,50", "0,100,100,50"}},
        {"centred in the column", 300, 2, false, true, {"0,70,100,20", "0,90,100,20", "0,110,100,20"}},
        {"an unknown edge gives empty buttons", 300, 7, false, false, {"0,0,0,0", "0,0,0,0", "0,0,0,0"}},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({"A", "B", "C"}, c.fWidth));
        pTabs->SetAlignment(c.iAlignment);
        pTabs->SetCenterButtons(c.bCentred);
        pTabs->SetAutoSizeButtons(c.bAutoSize);
        // UpdateTabs isn't called in between; the setters must have laid out the buttons
        // themselves.
        EXPECT_EQ(ButtonGeometry(*pTabs), c.expected) << c.name;
    }
}

TEST_F(TabContainerTest, ThePartsSitOnTheChosenEdge)
{
    struct Case
    {
        int iAlignment;
        const char* box;
        const char* area;
    };
    // 300 x 200 with buttons of 100 x 20; an unknown edge keeps the last
    // layout.
    const Case cases[] = {
        {0, "0,0,300,20", "0,20,300,180"},   {1, "0,180,300,20", "0,0,300,180"},
        {2, "0,0,100,200", "100,0,200,200"}, {3, "200,0,100,200", "0,0,200,200"},
        {9, "200,0,100,200", "0,0,200,200"},
    };
    // One container goes through all rows, so their order matters: the unknown edge 9 is expected
    // to show the layout of the row before it.
    std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({"A"}));
    for (const Case& c : cases)
    {
        pTabs->SetAlignment(c.iAlignment);
        EXPECT_EQ(GeometryOf(pTabs->GetButtonBox()), c.box) << c.iAlignment;
        EXPECT_EQ(GeometryOf(pTabs->GetClientArea()), c.area) << c.iAlignment;
    }
    // Goes back to a known edge first, because the loop ends on an unknown one. The new width must
    // then reach the client area and, through it, the page.
    pTabs->SetAlignment(0);
    pTabs->SetWidth(200);
    EXPECT_EQ(GeometryOf(pTabs->GetClientArea()), "0,20,200,180") << "a resize lays the parts out";
    EXPECT_EQ(GeometryOf(Page(*pTabs, 0)), "0,0,200,180");
}

TEST_F(TabContainerTest, OnlyTabItemsBecomePagesAndRemovingOneTakesTheLastButton)
{
    std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({"A", "B", "C"}));
    CGUIObject* pStray = new CGUIObject();
    EXPECT_THROW(pTabs->GetClientArea()->AddObject(pStray), CGUIIllegalChildException);
    EXPECT_THROW(pTabs->AddObject(pStray), CGUIIllegalChildException);
    // Both calls refused the object by throwing, so it still belongs to the test and must be
    // deleted here.
    delete pStray;
    EXPECT_FALSE(pTabs->AddTab(nullptr));
    EXPECT_EQ(pTabs->GetClientArea()->GetChildCount(), 3u);

    // Remembered to tell which button goes when the middle page is deleted: if its own button
    // went, the labels would look the same, so the check needs a pointer as well.
    CGUIObject* pFirstButton = Button(*pTabs, 0);
    // Deleting the page is enough to take it out of the client area. One button is dropped, and
    // the others are labelled again from the pages left, which is why the second now reads "C".
    delete Page(*pTabs, 1);
    EXPECT_EQ(pTabs->GetButtonBox()->GetChildCount(), 2u);
    EXPECT_EQ(Button(*pTabs, 0), pFirstButton) << "the last button goes";
    EXPECT_EQ(Labels(*pTabs), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(ButtonGeometry(*pTabs), (std::vector<std::string>{"0,0,100,20", "100,0,100,20"}));

    // Taking the client area out of the container forgets it.
    CGUITabClientArea* pArea = pTabs->GetClientArea();
    // After the removal the container no longer deletes the area, so the test does so at the end.
    // Both sides must drop their pointers to each other, or one would be left dangling.
    pTabs->RemoveObject(pArea);
    EXPECT_EQ(pTabs->GetClientArea(), nullptr);
    EXPECT_EQ(pArea->GetContainer(), nullptr);
    delete pArea;
}

TEST_F(TabContainerTest, AClickShowsItsPageButLeavesTheStoredActiveTab)
{
    std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({"A", "B", "C"}));
    Refresh();
    // The third button lies at x 210 to 310, y 10 to 30.
    Press(260, 20);
    Release(260, 20);
    EXPECT_EQ(Selection(*pTabs), "--s --v");
    // The click moved the selection and the page, but the stored index is still that of the first
    // tab.
    EXPECT_EQ(pTabs->GetActiveTabIndex(), 0);
    // Any later button update shows the stored tab again.
    pTabs->SetButtonSize(90, 20);
    EXPECT_EQ(Selection(*pTabs), "s-- v--");

    // The reverse of the click: the stored index and the page change, while the first button stays
    // selected until the next UpdateTabs.
    pTabs->SetActiveTab(1);
    EXPECT_EQ(pTabs->GetActiveTabIndex(), 1);
    EXPECT_EQ(Selection(*pTabs), "s-- -v-") << "the buttons' selection is not touched";
    // One past the last index, 2, and one below the first. Both must be ignored without a change
    // to index, buttons or pages.
    for (int iIndex : {3, -1})
    {
        pTabs->SetActiveTab(iIndex);
        EXPECT_EQ(pTabs->GetActiveTabIndex(), 1) << iIndex;
        EXPECT_EQ(Selection(*pTabs), "s-- -v-") << iIndex;
    }
    // Brings the buttons in line with the stored index, so both halves agree again.
    pTabs->UpdateTabs();
    EXPECT_EQ(Selection(*pTabs), "-s- -v-");
}

TEST_F(TabContainerTest, ADumpOfWhatRunsLeavesTheTabsWorking)
{
    std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({"A", "B", "C"}));
    Refresh();
    // The last argument asks for a dump of live objects. A plain write takes the tab behaviours
    // off the buttons; this one must leave them on, or the click below would no longer switch
    // pages.
    WritePart(*pTabs, true, true);
    EXPECT_NE(dynamic_cast<CGUITabItemBehaviour*>(Button(*pTabs, 2)->GetBehaviour()), nullptr);
    Press(260, 20);
    Release(260, 20);
    EXPECT_EQ(Selection(*pTabs), "--s --v");
}

// --- streaming -----------------------------------------------------------------------

TEST_F(TabContainerTest, AContainerRoundTripsWithItsPagesAndItsButtonsComeBack)
{
    std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({"A", "B"}));
    pTabs->SetAlignment(2);
    pTabs->SetCenterButtons(true);
    pTabs->SetFontID(TEST_FONT);
    pTabs->GetNinePatch() = CGUINinePatch(1, 2, 3, 4);
    // The nine-patch was changed through a reference, which the container can't notice, so the
    // buttons are updated by hand before they are written.
    pTabs->UpdateTabs();
    const std::string xml = WritePart(*pTabs, true);
    EXPECT_EQ(Button(*pTabs, 0)->GetBehaviour(), nullptr) << "writing takes the tab behaviours off";
    // A container that stays in use after a plain write needs this call, since it gives the
    // buttons their behaviours back.
    pTabs->UpdateTabs();
    EXPECT_NE(Button(*pTabs, 0)->GetBehaviour(), nullptr);
    EXPECT_EQ(xml.substr(0, xml.find("</ControlClassID>")), "<GUITabContainer>\n<ControlClassID>-51");

    std::unique_ptr<CGUIObject> pRead(LoadControl(xml));
    auto* pReadTabs = dynamic_cast<CGUITabContainer*>(pRead.get());
    ASSERT_NE(pReadTabs, nullptr);
    ASSERT_NE(pReadTabs->GetClientArea(), nullptr);
    EXPECT_EQ(pReadTabs->GetChildCount(), 2u);
    EXPECT_EQ(pReadTabs->GetClientArea()->GetContainer(), pReadTabs);
    EXPECT_EQ(pReadTabs->GetAlignment(), 2);
    EXPECT_TRUE(pReadTabs->GetCenterButtons());
    EXPECT_EQ(pReadTabs->GetFontID(), TEST_FONT);
    EXPECT_EQ(pReadTabs->GetNinePatch(), CGUINinePatch(1, 2, 3, 4));
    EXPECT_EQ(Labels(*pReadTabs), (std::vector<std::string>{"A", "B"}));
    // Two buttons of 20 in a column of 200 leave 160, so the first starts at 80. This shows that
    // edge and centring were both applied after reading.
    EXPECT_EQ(ButtonGeometry(*pReadTabs), (std::vector<std::string>{"0,80,100,20", "0,100,100,20"}));
    EXPECT_EQ(Selection(*pReadTabs), "s- v-");
    EXPECT_NE(dynamic_cast<CGUITabItemBehaviour*>(Button(*pReadTabs, 1)->GetBehaviour()), nullptr);
    // Equal text also shows that reading neither doubled the buttons nor lost one.
    EXPECT_EQ(WritePart(*pReadTabs, true), xml);

    // A version-1 stream has neither the centring flag nor the font.
    std::string old = xml;
    // 30 is the length of the replaced element. The first match is the one changed, and later
    // version elements stay as they are.
    old.replace(old.find("<ClassVersion>2</ClassVersion>"), 30, "<ClassVersion>1</ClassVersion>");
    // The container's own group comes last; the button labels have fonts
    // of their own.
    const size_t own = old.rfind("<GUITabContainer>\n");
    // Cuts the two fields from the tail alone; removing the first FontID of the whole text would
    // hit a button label instead.
    old = old.substr(0, own) + WithoutElement(WithoutElement(old.substr(own), "CenterButtons"), "FontID");
    pRead.reset(LoadControl(old));
    // The reset has deleted the previous container, so the pointer into it must be fetched again
    // before use.
    pReadTabs = dynamic_cast<CGUITabContainer*>(pRead.get());
    ASSERT_NE(pReadTabs, nullptr);
    EXPECT_FALSE(pReadTabs->GetCenterButtons());
    EXPECT_EQ(pReadTabs->GetFontID(), -1);
    // The left edge was still read from the old stream, but without centring the column starts at
    // 0 instead of 80.
    EXPECT_EQ(ButtonGeometry(*pReadTabs), (std::vector<std::string>{"0,0,100,20", "0,20,100,20"}));

    // An active tab beyond the pages selects no button and leaves the
    // pages as they are.
    pRead.reset(LoadControl(WithElement(xml, "ActiveTabIndex", "5")));
    pReadTabs = dynamic_cast<CGUITabContainer*>(pRead.get());
    ASSERT_NE(pReadTabs, nullptr);
    EXPECT_EQ(Selection(*pReadTabs), "-- v-");
}

TEST_F(TabContainerTest, ABrokenStreamLeavesTheContainerWithItsTwoParts)
{
    std::unique_ptr<CGUITabContainer> pTabs(MakeContainer({"A", "B"}));
    const std::string xml = WritePart(*pTabs, false);
    // Differs from the written container in pages and edge, so settings taken over from the broken
    // stream would be noticed.
    std::unique_ptr<CGUITabContainer> pTarget(MakeContainer({"X"}));
    pTarget->SetAlignment(3);
    EXPECT_THROW(ReadPart(*pTarget, WithoutElement(xml, "ButtonHeight")), CGUIStreamingException);
    ASSERT_NE(pTarget->GetButtonBox(), nullptr);
    ASSERT_NE(pTarget->GetClientArea(), nullptr);
    EXPECT_EQ(pTarget->GetChildCount(), 2u);
    EXPECT_EQ(pTarget->GetAlignment(), 3) << "the settings stay";
    // The check asks that buttons and pages match in number, not which pages are there after the
    // failure.
    EXPECT_EQ(pTarget->GetButtonBox()->GetChildCount(), pTarget->GetClientArea()->GetChildCount());

    // Version 2 is what the container writes, so 3 stands for a newer stream and must be refused
    // with both parts still in place.
    EXPECT_THROW(ReadPart(*pTarget, WithClassVersion(xml, 3)), CGUIStreamingException);
    EXPECT_EQ(pTarget->GetChildCount(), 2u);
    ASSERT_NE(pTarget->GetClientArea(), nullptr);
}

TEST_F(TabContainerTest, APageReadsItsCaptionInBothLayouts)
{
    CGUILocalisationHandler* pTexts = Registry()->GetLocalisationHandler();
    struct Case
    {
        const char* name;
        // Two pieces split at the bar sign: the version element that opens the stream, and the
        // content of the item's own group. The part between them is the same for all rows and is
        // added in the loop.
        std::string fields;
        // Expected ID after reading. A text of its own gives -1, even where the old layout stores
        // ID 0 next to it; with an empty text that 0 stays.
        int iTextID;
        std::string caption;
        std::vector<std::string> log;
    };
    const std::string v2 = Value("ClassVersion", "2");
    const std::string v1 = Value("ClassVersion", "1");
    const Case cases[] = {
        {"own text", v2 + "|" + Value("TextID", "-1") + Value("Text", "Own"), -1, "Own", {}},
        {"unknown text ID", v2 + "|" + Value("TextID", "5000"), 0, "Headline",
         {"ERROR: CGUITabItem::ReadFromStream: Encountered invalid text ID 5000.\n"}},
        {"old layout: text first", v1 + "|" + Value("Text", "Old") + Value("TextID", "0"), -1, "Old", {}},
        {"old layout: an empty text keeps ID 0", v1 + "|" + Value("Text", "") + Value("TextID", "0"), 0, "", {}},
    };
    // Written once to get the base-class part of the stream, so the rows needn't spell it out.
    CGUITabItem prototype(0, 0, 10, 10, Qo_String("P"), 0);
    const std::string written = WritePart(prototype, false);
    // Skips the first line, the version element, since each row brings its own.
    const size_t blockStart = written.find('\n') + 1;
    const std::string composite = written.substr(blockStart, written.find("<GUITabItem>") - blockStart);
    for (const Case& c : cases)
    {
        const size_t bar = c.fields.find('|');
        CGUITabItem item;
        // Drops the lines of the row before; otherwise the error of the unknown text ID would show
        // up in the rows after it.
        m_Log.lines.clear();
        ReadPart(item, c.fields.substr(0, bar) + composite + "<GUITabItem>\n" + c.fields.substr(bar + 1) +
                           "</GUITabItem>\n");
        EXPECT_EQ(item.GetCaptionTextID(), c.iTextID) << c.name;
        EXPECT_EQ(ToUtf8(item.GetCaptionText()), c.caption) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
    }
    // Confirms what the second row relies on: 5000 really is unknown to the text handler.
    EXPECT_FALSE(pTexts->IsValidTextID(5000));
    EXPECT_EQ(written.find("<Text>"), written.rfind("<Text>")) << "the caption once";
}

} // namespace
