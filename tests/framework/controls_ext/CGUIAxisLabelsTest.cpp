#include <gtest/gtest.h>

#include "CGUIAxisLabels.h"
#include "LogCapture.h"

namespace
{

TEST(AxisLabelsTest, ALinearAxisShowsTheDecimalsItsLabelStepNeeds)
{
    struct Case
    {
        float scaling;
        Qo_UInt32 spacing;
        bool hasDecimals;
        int decimals;
        float value;
        const char* text;
    };
    const Case cases[] = {
        // 20 x 0.05 = 1: whole labels, truncated toward zero.
        {0.05f, 20, false, 0, -2.7f, "-2"},
        // 0.2, then 200 x 0.01 = 2.
        {0.01f, 20, true, 1, 0.2f, "0.2"},
        {0.001f, 20, true, 2, 0.02f, "0.02"},
        // 1.5, then 15.
        {0.25f, 6, true, 1, 1.5f, "1.5"},
        {0.25f, 8, false, 0, 6.0f, "6"},
        // Nothing makes 0 a whole step of 1 or more: the most decimals.
        {1.0f, 0, true, 7, 0.5f, "0.5000000"},
    };
    for (const Case& c : cases)
    {
        CGUIAxisLabels labels;
        labels.DeriveLinear(c.spacing, c.scaling);
        EXPECT_EQ(labels.HasDecimals(), c.hasDecimals) << c.scaling << " x " << c.spacing;
        EXPECT_EQ(labels.GetDecimals(), c.decimals) << c.scaling << " x " << c.spacing;
        EXPECT_EQ(ToUtf8(labels.Format(c.value)), c.text) << c.scaling << " x " << c.spacing;
    }
}

TEST(AxisLabelsTest, ALogarithmicAxisShowsSevenDecimalsAndTheFlagStaysSet)
{
    CGUIAxisLabels labels;
    labels.DeriveLogarithmic();
    EXPECT_EQ(ToUtf8(labels.Format(100.0f)), "100.0000000");
    // A later derivation that needs no decimals keeps the flag.
    labels.DeriveLinear(20, 0.05f);
    EXPECT_TRUE(labels.HasDecimals());
    EXPECT_EQ(labels.GetDecimals(), 0);
    EXPECT_EQ(ToUtf8(labels.Format(3.0f)), "3");
}

} // namespace
