/*
 * Checks how menus go to and from the stream text: what they write, what they rebuild, and how
 * they take older, newer or broken text. The tests write a part with WritePart, cut or compose the
 * string where a special form is needed, and feed it back through ReadPart or RoundTrip. A menu's
 * groups of item, sub-menu and separator are derived on reading from the order and flags of its
 * children, so EntriesOf turns them into a short string to compare. Some tests first open menus by
 * clicks, because an open sub-menu hangs somewhere else than a closed one.
 */
#include <gtest/gtest.h>

#include "CGUIMenu.h"
#include "CGUIMenuBar.h"
#include "CGUIMenuBase.h"
#include "CGUIMenuItem.h"
#include "CGUIStreamingException.h"
#include "MenuTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Lines = std::vector<std::string>;

// These texts are compared with the log as whole lines, so a changed blank or line break in a
// message fails the test too.
const char* const NO_ITEMS =
    "ERROR: CGUIMenuBase::ReadFromStream: Could not find any menu items. Streaming File for GUIMenuBase corrupt.\n";
const char* const NO_MENU =
    "ERROR: CGUIMenuBase::ReadFromStream: Menu item should open a menu, but no corresponding menu was found.\n";
const char* const NO_SEPARATOR = "ERROR: CGUIMenuBase::ReadFromStream: Menu item should have a separator, but no "
                                 "corresponding separator was found.\n";

// The factory is set up in the constructor so that it is in place before a test body reads its
// first child from a stream.
class MenuStreamTest : public MenuTest
{
protected:
    MenuStreamTest() { UseMenuFactory(); }

    // The entries as "item index:sub-menu index:separator index" of the
    // menu's children, "-" for none.
    static std::string EntriesOf(CGUIMenuBase& menu)
    {
        std::string text;
        for (auto* pNode = menu.GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        {
            const CGUIMenuAndItem& entry = pNode->m_Element;
            // Indices are looked up in the given menu, so the result makes sense only while its
            // sub-menus are closed and hang in it.
            const auto index = [&](const CGUIObject* pObject) {
                return pObject == nullptr ? std::string("-") : std::to_string(menu.GetChildIndex(pObject));
            };
            // An item at index 1 that opens the menu at index 2 and has no separator gives
            // "1:2:-". Entries are joined by one blank, and a menu without entries gives an empty
            // string.
            text += (text.empty() ? "" : " ") + index(entry.pItem) + ":" + index(entry.pSubMenu) + ":" +
                    index(entry.pSeparator);
        }
        return text;
    }
    // The body of a part as the factory manager leaves it to the part.
    static std::string Body(const std::string& block, const char* pcTag)
    {
        // Cutting at the first version element drops the opening tag and the class ID in front of
        // it. The closing tag is searched from the end, because a nested part of the same class
        // closes with the same tag earlier in the text.
        std::string body = block.substr(block.find("<ClassVersion>"));
        body.erase(body.rfind(std::string("</") + pcTag + ">"));
        return body;
    }
};

// Writing in the normal form closes the menu and what is open below it, a lasting change to the
// live objects and not just to the text.
TEST_F(MenuStreamTest, AnOpenMenuIsWrittenClosed)
{
    BuildTree();
    Click(pB0);
    Click(pI1);
    ASSERT_TRUE(IsOpen(pS));
    const std::string xml = WritePart(*pM0, true);
    EXPECT_FALSE(IsOpen(pM0));
    EXPECT_FALSE(IsOpen(pS));
    // S has to be back under M0 before the children are written, or it would be missing from the
    // text of M0.
    EXPECT_EQ(pS->GetParent(), pM0);
    EXPECT_EQ(ElementOf(xml, "Invisible"), "true");
    EXPECT_EQ(ElementOf(xml, "IsASubmenu"), "true"); // S's, the first in the text
    // M0's own flag follows its children in the block. Matching it together with the closing tag
    // tells it apart from the flag of S.
    EXPECT_NE(xml.find("<IsASubmenu>false</IsASubmenu>\n</GUIMenu>\n"), std::string::npos);
}

// A dump of the running program (a remote client's read, Control+F9) shows
// the menus the user has open where they hang and leaves them open.
TEST_F(MenuStreamTest, ADumpOfWhatRunsLeavesTheOpenMenusOpen)
{
    BuildTree();
    Click(pB0);
    Click(pI1);
    ASSERT_TRUE(IsOpen(pM0));
    ASSERT_TRUE(IsOpen(pS));
    // With menus open the bar's rectangle is the enlarged one, so a bar that collapses during the
    // dump shows up here as a changed rectangle.
    const std::string rect = AbsRect(pBar);
    struct Case
    {
        const char* what;
        CGUIStreamableObject* pPart;
    };
    for (const Case& c : {Case{"the bar", pBar}, Case{"the open menu", pM0}, Case{"the open submenu", pS}})
    {
        // The third argument selects the dump. The same objects are written three times in a row,
        // so a menu closed by one pass would fail the checks of that pass already.
        const std::string xml = WritePart(*c.pPart, true, true);
        EXPECT_TRUE(IsOpen(pM0)) << c.what;
        EXPECT_TRUE(IsOpen(pS)) << c.what;
        EXPECT_EQ(AbsRect(pBar), rect) << c.what;
        EXPECT_EQ(ElementOf(xml, "Invisible"), "false") << c.what;
    }
}

TEST_F(MenuStreamTest, ABarWithOpenMenusIsWrittenCollapsedAndReadsBackTheSame)
{
    BuildTree();
    // The counting commands have no stream form.
    pI0->SetCommand(NoCommand());
    pJ0->SetCommand(NoCommand());
    AddImage(7, 10, 10);
    pBar->SetBackgroundImage(7);
    Click(pB0);
    Click(pI1);
    // While a menu is open the bar covers the whole 320 x 240 area. Written like this, it would
    // come back with the wrong size.
    ASSERT_EQ(AbsRect(pBar), "0,0,320,240");
    std::unique_ptr<CGUIObject> pRead;
    const std::string xml = WritePart(*pBar, true);
    EXPECT_EQ(AbsRect(pBar), "10,5,130,25");
    // The first write has already collapsed the bar, so RoundTrip starts from a closed one. Equal
    // texts show that neither the collapsing nor the reading loses a value.
    EXPECT_EQ(RoundTrip(*pBar, pRead), xml);
    EXPECT_TRUE(m_Log.lines.empty()) << m_Log.lines.front();

    auto* pReadBar = dynamic_cast<CGUIMenuBar*>(pRead.get());
    ASSERT_NE(pReadBar, nullptr);
    EXPECT_EQ(EntriesOf(*pReadBar), "0:1:- 2:3:- 4:-:-");
    // The closed rectangle runs from y 5 to y 25, which makes the 20 expected here.
    EXPECT_FLOAT_EQ(pReadBar->GetClosedHeight(), 20.0f);
    EXPECT_TRUE(pReadBar->IsClickThrough());
    EXPECT_EQ(pReadBar->GetBackgroundImage(), 7);
    // One request is held by the bar that was written and one by the bar that was read.
    EXPECT_EQ(Requests(7), 2);
    EXPECT_EQ(pReadBar->GetBasePoint(), CGUIMenuBase::BASE_POINT_LEFT);
    auto* pReadM0 = dynamic_cast<CGUIMenu*>(pReadBar->GetChild(1));
    ASSERT_NE(pReadM0, nullptr);
    EXPECT_EQ(EntriesOf(*pReadM0), "0:-:- 1:2:- 3:-:-");
    EXPECT_FALSE(pReadM0->IsASubmenu());
    EXPECT_TRUE(dynamic_cast<CGUIMenu*>(pReadM0->GetChild(2))->IsASubmenu());
}

// Each child list is put together by hand and read into an empty menu. The entries, the log and
// the number of children then show how the reader walks the list.
TEST_F(MenuStreamTest, TheEntriesAreRebuiltFromTheChildrenRead)
{
    enum Child
    {
        ITEM,
        OPENING_ITEM,
        SEPARATED_ITEM,
        MENU,
        SEPARATOR,
        OBJECT
    };
    struct Case
    {
        const char* name;
        std::vector<Child> children;
        const char* entries;
        Lines log;
    };
    // The reader takes an item and, if its flag asks for one, the child right after it as menu or
    // separator. If that child is of the wrong kind, both are passed over: with an opening item at
    // 0 and plain items at 1 and 2, only "2:-:-" is left. A child that is no item where an item is
    // due ends the walk, so the item behind it gets no entry.
    const Case cases[] = {
        {"items, a sub-menu and a separator", {ITEM, OPENING_ITEM, MENU, SEPARATED_ITEM, SEPARATOR, ITEM},
         "0:-:- 1:2:- 3:-:4 5:-:-", {}},
        {"no item first", {OBJECT, ITEM}, "", {NO_ITEMS}},
        {"an item after the items ends them", {ITEM, OBJECT, ITEM}, "0:-:-", {NO_ITEMS}},
        {"an item without its menu", {OPENING_ITEM, ITEM, ITEM}, "2:-:-", {NO_MENU}},
        {"an item without its separator", {SEPARATED_ITEM, OBJECT, ITEM}, "2:-:-", {NO_SEPARATOR}},
        {"a plain object is no separator", {SEPARATED_ITEM, ITEM}, "", {NO_SEPARATOR}},
        {"nothing after the item", {OPENING_ITEM}, "", {NO_MENU}},
    };
    for (const Case& c : cases)
    {
        CGUIMenu source(nullptr, 0, 0, 100, 0, 0);
        for (Child child : c.children)
        {
            CGUIObject* pChild = nullptr;
            switch (child)
            {
            case ITEM:
            case OPENING_ITEM:
            case SEPARATED_ITEM:
            {
                CGUIMenuItem* pItem = Item(100);
                // The flags are set directly because AddObject, unlike AddItem, is given no
                // sub-menu or separator from which to derive them.
                pItem->SetIsToOpenMenu(child == OPENING_ITEM);
                pItem->SetHasSeparator(child == SEPARATED_ITEM);
                pChild = pItem;
                break;
            }
            case MENU:
                pChild = new CGUIMenu(nullptr, 0, 0, 50, 0, 0);
                break;
            case SEPARATOR:
                pChild = new CGUIMenuItemSeparator();
                break;
            case OBJECT:
                pChild = new CGUIObject(nullptr, 0, 0, 100, 2, 0);
                break;
            }
            source.AddObject(pChild);
        }
        CGUIMenu read;
        // Cleared after the source is built, so that only messages from writing and reading are
        // compared.
        m_Log.lines.clear();
        ReadPart(read, WritePart(source, false));
        EXPECT_EQ(EntriesOf(read), c.entries) << c.name;
        EXPECT_EQ(m_Log.lines, c.log) << c.name;
        // Children that got no entry still stay in the menu as children.
        EXPECT_EQ(read.GetChildCount(), c.children.size()) << c.name;
    }
}

TEST_F(MenuStreamTest, OlderBlocksCarryTheirValuesInTheirOwnPlaces)
{
    AddImage(7, 10, 10);
    CGUIMenuBase base(nullptr, 1, 2, 100, 50, CGUIMenuBase::BASE_POINT_TOP, 0);
    base.AddItem(Item(100), nullptr, nullptr);
    base.SetBackgroundImage(7);
    // The arrangement block alone: the base block without its version and
    // image.
    std::string arrangement = WritePart(base, false);
    // Dropping the first line removes the menu block's version, so the text now starts with the
    // version of the arrangement block.
    arrangement = arrangement.substr(arrangement.find('\n') + 1);
    arrangement.erase(arrangement.find("<ImageIDBackgroundImage>"));
    // Runs from behind that version line up to the tag that opens the arrangement values, which
    // leaves the plain composite part the older layouts have in common.
    const std::string composite =
        arrangement.substr(arrangement.find('\n') + 1, arrangement.find("<GUIRepositionCompositeObject>") -
                                                          arrangement.find('\n') - 1);
    // The border space of 3 differs from that of the source menu, so finding it after reading
    // proves that it came from this text.
    const std::string values = Value("BasePoint", "0") + Value("GapBetweenChildren", "0.000000") +
                               Value("BorderSpace", "3.000000");
    const std::string image = Value("ImageIDBackgroundImage", "7");
    struct Case
    {
        const char* name;
        std::string body;
    };
    // The layouts differ in order only: menu block 1 has the image in front, arrangement block 2
    // has its values without an enclosing tag, and arrangement block 1 has them before the
    // composite part.
    const Case cases[] = {
        {"menu block 1", Value("ClassVersion", "1") + image + Value("ClassVersion", "3") + composite +
                             "<GUIRepositionCompositeObject>\n" + values + "</GUIRepositionCompositeObject>\n"},
        {"arrangement block 2", Value("ClassVersion", "2") + Value("ClassVersion", "2") + composite + values + image},
        {"arrangement block 1", Value("ClassVersion", "2") + Value("ClassVersion", "1") + values + composite + image},
    };
    for (const Case& c : cases)
    {
        CGUIMenuBase read;
        ReadPart(read, c.body);
        EXPECT_EQ(read.GetBackgroundImage(), 7) << c.name;
        EXPECT_EQ(read.GetBasePoint(), CGUIMenuBase::BASE_POINT_TOP) << c.name;
        EXPECT_FLOAT_EQ(read.GetBorderSpace(), 3.0f) << c.name;
        EXPECT_EQ(read.GetEntries().GetCount(), 1u) << c.name;
        // Arranged after reading: the item below the border space, the
        // height fitted with the border at both ends.
        EXPECT_FLOAT_EQ(read.GetChild(0)->GetYPos(), 3.0f) << c.name;
        // 3 above, 20 for the item and 3 below make 26, although the source menu was created 50
        // high.
        EXPECT_FLOAT_EQ(read.GetHeight(), 26.0f) << c.name;
    }

    // A menu of version 2 carries its flag before the menu block.
    CGUIMenu menu;
    ReadPart(menu, Value("ClassVersion", "2") + Value("IsASubmenu", "true") + WritePart(base, false));
    EXPECT_TRUE(menu.IsASubmenu());
    EXPECT_EQ(menu.GetEntries().GetCount(), 1u);
}

TEST_F(MenuStreamTest, NewerVersionsAreRefusedAndLeaveTheMenuAsItWas)
{
    BuildTree();
    pI0->SetCommand(NoCommand());
    pJ0->SetCommand(NoCommand());
    struct Case
    {
        const char* name;
        CGUIStreamableObject* part;
        const char* version;
        const char* message;
    };
    CGUIMenuBase base(nullptr, 0, 0, 10, 10, CGUIMenuBase::BASE_POINT_TOP, 0);
    const Case cases[] = {
        {"bar", pBar, "3", "GUIMenuBar::ReadFromStream: Incompatible class version! Current version is 2, read "
                           "version is 3.\n"},
        {"menu", pM0, "4", "GUIMenu::ReadFromStream: Incompatible class version! Current version is 3, read "
                           "version is 4.\n"},
        {"menu base", &base, "3", "GUIMenuBase::ReadFromStream: Incompatible class version! Current version is 2, "
                                  "read version is 3.\n"},
    };
    // The text holds nothing but the version, so the refusal must come before anything else is
    // read or changed.
    for (const Case& c : cases)
    {
        m_Log.lines.clear();
        EXPECT_THROW(ReadPart(*c.part, Value("ClassVersion", c.version)), CGUIStreamingException) << c.name;
        EXPECT_TRUE(Logged(std::string("ERROR: ") + c.message)) << c.name;
    }
    EXPECT_EQ(pBar->GetEntries().GetCount(), 3u);
    EXPECT_EQ(pM0->GetEntries().GetCount(), 3u);

    // A block that breaks off after the version: the entries are those of
    // the children there are, none of them gone.
    std::string body = Body(WritePart(*pM0, true), "GUIMenu");
    // The search starts at the last closing Children tag, which is M0's own. Otherwise the cut
    // would hit the image element of the nested sub-menu S.
    body.erase(body.find("<ImageIDBackgroundImage>", body.rfind("</Children>")));
    EXPECT_THROW(ReadPart(*pM0, body), CGUIStreamingException);
    EXPECT_EQ(EntriesOf(*pM0), "0:-:- 1:2:- 3:-:-");
    // pB0 belongs to the bar and is not touched by the failed read, so it can be used to show that
    // M0 still opens.
    Click(pB0);
    EXPECT_TRUE(IsOpen(pM0));
}

} // namespace
