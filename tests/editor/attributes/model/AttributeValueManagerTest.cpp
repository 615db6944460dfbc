/*
 * Checks a table that keeps a minimum, a maximum and a help text for each pair of group and tag.
 * AddMapping fills it, and GetLimits and GetDescription report by their return value whether the
 * pair is known and write their outputs only then. A pair that is already taken keeps its first
 * entry, and the refusal shows up only in the log.
 */
#include "AttributeTestSupport.h"
#include "AttributeValueManager.h"

#include <gtest/gtest.h>

#include <climits>

namespace
{

using AttributeValueManagerTest = AttributeTest;

TEST_F(AttributeValueManagerTest, RangesAndHelpTextsAreFoundByGroupAndTag)
{
    qev::AttributeValueManager manager;
    manager.AddMapping(Qo_String("GUIObject"), Qo_String("Width"), Qo_String("Width of Object"), 0, INT_MAX);
    manager.AddMapping(Qo_String("GUIObject"), Qo_String("YPos"),
                       Qo_String("Y-Position of Object relative to its parent"), INT_MIN, INT_MAX);
    // Width is now registered under two groups with different ranges, so a lookup by the tag alone
    // would give a wrong answer for one of them. YPos exists only under GUIObject, and the table
    // expects no fallback to it from GUIButton.
    manager.AddMapping(Qo_String("GUIButton"), Qo_String("Width"), Qo_String("Button width"), 1, 10);
    struct Case
    {
        const char* group;
        const char* tag;
        bool found;
        int minimum;
        int maximum;
        const char* description;
    };
    // Unregistered pairs leave the outputs at their sentinel values.
    const Case cases[] = {
        {"GUIObject", "Width", true, 0, INT_MAX, "Width of Object"},
        {"GUIObject", "YPos", true, INT_MIN, INT_MAX, "Y-Position of Object relative to its parent"},
        {"GUIButton", "Width", true, 1, 10, "Button width"},
        {"GUIObject", "Height", false, -7, -7, "unchanged"},
        {"GUIButton", "YPos", false, -7, -7, "unchanged"},
        {"GUISlider", "Width", false, -7, -7, "unchanged"},
    };
    for (const Case& c : cases)
    {
        // Set anew for each case. The value -7 is none of the registered limits, so an output that
        // was written can be told from one left alone.
        int minimum = -7;
        int maximum = -7;
        Qo_String description("unchanged");
        EXPECT_EQ(manager.GetLimits(Qo_String(c.group), Qo_String(c.tag), minimum, maximum), c.found) << c.tag;
        EXPECT_EQ(manager.GetDescription(Qo_String(c.group), Qo_String(c.tag), description), c.found) << c.tag;
        EXPECT_EQ(minimum, c.minimum) << c.group << " " << c.tag;
        EXPECT_EQ(maximum, c.maximum) << c.group << " " << c.tag;
        EXPECT_EQ(ToUtf8(description), c.description) << c.group << " " << c.tag;
    }
    EXPECT_TRUE(manager.Contains(Qo_String("GUIButton")));
    EXPECT_FALSE(manager.Contains(Qo_String("GUISlider")));
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(AttributeValueManagerTest, ASecondEntryForAPairIsRefusedWithALogLine)
{
    qev::AttributeValueManager manager;
    manager.AddMapping(Qo_String("GUIObject"), Qo_String("Alpha"), Qo_String("first"), 0, 255);
    // Both limits and the text differ from the first entry, so even a partial overwrite would be
    // noticed below.
    manager.AddMapping(Qo_String("GUIObject"), Qo_String("Alpha"), Qo_String("second"), 1, 2);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"ERROR: AttributeValueManager::AddMapping: Mapping already exists.\n"});
    int minimum = 0;
    int maximum = 0;
    Qo_String description;
    // ASSERT ends the test here if the pair is missing, since the comparisons below mean nothing
    // without a successful lookup.
    ASSERT_TRUE(manager.GetLimits(Qo_String("GUIObject"), Qo_String("Alpha"), minimum, maximum));
    ASSERT_TRUE(manager.GetDescription(Qo_String("GUIObject"), Qo_String("Alpha"), description));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 255);
    EXPECT_EQ(ToUtf8(description), "first");
}

} // namespace
