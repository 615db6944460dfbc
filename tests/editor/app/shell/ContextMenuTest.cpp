// The context menu as a menu bar: its drop-down, opening at a point,
// closing, and an entry's command running after the menu closed.

#include "MyGUITestSupport.h"

#include "CGUICommandHandler.h"
#include "CGUIMenu.h"
#include "CGUIMenuItem.h"
#include "CloseContextMenuCmd.h"
#include "ContextMenu.h"
#include "QEVMenu.h"
#include "QEVMenuBarItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Notes whether the menu was open when it ran.
class ContextMenuTestProbeCmd : public CGUICommand
{
public:
    // Both pointers are only borrowed, so the menu and the vector have to outlive the command.
    ContextMenuTestProbeCmd(const qev::ContextMenu* pMenu, std::vector<bool>* pOpenWhenRun)
        : CGUICommand(0, 0, true), m_pMenu(pMenu), m_pOpenWhenRun(pOpenWhenRun)
    {
    }
    // Each run adds one element, so the vector's size counts the runs and its values give the
    // menu's state: {false} means the command ran once, with the menu already closed.
    void Do() override { m_pOpenWhenRun->push_back(m_pMenu->IsOpen()); }

private:
    const qev::ContextMenu* m_pMenu;
    std::vector<bool>* m_pOpenWhenRun;
};

// Works on the context menu that the running GUI provides. After the start its drop-down holds
// just the spacer, so entries added by a test begin at index 1.
class ContextMenuTest : public MyGUITest
{
protected:
    void SetUp() override
    {
        MyGUITest::SetUp();
        Start();
        m_pMenu = m_pGui->GetContextMenu();
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointer
        // without checking it.
        ASSERT_NE(m_pMenu, nullptr);
    }
    // Makes a new command on each call, but all of them write to the same m_OpenWhenRun.
    NSmartPtr::SharedPtr<CGUICommand> Probe()
    {
        return NSmartPtr::SharedPtr<CGUICommand>(new ContextMenuTestProbeCmd(m_pMenu, &m_OpenWhenRun));
    }
    // Copies the linked list into a vector in list order, so that tests can check the size and use
    // indexes. The copies hold the menu's own item and sub-menu pointers.
    static std::vector<CGUIMenuAndItem> EntriesOf(const CGUIMenuBase* pMenu)
    {
        std::vector<CGUIMenuAndItem> entries;
        for (auto* pNode = pMenu->GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            entries.push_back(pNode->m_Element);
        return entries;
    }
    // Chooses the item as the menu does: its command through the handler.
    void Choose(CGUIMenuItem* pItem)
    {
        // A failure here leaves only this helper; the calling test goes on with its checks.
        ASSERT_NE(pItem->GetCommand(), nullptr);
        Registry()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(pItem->GetCommand()));
        // Lets the GUI do one pass, so the caller's checks see the state after it.
        m_pGui->RunOnce();
    }

    qev::ContextMenu* m_pMenu = nullptr;
    std::vector<bool> m_OpenWhenRun;
};

TEST_F(ContextMenuTest, TheMenuIsABarWithOneRootEntryAndStartsClosed)
{
    EXPECT_TRUE(m_pMenu->IsInvisible());
    EXPECT_FALSE(m_pMenu->IsOpen());
    // -1 stands for no selected entry; an open menu has its single root entry, index 0, selected.
    EXPECT_EQ(m_pMenu->GetSelectedIndex(), -1);
    const std::vector<CGUIMenuAndItem> bar = EntriesOf(m_pMenu);
    // Fatal, because the lines below read bar[0].
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].pItem, m_pMenu->GetRootItem());
    EXPECT_EQ(bar[0].pSubMenu, m_pMenu->GetDropDown());
    EXPECT_EQ(m_pMenu->GetRootItem()->GetHeight(), 20.0f);
    EXPECT_EQ(m_pMenu->GetDropDown()->GetWidth(), 200.0f);
}

TEST_F(ContextMenuTest, AfterClearTheDropDownHoldsOnlyItsSpacer)
{
    // One entry of each kind is added first, so the test shows that Clear removes plain entries
    // and sub-menus alike.
    m_pMenu->AddItem(1, 2, Probe());
    m_pMenu->AddSubMenu(3, 4, {{5, 6, Probe()}});
    m_pMenu->Clear();
    const std::vector<CGUIMenuAndItem> entries = EntriesOf(m_pMenu->GetDropDown());
    ASSERT_EQ(entries.size(), 1u);
    // The spacer takes no height, is grayed out and has neither command nor sub-menu. It is in the
    // drop-down's list but not in GetItems, so the two counts differ by one.
    EXPECT_EQ(entries[0].pItem->GetHeight(), 0.0f);
    EXPECT_TRUE(entries[0].pItem->IsGrayedOut());
    EXPECT_EQ(entries[0].pItem->GetCommand(), nullptr);
    EXPECT_EQ(entries[0].pSubMenu, nullptr);
    EXPECT_TRUE(m_pMenu->GetItems().empty());
}

TEST_F(ContextMenuTest, EntriesFollowTheSpacerInCallOrder)
{
    m_pMenu->Clear();
    m_pMenu->AddItem(1, 2, Probe());
    m_pMenu->AddSubMenu(3, 4, {{5, 6, Probe()}, {7, 8, NSmartPtr::SharedPtr<CGUICommand>()}});
    m_pMenu->AddSubMenu(9, 10, {});
    const std::vector<CGUIMenuAndItem> entries = EntriesOf(m_pMenu->GetDropDown());
    // The spacer at index 0, the plain entry at 1 and the two sub-menus at 2 and 3.
    ASSERT_EQ(entries.size(), 4u);

    struct Case
    {
        size_t entry;
        bool bCommand;
        ImageResource_t subMenuIcon;
        int subEntries;  // -1: no sub-menu
    };
    // An entry with a sub-menu has no command of its own and shows icon 26, even when the sub-menu
    // is empty as for entry 3; a plain entry has icon 0.
    const Case cases[] = {{1, true, 0, -1}, {2, false, 26, 2}, {3, false, 26, 0}};
    for (const Case& c : cases)
    {
        const CGUIMenuAndItem& entry = entries[c.entry];
        EXPECT_EQ(entry.pItem->GetCommand() != nullptr, c.bCommand) << c.entry;
        EXPECT_EQ(entry.pItem->GetSubMenuIcon(), c.subMenuIcon) << c.entry;
        if (c.subEntries < 0)
        {
            EXPECT_EQ(entry.pSubMenu, nullptr) << c.entry;
            continue;
        }
        // Fatal, because the sub-menu is read in the next step.
        ASSERT_NE(entry.pSubMenu, nullptr) << c.entry;
        const std::vector<CGUIMenuAndItem> subEntries = EntriesOf(entry.pSubMenu);
        ASSERT_EQ(subEntries.size(), static_cast<size_t>(c.subEntries)) << c.entry;
        // Every element closes the menu, also one without a command.
        for (const CGUIMenuAndItem& subEntry : subEntries)
            EXPECT_NE(dynamic_cast<qev::CloseContextMenuCmd*>(subEntry.pItem->GetCommand()), nullptr) << c.entry;
    }
    auto* pClose = dynamic_cast<qev::CloseContextMenuCmd*>(entries[1].pItem->GetCommand());
    ASSERT_NE(pClose, nullptr);
    // A plain entry's item does not hold the given command directly: it holds a closing command
    // that carries the given one as its single additional command.
    EXPECT_EQ(pClose->GetAdditionalCmds().GetCount(), 1u);
}

TEST_F(ContextMenuTest, OpenShowsTheRootEntryAtThePointWithTheDropDownBelow)
{
    m_pMenu->AddItem(1, 2, Probe());
    struct Case
    {
        float fX;
        float fY;
    };
    // The second opening happens while the menu is open: it moves.
    const Case cases[] = {{100.0f, 50.0f}, {30.0f, 70.0f}};
    // The menu is not closed between the rows, so the second row checks that both the position and
    // the open state are right after a move from (100, 50) to (30, 70).
    for (const Case& c : cases)
    {
        m_pMenu->Open(c.fX, c.fY);
        EXPECT_TRUE(m_pMenu->IsOpen()) << c.fX;
        EXPECT_FALSE(m_pMenu->IsInvisible()) << c.fX;
        EXPECT_EQ(m_pMenu->GetSelectedIndex(), 0) << c.fX;
        EXPECT_EQ(m_pMenu->GetXPos(), c.fX);
        EXPECT_EQ(m_pMenu->GetYPos(), c.fY);
        // The bar stretches from the point as far as its parent's size.
        EXPECT_EQ(m_pMenu->GetWidth(), m_pGui->GetWidth()) << c.fX;
        EXPECT_EQ(m_pMenu->GetHeight(), m_pGui->GetHeight()) << c.fX;
        EXPECT_EQ(m_pMenu->GetRootItem()->GetXPos(), 0.0f) << c.fX;
        EXPECT_EQ(m_pMenu->GetRootItem()->GetYPos(), 0.0f) << c.fX;
        qev::QEVMenu* pDropDown = m_pMenu->GetDropDown();
        EXPECT_FALSE(pDropDown->IsInvisible()) << c.fX;
        // The drop-down's position counts from the bar, where the root entry lies at 0 and is 20
        // high, so it must start at 20 or lower down.
        EXPECT_GE(pDropDown->GetYPos(), m_pMenu->GetRootItem()->GetHeight()) << c.fX;
        // Opening has to leave the menu as the last child of the GUI, also when it was open
        // already.
        EXPECT_EQ(m_pGui->GetChild(m_pGui->GetChildCount() - 1), m_pMenu) << c.fX;
    }
}

TEST_F(ContextMenuTest, CloseHidesTheMenuWhetherItWasOpenOrNot)
{
    // Closes a menu that was never opened, then an open one, then one that is closed already; the
    // result has to be the same each time.
    for (bool bOpenFirst : {false, true, false})
    {
        if (bOpenFirst)
            m_pMenu->Open(40.0f, 40.0f);
        m_pMenu->Close();
        EXPECT_TRUE(m_pMenu->IsInvisible()) << bOpenFirst;
        EXPECT_FALSE(m_pMenu->IsOpen()) << bOpenFirst;
        EXPECT_EQ(m_pMenu->GetSelectedIndex(), -1) << bOpenFirst;
        EXPECT_TRUE(m_pMenu->GetDropDown()->IsInvisible()) << bOpenFirst;
        // Closing also moves the bar back to the origin instead of leaving it at (40, 40).
        EXPECT_EQ(m_pMenu->GetXPos(), 0.0f) << bOpenFirst;
        EXPECT_EQ(m_pMenu->GetYPos(), 0.0f) << bOpenFirst;
    }
}

// The click returns false and changes nothing in either state: a closed menu stays closed, and an
// open one keeps its drop-down visible.
TEST_F(ContextMenuTest, AClickOnTheRootEntryNeitherOpensNorCloses)
{
    EXPECT_FALSE(m_pMenu->DoClick(0.0f, 0.0f));
    EXPECT_FALSE(m_pMenu->IsOpen());
    m_pMenu->Open(10.0f, 10.0f);
    EXPECT_FALSE(m_pMenu->DoClick(10.0f, 10.0f));
    EXPECT_TRUE(m_pMenu->IsOpen());
    EXPECT_FALSE(m_pMenu->GetDropDown()->IsInvisible());
}

TEST_F(ContextMenuTest, ChoosingAnEntryClosesTheMenuBeforeItsCommandRuns)
{
    m_pMenu->AddItem(1, 2, Probe());
    m_pMenu->AddSubMenu(3, 4, {{5, 6, Probe()}, {7, 8, NSmartPtr::SharedPtr<CGUICommand>()}});
    const std::vector<CGUIMenuAndItem> entries = EntriesOf(m_pMenu->GetDropDown());
    // The spacer, the plain entry and the sub-menu's entry, so the indexes 1 and 2 below are the
    // two added ones.
    ASSERT_EQ(entries.size(), 3u);
    const std::vector<CGUIMenuAndItem> subEntries = EntriesOf(entries[2].pSubMenu);
    ASSERT_EQ(subEntries.size(), 2u);

    struct Case
    {
        const char* name;
        CGUIMenuItem* pItem;
        // One false for each expected run of the probe; empty where the entry has no command to
        // run.
        std::vector<bool> openWhenRun;
    };
    const Case cases[] = {{"entry", entries[1].pItem, {false}},
                          {"sub-menu entry", subEntries[0].pItem, {false}},
                          {"sub-menu entry without command", subEntries[1].pItem, {}}};
    for (const Case& c : cases)
    {
        // The vector is shared by all probes, so the run noted for the row before has to go first.
        m_OpenWhenRun.clear();
        // The previous choice closed the menu. Without opening it again, the probe would note
        // false even if choosing an entry did not close anything.
        m_pMenu->Open(50.0f, 60.0f);
        Choose(c.pItem);
        EXPECT_EQ(m_OpenWhenRun, c.openWhenRun) << c.name;
        EXPECT_FALSE(m_pMenu->IsOpen()) << c.name;
        EXPECT_TRUE(m_pMenu->IsInvisible()) << c.name;
    }
}

} // namespace
