/*
 * Checks how a manager keeps one record per ID in each of several named sets, one of which is
 * active. The calls go through TestSetManager, whose activations list shows when a set's records
 * were handed over. RecordingIDObserver notes which change was announced, while CheckingObserver
 * looks at the manager's state at that moment. Changing a record touches the active set, whereas
 * adding and renaming an ID touch the records of all sets. A refused change has to leave sets,
 * records and journal as they were.
 */
#include "EditorFolderTest.h"
#include "IDManagerTestSupport.h"
#include "IllegalResourceIDException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Runs a check of its own at every notification.
class CheckingObserver : public qev::IDManagerObserver
{
public:
    // The checks passed in capture test locals by reference, so those have to live as long as the
    // observer is registered.
    explicit CheckingObserver(std::function<void(qev::IDManagerChange_t)> check) : m_Check(std::move(check)) {}
    // Runs inside the manager's own call, so the check can see a change halfway, such as a set
    // about to be removed.
    void OnIDManagerChanged(qev::IDManagerKind_t, qev::IDManagerChange_t change) override { m_Check(change); }

private:
    std::function<void(qev::IDManagerChange_t)> m_Check;
};

TestRecord Record(const char* value)
{
    TestRecord record;
    record.value = value;
    return record;
}

// Looks the record up with find, so that asking does not create one. An absent record gives a
// marker text, while an unknown set still throws from GetPropertyMap.
std::string ValueIn(TestSetManager& manager, const char* set, const char* idName)
{
    auto& records = manager.GetPropertyMap(Qo_String(set));
    const auto found = records.find(Qo_String(idName));
    return found != records.end() ? found->second.value : "<none>";
}

using Heard = RecordingIDObserver::Heard_t;

class IDSetManagerTest : public EditorFolderTest
{
protected:
    // The ID TXT_A with the record "a", a second set "Other" made from the
    // source, and then the observer, so that it hears only what follows.
    void AddIDAndSecondSet(const char* source)
    {
        m_Manager.AddID(11, Qo_String("TXT_A"), Record("a"));
        m_Manager.AddSet(Qo_String("Other"), Qo_String(source));
        m_Manager.AddObserver(&m_Observer);
    }

    // The order matters: the observer writes to the journal and the manager is given a pointer to
    // the observer, so each is built after, and destroyed before, what it uses.
    std::vector<Heard> m_Journal;
    RecordingIDObserver m_Observer{"o", m_Journal};
    TestSetManager m_Manager;
};

// Bad names are met in two ways: AddSet returns false for an empty or taken name, while RemoveSet,
// SelectSet and GetPropertyMap throw for an unknown one. With one set left, RemoveSet still tells
// the two cases apart: "Other" gives InvalidSetNameException and "Default" gives
// NotEnoughSetsException.
TEST_F(IDSetManagerTest, AFreshManagerHasOneActiveDefaultSetThatStays)
{
    TestSetManager manager;
    EXPECT_EQ(manager.GetNumberOfSets(), 1u);
    EXPECT_TRUE(manager.HasSet(Qo_String("Default")));
    EXPECT_EQ(ToUtf8(manager.GetActiveSetName()), "Default");
    EXPECT_THROW(manager.RemoveSet(Qo_String("Default")), qev::NotEnoughSetsException);
    EXPECT_THROW(manager.RemoveSet(Qo_String("Other")), qev::InvalidSetNameException);
    EXPECT_THROW(manager.GetPropertyMap(Qo_String("Other")), qev::InvalidSetNameException);
    EXPECT_THROW(manager.SelectSet(Qo_String("Other")), qev::InvalidSetNameException);
    EXPECT_FALSE(manager.AddSet(Qo_String(""), Qo_String("")));
    EXPECT_FALSE(manager.AddSet(Qo_String("Default"), Qo_String("")));
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{
                  "ERROR: IDSetManager::RemoveSet: Only one ID set currently exists. Removing nothing.\n",
                  "ERROR: IDSetManager::RemoveSet: No set named 'Other' found.\n",
                  "ERROR: IDSetManager::GetPropertyMap: No set with name 'Other' found.\n",
                  "ERROR: IDSetManager::SelectSet: No set named 'Other' found.\n",
                  "ERROR: IDSetManager::AddSet: Set names must not be empty strings.\n",
                  "ERROR: IDSetManager::AddSet: A set named 'Default' already exists.\n"}));
    EXPECT_EQ(manager.GetNumberOfSets(), 1u);
    EXPECT_TRUE(manager.activations.empty());
}

TEST_F(IDSetManagerTest, ANewSetGetsDefaultRecordsOrCopiesOfItsSource)
{
    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    TestSetManager manager;
    manager.AddID(0, Qo_String("DUMMY_TEXT"), false);
    // Each record holds its own ID's name, so a copied record differs from a default one and from
    // the others.
    for (const char* name : {"TXT_A", "TXT_B", "TXT_C"})
        manager.AddID(manager.GetHighestID() + 1, Qo_String(name), Record(name));
    manager.AddObserver(&observer);

    EXPECT_TRUE(manager.AddSet(Qo_String("Empty"), Qo_String("")));
    EXPECT_TRUE(manager.AddSet(Qo_String("Copy"), Qo_String("Default")));
    // An unknown source is thrown, unlike a bad new name, and no set is left over or announced.
    EXPECT_THROW(manager.AddSet(Qo_String("Lost"), Qo_String("Missing")), qev::InvalidSetNameException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDSetManager::AddSet: No set named 'Missing' found.\n"}));
    EXPECT_FALSE(manager.HasSet(Qo_String("Lost")));
    EXPECT_EQ(manager.GetNumberOfSets(), 3u);
    EXPECT_EQ(ToUtf8(manager.GetActiveSetName()), "Default");
    EXPECT_EQ(journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_SET_ADDED},
                                           {"o", qev::KIND_TEXT, qev::CHANGE_SET_ADDED}}));
    // Standard IDs have no records.
    EXPECT_EQ(manager.GetPropertyMap(Qo_String("Empty")).size(), 3u);
    for (const char* name : {"TXT_A", "TXT_B", "TXT_C"})
    {
        EXPECT_EQ(ValueIn(manager, "Empty", name), "default") << name;
        EXPECT_EQ(ValueIn(manager, "Copy", name), name) << name;
    }
}

// The first other set is the first in name order: with A, B, C and Default, removing the active B
// selects A. Removing a set that is not active leaves the selection alone and hands no records
// over.
TEST(IDSetManager, RemovingTheActiveSetSelectsTheFirstOtherOneBeforeTheObserversHear)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> sets;
        const char* active;
        const char* removed;
        const char* activeAfter;
        bool bActivates;
    };
    const Case cases[] = {
        {"first set active", {"Default", "LARGE"}, "Default", "Default", "LARGE", true},
        {"middle set active", {"Default", "A", "B", "C"}, "B", "B", "A", true},
        {"another set", {"Default", "A", "B"}, "B", "A", "B", false},
    };
    for (const Case& c : cases)
    {
        TestSetManager manager;
        manager.AddID(11, Qo_String("TXT_A"), Record("a"));
        for (const char* set : c.sets)
        {
            // A new manager already has Default, and adding it again would be refused with a log
            // line.
            if (!manager.HasSet(Qo_String(set)))
                manager.AddSet(Qo_String(set), Qo_String(""));
        }
        manager.SelectSet(Qo_String(c.active));
        // Drops any activation from the selection above, so only one caused by RemoveSet is
        // counted.
        manager.activations.clear();
        bool bHeard = false;
        // At the notification the removed set still exists but is no longer active, so an observer
        // that asks for the active set gets one that stays.
        CheckingObserver observer([&](qev::IDManagerChange_t change) {
            bHeard = true;
            EXPECT_EQ(change, qev::CHANGE_SET_REMOVED) << c.what;
            EXPECT_TRUE(manager.HasSet(Qo_String(c.removed))) << c.what;
            EXPECT_EQ(ToUtf8(manager.GetActiveSetName()), c.activeAfter) << c.what;
        });
        manager.AddObserver(&observer);
        manager.RemoveSet(Qo_String(c.removed));
        EXPECT_TRUE(bHeard) << c.what;
        EXPECT_FALSE(manager.HasSet(Qo_String(c.removed))) << c.what;
        EXPECT_EQ(ToUtf8(manager.GetActiveSetName()), c.activeAfter) << c.what;
        EXPECT_EQ(manager.activations.size(), c.bActivates ? 1u : 0u) << c.what;
        // The observer is declared after the manager and so is destroyed first; the manager must
        // not keep its pointer.
        manager.RemoveObserver(&observer);
    }
}

// An unchanged or empty name is answered with false, a clash or an unknown set with an exception;
// each logs one line and none reaches the observers. Renaming the active set moves the active name
// along and hands no records over, as they stay the same.
TEST_F(IDSetManagerTest, ARenamedSetKeepsItsRecordsAndStaysActive)
{
    AddIDAndSecondSet("");

    struct Refusal
    {
        const char* oldName;
        const char* newName;
        bool bThrows;
        const char* log;
    };
    const Refusal refusals[] = {
        {"Default", "Default", false, "ERROR: IDSetManager::RenameSet: Same old and new names ('Default').\n"},
        {"Default", "", false, "ERROR: IDSetManager::RenameSet: Set names must not be empty strings.\n"},
        {"", "New", false, "ERROR: IDSetManager::RenameSet: Set names must not be empty strings.\n"},
        {"Default", "Other", true, "ERROR: IDSetManager::RenameSet: A set named 'Other' already exists.\n"},
        {"Missing", "New", true, "ERROR: IDSetManager::RenameSet: No set named 'Missing' found.\n"},
    };
    for (const Refusal& r : refusals)
    {
        m_Log.lines.clear();
        if (r.bThrows)
            EXPECT_THROW(m_Manager.RenameSet(Qo_String(r.oldName), Qo_String(r.newName)), qev::InvalidSetNameException)
                << r.oldName << " " << r.newName;
        else
            EXPECT_FALSE(m_Manager.RenameSet(Qo_String(r.oldName), Qo_String(r.newName)))
                << r.oldName << " " << r.newName;
        EXPECT_EQ(m_Log.lines, std::vector<std::string>{r.log}) << r.oldName << " " << r.newName;
    }
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_EQ(m_Manager.GetNumberOfSets(), 2u);

    EXPECT_TRUE(m_Manager.RenameSet(Qo_String("Default"), Qo_String("Small")));
    EXPECT_EQ(ToUtf8(m_Manager.GetActiveSetName()), "Small");
    EXPECT_FALSE(m_Manager.HasSet(Qo_String("Default")));
    EXPECT_EQ(ValueIn(m_Manager, "Small", "TXT_A"), "a");
    EXPECT_TRUE(m_Manager.activations.empty());
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_SET_RENAMED}}));
}

TEST_F(IDSetManagerTest, SelectingASetHandsItsRecordsOverWithoutLoadingThem)
{
    AddIDAndSecondSet("");

    // Default is active already, so selecting it again hands nothing over.
    m_Manager.SelectSet(Qo_String("Default"));
    EXPECT_TRUE(m_Manager.activations.empty());
    m_Manager.SelectSet(Qo_String("Other"));
    ASSERT_EQ(m_Manager.activations.size(), 1u);
    // Other was made without a source, so its record is the default and not "a".
    EXPECT_EQ(m_Manager.activations[0].values, std::vector<std::string>{"default"});
    EXPECT_FALSE(m_Manager.activations[0].bRequest);
    EXPECT_EQ(ToUtf8(m_Manager.GetActiveSetName()), "Other");
    EXPECT_TRUE(m_Journal.empty());
}

// Other starts as a copy of Default, so both hold "a" until the change. That Other still holds "a"
// afterwards shows that the sets do not share records.
TEST_F(IDSetManagerTest, RecordsChangeInTheActiveSetOnly)
{
    AddIDAndSecondSet("Default");

    EXPECT_TRUE(m_Manager.ChangeText(Qo_String("TXT_A"), Record("changed")));
    EXPECT_EQ(m_Manager.GetIDProperties(Qo_String("TXT_A")).value, "changed");
    EXPECT_EQ(ValueIn(m_Manager, "Other", "TXT_A"), "a");
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_ID_MODIFIED}}));

    EXPECT_THROW(m_Manager.GetIDProperties(Qo_String("TXT_NONE")), qev::InvalidIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDSetManager::GetIDProperties: Unknown ID 'TXT_NONE'\n"}));
}

// Observers hear of the new ID before its record is in the other set, so they must not count on
// finding it there during the notification. Once AddID returns, both sets hold the given record,
// not only the active one.
TEST_F(IDSetManagerTest, ANewIDIsAnnouncedBeforeItsRecordsAndARefusedOneAddsNone)
{
    TestSetManager manager;
    manager.AddSet(Qo_String("Other"), Qo_String(""));
    int heard = 0;
    CheckingObserver observer([&](qev::IDManagerChange_t change) {
        ++heard;
        EXPECT_EQ(change, qev::CHANGE_ID_ADDED);
        EXPECT_TRUE(manager.GetPropertyMap(Qo_String("Other")).empty());
    });
    manager.AddObserver(&observer);
    manager.AddID(11, Qo_String("TXT_A"), Record("a"));
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(ValueIn(manager, "Default", "TXT_A"), "a");
    EXPECT_EQ(ValueIn(manager, "Other", "TXT_A"), "a");

    // The number 12 is free but the name is taken. The refusal must come before a record is
    // written, or "b" would replace "a" under the same name.
    EXPECT_THROW(manager.AddID(12, Qo_String("TXT_A"), Record("b")), qev::IllegalResourceIDException);
    EXPECT_EQ(ValueIn(manager, "Other", "TXT_A"), "a");
    EXPECT_EQ(manager.GetPropertyMap(Qo_String("Other")).size(), 1u);
    EXPECT_EQ(heard, 1);
    manager.RemoveObserver(&observer);
}

// RenameID moves the record to the new name in both sets and keeps the number 11. A refused name
// such as 1BAD must be turned down before the first record moves.
TEST_F(IDSetManagerTest, ARenamedIDMovesItsRecordsInEverySet)
{
    AddIDAndSecondSet("");

    EXPECT_FALSE(m_Manager.RenameID(11, Qo_String("1BAD")));
    EXPECT_EQ(ValueIn(m_Manager, "Default", "TXT_A"), "a");
    EXPECT_TRUE(m_Journal.empty());

    EXPECT_TRUE(m_Manager.RenameID(11, Qo_String("TXT_NEW")));
    for (const char* set : {"Default", "Other"})
    {
        EXPECT_EQ(ValueIn(m_Manager, set, "TXT_A"), "<none>") << set;
        // Only presence is checked here, as the two sets hold different values, "a" and the
        // default.
        EXPECT_NE(ValueIn(m_Manager, set, "TXT_NEW"), "<none>") << set;
    }
    EXPECT_EQ(ValueIn(m_Manager, "Default", "TXT_NEW"), "a");
    EXPECT_EQ(ToUtf8(m_Manager.GetIDName(11)), "TXT_NEW");
    EXPECT_EQ(m_Journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_ID_MODIFIED}}));
}

// The rename has to find the record in every set before it moves the first one. Here Default has
// it and Z_Last does not: the lookup throws, and both the record and the ID's name stay as they
// were.
TEST_F(IDSetManagerTest, ARenameThatFindsASetWithoutTheRecordChangesNoSet)
{
    TestSetManager manager;
    manager.AddID(11, Qo_String("TXT_A"), Record("a"));
    manager.AddSet(Qo_String("Z_Last"), Qo_String("Default"));
    // Only the last set in name order lacks the record, so an early change
    // would show in the first.
    manager.GetPropertyMap(Qo_String("Z_Last")).erase(Qo_String("TXT_A"));
    m_Log.lines.clear();

    EXPECT_THROW(manager.RenameID(11, Qo_String("TXT_NEW")), qev::InvalidIDException);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"ERROR: IDSetManager::GetIDProperties: Unknown ID 'TXT_A'\n"}));
    EXPECT_EQ(ValueIn(manager, "Default", "TXT_A"), "a");
    EXPECT_EQ(ValueIn(manager, "Default", "TXT_NEW"), "<none>");
    EXPECT_EQ(ToUtf8(manager.GetIDName(11)), "TXT_A");
}

// Default was removed and Other is active, so Reset has to build a new Default and select it, not
// just empty the sets. The standard ID 0 stays. Observers hear a single removal of IDs and nothing
// about the sets.
TEST(IDSetManager, AResetLeavesAnEmptyActiveDefaultSet)
{
    std::vector<Heard> journal;
    RecordingIDObserver observer("o", journal);
    TestSetManager manager;
    manager.AddID(0, Qo_String("DUMMY_TEXT"), false);
    manager.AddID(11, Qo_String("TXT_A"), Record("a"));
    manager.AddSet(Qo_String("Other"), Qo_String(""));
    manager.SelectSet(Qo_String("Other"));
    manager.RemoveSet(Qo_String("Default"));
    manager.AddObserver(&observer);

    manager.Reset();
    EXPECT_EQ(manager.GetNumberOfSets(), 1u);
    EXPECT_EQ(ToUtf8(manager.GetActiveSetName()), "Default");
    EXPECT_TRUE(manager.GetPropertyMap(Qo_String("Default")).empty());
    EXPECT_FALSE(manager.HasID(11));
    EXPECT_TRUE(manager.HasID(0));
    EXPECT_EQ(journal, (std::vector<Heard>{{"o", qev::KIND_TEXT, qev::CHANGE_ID_REMOVED}}));
}

} // namespace
