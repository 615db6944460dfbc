/*
 * Checks that CGUIRequestedFont keeps exactly one request on the font it holds, by reading the
 * request counts of the resource manager. One object goes through Set, Release and its destructor.
 */
#include <gtest/gtest.h>

#include "CGUIRequestedFont.h"
#include "ControlTestSupport.h"

#include <vector>

namespace
{

class RequestedFontTest : public ControlTest
{
protected:
    int Requests(FontResource_t id) { return Resources()->GetFontRequestCount(id); }
};

TEST_F(RequestedFontTest, AHeldFontCarriesOneRequestUntilItIsReplacedOrReleased)
{
    struct Step
    {
        const char* name;
        FontResource_t set;
        int iRequestsOf3;
        int iRequestsOf4;
    };
    // The steps share one font object, so each count depends on the step before: going from 3 to 4
    // must free 3 as well as request 4.
    const Step steps[] = {
        {"set", 3, 1, 0},
        {"the same ID again", 3, 1, 0},
        {"another ID frees the first", 4, 0, 1},
        {"0 frees and requests nothing", 0, 0, 0},
        {"set once more", 3, 1, 0},
    };
    {
        CGUIRequestedFont font;
        EXPECT_EQ(font.Get(), 0);
        for (const Step& step : steps)
        {
            font.Set(step.set);
            EXPECT_EQ(font.Get(), step.set) << step.name;
            EXPECT_EQ(Requests(3), step.iRequestsOf3) << step.name;
            EXPECT_EQ(Requests(4), step.iRequestsOf4) << step.name;
        }
        font.Release();
        EXPECT_EQ(font.Get(), 0);
        EXPECT_EQ(Requests(3), 0);
        font.Release();
        EXPECT_EQ(Requests(3), 0) << "a second release frees nothing";
        // Leaves a request open on purpose, for the destructor at the end of this block to give
        // back.
        font.Set(4);
    }
    EXPECT_EQ(Requests(4), 0) << "the destructor gives the font back";
}

} // namespace
