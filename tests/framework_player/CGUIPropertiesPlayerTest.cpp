/*
 * Checks the size of a new property table, the refusal of the first ID past its end, and the ID
 * and growth when a dynamic property is added.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIProperties.h"
#include "CGUITrace.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

// The player's exported projects bring no standard properties: its table
// starts with the framework's own IDs -18 to 0 only.
TEST(CGUIPropertiesPlayer, TheTableHoldsNineteenPresetEntries)
{
    LogCapture log;
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    CGUIProperties properties;
    EXPECT_EQ(properties.GetEntryCount(), 19u);
    EXPECT_EQ(properties.GetGlobalPropertyInt(0), 0);
    EXPECT_THROW(properties.GetGlobalProperty(1), CGUIException);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: CGUIProperties::GetGlobalProperty: Invalid property ID 1.\n");

    EXPECT_EQ(properties.AddDynamicProperty(CGUIValue(3)), 1);
    // Adding one property makes room for ten: 19 + 10 = 29.
    EXPECT_EQ(properties.GetEntryCount(), 29u);
    EXPECT_EQ(properties.GetGlobalPropertyInt(1), 3);
    // The log is a local object, so the trace must drop it before it goes out of scope.
    CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
}
