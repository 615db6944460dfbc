/*
 * Checks a repetition manager that files groups of repeated records under a count tag, each with a
 * preamble that may be empty, and hands them back by that tag. The tests share one fixture, which
 * gives each of them a fresh manager and two sample groups; they register groups with Add and then
 * query them. A failed call is judged by two traces, the exception with its count tag and the line
 * it leaves in the log.
 */
#include "AttributeRepetitionManager.h"
#include "AttributeTestSupport.h"
#include "IllegalCountTagException.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

class AttributeRepetitionManagerTest : public AttributeTest
{
protected:
    const qev::AttributeVector m_Points{Record("X", "0.000000", 7), Record("Y", "0.000000", 7)};
    const qev::AttributeVector m_Images{Record("ImageID", "", 11)};
    qev::AttributeRepetitionManager m_Manager;
};

TEST_F(AttributeRepetitionManagerTest, GroupsAreFoundByTheirCountTag)
{
    const qev::AttributeVector preamble{Record("Mode", "0", 2)};
    m_Manager.Add(Qo_String("PointCount"), qev::AttributeVector(), m_Points, true);
    m_Manager.Add(Qo_String("NumberOfImages"), preamble, m_Images, false);
    EXPECT_EQ(m_Manager.GetAttributes(Qo_String("PointCount")), m_Points);
    EXPECT_TRUE(m_Manager.GetPreamble(Qo_String("PointCount")).empty());
    EXPECT_EQ(m_Manager.GetAttributes(Qo_String("NumberOfImages")), m_Images);
    EXPECT_EQ(m_Manager.GetPreamble(Qo_String("NumberOfImages")), preamble);
    EXPECT_TRUE(m_Manager.Contains(Qo_String("PointCount")));
    // X is the tag of a record inside the PointCount group, so only the count tag works as a key.
    EXPECT_FALSE(m_Manager.Contains(Qo_String("X")));
    EXPECT_TRUE(TakeLog().empty());
}

// An empty count tag or an entry without records registers nothing, quietly.
TEST_F(AttributeRepetitionManagerTest, GroupsWithoutTagOrRecordsAreIgnored)
{
    m_Manager.Add(Qo_String(), qev::AttributeVector(), m_Points, true);
    // The preamble is filled here and the records are not, so a preamble alone does not make a
    // group.
    m_Manager.Add(Qo_String("PointCount"), m_Points, qev::AttributeVector(), true);
    EXPECT_FALSE(m_Manager.Contains(Qo_String()));
    EXPECT_FALSE(m_Manager.Contains(Qo_String("PointCount")));
    EXPECT_TRUE(TakeLog().empty());
    // The log is checked before this line because a failed lookup writes to it as well.
    EXPECT_THROW(m_Manager.GetAttributes(Qo_String("PointCount")), qev::IllegalCountTagException);
}

TEST_F(AttributeRepetitionManagerTest, FailuresLogAndNameTheCountTag)
{
    m_Manager.Add(Qo_String("PointCount"), qev::AttributeVector(), m_Points, true);
    struct Case
    {
        const char* name;
        std::function<void()> call;
        const char* tag;
        const char* log;
    };
    const Case cases[] = {
        {"second group under a count tag",
         [this] { m_Manager.Add(Qo_String("PointCount"), qev::AttributeVector(), m_Images, false); }, "PointCount",
         "ERROR: AttributeRepetitionManager::Add: An attribute repetition with the count tag 'PointCount' already "
         "exists.\n"},
        {"records of an unknown tag", [this] { m_Manager.GetAttributes(Qo_String("Count")); }, "Count",
         "ERROR: AttributeRepetitionManager::GetAttributes: Count tag 'Count' not found.\n"},
        {"preamble of an unknown tag", [this] { m_Manager.GetPreamble(Qo_String("Count")); }, "Count",
         "ERROR: AttributeRepetitionManager::GetPreamble: Count tag 'Count' not found.\n"},
    };
    for (const Case& c : cases)
    {
        try
        {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        }
        catch (const qev::IllegalCountTagException& e)
        {
            EXPECT_EQ(ToUtf8(e.GetCountTag()), c.tag) << c.name;
        }
        // A one-element vector demands exactly one line per failure. It also relies on TakeLog
        // emptying the log, or a case would see the line of the one before.
        EXPECT_EQ(TakeLog(), std::vector<std::string>{c.log}) << c.name;
    }
    EXPECT_EQ(m_Manager.GetAttributes(Qo_String("PointCount")), m_Points) << "the first group stays";
}

TEST_F(AttributeRepetitionManagerTest, RemovingCustomGroupsKeepsTheBuiltInOnes)
{
    // The last argument decides what survives: the groups added with false go, the one added with
    // true stays. PointCount stands between the two others, so the removal has to pass over it.
    m_Manager.Add(Qo_String("A"), qev::AttributeVector(), m_Images, false);
    m_Manager.Add(Qo_String("PointCount"), qev::AttributeVector(), m_Points, true);
    m_Manager.Add(Qo_String("Z"), qev::AttributeVector(), m_Images, false);
    m_Manager.RemoveCustomGroups();
    EXPECT_FALSE(m_Manager.Contains(Qo_String("A")));
    EXPECT_FALSE(m_Manager.Contains(Qo_String("Z")));
    EXPECT_EQ(m_Manager.GetAttributes(Qo_String("PointCount")), m_Points);
}

} // namespace
