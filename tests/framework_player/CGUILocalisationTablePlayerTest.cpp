#include "CGUILocalisationTable.h"

#include <gtest/gtest.h>

// The player has no built-in texts: its dynamic texts start right after text 0.
TEST(CGUILocalisationTablePlayer, DynamicTextsStartAtOne)
{
    CGUILocalisationTable table;
    EXPECT_EQ(table.GetTextCount(), 1u);
    EXPECT_EQ(table.AddDynamicText(Qo_String("first")), 1);
    EXPECT_EQ(table.GetTextCount(), 11u);
}
