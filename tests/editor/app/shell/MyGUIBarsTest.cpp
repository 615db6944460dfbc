/*
 * Checks the main window's tool bar, menu bar, menus and hot keys against tables of IDs, texts,
 * images and commands, and then drives the menus with mouse and key events. Commands and menu
 * entries are turned into short texts, so a whole menu can be compared as a list of strings. The
 * fixtures start a real main window of fixed size, on which the expected coordinates depend.
 * Grayed states are read by ID, without a project, with a selection and with a project. The last
 * test works through its cases on one window, each case leaving the project open for the next.
 */
#include "MyGUITestSupport.h"

#include "ArrangeWindowsCmd.h"
#include "CGUIButton.h"
#include "CGUICommandHandler.h"
#include "CGUIHotkeysBehaviour.h"
#include "CGUIImage.h"
#include "CGUIKeyboardEvent.h"
#include "CGUILayouterAnchor.h"
#include "CGUILocalisationHandler.h"
#include "CGUIMenu.h"
#include "CGUIMenuItem.h"
#include "CGUIMouseEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIResourceManager.h"
#include "CGUIScrollingText.h"
#include "CGUIText.h"
#include "ConfirmSaveProjectCmd.h"
#include "ControlHelpers.h"
#include "CustomExtensionEventHdlCmd.h"
#include "DeleteSelectedObjectsCmd.h"
#include "DialogListControllerCmd.h"
#include "FormatSearchWindowCmd.h"
#include "HandleMainWindowIconsCmd.h"
#include "HelpLinkMap.h"
#include "ManageDataPoolCmd.h"
#include "MenuStateManager.h"
#include "MessageBoxCmd.h"
#include "QEVHotkeysBehaviour.h"
#include "QEVMenuBar.h"
#include "QEVMenuItem.h"
#include "QEVQuitCmd.h"
#include "RedoCmd.h"
#include "SaveProjectCmd.h"
#include "SelectAllCmd.h"
#include "SelectionSubject.h"
#include "ShowImportDialogCmd.h"
#include "ShowImportPSDFileDialogCmd.h"
#include "ShowModalDialogCmd.h"
#include "ShowExportDialogCmd.h"
#include "ShowRunSimulationDialogCmd.h"
#include "ShowWindowCmd.h"
#include "ToolTip.h"
#include "UndoCmd.h"
#include "UserSettings.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceControllerCmd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{

// A command in words: its class and what it was built with.
std::string BarCommandText(const CGUICommand* pCommand)
{
    // Entries that only open a sub-menu have no command and show as "-", for example "0 55 opens
    // -".
    if (pCommand == nullptr)
        return "-";
    std::string text;
    // The first matching cast decides, so a derived class must be asked for before its base. The
    // import commands derive from ShowModalDialogCmd; placed after it, they would read as "show"
    // instead of "import". A class without a branch here ends as "other", so a new command needs
    // one before a table can tell it apart.
    if (const auto* p = dynamic_cast<const qev::WorkspaceControllerCmd*>(pCommand))
        text = "workspace " + std::to_string(p->GetCode());
    else if (const auto* p = dynamic_cast<const qev::DialogListControllerCmd*>(pCommand))
        text = "dialog list " + std::to_string(p->GetCode());
    else if (const auto* p = dynamic_cast<const qev::ConfirmSaveProjectCmd*>(pCommand))
        text = p->GetName().IsEmpty() ? "confirm " + std::to_string(p->GetMode())
                                      : "confirm " + ToUtf8(p->GetDirectory()) + " " + ToUtf8(p->GetName());
    else if (const auto* p = dynamic_cast<const qev::HandleMainWindowIconsCmd*>(pCommand))
        text = "view " + std::to_string(p->GetCode());
    else if (const auto* p = dynamic_cast<const qev::ShowRunSimulationDialogCmd*>(pCommand))
        text = "simulation " + std::to_string(p->GetDialogID());
    else if (const auto* p = dynamic_cast<const qev::ShowExportDialogCmd*>(pCommand))
        text = "export " + std::to_string(p->GetDialogID());
    else if (dynamic_cast<const qev::ShowImportDialogCmd*>(pCommand) != nullptr ||
             dynamic_cast<const qev::ShowImportPSDFileDialogCmd*>(pCommand) != nullptr)
        text = "import " + std::to_string(static_cast<const qev::ShowModalDialogCmd*>(pCommand)->GetDialogID());
    else if (const auto* p = dynamic_cast<const qev::ShowModalDialogCmd*>(pCommand))
        text = "show " + std::to_string(p->GetDialogID()) + "," + std::to_string(p->GetFocusObjectID()) + "," +
               std::to_string(p->GetPositionMode());
    else if (const auto* p = dynamic_cast<const qev::ShowWindowCmd*>(pCommand))
        text = "window " + std::to_string(p->GetDialogID());
    else if (const auto* p = dynamic_cast<const qev::ArrangeWindowsCmd*>(pCommand))
        text = "arrange " + std::to_string(p->GetMode());
    else if (const auto* p = dynamic_cast<const qev::ManageDataPoolCmd*>(pCommand))
        text = "data pool " + std::to_string(p->GetAction()) + "," + std::to_string(p->GetEntryID());
    else if (const auto* p = dynamic_cast<const qev::CustomExtensionEventHdlCmd*>(pCommand))
        text = "extension " + std::to_string(p->GetDialogID()) + "," + std::to_string(p->GetEventKind());
    else if (const auto* p = dynamic_cast<const qev::DeleteSelectedObjectsCmd*>(pCommand))
        text = p->GetHierarchyManager() != nullptr ? "delete" : "delete without hierarchy";
    else if (dynamic_cast<const qev::SaveProjectCmd*>(pCommand) != nullptr)
        text = "save";
    else if (dynamic_cast<const qev::UndoCmd*>(pCommand) != nullptr)
        text = "undo";
    else if (dynamic_cast<const qev::RedoCmd*>(pCommand) != nullptr)
        text = "redo";
    else if (dynamic_cast<const qev::SelectAllCmd*>(pCommand) != nullptr)
        text = "select all";
    else if (dynamic_cast<const qev::QEVQuitCmd*>(pCommand) != nullptr)
        text = "quit";
    else if (dynamic_cast<const qev::FormatSearchWindowCmd*>(pCommand) != nullptr)
        text = "format search";
    else
        text = "other";
    // Commands chained to this one are added by the same function, so chains of chains are covered
    // too. The Find entry becomes "format search, then show 225,0,4".
    for (auto* pNode = pCommand->GetAdditionalCmds().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        text += ", then " + BarCommandText(pNode->m_Element.pCommand.Get());
    return text;
}

// The main window at the offscreen driver's size.
class MyGUIBarsTest : public MyGUITest
{
  protected:
    RecordingGfxWrap* NewGfx() override
    {
        return new RecordingGfxWrap(1200, 800);
    }
    qev::MyGUI* Make(qev::CommandLineHandler* pHandler) override
    {
        // Has the same size as the graphics object above; the positions and widths in the tests
        // hold for this size.
        return new qev::MyGUI(0.0f, 0.0f, 1200.0f, 800.0f, 1, pHandler);
    }
    void SetUp() override
    {
        MyGUITest::SetUp();
        Start();
    }
    void TearDown() override
    {
        // A test's presenter may hold a reference to a local of that test, which is gone by now,
        // so it is taken out before anything else can show a box. Commands still waiting are
        // dropped before the base class tears the window down.
        qev::MessageBoxCmd::ResetPresenter();
        Registry()->GetCommandHandler()->RemoveAllCommands();
        MyGUITest::TearDown();
    }

    CGUIButton* ToolButton(ObjectHandle_t id) const
    {
        // Gives null both when there is no such object and when it is not a button, so callers
        // check the pointer before using it.
        return dynamic_cast<CGUIButton*>(m_pGui->GetObjectByID(id, false));
    }
    qev::QEVMenuBar* Bar() const
    {
        return dynamic_cast<qev::QEVMenuBar*>(m_pGui->GetObjectByID(131, false));
    }
    // The menu of the bar item, or the sub-menu that the entry at the index
    // of that menu opens.
    CGUIMenu* MenuOf(ObjectHandle_t barItem) const
    {
        // Matches the ID of the bar item, not that of the menu. An ID that is not on the bar gives
        // null.
        for (auto* pNode = Bar()->GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            if (pNode->m_Element.pItem->GetObjectID() == barItem)
                return pNode->m_Element.pSubMenu;
        return nullptr;
    }
    static CGUIMenu* SubMenu(const CGUIMenu* pMenu, unsigned uiIndex)
    {
        // The index counts every entry, the spacer at the top included: in the File menu 0 is the
        // spacer, 1 and 2 are new and open, and 3 is Recent projects. An index past the end gives
        // null; pMenu itself must not be null.
        auto* pNode = pMenu->GetEntries().GetFirstNode();
        for (unsigned i = 0; i < uiIndex && pNode != nullptr; ++i)
            pNode = pNode->m_pNext;
        return pNode != nullptr ? pNode->m_Element.pSubMenu : nullptr;
    }
    static std::vector<qev::QEVMenuItem*> Items(const CGUIMenu* pMenu)
    {
        // An item of another class is kept as a null pointer and not skipped, so an index in the
        // vector is still the index in the menu.
        std::vector<qev::QEVMenuItem*> items;
        for (auto* pNode = pMenu->GetEntries().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            items.push_back(dynamic_cast<qev::QEVMenuItem*>(pNode->m_Element.pItem));
        return items;
    }
    // "Ctrl+Shift+" and the like in the language file's words.
    static std::string Modifiers(const std::string& shortHand)
    {
        // Takes the words from the loaded texts and not from literals, so the expected shortcuts
        // match whatever wording the language file has. 'C' and 'S' have their own texts and any
        // other letter gets the third, so "CS" yields two words, each followed by a plus sign.
        CGUILocalisationHandler* pTexts = Registry()->GetLocalisationHandler();
        std::string text;
        for (const char c : shortHand)
            text += ToUtf8(pTexts->GetText(c == 'C' ? 726 : c == 'S' ? 725 : 727)) + "+";
        return text;
    }
    // One entry: "ID text-ID shortcut command", the spacer as "spacer".
    static std::string EntryText(qev::QEVMenuItem* pItem)
    {
        if (pItem == nullptr)
            return "not an entry";
        // An ID of 0 alone does not make a spacer. "0 36 show 379,0,4" has no ID either but has a
        // command, and "0 55 opens -" has a sub-menu icon, so all three conditions are needed.
        if (pItem->GetObjectID() == 0 && pItem->GetCommand() == nullptr && pItem->GetSubMenuIcon() == 0)
            return "spacer";
        // A missing label is written as text 0, the same as a label without a text ID.
        std::string text = std::to_string(pItem->GetObjectID()) + " " +
                           std::to_string(pItem->GetLabel() != nullptr ? pItem->GetLabel()->GetTextID() : 0);
        if (CGUIText* pShortcut = pItem->GetShortcutText())
            text += " [" + ToUtf8(pShortcut->GetText()) + "]";
        if (pItem->GetSubMenuIcon() != 0)
            text += " opens";
        return text + " " + BarCommandText(pItem->GetCommand());
    }
    std::vector<std::string> MenuText(const CGUIMenu* pMenu) const
    {
        std::vector<std::string> texts;
        for (qev::QEVMenuItem* pItem : Items(pMenu))
            texts.push_back(EntryText(pItem));
        return texts;
    }
    // The IDs of the objects of the list that are grayed out.
    std::set<ObjectHandle_t> Grayed(const std::vector<ObjectHandle_t>& ids) const
    {
        // An ID without an object is reported as a failure and left out, so it cannot pass for an
        // enabled one. The result is a set, so the order of the list asked for does not matter.
        std::set<ObjectHandle_t> grayed;
        for (const ObjectHandle_t id : ids)
        {
            const CGUIObject* pObject = m_pGui->GetObjectByID(id, false);
            EXPECT_NE(pObject, nullptr) << id;
            if (pObject != nullptr && pObject->IsGrayedOut())
                grayed.insert(id);
        }
        return grayed;
    }
    static std::vector<ObjectHandle_t> ToolButtonIDs()
    {
        std::vector<ObjectHandle_t> ids;
        // Gives the 32 buttons from 99 to 130, the same ones as the sixteen rows of two in the
        // layout test.
        for (ObjectHandle_t id = 99; id <= 130; ++id)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(MyGUIBarsTest, TheToolBarIsAWindowOfTwoButtonColumnsWithSeparators)
{
    CGUIButton* pFirst = ToolButton(99);
    ASSERT_NE(pFirst, nullptr);
    CGUICompositeObject* pArea = pFirst->GetParent();
    ASSERT_NE(pArea, nullptr);
    // The window is found by climbing from the button's parent, since its own ID is 0 and cannot
    // be looked up. The check on the client area then ties the two ends together.
    CGUIObject* pAncestor = pArea->GetParent();
    while (pAncestor != nullptr && dynamic_cast<qev::Window*>(pAncestor) == nullptr)
        pAncestor = pAncestor->GetParent();
    auto* pWindow = dynamic_cast<qev::Window*>(pAncestor);
    ASSERT_NE(pWindow, nullptr);
    EXPECT_EQ(pWindow->GetClientArea(), pArea);
    EXPECT_EQ(ToUtf8(pWindow->GetTitle()), "TOOLS");
    EXPECT_EQ(pWindow->GetFlags(), 2049u);
    EXPECT_EQ(pWindow->GetObjectID(), 0);
    EXPECT_FALSE(pWindow->IsInvisible());
    // It covers the tool-bar area and follows it on all four sides.
    EXPECT_EQ(RectText(pWindow->GetRect()), "0,0,84,766");
    const auto* pAnchor = dynamic_cast<const CGUILayouterAnchor*>(pWindow->GetLayouter());
    ASSERT_NE(pAnchor, nullptr);
    EXPECT_EQ(pAnchor->GetAnchors(), CGUILayouterAnchor::ANCHOR_TOP | CGUILayouterAnchor::ANCHOR_BOTTOM |
                                         CGUILayouterAnchor::ANCHOR_LEFT | CGUILayouterAnchor::ANCHOR_RIGHT);

    struct Row
    {
        float y;
        ObjectHandle_t left;
        ObjectHandle_t right;
    };
    // Rows within a block are 42 apart, the button's 36 and a gap of 6. A separator adds 8: after
    // the row at 48 comes one at 98 instead of 90. The pair 118 and 117 stands the other way round
    // than the numbers suggest.
    const Row rows[] = {
        {6, 99, 100},    {48, 101, 102},  {98, 103, 104},  {140, 105, 106}, {182, 107, 108}, {232, 109, 110},
        {274, 111, 112}, {316, 124, 125}, {366, 113, 114}, {408, 115, 116}, {450, 118, 117}, {492, 119, 120},
        {542, 121, 122}, {592, 123, 126}, {634, 127, 128}, {684, 129, 130},
    };
    const float fW = pArea->GetWidth();
    // Centres two buttons of 36 side by side. An area 80 wide would put the left one at 4 and the
    // right one at 40.
    const float fLeft = (fW - 72.0f) / 2.0f;
    for (const Row& row : rows)
    {
        for (const auto& [id, fX] : {std::pair<ObjectHandle_t, float>{row.left, fLeft}, {row.right, fLeft + 36.0f}})
        {
            CGUIButton* pButton = ToolButton(id);
            ASSERT_NE(pButton, nullptr) << id;
            EXPECT_EQ(pButton->GetParent(), pArea) << id;
            EXPECT_EQ(RectText(pButton->GetRect()), RecordingGfxWrap::Join({fX, row.y, fX + 36.0f, row.y + 36.0f}))
                << id;
        }
    }
    // Collects the images among the area's children in child order, so the list below checks both
    // their number and their order. Each separator lies 8 above the row that follows it: 90 before
    // 98, 224 before 232.
    std::vector<float> separators;
    for (Qo_UInt32 i = 0; i < pArea->GetChildCount(); ++i)
    {
        if (auto* pImage = dynamic_cast<CGUIImage*>(pArea->GetChild(i)))
        {
            EXPECT_EQ(pImage->GetImage(), 302);
            EXPECT_EQ(pImage->GetObjectID(), 0);
            EXPECT_FLOAT_EQ(pImage->GetXPos(), (fW - 80.0f) / 2.0f);
            separators.push_back(pImage->GetYPos());
        }
    }
    EXPECT_EQ(separators, (std::vector<float>{90, 224, 358, 534, 584, 676}));
}

TEST_F(MyGUIBarsTest, EachToolButtonHasItsCommandImagesAndTip)
{
    struct Case
    {
        ObjectHandle_t id;
        ImageResource_t family;
        Qo_Int32 tip;
        std::string command;
    };
    // The family is the number of a button's first image. The tip numbers can be compared with the
    // menu captions in the test of the menus' entries: button 99 and entry 140 both use text 28
    // and the command "confirm 0".
    const Case cases[] = {
        {99, 303, 28, "confirm 0"},     {100, 308, 29, "dialog list 2"},  {101, 313, 30, "confirm 1"},
        {102, 318, 34, "save"},         {103, 323, 41, "undo"},           {104, 328, 42, "redo"},
        {105, 333, 43, "workspace 0"},  {106, 338, 45, "workspace 2"},    {107, 343, 44, "workspace 1"},
        {108, 348, 46, "delete"},       {109, 353, 64, "workspace 15"},   {110, 358, 65, "workspace 16"},
        {111, 363, 66, "workspace 13"}, {112, 368, 67, "workspace 14"},   {124, 423, 57, "workspace 18"},
        {125, 428, 58, "workspace 19"}, {113, 373, 68, "workspace 4"},    {114, 378, 69, "workspace 5"},
        {115, 383, 70, "workspace 6"},  {116, 388, 71, "workspace 7"},    {118, 398, 72, "workspace 9"},
        {117, 393, 73, "workspace 8"},  {119, 403, 77, "workspace 11"},   {120, 408, 76, "workspace 12"},
        {121, 413, 74, "workspace 10"}, {122, 418, 75, "workspace 17"},   {123, 433, 108, "view 0"},
        {126, 439, 110, "view 3"},      {127, 445, 109, "view 1"},        {128, 451, 111, "view 2"},
        {129, 457, 36, "show 379,0,4"}, {130, 462, 37, "simulation 502"},
    };
    // The view toggles show their plain image with the options off.
    qev::UserSettings* pSettings = qev::UserSettings::GetInstance();
    // The settings are one shared object, so the options are set here and not assumed. The buttons
    // show them only after UpdateToolBarToggleButtons, hence the call before the table is checked.
    pSettings->SetShowGuidelines(false);
    pSettings->SetShowGrid(false);
    pSettings->SetShowCoordinates(false);
    pSettings->SetSnapToGuidelines(false);
    m_pGui->UpdateToolBarToggleButtons();
    for (const Case& c : cases)
    {
        CGUIButton* pButton = ToolButton(c.id);
        ASSERT_NE(pButton, nullptr) << c.id;
        EXPECT_EQ(BarCommandText(pButton->GetCommand()), c.command) << c.id;
        EXPECT_EQ(qev::ToolTip::GetRegisteredToolTip(c.id), c.tip) << c.id;
        // Accepts both a button without a label and a label without a text: the buttons show
        // images only.
        EXPECT_EQ(pButton->GetLabel() != nullptr ? pButton->GetLabel()->GetTextID() : 0, 0) << c.id;
        ImageResource_t images[5] = {};
        pButton->GetImages(images[0], images[1], images[2], images[3], images[4]);
        const ImageResource_t n = c.family;
        // The plain image stands first and last, with the others counted down from the fourth
        // after it. Button 99 with family 303 gives 303, 307, 306, 305, 303.
        EXPECT_EQ(std::vector<ImageResource_t>(images, images + 5),
                  (std::vector<ImageResource_t>{n, n + 4, n + 3, n + 2, n}))
            << c.id;
    }
}

TEST_F(MyGUIBarsTest, TheViewTogglesShowTheirOptionsSelected)
{
    struct Case
    {
        const char* name;
        // The setter of the case's option as a member pointer, so one loop can serve all four
        // options.
        void (qev::UserSettings::*set)(bool);
        ObjectHandle_t button;
        ImageResource_t buttonFamily;
        ObjectHandle_t entry;
        ImageResource_t entryFamily;
    };
    const Case cases[] = {
        {"guide lines", &qev::UserSettings::SetShowGuidelines, 123, 433, 367, 101},
        {"grid", &qev::UserSettings::SetShowGrid, 127, 445, 368, 107},
        {"coordinates", &qev::UserSettings::SetShowCoordinates, 128, 451, 370, 119},
        {"snapping", &qev::UserSettings::SetSnapToGuidelines, 126, 439, 369, 113},
    };
    qev::UserSettings* pSettings = qev::UserSettings::GetInstance();
    CGUIResourceManager* pResources = Registry()->GetResourceManager();
    for (const Case& c : cases)
    {
        // On comes first and off second, so the second round also checks that a selected button
        // goes back to its plain image.
        for (const bool bOn : {true, false})
        {
            // Switches all options off before the one under test is set, so the previous case
            // leaves nothing behind.
            for (const Case& other : cases)
                (pSettings->*other.set)(false);
            (pSettings->*c.set)(bOn);
            m_pGui->UpdateToolBarToggleButtons();
            m_pGui->UpdateViewOptionMenuItems();
            ImageResource_t images[5] = {};
            ToolButton(c.button)->GetImages(images[0], images[1], images[2], images[3], images[4]);
            const ImageResource_t n = c.buttonFamily;
            // Only the first and last image change with the option. Guide lines, family 433, show
            // 438, 437, 436, 435, 438 while on and 433, 437, 436, 435, 433 while off.
            const ImageResource_t shown = bOn ? n + 5 : n;
            EXPECT_EQ(std::vector<ImageResource_t>(images, images + 5),
                      (std::vector<ImageResource_t>{shown, n + 4, n + 3, n + 2, shown}))
                << c.name << " " << bOn;
            // The entry holds the selected family (N+3 to N+5) while the
            // option is on and the plain one (N to N+2) while it is off.
            auto* pEntry = dynamic_cast<qev::QEVMenuItem*>(m_pGui->GetObjectByID(c.entry, false));
            ASSERT_NE(pEntry, nullptr) << c.name;
            const ImageResource_t e = c.entryFamily;
            EXPECT_EQ(pEntry->GetSelectedFunctionIcon(), bOn ? e + 3 : e) << c.name << " " << bOn;
            // Compares two truths, so both directions are covered: the images of the shown half
            // must be requested and those of the other half must not. For guide lines that is 104
            // to 106 while on and 101 to 103 while off. The four families lie six apart and do not
            // overlap, so one entry cannot hide a fault in another.
            for (ImageResource_t id = e; id <= e + 5; ++id)
                EXPECT_EQ(pResources->GetImageRequestCount(id) > 0, (id >= e + 3) == bOn)
                    << c.name << " " << bOn << " image " << id;
        }
    }
}

TEST_F(MyGUIBarsTest, TheMenuBarHoldsItsEightMenusWithTheirHelpLinks)
{
    qev::QEVMenuBar* pBar = Bar();
    ASSERT_NE(pBar, nullptr);
    EXPECT_EQ(pBar->GetParent(), m_pGui.get());
    EXPECT_EQ(RectText(pBar->GetRect()), "84,0,1284,34");
    EXPECT_FLOAT_EQ(pBar->GetGapBetweenChildren(), 10.0f);
    struct Case
    {
        ObjectHandle_t id;
        int text;
        const char* link;
    };
    const Case cases[] = {
        {132, 20, "qev-manual/menu/file"},    {133, 21, "qev-manual/menu/edit"},
        {134, 22, "qev-manual/menu/view"},    {135, 23, "qev-manual/menu/layout"},
        {136, 24, "qev-manual/resources"},    {137, 25, "qev-manual/menu/custom_extensions"},
        {138, 26, "qev-manual/menu/windows"}, {139, 27, "qev-manual/menu/help"},
    };
    // Must stop the test on a mismatch, because the loop below steps through the list with the
    // table and would run off its end.
    ASSERT_EQ(pBar->GetEntries().GetCount(), std::size(cases));
    auto* pNode = pBar->GetEntries().GetFirstNode();
    for (const Case& c : cases)
    {
        const CGUIMenuAndItem& entry = pNode->m_Element;
        EXPECT_EQ(entry.pItem->GetObjectID(), c.id);
        ASSERT_NE(entry.pItem->GetLabel(), nullptr) << c.id;
        EXPECT_EQ(entry.pItem->GetLabel()->GetTextID(), c.text) << c.id;
        ASSERT_NE(entry.pSubMenu, nullptr) << c.id;
        // The opened menu carries the same ID as its title on the bar, and the help link is looked
        // up under that ID too.
        EXPECT_EQ(entry.pSubMenu->GetObjectID(), c.id);
        EXPECT_FLOAT_EQ(entry.pSubMenu->GetWidth(), 320.0f) << c.id;
        Qo_String link;
        EXPECT_TRUE(HelpLinkMap::GetLink(c.id, link)) << c.id;
        EXPECT_EQ(ToUtf8(link), c.link) << c.id;
        pNode = pNode->m_pNext;
    }

    // What the menus show, captions and entries down to the sub-menus, is
    // the shipped language file's wording.
    std::vector<const CGUIMenuBase*> menus{pBar};
    while (!menus.empty())
    {
        const CGUIMenuBase* pMenu = menus.back();
        menus.pop_back();
        for (auto* pEntry = pMenu->GetEntries().GetFirstNode(); pEntry != nullptr; pEntry = pEntry->m_pNext)
        {
            CGUIText* pLabel = pEntry->m_Element.pItem->GetLabel();
            // Entries without a text ID have no wording to compare with the language file and are
            // passed over; their sub-menus are still followed.
            if (pLabel != nullptr && pLabel->GetTextID() != 0)
            {
                const std::string shown = ToUtf8(pLabel->GetText());
                EXPECT_FALSE(shown.empty()) << "text " << pLabel->GetTextID();
                EXPECT_FALSE(IsUnwordedText(shown)) << shown;
            }
            if (pEntry->m_Element.pSubMenu != nullptr)
                menus.push_back(pEntry->m_Element.pSubMenu);
        }
    }
}

TEST_F(MyGUIBarsTest, EachMenuHoldsItsEntriesInOrder)
{
    // Built once and used in the tables below, so the expected shortcuts follow the loaded
    // language and the order of the modifiers in the menu.
    const std::string C = Modifiers("C");
    const std::string CS = Modifiers("CS");
    const std::string CA = Modifiers("CA");
    // The search window has its controls: the Edit menu offers Find.
    const std::string find = "161 48 [" + C + "F] format search, then show 225,0,4";
    struct Case
    {
        const char* name;
        CGUIMenu* pMenu;
        std::vector<std::string> entries;
    };
    CGUIMenu* pLayout = MenuOf(135);
    CGUIMenu* pResources = MenuOf(136);
    CGUIMenu* pWindows = MenuOf(138);
    // Each string reads ID, text ID, shortcut if there is one, and command. "158 45 [...V]
    // workspace 2" is the entry 158 with text 45, and its command is the same as that of tool
    // button 106. A chained command continues after ", then", as with entry 191, which sets up the
    // data pool before it shows its dialog.
    const Case cases[] = {
        {"file",
         MenuOf(132),
         {"spacer", "140 28 [" + C + "N] confirm 0", "142 30 [" + C + "O] confirm 1", "143 31 opens -",
          "146 34 [" + C + "S] save", "147 35 show 691,0,4", "141 29 [" + CS + "N] dialog list 2", "0 36 show 379,0,4",
          "150 37 [" + C + "R] simulation 502", "148 1 [" + C + "Q] quit"}},
        {"recent projects", SubMenu(MenuOf(132), 3), {"spacer"}},
        {"edit",
         MenuOf(133),
         {"spacer", "154 41 [" + C + "Z] undo", "155 42 [" + C + "Y] redo", "156 43 [" + C + "C] workspace 0",
          "157 44 [" + C + "X] workspace 1", "158 45 [" + C + "V] workspace 2", "159 46 delete",
          "160 47 [" + C + "A] select all", find, "162 49 [" + CS + "L] workspace 24"}},
        {"view",
         MenuOf(134),
         {"spacer", "367 108 [" + C + ",] view 0", "369 110 [" + CS + ",] view 3", "368 109 [" + C + ".] view 1",
          "370 111 [" + CS + ".] view 2"}},
        {"layout", pLayout, {"spacer", "0 55 opens -", "0 56 opens -", "91 74 workspace 10", "92 75 workspace 17"}},
        {"arrange",
         SubMenu(pLayout, 1),
         {"spacer", "79 64 [" + C + "PGUP] workspace 15", "80 65 [" + C + "PGDN] workspace 16",
          "81 66 [" + C + "HOME] workspace 13", "82 67 [" + C + "END] workspace 14", "93 57 [" + C + "G] workspace 18",
          "94 58 [" + CS + "G] workspace 19", "95 60 workspace 20", "96 61 workspace 21",
          "97 62 [" + CA + "RIGHT] workspace 22", "98 63 [" + CA + "LEFT] workspace 23"}},
        {"align",
         SubMenu(pLayout, 2),
         {"spacer", "83 68 [" + C + "LEFT] workspace 4", "84 69 [" + C + "RIGHT] workspace 5",
          "85 70 [" + C + "UP] workspace 6", "86 71 [" + C + "DOWN] workspace 7", "87 72 workspace 9",
          "88 73 workspace 8", "89 76 workspace 12", "90 77 workspace 11"}},
        {"resources",
         pResources,
         {"spacer", "0 78 opens -", "0 87 import 524", "0 88 import 533", "193 86 [" + C + "E] export 502",
          "194 90 [" + C + "K] show 552,0,4"}},
        {"managers",
         SubMenu(pResources, 1),
         {"spacer", "185 79 [" + CS + "I] show 698,0,4", "186 80 [" + CS + "T] show 592,0,4",
          "187 81 [" + CS + "F] show 611,0,4", "188 82 [" + CS + "S] show 622,0,4", "189 83 [" + CS + "R] show 634,0,4",
          "190 85 [" + CS + "P] show 645,0,4", "191 84 [" + CS + "D] data pool 0,0, then show 876,0,4",
          "0 89 show 247,0,4"}},
        {"custom extensions", MenuOf(137), {"spacer", "195 91 extension 810,0", "196 92 extension 810,1"}},
        {"windows",
         pWindows,
         {"spacer", "0 93 window 2", "0 94 window 371", "0 95 window 750", "0 96 window 761", "0 97 window 345",
          "0 98 window 868", "0 99 window 764", "0 100 window 901", "0 101 opens -"}},
        {"arrangements",
         SubMenu(pWindows, 9),
         {"spacer", "0 102 arrange 0", "0 103 arrange 1", "0 104 arrange 2", "0 105 arrange 3"}},
        {"help", MenuOf(139), {"spacer", "0 112 show 832,0,4"}},
    };
    for (const Case& c : cases)
    {
        // Checked for each case because MenuText follows the pointer, and a menu that was not
        // found comes back as null.
        ASSERT_NE(c.pMenu, nullptr) << c.name;
        EXPECT_EQ(MenuText(c.pMenu), c.entries) << c.name;
    }
}

TEST_F(MyGUIBarsTest, FindIsOfferedOnlyWhenTheSearchWindowHasAllItsControls)
{
    // The window with the search controls, which Find shows. It is the place where the
    // menu-building code's controls are made to disappear below.
    auto* pSearch = dynamic_cast<CGUICompositeObject*>(m_pGui->GetObjectByID(225, false));
    ASSERT_NE(pSearch, nullptr);
    const std::string find = "161 48 [" + Modifiers("C") + "F] format search, then show 225,0,4";
    struct Case
    {
        const char* name;
        ObjectHandle_t missing;
        bool bFind;
    };
    const Case cases[] = {
        {"value combo box missing", 228, false},
        {"second field missing", 230, false},
        {"all there", 0, true},
    };
    for (const Case& c : cases)
    {
        // The window's own control is missing while it has no ID.
        CGUIObject* pMissing = c.missing != 0 ? pSearch->GetObjectByID(c.missing, false) : nullptr;
        if (c.missing != 0)
        {
            ASSERT_NE(pMissing, nullptr) << c.name;
            pMissing->SetObjectID(0);
        }
        // The bar of the running window was built with all controls there, so each case builds
        // another one under a parent of its own.
        auto* pParent = new CGUICompositeObject(m_pGui.get(), 0.0f, 0.0f, 1200.0f, 800.0f, 0);
        m_pGui->CreateMenuBar(pParent);
        // Searched from the new parent and not from the main window, which by now holds more than
        // one bar with the ID 131.
        auto* pBar = dynamic_cast<qev::QEVMenuBar*>(pParent->GetObjectByID(131, false));
        ASSERT_NE(pBar, nullptr) << c.name;
        // The first entry of the bar is File and the one after it is Edit.
        CGUIMenu* pEdit = pBar->GetEntries().GetFirstNode()->m_pNext->m_Element.pSubMenu;
        std::vector<std::string> entries = MenuText(pEdit);
        // Ten entries with Find and nine without, the spacer counted. Stopping here on a wrong
        // number protects the fixed indexes used below.
        ASSERT_EQ(entries.size(), c.bFind ? 10u : 9u) << c.name;
        // A search backwards that may only start at position 0 finds the text just when the entry
        // begins with it. Entry 160 must be at index 7 and 162 at the end in both forms, so Find
        // can only lie between them.
        EXPECT_EQ(entries[7].rfind("160 ", 0), 0u) << c.name;
        EXPECT_EQ(entries.back().rfind("162 ", 0), 0u) << c.name;
        if (c.bFind)
        {
            EXPECT_EQ(entries[8], find);
            // Grayed with the other entries up to Find until a project opens.
            EXPECT_TRUE(Items(pEdit)[8]->IsGrayedOut());
        }
        // The bar stays: the menu state now looks for its entries in it.
        pParent->SetInvisible(true);
        // Gives the control its ID back, so that the next case lacks exactly one control and the
        // last lacks none.
        if (pMissing != nullptr)
            pMissing->SetObjectID(c.missing);
    }
}

TEST_F(MyGUIBarsTest, EveryKeyCombinationActsOnOneEntry)
{
    // The mappings of the entries: exact modifiers, delivered to the entry
    // itself, active, without a command of their own; no combination twice.
    std::set<std::pair<int, int>> seen;
    for (auto* pNode = m_pGui->GetHotkeysBehaviour()->GetKeyMappings().GetFirstNode(); pNode != nullptr;
         pNode = pNode->m_pNext)
    {
        const CGUIHotkeysBehaviour::HotKeyMap_t& mapping = pNode->m_Element;
        const std::string name = std::to_string(mapping.mappedObjectID);
        EXPECT_TRUE(mapping.bCheckForModifiers) << name;
        EXPECT_TRUE(mapping.bObjectIsAbstract) << name;
        EXPECT_TRUE(mapping.bIsActivated) << name;
        EXPECT_FALSE(mapping.pCommand) << name;
        EXPECT_NE(mapping.mappedObjectID, 0) << name;
        // The insertion reports false when the pair is already there, which is how a combination
        // used twice is found. The message names the second entry that claims it.
        EXPECT_TRUE(seen.insert({mapping.iKeyID, mapping.iKeyModifiers}).second)
            << "key " << mapping.iKeyID << " with " << mapping.iKeyModifiers << " again for " << name;
    }
    // The flips have none; the delete key has one without modifiers; Find
    // has Control+F.
    struct Case
    {
        int key;
        int modifiers;
        bool bMapped;
    };
    // The delete key is worth its own row: the Edit menu's entry 159 shows no shortcut text, so
    // the menu table would not notice if the mapping were gone.
    const Case cases[] = {
        {GK_F, CGUIEvent::MOD_CONTROL, true},
        {GK_F, CGUIEvent::MOD_CONTROL | CGUIEvent::MOD_SHIFT, true},
        {GK_DELETE, 0, true},
        {GK_K, CGUIEvent::MOD_CONTROL, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(seen.count({c.key, c.modifiers}) == 1, c.bMapped) << c.key << " " << c.modifiers;
}

TEST_F(MyGUIBarsTest, WithoutAProjectOnlyTheProjectFreeCommandsAreEnabled)
{
    // Of the 32 buttons seven stay enabled: new and open, 99 and 101, the four view toggles, 123
    // and 126 to 128, and 129, which shows dialog 379.
    EXPECT_EQ(Grayed(ToolButtonIDs()),
              (std::set<ObjectHandle_t>{100, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113,
                                        114, 115, 116, 117, 118, 119, 120, 121, 122, 124, 125, 130}));
    // File: new, open, settings and quit, and recent projects only with
    // entries; the other captions but Windows and Help are grayed.
    std::vector<std::string> file;
    for (qev::QEVMenuItem* pItem : Items(MenuOf(132)))
        if (pItem->GetObjectID() != 0 || pItem->GetCommand() != nullptr)
            file.push_back(std::to_string(pItem->GetObjectID()) + (pItem->IsGrayedOut() ? " grayed" : " enabled"));
    EXPECT_EQ(file, (std::vector<std::string>{"140 enabled", "142 enabled", "143 grayed", "146 grayed", "147 grayed",
                                              "141 grayed", "0 enabled", "150 grayed", "148 enabled"}));
    // The titles 132, 138 and 139 stay enabled: File, Windows and Help.
    EXPECT_EQ(Grayed({132, 133, 134, 135, 136, 137, 138, 139}), (std::set<ObjectHandle_t>{133, 134, 135, 136, 137}));
    // Entry 162 is part of the question and not of the answer: it stays enabled without a project.
    EXPECT_EQ(Grayed({154, 155, 156, 157, 158, 159, 160, 162}),
              (std::set<ObjectHandle_t>{154, 155, 156, 157, 158, 159, 160}));
    // The property manager belongs to no group.
    EXPECT_EQ(Grayed({185, 186, 187, 188, 189, 190, 191, 193}),
              (std::set<ObjectHandle_t>{185, 186, 187, 188, 189, 191, 193}));
}

TEST_F(MyGUIBarsTest, TheSelectionEnablesTheButtonsAndEntriesOfItsGroups)
{
    // The test tells the menu state directly and does not select anything in a dialog. It
    // therefore needs no project, and the results depend only on the number of selected objects.
    qev::MenuStateManager* pMenuState = m_pGui->GetWorkspace()->GetMenuStateManager();
    CGUIObject a(nullptr, 0, 0, 1, 1, 0);
    CGUIObject b(nullptr, 0, 0, 1, 1, 0);
    qev::SelectionSubject one;
    one.AddToSelection(&a);
    qev::SelectionSubject two;
    two.AddToSelection(&a);
    two.AddToSelection(&b);
    // Buttons 105, 107, 108 and 113 to 118 are enabled in both cases, so they need just some
    // selection. The rest need either exactly one object or more than one.
    const std::vector<ObjectHandle_t> selectionButtons = {105, 107, 108, 109, 110, 111, 112, 113, 114, 115,
                                                          116, 117, 118, 119, 120, 121, 122, 124, 125};
    const std::vector<ObjectHandle_t> alignEntries = {83, 84, 85, 86, 87, 88, 89, 90, 91, 92};
    struct Case
    {
        const char* name;
        qev::SelectionSubject* pSubject;
        std::set<ObjectHandle_t> grayedButtons;
        std::set<ObjectHandle_t> grayedEntries;
    };
    // Menu and tool bar do not agree in every place. With two objects the entries 83 to 86 are
    // grayed, while the buttons 113 to 116 with the same workspace commands 4 to 7 stay enabled. A
    // change to one side's groups therefore does not have to show on the other.
    const Case cases[] = {
        {"one object", &one, {119, 120, 121, 124, 125}, {89, 90, 91}},
        {"two objects", &two, {109, 110, 111, 112, 122}, {83, 84, 85, 86, 92}},
    };
    for (const Case& c : cases)
    {
        pMenuState->SelectionChanged(c.pSubject);
        EXPECT_EQ(Grayed(selectionButtons), c.grayedButtons) << c.name;
        EXPECT_EQ(Grayed(alignEntries), c.grayedEntries) << c.name;
    }
}

TEST_F(MyGUIBarsTest, WithAProjectPasteFollowsTheProjectInTheMenuAndTheClipboardOnTheToolBar)
{
    MakeFolder("base");
    m_pGui->GetWorkspace()->Create(TextOf("base"), Utf8Text("Demo"));
    // Tells the observers of the project state explicitly, so the entries are up to date when they
    // are read below without a pass of the main loop.
    m_pGui->GetWorkspace()->NotifyProjectStateObservers();
    // Paste exists twice with the same command: entry 158 belongs to the project and is enabled,
    // while button 106 follows the clipboard and stays grayed. The other IDs asked for are enabled
    // by the open project.
    EXPECT_EQ(Grayed({158, 106, 100, 130, 133, 137, 185, 193, 147}), (std::set<ObjectHandle_t>{106}));
    m_pGui->GetWorkspace()->Close(false);
}

TEST_F(MyGUIBarsTest, TheRecentProjectsMenuListsTheProjectsThatStillExist)
{
    MakeFolder("one/First");
    // The list keeps a project only if it is still on disk, so the two real ones get a folder and
    // a project file named after the project. "gone" and "lost" are never created.
    MakeFile("one/First/First.qvp", "<project/>");
    MakeFolder("two/Second");
    MakeFile("two/Second/Second.qvp", "<project/>");
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::string, std::string>> projects;
        std::vector<std::string> entries;
        bool bGrayed;
    };
    const std::string one = PathOf("one/First");
    const std::string two = PathOf("two/Second");
    // The second case shows that a missing project is skipped without disturbing the one after it.
    // The last two show that nothing left to list and nothing given at all end the same way, with
    // the opener grayed.
    const Case cases[] = {
        {"two projects", {{one, "First"}, {two, "Second"}}, {"First in " + one, "Second in " + two}, false},
        {"a deleted one is left out", {{PathOf("gone"), "Gone"}, {two, "Second"}}, {"Second in " + two}, false},
        {"every project deleted", {{PathOf("gone"), "Gone"}, {PathOf("lost"), "Lost"}}, {}, true},
        {"an empty list", {}, {}, true},
    };
    // Fetched once and used for all cases: a rebuild changes the entries of this menu but keeps
    // the menu object. The items have to be fetched anew after each rebuild.
    CGUIMenu* pRecent = SubMenu(MenuOf(132), 3);
    ASSERT_NE(pRecent, nullptr);
    EXPECT_EQ(pRecent->GetObjectID(), 153);
    CGUIObject* pOpener = m_pGui->GetObjectByID(143, false);
    ASSERT_NE(pOpener, nullptr);
    for (const Case& c : cases)
    {
        std::vector<qev::RecentProject_t> projects;
        for (const auto& [path, name] : c.projects)
            projects.push_back({Utf8Text(path), Utf8Text(name)});
        m_pGui->RebuildRecentProjectsMenu(projects);
        std::vector<qev::QEVMenuItem*> items = Items(pRecent);
        // The spacer stays even when no project is listed, so the menu is not expected to be empty
        // in any case.
        ASSERT_FALSE(items.empty()) << c.name;
        EXPECT_EQ(EntryText(items.front()), "spacer") << c.name;
        std::vector<std::string> entries;
        // Starts behind the spacer at index 0, which has neither a project name nor a folder.
        for (size_t i = 1; i < items.size(); ++i)
        {
            qev::QEVMenuItem* pItem = items[i];
            CGUIText* pLabel = pItem->GetLabel();
            CGUIScrollingText* pFolder = pItem->GetScrollingText();
            ASSERT_NE(pLabel, nullptr) << c.name;
            ASSERT_NE(pFolder, nullptr) << c.name;
            entries.push_back(ToUtf8(pLabel->GetText()) + " in " + ToUtf8(pFolder->GetText()));
            // The command has to carry the folder and name that the entry shows. With a name set,
            // the text is "confirm", the folder and the name, where the plain open command reads
            // "confirm 1".
            EXPECT_EQ(BarCommandText(pItem->GetCommand()),
                      "confirm " + ToUtf8(pFolder->GetText()) + " " + ToUtf8(pLabel->GetText()))
                << c.name;
            EXPECT_EQ(pItem->GetObjectID(), 0) << c.name;
            EXPECT_EQ(pItem->GetShortcutText(), nullptr) << c.name;
            EXPECT_FLOAT_EQ(pLabel->GetTextXPos(), 5.0f) << c.name;
            EXPECT_FLOAT_EQ(pFolder->GetTextXPos(), 5.0f) << c.name;
            EXPECT_EQ(pFolder->GetFont(), 3) << c.name;
        }
        EXPECT_EQ(entries, c.entries) << c.name;
        EXPECT_EQ(pOpener->IsGrayedOut(), c.bGrayed) << c.name;
    }
}

TEST_F(MyGUIBarsTest, TheUserSettingsRebuildTheRecentProjectsMenu)
{
    MakeFolder("one/First");
    MakeFile("one/First/First.qvp", "<project/>");
    // Nothing here asks for a rebuild: adding the project to the settings must bring it about. Two
    // items mean the spacer and this project, so the list has to be empty when the test begins.
    qev::UserSettings::GetInstance()->AddRecentProject(TextOf("one/First"), Utf8Text("First"));
    EXPECT_EQ(Items(SubMenu(MenuOf(132), 3)).size(), 2u);
    EXPECT_FALSE(m_pGui->GetObjectByID(143, false)->IsGrayedOut());
}

TEST_F(MyGUIBarsTest, MenuHotKeysActOnTheirEntriesOnlyWhileTheyAreEnabled)
{
    std::vector<std::string> boxes;
    // Stands in for the real message box and notes how many buttons it would have. It refers to
    // the local vector, which is why TearDown takes the presenter out again.
    qev::MessageBoxCmd::SetPresenter([&boxes](const qev::MessageBoxCmd& box) {
        boxes.push_back(std::to_string(box.GetButtons().size()) + " buttons");
        return 0;
    });
    qev::QEVHotkeysBehaviour& hotkeys = *m_pGui->GetHotkeysBehaviour();
    struct Case
    {
        const char* name;
        int key;
        int modifiers;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        // Quit asks; save is grayed without a project.
        {"Control+Q", GK_Q, CGUIEvent::MOD_CONTROL, {"2 buttons"}},
        {"Control+S", GK_S, CGUIEvent::MOD_CONTROL, {}},
    };
    for (const Case& c : cases)
    {
        boxes.clear();
        // Goes straight to the hot-key behaviour, so no window needs the focus and no key event is
        // built.
        hotkeys.DoKeyDown(c.key, c.modifiers);
        // One pass may not be enough, because a command that runs can lead to another; three
        // passes give such followers time before the boxes are counted.
        for (int turn = 0; turn < 3; ++turn)
            Registry()->GetCommandHandler()->Process();
        EXPECT_EQ(boxes, c.boxes) << c.name;
    }
}

} // namespace

namespace
{

// Notes that the entry it sits behind ran.
class EntryRanCmd : public CGUICommand
{
  public:
    // Keeps a reference to the caller's flag, so the flag has to be there for as long as the
    // command can still be run.
    explicit EntryRanCmd(bool& bRan) : CGUICommand(0, 0, true), m_bRan(bRan) {}
    void Do() override
    {
        m_bRan = true;
    }

  private:
    bool& m_bRan;
};

// The bar driven as a user drives it: presses and keys through the event
// handler, a pass of the main loop before and after each.
class MyGUIBarsInputTest : public MyGUIBarsTest
{
  protected:
    void ClickOn(const CGUIObject* pObject)
    {
        // The pass comes before the position is read, so that an object moved or laid out by
        // pending work is clicked where it is now.
        m_pGui->RunOnce();
        const CGUIRect r = pObject->GetCurrentAbsRect();
        // Aims at the middle, away from the edges that neighbours share: an object from 6 to 42 is
        // clicked at 24.
        const int iX = static_cast<int>((r.x1 + r.x2) / 2);
        const int iY = static_cast<int>((r.y1 + r.y2) / 2);
        CGUIMouseEvent down(CGUIEvent::LBUTTON_DOWN, 0, iX, iY, true, false);
        Registry()->GetEventHandler()->HandleEvent(&down);
        CGUIMouseEvent up(CGUIEvent::LBUTTON_UP, 0, iX, iY, false, false);
        Registry()->GetEventHandler()->HandleEvent(&up);
        m_pGui->RunOnce();
    }
    // Sends the key without modifiers to whatever has the focus, so a click that sets the focus
    // has to come first.
    void Key(int iKey)
    {
        m_pGui->RunOnce();
        CGUIKeyboardEvent down(CGUIEvent::KEY_DOWN, 0, 0, iKey);
        Registry()->GetEventHandler()->HandleEvent(&down);
        CGUIKeyboardEvent up(CGUIEvent::KEY_UP, 0, 0, iKey);
        Registry()->GetEventHandler()->HandleEvent(&up);
        m_pGui->RunOnce();
    }
    // Main-loop passes until the test holds, a bounded number of them.
    bool Passes(const std::function<bool()>& test)
    {
        // The test is asked before each pass, so nothing runs if it already holds. After 500
        // passes the loop gives up, and a condition that never comes true fails the test instead
        // of hanging it. It is asked once more for the result, so it must not have side effects.
        for (int i = 0; i < 500 && !test(); ++i)
            m_pGui->RunOnce();
        return test();
    }
};

// Closes the project and opens it again from Recent projects, by key and by mouse, with and
// without the Resources menu open at the close. After that one click on a title must open its menu
// and one click on an entry must run it. The bar must not believe in between that a menu is still
// chosen.
TEST_F(MyGUIBarsInputTest, AfterAChoiceFromRecentProjectsTheNextClickOnAMenuTitleOpensItsMenu)
{
    struct Case
    {
        const char* name;
        bool bByKeyboard;
        // The Resources menu stays open while the project closes, which
        // grays its title out under it.
        bool bResourcesOpenAtTheClose;
    };
    const Case cases[] = {
        {"chosen by the keyboard", true, false},
        {"chosen by the mouse", false, false},
        {"chosen by the keyboard, Resources open at the close", true, true},
        {"chosen by the mouse, Resources open at the close", false, true},
    };
    // Answers every message box at once with 0, so that no question holds up the closing or
    // opening.
    qev::MessageBoxCmd::SetPresenter([](const qev::MessageBoxCmd&) { return 0; });
    MakeFolder("base");
    m_pGui->GetWorkspace()->Create(TextOf("base"), Utf8Text("Demo"));
    // Waits until no modal dialog is on top before the first click is sent through the event
    // handler.
    ASSERT_TRUE(Passes([&] { return Registry()->GetEventHandler()->GetTopModalDialog() == nullptr; }));
    CGUIObject* pFile = m_pGui->GetObjectByID(132, false);
    CGUIObject* pRecentOpener = m_pGui->GetObjectByID(143, false);
    auto* pResources = dynamic_cast<CGUIMenuItem*>(m_pGui->GetObjectByID(136, false));
    CGUIMenu* pResourcesMenu = MenuOf(136);
    ASSERT_NE(pFile, nullptr);
    ASSERT_NE(pRecentOpener, nullptr);
    ASSERT_NE(pResources, nullptr);
    ASSERT_NE(pResourcesMenu, nullptr);
    // Declared outside the loop because the command set on the Export entry refers to it and stays
    // there from one case to the next.
    bool bRan = false;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Holds for the first case through the project created above, and for the later ones
        // because the case before has opened it again. A case that fails to do so therefore stops
        // the test here at the latest.
        ASSERT_FALSE(pResources->IsGrayedOut()) << "no project is open";
        if (c.bResourcesOpenAtTheClose)
        {
            ClickOn(pResources);
            ASSERT_FALSE(pResourcesMenu->IsInvisible()) << "a click on Resources opens no menu";
        }
        m_pGui->GetWorkspace()->Close(false);
        // The title of Resources is grayed without a project, so its state serves as the sign that
        // the close is through.
        ASSERT_TRUE(Passes([&] { return pResources->IsGrayedOut(); })) << "the project stays open";

        ClickOn(pFile);
        ClickOn(pRecentOpener);
        CGUIMenu* pRecent = SubMenu(MenuOf(132), 3);
        ASSERT_NE(pRecent, nullptr);
        // Fetched again in each case, since changes to the project list rebuild the entries. The
        // size of 2 is the spacer and the one project, which must not be listed again however
        // often it is opened.
        const std::vector<qev::QEVMenuItem*> recent = Items(pRecent);
        ASSERT_EQ(recent.size(), 2u) << "Recent projects lists the project once";
        if (c.bByKeyboard)
        {
            // The click on the opener comes first, so that Right has an entry to lead on from. The
            // focus must then be on the project, not on the spacer before it, or the next key
            // would choose something else.
            Key(GK_RIGHT);
            ASSERT_EQ(Registry()->GetEventHandler()->GetFocussedObject(), recent[1])
                << "the Right key leads into Recent projects";
            Key(GK_ACTION);
        }
        else
        {
            ASSERT_FALSE(pRecent->IsInvisible()) << "a click on Recent projects opens no menu";
            ClickOn(recent[1]);
        }
        // Waits for the opposite sign, the title being enabled again, and then for the dialogs to
        // go, because the next click goes through the event handler as well.
        ASSERT_TRUE(Passes([&] { return !pResources->IsGrayedOut(); })) << "the chosen project does not open";
        ASSERT_TRUE(Passes([&] { return Registry()->GetEventHandler()->GetTopModalDialog() == nullptr; }));
        // -1 means that no title is chosen. An index left over from the choice would have the bar
        // treat the next click as one on an already open menu.
        EXPECT_EQ(Bar()->GetSelectedIndex(), -1) << "the bar keeps a menu chosen";
        EXPECT_TRUE(MenuOf(132)->IsInvisible()) << "the File menu stays open";

        ClickOn(pResources);
        EXPECT_FALSE(pResourcesMenu->IsInvisible()) << "the click on Resources opens no menu";
        qev::QEVMenuItem* pExport = nullptr;
        for (qev::QEVMenuItem* pItem : Items(pResourcesMenu))
            if (pItem != nullptr && pItem->GetObjectID() == 193)
                pExport = pItem;
        ASSERT_NE(pExport, nullptr);
        // Replaces the export command, so the click leaves a mark in bRan and opens no dialog. The
        // shared pointer takes over the new command.
        pExport->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(new EntryRanCmd(bRan)));
        // Reset right before the click, since the case before has left it true.
        bRan = false;
        // Clicks only if the menu did open. Otherwise the click would go to whatever lies at that
        // place and could confuse the checks that follow.
        if (!pResourcesMenu->IsInvisible())
            ClickOn(pExport);
        m_pGui->RunOnce();
        EXPECT_TRUE(bRan) << "the click on Export... runs nothing";
        EXPECT_EQ(Bar()->GetSelectedIndex(), -1) << "the bar keeps Resources chosen after its entry ran";
        // Closes what a failed expectation may have left open, so the next case starts with a bar
        // at rest.
        Bar()->CloseMenus();
    }
}

} // namespace
