#include "CGUIPoint.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(CGUIPointTest, ConstructAndNegate)
{
    const CGUIPoint origin;
    EXPECT_EQ(origin.x, 0.0f);
    EXPECT_EQ(origin.y, 0.0f);

    CGUIPoint p(3.5f, 0.0f);
    CGUIPoint& result = p.Negate();
    EXPECT_EQ(&result, &p);
    EXPECT_EQ(p.x, -3.5f);
    // Negation flips the sign bit, so zero turns into negative zero.
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_TRUE(std::signbit(p.y));
    p.Negate();
    EXPECT_EQ(p.x, 3.5f);
    EXPECT_FALSE(std::signbit(p.y));
}
