/*
 * Checks that menu and tool-bar entries are grayed and enabled in groups when the project, dialog,
 * selection, clipboard or undo state changes. The fixture builds one real object per group and
 * registers its ID, so a notification's effect can be read as a string of nine letters. The
 * manager works with IDs and looks the objects up at each notification, which is why late, hidden
 * and equally numbered objects have tests of their own. Registrations from SetUp are present in
 * every test and show up in group lists and in the state string.
 */
#include "MenuStateManager.h"

#include "CGUI.h"
#include "CGUICompositeObject.h"
#include "HeadlessEditorTestSupport.h"
#include "SelectionSubject.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

using Msm = qev::MenuStateManager;

// One entry object per group under an application object, each registered
// in its group with the application as container (null: searched from the
// application object as well).
class MenuStateManagerTest : public ::testing::Test
{
protected:
    // The entry of a group has this ID plus the group's number, so the entry of the save group,
    // number 1, is 501. The tests use other IDs from 700 upwards, clear of this range.
    static constexpr ObjectHandle_t FIRST_ENTRY_ID = 500;

    void SetUp() override
    {
        // The editor environment comes first because the GUI objects are built inside it; TearDown
        // takes the two down in the opposite order.
        m_pEditor = std::make_unique<HeadlessEditor>();
        m_pGui = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1);
        for (int group = 0; group < Msm::GROUP_COUNT; ++group)
        {
            const ObjectHandle_t id = FIRST_ENTRY_ID + group;
            m_pEntries[group] = new CGUIObject(m_pGui.get(), 0, 0, 10, 10, id);
            Register(group, id, nullptr);
        }
    }
    void TearDown() override
    {
        m_pGui.reset();
        m_pEditor.reset();
    }

    // Maps a group number to the public registration call for it, so SetUp can loop over the
    // groups. The default branch stands for the one group without a case of its own, redo; a newly
    // added group would land there too until it gets a case.
    void Register(int group, ObjectHandle_t id, CGUICompositeObject* pContainer)
    {
        switch (group)
        {
        case Msm::PROJECT_OPEN:
            m_Manager.RegisterProjectEntry(id, pContainer);
            break;
        case Msm::UNSAVED_CHANGES:
            m_Manager.RegisterSaveEntry(id, pContainer);
            break;
        case Msm::DIALOG_SELECTED:
            m_Manager.RegisterDialogEntry(id, pContainer);
            break;
        case Msm::SINGLE_SELECTION:
            m_Manager.RegisterSingleSelectionEntry(id, pContainer);
            break;
        case Msm::MULTI_SELECTION:
            m_Manager.RegisterMultiSelectionEntry(id, pContainer);
            break;
        case Msm::SELECTION:
            m_Manager.RegisterSelectionEntry(id, pContainer);
            break;
        case Msm::CLIPBOARD:
            m_Manager.RegisterPasteEntry(id, pContainer);
            break;
        case Msm::UNDO:
            m_Manager.RegisterUndoEntry(id, pContainer);
            break;
        default:
            m_Manager.RegisterRedoEntry(id, pContainer);
            break;
        }
    }

    // One letter a group in group order: 'g' grayed, 'e' enabled.
    std::string States() const
    {
        // The position is the group number: "geggggggg" means that only the save group, number 1,
        // is enabled.
        std::string states;
        for (const CGUIObject* pEntry : m_pEntries)
            states += pEntry->IsGrayedOut() ? 'g' : 'e';
        return states;
    }
    void SetAll(bool bGrayedOut)
    {
        for (CGUIObject* pEntry : m_pEntries)
            pEntry->SetGrayedOut(bGrayedOut);
    }

    std::unique_ptr<HeadlessEditor> m_pEditor;
    std::unique_ptr<CGUI> m_pGui;
    // Indexed by group number. The objects are created with the GUI as parent and are not deleted
    // by the tests, so these pointers are good only until TearDown resets m_pGui.
    CGUIObject* m_pEntries[Msm::GROUP_COUNT] = {};
    Msm m_Manager;
};

TEST_F(MenuStateManagerTest, EachNotificationSetsItsGroupsOnly)
{
    // The three subjects differ in the number of selected objects. The entries serve as selected
    // objects simply because they are at hand.
    qev::SelectionSubject none;
    qev::SelectionSubject one;
    qev::SelectionSubject two;
    CGUIObject* pA = m_pEntries[0];
    CGUIObject* pB = m_pEntries[1];
    one.AddToSelection(pA);
    two.AddToSelection(pA);
    two.AddToSelection(pB);

    // Groups in order: project, save, dialog, single, multi, selection,
    // clipboard, undo, redo.
    struct Case
    {
        const char* name;
        std::function<void(Msm&)> notify;
        std::string fromEnabled;
        std::string fromGrayed;
    };
    // A letter that follows the starting state in both columns belongs to a group the notification
    // leaves alone. For "project closed" these are selection and clipboard, numbers 5 and 6: they
    // stay 'e' in "gggggeegg" and 'g' in the other column. "One selected" enables single and
    // selection and grays multi, giving "eeeegeeee" and "gggegeggg".
    const Case cases[] = {
        {"project opened", [](Msm& m) { m.OnProjectOpened(); }, "eeeeeeeee", "egggggggg"},
        {"project modified", [](Msm& m) { m.OnProjectModified(); }, "eeeeeeeee", "geggggggg"},
        {"project unmodified", [](Msm& m) { m.OnProjectUnmodified(); }, "egeeeeeee", "ggggggggg"},
        {"project closed", [](Msm& m) { m.OnProjectClosed(); }, "gggggeegg", "ggggggggg"},
        {"dialog selected", [](Msm& m) { m.OnDialogSelected(); }, "eeeeeeeee", "ggegggggg"},
        {"no dialog selected", [](Msm& m) { m.OnNoDialogSelected(); }, "eegeeeeee", "ggggggggg"},
        {"nothing selected", [&](Msm& m) { m.SelectionChanged(&none); }, "eeegggeee", "ggggggggg"},
        {"one selected", [&](Msm& m) { m.SelectionChanged(&one); }, "eeeegeeee", "gggegeggg"},
        {"two selected", [&](Msm& m) { m.SelectionChanged(&two); }, "eeegeeeee", "ggggeeggg"},
        {"undo possible", [](Msm& m) { m.OnUndoPossible(true); }, "eeeeeeeee", "gggggggeg"},
        {"undo impossible", [](Msm& m) { m.OnUndoPossible(false); }, "eeeeeeege", "ggggggggg"},
        {"redo possible", [](Msm& m) { m.OnRedoPossible(true); }, "eeeeeeeee", "gggggggge"},
        {"redo impossible", [](Msm& m) { m.OnRedoPossible(false); }, "eeeeeeeeg", "ggggggggg"},
        {"clipboard filled", [](Msm& m) { m.OnClipboardChanged(true); }, "eeeeeeeee", "ggggggegg"},
        {"clipboard emptied", [](Msm& m) { m.OnClipboardChanged(false); }, "eeeeeegee", "ggggggggg"},
    };
    for (const Case& c : cases)
    {
        // Both starting states are needed: from all enabled a notification that enables a group
        // shows no change, and from all grayed one that grays shows none.
        SetAll(false);
        c.notify(m_Manager);
        EXPECT_EQ(States(), c.fromEnabled) << c.name << ", all enabled before";
        SetAll(true);
        c.notify(m_Manager);
        EXPECT_EQ(States(), c.fromGrayed) << c.name << ", all grayed before";
    }
}

// The clipboard group is independent of the project: content enables it even after a close, while
// the project group stays grayed.
TEST_F(MenuStateManagerTest, TheClipboardGroupFollowsTheClipboardWithoutAProject)
{
    m_Manager.OnProjectClosed();
    m_Manager.OnClipboardChanged(true);
    EXPECT_FALSE(m_pEntries[Msm::CLIPBOARD]->IsGrayedOut());
    EXPECT_TRUE(m_pEntries[Msm::PROJECT_OPEN]->IsGrayedOut());
}

TEST_F(MenuStateManagerTest, AnEntryBuiltAfterItsRegistrationFollowsTheNextNotification)
{
    m_Manager.RegisterUndoEntry(700, nullptr);
    m_Manager.OnUndoPossible(false); // no object 700 yet: skipped
    // Built after the first notification, so it missed that one and starts enabled. Nothing is
    // caught up; only the next notification reaches it.
    CGUIObject* pLate = new CGUIObject(m_pGui.get(), 0, 0, 10, 10, 700);
    EXPECT_FALSE(pLate->IsGrayedOut());
    m_Manager.OnUndoPossible(false);
    EXPECT_TRUE(pLate->IsGrayedOut());
    EXPECT_TRUE(m_pEntries[Msm::UNDO]->IsGrayedOut()) << "the entry beside the missing one";
}

TEST_F(MenuStateManagerTest, InvisibleEntriesAreReachedToo)
{
    CGUICompositeObject* pHiddenMenu = new CGUICompositeObject(m_pGui.get(), 0, 0, 50, 50, 710);
    pHiddenMenu->SetInvisible(true);
    CGUIObject* pEntry = new CGUIObject(pHiddenMenu, 0, 0, 10, 10, 711);
    m_Manager.RegisterRedoEntry(711, nullptr);
    m_Manager.OnRedoPossible(false);
    EXPECT_TRUE(pEntry->IsGrayedOut());
}

TEST_F(MenuStateManagerTest, TheContainerDecidesWhichObjectOfAnIDIsMeant)
{
    // Two windows with a button of the same ID: the registered container's
    // one is meant, and registering the ID again moves it.
    CGUICompositeObject* pFirst = new CGUICompositeObject(m_pGui.get(), 0, 0, 50, 50, 720);
    CGUICompositeObject* pSecond = new CGUICompositeObject(m_pGui.get(), 60, 0, 50, 50, 721);
    CGUIObject* pInFirst = new CGUIObject(pFirst, 0, 0, 10, 10, 730);
    CGUIObject* pInSecond = new CGUIObject(pSecond, 0, 0, 10, 10, 730);

    // Without a container the search starts at the application object, where both windows hold an
    // object 730. The container narrows it to the second window.
    m_Manager.RegisterDialogEntry(730, pSecond);
    EXPECT_EQ(m_Manager.GetContainer(730), pSecond);
    m_Manager.OnNoDialogSelected();
    EXPECT_FALSE(pInFirst->IsGrayedOut());
    EXPECT_TRUE(pInSecond->IsGrayedOut());

    // The second registration (another group) replaces the container of the
    // dialog group's entry too.
    m_Manager.RegisterProjectEntry(730, pFirst);
    EXPECT_EQ(m_Manager.GetContainer(730), pFirst);
    m_Manager.OnDialogSelected();
    EXPECT_FALSE(pInFirst->IsGrayedOut());
    EXPECT_TRUE(pInSecond->IsGrayedOut()) << "no longer searched";
}

TEST_F(MenuStateManagerTest, AnIDInTwoGroupsTakesTheLatestNotification)
{
    // The undo entry of SetUp now belongs to the redo group as well. The groups are not combined:
    // with undo possible and redo impossible it ends grayed if redo is told last and enabled if
    // undo is.
    m_Manager.RegisterRedoEntry(FIRST_ENTRY_ID + Msm::UNDO, nullptr);
    CGUIObject* pShared = m_pEntries[Msm::UNDO];
    struct Case
    {
        bool bUndo;
        bool bRedo;
        bool bRedoLast;
        bool bExpectedGrayed;
    };
    const Case cases[] = {
        {true, false, true, true},
        {true, false, false, false},
        {false, true, true, false},
        {false, true, false, true},
    };
    for (const Case& c : cases)
    {
        if (c.bRedoLast)
        {
            m_Manager.OnUndoPossible(c.bUndo);
            m_Manager.OnRedoPossible(c.bRedo);
        }
        else
        {
            m_Manager.OnRedoPossible(c.bRedo);
            m_Manager.OnUndoPossible(c.bUndo);
        }
        EXPECT_EQ(pShared->IsGrayedOut(), c.bExpectedGrayed)
            << "undo " << c.bUndo << " redo " << c.bRedo << (c.bRedoLast ? " redo last" : " undo last");
    }
}

TEST_F(MenuStateManagerTest, RegistrationKeepsOrderAndDuplicatesAndClearingKeepsTheContainers)
{
    CGUICompositeObject* pWindow = new CGUICompositeObject(m_pGui.get(), 0, 0, 50, 50, 740);
    m_Manager.RegisterSaveEntry(742, pWindow);
    m_Manager.RegisterSaveEntry(741, nullptr);
    m_Manager.RegisterSaveEntry(742, pWindow);
    // The entry from SetUp comes first, then the three calls in their order, with 742 listed
    // twice.
    const std::vector<ObjectHandle_t> expected = {FIRST_ENTRY_ID + Msm::UNSAVED_CHANGES, 742, 741, 742};
    EXPECT_EQ(m_Manager.GetGroup(Msm::UNSAVED_CHANGES), expected);

    m_Manager.ClearEntries();
    for (int group = 0; group < Msm::GROUP_COUNT; ++group)
        EXPECT_TRUE(m_Manager.GetGroup(static_cast<Msm::Group_t>(group)).empty()) << "group " << group;
    EXPECT_EQ(m_Manager.GetContainer(742), pWindow);

    SetAll(false);
    // With the registrations in place this call would gray seven of the nine groups, so an
    // unchanged string shows that ClearEntries really emptied them.
    m_Manager.OnProjectClosed();
    EXPECT_EQ(States(), "eeeeeeeee") << "nothing is registered any more";
}

TEST_F(MenuStateManagerTest, AnUnknownGroupChangesNothing)
{
    // Covers one below the first group, one past the last and a number far outside; each must be
    // ignored and not be used as an index. The cast gives the list's elements one type, which the
    // loop needs to deduce it.
    for (const int group : {-1, static_cast<int>(Msm::GROUP_COUNT), 1000})
    {
        m_Manager.SetGroupGrayedOut(group, true);
        EXPECT_EQ(States(), "eeeeeeeee") << "group " << group;
    }
}

} // namespace
