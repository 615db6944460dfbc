#include "Qo_Termination.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

// The handlers stay for the life of a process, so each case runs in a child
// of its own.
namespace
{

class TerminationTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(TerminationTest, TheFirstSignalIsNotedOnceAndTheSecondEndsTheProcess)
{
    const int iSignal = GetParam();
    EXPECT_EXIT(
        {
            Qo_InstallTerminationRequests();
            Qo_InstallTerminationRequests();
            bool bClean = !Qo_TakeTerminationRequest();
            std::raise(iSignal);
            bClean = bClean && Qo_TakeTerminationRequest() && !Qo_TakeTerminationRequest();
            std::exit(bClean ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            Qo_InstallTerminationRequests();
            std::raise(iSignal);
            // Not taken yet: the second request does not wait for it.
            std::raise(iSignal);
            std::exit(0);
        },
        ::testing::KilledBySignal(iSignal), "");
}

INSTANTIATE_TEST_SUITE_P(TerminationSignals, TerminationTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT));

// The pump takes a request once; the long runs see it in force until the
// program has put it to its user.
TEST(TerminationRequestTest, ARequestIsTakenOnceAndStaysInForceUntilItIsEnded)
{
    EXPECT_FALSE(Qo_IsTerminationRequested());
    Qo_RequestTermination();
    EXPECT_TRUE(Qo_IsTerminationRequested());
    EXPECT_TRUE(Qo_TakeTerminationRequest());
    EXPECT_FALSE(Qo_TakeTerminationRequest());
    EXPECT_TRUE(Qo_IsTerminationRequested()) << "taken by the pump, still in force for the runs";
    Qo_EndTerminationRequest();
    EXPECT_FALSE(Qo_IsTerminationRequested());
    EXPECT_FALSE(Qo_TakeTerminationRequest());
}

} // namespace
