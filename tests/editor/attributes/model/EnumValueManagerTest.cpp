/*
 * Checks the table that links enumeration values, kept as text, with their names, in one map per
 * key. The fixture fills the map "KeyID" before each test, and the tests then look up names by
 * value and values by name, list a map, add to it and remove the custom maps. Plain queries have
 * to leave the log empty, while a failed lookup has to write one line and throw. The flag given to
 * AddMapping decides whether a new map outlives the removal of the custom ones.
 */
#include "AttributeTestSupport.h"
#include "EnumValueManager.h"
#include "MapNotAvailableException.h"
#include "MappingNotAvailableException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// The start of the key enumeration, enough to show its order.
class EnumValueManagerTest : public AttributeTest
{
protected:
    void SetUp() override
    {
        AttributeTest::SetUp();
        // The values 2 and 10 to 12 are what shows the order: as numbers 2 comes first, but as
        // text "10", "11" and "12" come before "2".
        const struct
        {
            unsigned value;
            const char* name;
        } keys[] = {{0, "GK_NONE"},   {1, "GK_ACTION"},     {2, "GK_DOWN"},
                    {10, "GK_DELETE"}, {11, "GK_BACKSPACE"}, {12, "GK_TAB"}};
        // The last argument, 1, marks the map as built in, so RemoveCustomMappings keeps it; 0
        // marks a custom one.
        for (const auto& key : keys)
            m_Manager.AddMapping(Qo_String("KeyID"), key.value, Qo_String(key.name), 1);
    }

    std::string Name(const char* key, const char* valueText)
    {
        return ToUtf8(m_Manager.GetName(Qo_String(key), Qo_String(valueText)));
    }

    qev::EnumValueManager m_Manager;
};

// Entries run in the order of their value texts compared as strings.
TEST_F(EnumValueManagerTest, NamesRunInValueTextOrder)
{
    // The vector starts with an entry to show that GetStringValues appends to it and does not
    // clear it.
    std::vector<Qo_String> names{Qo_String("kept")};
    EXPECT_TRUE(m_Manager.GetStringValues(Qo_String("KeyID"), names));
    const std::vector<std::string> expected = {"kept",      "GK_NONE",      "GK_ACTION", "GK_DELETE",
                                               "GK_BACKSPACE", "GK_TAB", "GK_DOWN"};
    EXPECT_EQ(Utf8List(names), expected);
    std::vector<std::string> valueTexts;
    for (const auto& entry : m_Manager.GetConstEnumMap(Qo_String("KeyID")))
        valueTexts.push_back(ToUtf8(entry.first));
    EXPECT_EQ(valueTexts, (std::vector<std::string>{"0", "1", "10", "11", "12", "2"}));
}

TEST_F(EnumValueManagerTest, NamesAndValuesAreFoundOnlyInTheirExactForm)
{
    EXPECT_EQ(Name("KeyID", "12"), "GK_TAB");
    EXPECT_EQ(ToUtf8(m_Manager.GetValue(Qo_String("KeyID"), Qo_String("GK_DOWN"))), "2");
    struct Case
    {
        const char* valueText;
        bool mapped;
    };
    // The text itself is the key and is not parsed, so "012", "+12" and " 12" miss although each
    // would read as the number 12.
    const Case cases[] = {{"12", true}, {"012", false}, {"+12", false}, {" 12", false}, {"99", false}};
    for (const Case& c : cases)
        EXPECT_EQ(m_Manager.HasMapping(Qo_String("KeyID"), Qo_String(c.valueText)), c.mapped) << c.valueText;
    // An unknown key simply gives false here, whereas GetName throws for it.
    EXPECT_FALSE(m_Manager.HasMapping(Qo_String("Unknown"), Qo_String("0")));
    EXPECT_TRUE(m_Manager.Contains(Qo_String("KeyID")));
    EXPECT_FALSE(m_Manager.Contains(Qo_String("keyid")));
    EXPECT_TRUE(TakeLog().empty()) << "the queries never log";
}

// Values are "%d" texts, so negative and large unsigned values are looked up
// in their signed form.
TEST_F(EnumValueManagerTest, ValuesAreTheirSignedDecimalText)
{
    // The unsigned argument is 4294967295, which "%d" prints as "-1". In the same way 2147483648
    // turns into "-2147483648", and its unsigned text finds nothing.
    m_Manager.AddMapping(Qo_String("Align"), static_cast<unsigned>(-1), Qo_String("ALIGN_DEFAULT"), 1);
    m_Manager.AddMapping(Qo_String("Align"), 2147483648u, Qo_String("ALIGN_HIGH"), 1);
    EXPECT_EQ(Name("Align", "-1"), "ALIGN_DEFAULT");
    EXPECT_EQ(Name("Align", "-2147483648"), "ALIGN_HIGH");
    EXPECT_FALSE(m_Manager.HasMapping(Qo_String("Align"), Qo_String("2147483648")));
}

TEST_F(EnumValueManagerTest, AValueKeepsItsFirstName)
{
    // The value 12 already has the name GK_TAB from SetUp. The second name is dropped without an
    // exception or a log line.
    m_Manager.AddMapping(Qo_String("KeyID"), 12, Qo_String("GK_TABULATOR"), 1);
    EXPECT_EQ(Name("KeyID", "12"), "GK_TAB");
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(EnumValueManagerTest, TheMapCanBeChangedInPlace)
{
    // GetEnumMap hands out the map itself and not a copy, so an entry written through it is found
    // by GetName.
    m_Manager.GetEnumMap(Qo_String("KeyID"))[Qo_String("13")] = Qo_String("GK_RETURN");
    EXPECT_EQ(Name("KeyID", "13"), "GK_RETURN");
}

// Each failure logs its own line and throws the exception of its kind.
TEST_F(EnumValueManagerTest, FailuresLogAndThrow)
{
    struct Case
    {
        const char* name;
        std::function<void()> call;
        // Chooses the expected exception: true if the whole map is missing, false if the map
        // exists but lacks the entry.
        bool mapMissing;
        const char* log;
    };
    qev::EnumValueManager& m = m_Manager;
    const Qo_String keyID("KeyID");
    const Qo_String unknown("Unknown");
    std::vector<Qo_String> names;
    const Case cases[] = {
        {"name of an unmapped value", [&] { m.GetName(keyID, Qo_String("99")); }, false,
         "ERROR: EnumValueManager::GetName: No mapping available for value 99.\n"},
        {"name in an unknown map", [&] { m.GetName(unknown, Qo_String("0")); }, true,
         "ERROR: EnumValueManager::GetName: Map with key Unknown does not exist.\n"},
        {"value of a name in other case", [&] { m.GetValue(keyID, Qo_String("gk_tab")); }, false,
         "ERROR: EnumValueManager::GetValue: Value gk_tab does not exist.\n"},
        {"value in an unknown map", [&] { m.GetValue(unknown, Qo_String("GK_TAB")); }, true,
         "ERROR: EnumValueManager::GetValue: Map with key Unknown does not exist.\n"},
        {"names of an unknown map", [&] { m.GetStringValues(unknown, names); }, true,
         "ERROR: EnumValueManager::GetStringValues: Map with key Unknown does not exist.\n"},
        {"map of an unknown key", [&] { m.GetEnumMap(unknown); }, true,
         "ERROR: EnumValueManager::GetEnumMap: Map with tag Unknown not available.\n"},
        {"constant map of an unknown key", [&] { m.GetConstEnumMap(unknown); }, true,
         "ERROR: EnumValueManager::GetConstEnumMap: Map with tag Unknown not available.\n"},
    };
    for (const Case& c : cases)
    {
        if (c.mapMissing)
            EXPECT_THROW(c.call(), qev::MapNotAvailableException) << c.name;
        else
            EXPECT_THROW(c.call(), qev::MappingNotAvailableException) << c.name;
        // Exactly one line is expected, which also relies on TakeLog having removed the line of
        // the case before.
        EXPECT_EQ(TakeLog(), std::vector<std::string>{c.log}) << c.name;
    }
    // The failed GetStringValues call must not have added anything to the caller's vector.
    EXPECT_TRUE(names.empty());
}

// Unloading custom extensions removes their enumerations; built-in ones stay
// whole, with the values that custom extensions added to them.
TEST_F(EnumValueManagerTest, RemovingCustomMappingsKeepsTheBuiltInOnes)
{
    // Adding a custom value does not turn the built-in map into a custom one, so this entry is
    // still there after the removal.
    m_Manager.AddMapping(Qo_String("KeyID"), 200, Qo_String("GK_CUSTOM"), 0);
    m_Manager.AddMapping(Qo_String("AState"), 0, Qo_String("A_OFF"), 0);
    m_Manager.AddMapping(Qo_String("AState"), 1, Qo_String("A_ON"), 1);   // the first flag holds
    // By name, the two custom keys stand before and after KeyID, so the removal is tried on both
    // sides of a map that stays.
    m_Manager.AddMapping(Qo_String("ZState"), 0, Qo_String("Z_OFF"), 0);
    m_Manager.RemoveCustomMappings();
    EXPECT_FALSE(m_Manager.Contains(Qo_String("AState")));
    EXPECT_FALSE(m_Manager.Contains(Qo_String("ZState")));
    EXPECT_TRUE(m_Manager.Contains(Qo_String("KeyID")));
    EXPECT_EQ(Name("KeyID", "200"), "GK_CUSTOM");
    EXPECT_EQ(Name("KeyID", "0"), "GK_NONE");
}

} // namespace
