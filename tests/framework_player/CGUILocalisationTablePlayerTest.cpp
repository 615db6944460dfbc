/*
 * Checks which ID the first dynamic text gets and how far the table grows, for a new table and for
 * one emptied by a failed load.
 */
#include "CGUIException.h"
#include "CGUILocalisationTable.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

// The player has no built-in texts: its dynamic texts start right after text 0.
TEST(CGUILocalisationTablePlayer, DynamicTextsStartAtOne)
{
    CGUILocalisationTable table;
    EXPECT_EQ(table.GetTextCount(), 1u);
    EXPECT_EQ(table.AddDynamicText(Qo_String("first")), 1);
    // The table grows by ten places at once: 1 + 10 = 11.
    EXPECT_EQ(table.GetTextCount(), 11u);
}

TEST(CGUILocalisationTablePlayer, DynamicTextsStartAtOneAfterAFailedLoad)
{
    TempResourceFolder folder;
    CGUILocalisationTable table;
    EXPECT_THROW(table.LoadLocalisationFile(Qo_String("none.lng")), CGUIException);
    // After the failed load even text 0 is gone, yet ID 0 is not given out.
    ASSERT_EQ(table.GetTextCount(), 0u);
    EXPECT_EQ(table.AddDynamicText(Qo_String("first")), 1);
    EXPECT_EQ(table.GetTextCount(), 11u);
}
