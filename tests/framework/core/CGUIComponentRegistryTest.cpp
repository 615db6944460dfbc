/*
 * Checks how the registry creates, replaces and drops the services it hands out. The getters for
 * the trace, timer, command handler and graphics environment create what is missing, while those
 * for the graphics back end and the input media throw until one has been set. GetInstance gives
 * the same registry each time, so services outlive a single test, and tests that need one absent
 * remove it first.
 */
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGfxEnvNull.h"

#include <gtest/gtest.h>

TEST(CGUIComponentRegistry, TraceIsCreatedOnceWithLoggingOn)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUITrace* pTrace = pRegistry->GetTrace();
    ASSERT_NE(pTrace, nullptr);
    EXPECT_TRUE(pTrace->IsLoggingEnabled());
    EXPECT_EQ(pRegistry->GetTrace(), pTrace);
    EXPECT_EQ(CGUIComponentRegistry::GetInstance(), pRegistry);
}

TEST(CGUIComponentRegistry, MissingEnvironmentBecomesTheNullEnvironment)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // An earlier test may have left an environment behind, so this one starts by removing it.
    pRegistry->DeleteGfxEnv();
    EXPECT_FALSE(pRegistry->HasGfxEnv());

    CGfxEnv* pEnv = pRegistry->GetGfxEnv();
    ASSERT_NE(dynamic_cast<CGfxEnvNull*>(pEnv), nullptr);
    EXPECT_TRUE(pRegistry->HasGfxEnv());
    EXPECT_EQ(pEnv->GetColorFormat(), 0x2000000u);
    EXPECT_EQ(pEnv->GetSurfaceMode(), 1u);
    EXPECT_EQ(pEnv->GetWindowWidth(), 0u);
    EXPECT_EQ(pEnv->GetWindowHeight(), 0u);
    EXPECT_EQ(pEnv->GetBitsPerPixel(), 16);
    EXPECT_EQ(pEnv->GetBufferCount(), 1u);
    EXPECT_FALSE(pEnv->IsResizable());
    EXPECT_TRUE(pEnv->IsNullEnvironment());
    EXPECT_EQ(pEnv->GetBuffers(), nullptr);
    // A second call must find the stored object and not create another.
    EXPECT_EQ(pRegistry->GetGfxEnv(), pEnv);
}

TEST(CGUIComponentRegistry, MissingBackEndThrowsAndIsNotCreated)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // Unset first, so that the result does not depend on a back end registered earlier.
    pRegistry->SetGfxWrap(nullptr);
    pRegistry->SetInputMedia(nullptr);
    EXPECT_THROW(pRegistry->GetGfxWrap(), CGUIException);
    EXPECT_THROW(pRegistry->GetInputMedia(), CGUIException);
    EXPECT_FALSE(pRegistry->HasGfxWrap());
    EXPECT_FALSE(pRegistry->HasInputMedia());
}

TEST(CGUIComponentRegistry, DeleteAllRecreatesLazyServicesButKeepsTheTrace)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUITrace* pTrace = pRegistry->GetTrace();
    // Called for their side effect: each getter creates its service, giving DeleteAll something to
    // remove.
    pRegistry->GetCommandHandler();
    pRegistry->GetTimer();
    ASSERT_TRUE(pRegistry->HasCommandHandler());
    ASSERT_TRUE(pRegistry->HasTimer());

    pRegistry->DeleteAll();
    EXPECT_FALSE(pRegistry->HasCommandHandler());
    EXPECT_FALSE(pRegistry->HasTimer());
    EXPECT_FALSE(pRegistry->HasEventHandler());
    EXPECT_FALSE(pRegistry->HasAnimationHandler());

    EXPECT_NE(pRegistry->GetCommandHandler(), nullptr);
    EXPECT_TRUE(pRegistry->HasCommandHandler());
    EXPECT_EQ(pRegistry->GetTrace(), pTrace);
}

TEST(CGUIComponentRegistry, SetterKeepsTheLastPointerAndDeletesNothing)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->DeleteTimer();
    CGUITimer::CreateInstance();
    CGUITimer* pFirst = pRegistry->GetTimer();
    // Takes the first timer out of the registry without deleting it, so from here only pFirst
    // leads to it.
    pRegistry->SetTimer(nullptr);
    CGUITimer::CreateInstance();
    CGUITimer* pSecond = pRegistry->GetTimer();
    // Both timers are alive at once, so equal pointers would mean that no second one was made.
    ASSERT_NE(pFirst, pSecond);

    // Swaps in both directions: a setter that deleted the outgoing timer would leave pSecond
    // dangling here and pFirst on the next line.
    pRegistry->SetTimer(pFirst);
    pRegistry->SetTimer(pSecond);
    EXPECT_EQ(pRegistry->GetTimer(), pSecond);
    // The first timer is still alive: it can be used and deleted by its owner.
    EXPECT_EQ(pFirst->GetNextDueTime(), 1000u);
    delete pFirst;
    // The second timer stays registered, so the test does not delete it.
    pRegistry->SetTimer(pSecond);
    EXPECT_EQ(pRegistry->GetTimer(), pSecond);
}
