// The controls window's catalogue: the standard templates that the editor's
// start-up builds, the filter, the entry buttons and the two error paths.

#include "AttributeManager.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIExpandingComposite.h"
#include "CGUIIconButton.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIResourceManager.h"
#include "CGUIScrollView.h"
#include "CGUIText.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "ControlAttributeManager.h"
#include "ControlsFilterObserver.h"
#include "ControlsWindow.h"
#include "Window.h"
#include "CreateControlBehaviour.h"
#include "CreateControlCmd.h"
#include "DialogManager.h"
#include "HeadlessEditorTestSupport.h"
#include "LogCapture.h"
#include "MemFile.h"
#include "MyGUI.h"
#include "QEVController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace controls_window_test
{

// A control whose streaming fails, as a broken template does.
class UnstreamableControl : public CGUICompositeObject
{
public:
    // It has no parent and is handed to AddTemplate purely as a prototype, so it can live on the
    // test's stack.
    UnstreamableControl() : CGUICompositeObject(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0) {}
    // Throws before a single byte is written. AddTemplate has to catch this itself, because an
    // exception escaping from it would end the test before the flag is checked.
    void WriteToStream(const bool& /*bWriteClassID*/) override { throw CGUIException(); }
};

// Counts its executions, so a test can tell a command that is merely queued (count 0) from one
// that has run (count 1).
class CountingCmd : public CGUICommand
{
public:
    CountingCmd() : CGUICommand(0, 0, true) {}
    void Do() override { ++count; }
    int count = 0;
};

// The editor without window: its start-up builds the catalogue.
class ControlsWindowTest : public ::testing::Test
{
protected:
    // The editor has to exist before the GUI, whose start-up fills the catalogue the tests read. A
    // failed assertion here ends the set-up, and GoogleTest then skips the test body, so the tests
    // use m_pWindow without checking it again.
    void SetUp() override
    {
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<qev::MyGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1, nullptr);
        m_pWindow = dynamic_cast<qev::ControlsWindow*>(m_pGui->GetDialogManager()->GetDialog(2));
        ASSERT_NE(m_pWindow, nullptr);
        // Attached after the start-up, so lines logged while the catalogue is built don't reach
        // m_Log. The tests compare the whole list of lines, and one stray line would fail them.
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
    }
    void TearDown() override
    {
        // The trace holds a bare pointer to m_Log, a member of this fixture, so it has to let go
        // before the fixture dies. The GUI then goes before the editor, in the reverse order of
        // their creation.
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        m_pGui.reset();
        m_pEditor.reset();
    }

    // Searches by the exact name and returns nullptr for an unknown one. The result points into
    // the window's own list, so a test sees later changes to the group's entries through the same
    // pointer.
    const qev::ControlsWindow::TemplateGroup_t* Group(const char* pName) const
    {
        for (const auto& group : m_pWindow->GetTemplateGroups())
        {
            if (group.name == Qo_String(pName))
                return &group;
        }
        return nullptr;
    }
    // The labels of the visible entry buttons and the visible groups.
    void VisibleCatalogue(std::set<std::string>& entries, std::set<std::string>& groups) const
    {
        // Walks two levels: the groups in the scrolled container, then the buttons in each group's
        // own container. Both sets are only added to, so the caller passes empty ones.
        CGUICompositeObject* pContainer = m_pWindow->GetCatalogueView()->GetScrolledContainer();
        for (Qo_UInt32 i = 0; i < pContainer->GetChildCount(); ++i)
        {
            auto* pGroup = dynamic_cast<CGUIExpandingComposite*>(pContainer->GetChild(i));
            if (pGroup == nullptr)
                continue;
            // A hidden group loses its headline in the result, but its buttons are still examined
            // below. An entry therefore has to be invisible itself to be missing from the set.
            if (!pGroup->IsInvisible())
                groups.insert(ToUtf8(pGroup->GetHeadline()));
            for (Qo_UInt32 j = 0; j < pGroup->GetContainer()->GetChildCount(); ++j)
            {
                auto* pEntry = dynamic_cast<CGUIIconButton*>(pGroup->GetContainer()->GetChild(j));
                // Labels go into a set, so two visible entries with the same label would count
                // once. A count of 57 thus also shows that the labels differ from one another.
                if (pEntry != nullptr && !pEntry->IsInvisible())
                    entries.insert(ToUtf8(pEntry->GetLabel()->GetText()));
            }
        }
    }
    std::vector<CGUIIconButton*> EntryButtons(const qev::ControlsWindow::TemplateGroup_t& group) const
    {
        // Keeps the order of the container's children, which the spacing test relies on when it
        // takes entries[1] as the button below entries[0]. The group must already have its view,
        // as pGroupView is used unchecked.
        std::vector<CGUIIconButton*> buttons;
        CGUICompositeObject* pContent = group.pGroupView->GetContainer();
        for (Qo_UInt32 i = 0; i < pContent->GetChildCount(); ++i)
        {
            if (auto* pButton = dynamic_cast<CGUIIconButton*>(pContent->GetChild(i)))
                buttons.push_back(pButton);
        }
        return buttons;
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<qev::MyGUI> m_pGui;
    // The catalogue's visible groups stand in columns, or in one, and never
    // cover one another.
    void CheckGroupColumns(bool bColumns, const char* pName);

    // Borrowed from the dialog manager and never deleted here. It is not to be used once m_pGui
    // has been reset.
    qev::ControlsWindow* m_pWindow = nullptr;
    LogCapture m_Log;
};

TEST_F(ControlsWindowTest, StandardCatalogueHasItsGroupsInOrderAndAnEmptyCustomGroup)
{
    struct Case
    {
        const char* pGroup;
        size_t entries;
    };
    // The rows stand in the order in which the catalogue must list its groups, because the loop
    // compares them by index. A new standard control changes its group's number here, the total
    // below and the 57 in the filter test.
    const Case cases[] = {{"Primitives", 2}, {"Images", 3},    {"Basic", 4},
                          {"Standard", 6},   {"Buttons", 6},   {"Bars", 5},
                          {"Sliders", 6},    {"Container", 7}, {"Advanced Container", 9},
                          {"Data", 3},       {"Miscellaneous", 6}, {"Custom Extensions", 0}};
    const auto& groups = m_pWindow->GetTemplateGroups();
    // Has to be fatal: the loop indexes groups by the position in the table and would read past
    // the end of a shorter list.
    ASSERT_EQ(groups.size(), std::size(cases));
    EXPECT_FALSE(m_pWindow->HasTemplateError());
    size_t total = 0;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(ToUtf8(groups[i].name), cases[i].pGroup) << i;
        EXPECT_EQ(groups[i].entries.size(), cases[i].entries) << cases[i].pGroup;
        EXPECT_NE(groups[i].pGroupView, nullptr) << cases[i].pGroup;
        total += groups[i].entries.size();
        // Every entry carries its control streamed into a memory file. The file must hold some
        // bytes and bear the entry's own name.
        for (const auto& entry : groups[i].entries)
        {
            ASSERT_NE(entry.pTemplateFile, nullptr) << ToUtf8(entry.name);
            EXPECT_GT(entry.pTemplateFile->GetFileSize(), 0u) << ToUtf8(entry.name);
            EXPECT_EQ(ToUtf8(entry.pTemplateFile->GetName()), ToUtf8(entry.name));
        }
    }
    // The sum of the table: 2 + 3 + 4 + 6 + 6 + 5 + 6 + 7 + 9 + 3 + 6 + 0 = 57.
    EXPECT_EQ(total, 57u);
}

TEST_F(ControlsWindowTest, SharedClassesGiveTwoEntriesAndAreRegisteredUnderTheFirstName)
{
    struct Case
    {
        const char* pGroup;
        const char* pFirst;
        const char* pSecond;
        const char* pClassID;
    };
    // Each row names two entries made from one class, which has a single class ID. Looking up "-4"
    // must give "HorizontalScrollbar", although "VerticalScrollbar" stands in the catalogue as
    // well.
    const Case cases[] = {{"Bars", "HorizontalScrollbar", "VerticalScrollbar", "-4"},
                          {"Sliders", "HorizontalSlider", "VerticalSlider", "-16"}};
    qev::ControlAttributeManager* pControls =
        m_pGui->GetQEVController()->GetAttributeManager()->GetControlAttributeManager();
    for (const Case& c : cases)
    {
        const auto* pGroup = Group(c.pGroup);
        ASSERT_NE(pGroup, nullptr) << c.pGroup;
        std::set<std::string> names;
        for (const auto& entry : pGroup->entries)
            names.insert(ToUtf8(entry.name));
        EXPECT_EQ(names.count(c.pFirst), 1u) << c.pFirst;
        EXPECT_EQ(names.count(c.pSecond), 1u) << c.pSecond;
        Qo_String name;
        // FindName reports through its result whether the ID is known and puts the name into its
        // second argument, so the comparison below makes sense only after a successful look-up.
        ASSERT_TRUE(pControls->FindName(Qo_String(c.pClassID), name)) << c.pClassID;
        EXPECT_EQ(ToUtf8(name), c.pFirst);
    }
}

TEST_F(ControlsWindowTest, FilterKeepsMatchingEntriesInAnyCaseAndHidesEmptyGroups)
{
    // Labels such as "BaseButton" and "Iconbutton" write the word with a different case, so all
    // eight appear only if the case of the label is ignored as well as that of the filter.
    const std::set<std::string> buttons = {"BaseButton",  "BaseRadioButton", "Button",          "Iconbutton",
                                           "BlendButton", "Radiobutton",     "PrimitiveButton", "Radiobutton-Group"};
    struct Case
    {
        const char* pFilter;
        size_t entries;
        std::set<std::string> groups;
    };
    // Eleven of the twelve groups: "Custom Extensions" has no entries at the start and so stays
    // hidden even when the filter is empty.
    const std::set<std::string> standardGroups = {"Primitives", "Images",    "Basic",
                                                  "Standard",   "Buttons",   "Bars",
                                                  "Sliders",    "Container", "Advanced Container",
                                                  "Data",       "Miscellaneous"};
    // One observer runs through all rows, so their order matters: the empty filter follows
    // "button" and has to bring back the entries that were hidden before. The last row then hides
    // everything, groups included.
    const Case cases[] = {
        {"BuTtOn", buttons.size(), {"Basic", "Buttons", "Container"}},
        {"button", buttons.size(), {"Basic", "Buttons", "Container"}},
        {"", 57, standardGroups},
        {"no such control", 0, {}},
    };
    qev::ControlsFilterObserver filter(m_pWindow->GetCatalogueView());
    for (const Case& c : cases)
    {
        filter.OnNotification(CGUIValue(Qo_String(c.pFilter), CGUIValue::STRING), nullptr, 0, 0);
        // Fresh sets for each row, since VisibleCatalogue adds to what it is given.
        std::set<std::string> entries;
        std::set<std::string> groups;
        VisibleCatalogue(entries, groups);
        EXPECT_EQ(entries.size(), c.entries) << c.pFilter;
        EXPECT_EQ(groups, c.groups) << c.pFilter;
        // The count 8 picks out the two button rows, as the others expect 57 and 0. For these two
        // the labels themselves are compared, not just their number.
        if (c.entries == buttons.size())
        {
            EXPECT_EQ(entries, buttons) << c.pFilter;
        }
    }
}

TEST_F(ControlsWindowTest, EntryButtonsAreIconHighPlus38AndFifteenApartWithTheIconCentred)
{
    // The recording back end loads every registered image as 8 x 8; an icon
    // without a path counts as 0 x 0.
    struct Case
    {
        bool bIconRegistered;
        float fIconSize;
    };
    const Case cases[] = {{false, 0.0f}, {true, 8.0f}};
    for (const Case& c : cases)
    {
        // Registering again under the same ID replaces the image. It has to happen before this
        // round's buttons are built, because their height and icon position depend on the icon's
        // size.
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->RegisterImage(
            c.bIconRegistered ? Qo_String("Icons/Controls/custom_extension.png") : Qo_String(),
            qev::ControlsWindow::CUSTOM_EXTENSION_ICON, false);
        qev::ControlsWindow& window = *m_pWindow;
        // Both rounds use the same window. Without this the second round would find the first
        // round's two entries and end up with four.
        window.ClearTemplateGroup(Qo_String("Custom Extensions"));
        CGUICompositeObject prototype(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 0);
        window.AddTemplate(Qo_String("Custom Extensions"), Qo_String("First"), &prototype,
                           qev::ControlsWindow::CUSTOM_EXTENSION_ICON, -21, false);
        window.AddTemplate(Qo_String("Custom Extensions"), Qo_String("Second"), &prototype,
                           qev::ControlsWindow::CUSTOM_EXTENSION_ICON, -21, false);
        // Brings the group's view in line with its entries. The buttons are fetched only
        // afterwards, because a refresh may replace them.
        window.RefreshTemplateGroup(Qo_String("Custom Extensions"));
        const auto* pGroup = Group("Custom Extensions");
        ASSERT_NE(pGroup, nullptr);
        const std::vector<CGUIIconButton*> entries = EntryButtons(*pGroup);
        ASSERT_EQ(entries.size(), 2u) << c.fIconSize;
        for (CGUIIconButton* pEntry : entries)
        {
            // The width is fixed while the height follows the icon. Without an image the height is
            // 0 + 38 = 38 and the icon's x is 130 / 2 = 65; with the 8-pixel image they are 46 and
            // (130 - 8) / 2 = 61.
            EXPECT_FLOAT_EQ(pEntry->GetWidth(), 130.0f) << c.fIconSize;
            EXPECT_FLOAT_EQ(pEntry->GetHeight(), c.fIconSize + 38.0f) << c.fIconSize;
            EXPECT_FLOAT_EQ(pEntry->GetIconX(), (130.0f - c.fIconSize) * 0.5f) << c.fIconSize;
            EXPECT_FLOAT_EQ(pEntry->GetIconY(), 8.0f) << c.fIconSize;
            EXPECT_FALSE(pEntry->IsFocussable());
            EXPECT_NE(dynamic_cast<qev::CreateControlBehaviour*>(pEntry->GetBehaviour()), nullptr);
        }
        // Measures the gap from the lower edge of the first button to the upper edge of the
        // second, so it holds for either button height.
        EXPECT_FLOAT_EQ(entries[1]->GetYPos() - (entries[0]->GetYPos() + entries[0]->GetHeight()), 15.0f)
            << c.fIconSize;
        // Two buttons and the one gap between them, with nothing added after the last: 2 * 38 + 15
        // = 91 without an image and 2 * 46 + 15 = 107 with it.
        EXPECT_FLOAT_EQ(pGroup->pGroupView->GetContainer()->GetHeight(), 2.0f * (c.fIconSize + 38.0f) + 15.0f)
            << c.fIconSize;
    }
}

TEST_F(ControlsWindowTest, InAShortWindowTheGroupsStandInColumnsWithoutCoveringOneAnother)
{
    // The 240-pixel editor leaves the catalogue room for a group or two a
    // column; the groups differ in height. A window as narrow as one column
    // holds them all in one, reached by its vertical bar; one wide enough
    // for several stands them in columns.
    struct Case
    {
        const char* name;
        float fWidth;
        bool bColumns;
    };
    // A width of 0 leaves the window as the start-up made it. The narrow case has to come first,
    // because both use the same window and nothing sets the width back.
    const Case cases[] = {{"narrow", 0.0f, false}, {"wide", 700.0f, true}};
    for (const Case& c : cases)
    {
        auto* pWindow = dynamic_cast<qev::Window*>(m_pWindow->GetMainObject());
        ASSERT_NE(pWindow, nullptr);
        if (c.fWidth > 0.0f)
            pWindow->SetWidth(c.fWidth);
        // Runs the GUI once so that the new width reaches the layout before the positions are
        // read.
        m_pGui->RunOnce();
        CheckGroupColumns(c.bColumns, c.name);
    }
}

void ControlsWindowTest::CheckGroupColumns(bool bColumns, const char* pName)
{
    CGUICompositeObject* pContainer = m_pWindow->GetCatalogueView()->GetScrolledContainer();
    std::vector<const CGUIObject*> groups;
    for (Qo_UInt32 i = 0; i < pContainer->GetChildCount(); ++i)
    {
        const auto* pGroup = dynamic_cast<const CGUIExpandingComposite*>(pContainer->GetChild(i));
        // Leaves out hidden groups and those without height, such as an empty one, which cover
        // nothing and could distort the look at the last group's position.
        if (pGroup != nullptr && !pGroup->IsInvisible() && pGroup->GetHeight() > 0.0f)
            groups.push_back(pGroup);
    }
    // Makes sure there is something to compare and that back() is valid. Being in a helper, a
    // failure returns from this method alone, and the caller goes on with its next case.
    ASSERT_GT(groups.size(), 3u) << pName;
    // The last group tells the two layouts apart: in a single column it stands at x = 0 like the
    // others, while with several columns it has moved to the right.
    if (bColumns)
        EXPECT_GT(groups.back()->GetXPos(), 0.0f) << pName << ": the catalogue has one column only";
    else
        EXPECT_EQ(groups.back()->GetXPos(), 0.0f) << pName << ": the catalogue stands in columns";
    // b starts after a, so each pair is looked at once and no group is compared with itself.
    for (size_t a = 0; a < groups.size(); ++a)
    {
        for (size_t b = a + 1; b < groups.size(); ++b)
        {
            const CGUIObject& one = *groups[a];
            const CGUIObject& other = *groups[b];
            // Two rectangles are apart if one ends before the other begins on either axis.
            // Touching edges count as apart: a group from x = 0 with width 130 and one starting at
            // x = 130 pass, as 130 <= 130.
            const bool bApart = one.GetXPos() + one.GetWidth() <= other.GetXPos() ||
                                other.GetXPos() + other.GetWidth() <= one.GetXPos() ||
                                one.GetYPos() + one.GetHeight() <= other.GetYPos() ||
                                other.GetYPos() + other.GetHeight() <= one.GetYPos();
            EXPECT_TRUE(bApart) << pName << ": group " << a << " and group " << b << " overlap";
        }
    }
}

TEST_F(ControlsWindowTest, EntryLabelsTakeTheEditorsTextColoursAndFont)
{
    // Legible on the dark window: the editor's skin, not the framework's
    // dark default text colour.
    const qev::ControlsWindow::TemplateGroup_t* pGroup = Group("Primitives");
    ASSERT_NE(pGroup, nullptr);
    ASSERT_NE(pGroup->pGroupView, nullptr);
    const std::vector<CGUIIconButton*> entries = EntryButtons(*pGroup);
    ASSERT_FALSE(entries.empty());
    const qev::ControlsWindow::TemplateGroup_t* pTitleGroup = Group("Basic");
    ASSERT_NE(pTitleGroup, nullptr);
    const CGUIText* pHeadline = pTitleGroup->pGroupView->GetExpandButton()->GetLabel();
    for (CGUIIconButton* pEntry : entries)
    {
        CGUIText* pLabel = pEntry->GetLabel();
        ASSERT_NE(pLabel, nullptr);
        // A font of -1 means that the label was given none.
        EXPECT_NE(pLabel->GetFont(), -1) << ToUtf8(pLabel->GetText());
        Qo_UInt32 uiStandard = 0, uiHighlighted = 0, uiGrayedOut = 0, uiPressed = 0;
        pLabel->GetTextColors(uiStandard, uiHighlighted, uiGrayedOut, uiPressed);
        EXPECT_NE(uiStandard, 0xFF444444u) << ToUtf8(pLabel->GetText());
        // The standard colour follows the editor's skin, as the group
        // titles' colours do.
        EXPECT_NE(pLabel->GetColorOrProperty(0).kind, 0u) << ToUtf8(pLabel->GetText());
        // Entry labels and group titles refer to different skin properties, 35 here and 39 for the
        // headline below, so the two must not be merged into one expected value.
        EXPECT_EQ(pLabel->GetColorOrProperty(0).value, 35u) << ToUtf8(pLabel->GetText());
    }
    ASSERT_NE(pHeadline, nullptr);
    EXPECT_EQ(pHeadline->GetColorOrProperty(0).value, 39u);
}

TEST_F(ControlsWindowTest, ClearThenRefreshLeavesTheCustomGroupEmpty)
{
    CGUICompositeObject prototype(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    m_pWindow->AddTemplate(Qo_String("Custom Extensions"), Qo_String("Mine"), &prototype,
                           qev::ControlsWindow::CUSTOM_EXTENSION_ICON, -21, false);
    m_pWindow->RefreshTemplateGroup(Qo_String("Custom Extensions"));
    const auto* pGroup = Group("Custom Extensions");
    // Shows that the button was really there, so that the zero further down is the work of the
    // clearing. Being fatal, it also stops the test if the set-up of the entry failed.
    ASSERT_EQ(EntryButtons(*pGroup).size(), 1u);

    m_pWindow->ClearTemplateGroup(Qo_String("Custom Extensions"));
    m_pWindow->RefreshTemplateGroup(Qo_String("Custom Extensions"));
    // Read through the pointer taken before the clearing: the group itself stays in the list and
    // loses just its entries.
    EXPECT_TRUE(pGroup->entries.empty());
    EXPECT_EQ(pGroup->pGroupView->GetContainer()->GetChildCount(), 0u);
    EXPECT_FLOAT_EQ(pGroup->pGroupView->GetContainer()->GetHeight(), 0.0f);
    // Unknown names do nothing.
    m_pWindow->ClearTemplateGroup(Qo_String("Nowhere"));
    m_pWindow->RefreshTemplateGroup(Qo_String("Nowhere"));
    // Still the twelve standard groups, so an unknown name doesn't create a group either.
    EXPECT_EQ(m_pWindow->GetTemplateGroups().size(), 12u);
}

TEST_F(ControlsWindowTest, TemplateIntoAMissingGroupIsLoggedAndClassZeroSkipped)
{
    CGUICompositeObject prototype(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    m_pWindow->AddTemplate(Qo_String("Nowhere"), Qo_String("Lost"), &prototype, 632, -21, false);
    // Compares the complete log, so exactly one line is allowed, with its line break.
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{
                               "ERROR: ControlsWindow::AddTemplate: No Template-Group created for 'Lost'.\n"});
    m_Log.lines.clear();
    // The class ID 0 is the one difference that matters here: the group exists, yet the template
    // is dropped without an entry, a log line or the error flag.
    m_pWindow->AddTemplate(Qo_String("Custom Extensions"), Qo_String("Nothing"), &prototype, 632, 0, false);
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_TRUE(Group("Custom Extensions")->entries.empty());
    EXPECT_FALSE(m_pWindow->HasTemplateError());
}

TEST_F(ControlsWindowTest, AFailedTemplateSetsTheFlagAndTheCatalogueStaysEmpty)
{
    // Declared before the window, so it is destroyed after it and the window never outlives its
    // parent.
    CGUICompositeObject parent(nullptr, 0.0f, 0.0f, 300.0f, 300.0f, 0);
    qev::ControlsWindow window(&parent, 0.0f, 0.0f, 200.0f, 200.0f, 2);
    window.AddTemplateGroup(Qo_String("Group"));
    UnstreamableControl broken;
    CGUICompositeObject fine(nullptr, 0.0f, 0.0f, 100.0f, 100.0f, 0);
    window.AddTemplate(Qo_String("Group"), Qo_String("Broken"), &broken, 632, -21, false);
    // A sound template after a failed one is still taken in, but it doesn't reset the flag: one
    // failure is enough to keep the catalogue from being built.
    window.AddTemplate(Qo_String("Group"), Qo_String("Fine"), &fine, 632, -21, false);
    EXPECT_TRUE(window.HasTemplateError());
    ASSERT_EQ(window.GetTemplateGroups()[0].entries.size(), 1u);
    EXPECT_EQ(ToUtf8(window.GetTemplateGroups()[0].entries[0].name), "Fine");

    // Drops whatever the failed template logged, so that the comparison below sees the message of
    // CreateControlList alone.
    m_Log.lines.clear();
    window.CreateControlList();
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: ControlsWindow::CreateControlList: One or more "
                                                    "ControlTemplates may have invalid content. Control Catalog is "
                                                    "not filled.\n"});
    // The group and its sound entry exist as data, but no view was made for them. Code that uses
    // pGroupView has to expect nullptr in this state.
    EXPECT_EQ(window.GetTemplateGroups()[0].pGroupView, nullptr);
    EXPECT_EQ(window.GetCatalogueView()->GetScrolledContainer()->GetChildCount(), 0u);
}

TEST_F(ControlsWindowTest, ClickingAnEntryQueuesItsCommand)
{
    auto* pCounter = new CountingCmd();
    // The shared pointer owns the command. The raw pCounter is kept to read the count and stays
    // valid as long as pCommand is in scope.
    NSmartPtr::SharedPtr<CGUICommand> pCommand(pCounter);
    CGUICompositeObject button(nullptr, 0.0f, 0.0f, 10.0f, 10.0f, 0);
    auto* pBehaviour = new qev::CreateControlBehaviour(&button, 632, pCommand);
    EXPECT_TRUE(pBehaviour->DoClick(1.0f, 1.0f));
    // The click has been accepted, but the command has not run yet. It waits until the command
    // handler processes its queue.
    EXPECT_EQ(pCounter->count, 0);
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Process();
    EXPECT_EQ(pCounter->count, 1);
}

} // namespace controls_window_test
