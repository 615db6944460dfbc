/*
 * Checks a sound back end that plays nothing and an input medium that gets its events through
 * StoreEvent. The sound calls must fail at once, while the sound count is still remembered. The
 * input tests read the registry's timer before and after a wait; since that timer runs on a test
 * clock, the waited time can be bounded closely.
 */
#include "CGUIComponentRegistry.h"
#include "CGUIKeyboardEvent.h"
#include "CGUINullInput.h"
#include "CGUITimer.h"
#include "CSndWrapNull.h"
#include "Qo_String.h"
#include "Qo_TestClock.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
TEST(CSndWrapNullTest, PlaysNothingAndKeepsTheSoundCount)
{
    CSndWrapNull sound;
    sound.LoadSnd(Qo_String("click.wav"), 0, 0);
    struct Case
    {
        const char* name;
        bool bResult;
    };
    // The calls run in this order while the table is built, and the loop then reads their stored
    // results. Even a synchronous play returns false instead of waiting.
    const Case cases[] = {
        {"play", sound.Play(0, CSndWrap::PLAY_SYNCHRONOUS)},
        {"pause", sound.PauseSnd(0)},
        {"resume", sound.ResumeSnd(0)},
        {"stop", sound.StopSnd(0)},
        {"set volume", sound.SetVolume(50)},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(c.bResult) << c.name;
    // The SetVolume(50) above left nothing behind.
    EXPECT_EQ(sound.GetVolume(), 0);
    sound.UnloadSnd(0);

    EXPECT_EQ(sound.GetSoundCount(), CSndWrap::DEFAULT_SOUND_COUNT);
    EXPECT_TRUE(sound.SetSoundCount(5));
    EXPECT_EQ(sound.GetSoundCount(), 5u);
    // Smaller counts are taken as well: there is no table to keep.
    EXPECT_TRUE(sound.SetSoundCount(1));
    EXPECT_EQ(sound.GetSoundCount(), 1u);
}

// The wait runs on the test clock: each slice of the wait moves it on.
class CGUINullInputTest : public ::testing::Test
{
protected:
    Qo_UInt32 Now() { return CGUIComponentRegistry::GetInstance()->GetTimer()->GetTime(); }

    // Declared before the input, so the clock is in place when the input is built and outlives it.
    Qo_TestClock m_Clock{1000};
    CGUINullInput m_Input;
};

TEST_F(CGUINullInputTest, WithoutAnEventTheWholeTimeoutPassesEvenWhenAskedToStop)
{
    for (bool bStopFirst : {false, true})
    {
        if (bStopFirst)
            m_Input.StopWaiting();
        const Qo_UInt32 uiStart = Now();
        std::unique_ptr<CGUIEvent> pEvent(m_Input.GetEvent(50));
        const Qo_UInt32 uiWaited = Now() - uiStart;
        EXPECT_EQ(pEvent, nullptr) << "stop first: " << bStopFirst;
        EXPECT_GE(uiWaited, 50u) << "stop first: " << bStopFirst;
        // A wait that ends on its timeout overshoots by less than one slice.
        EXPECT_LE(uiWaited, 60u) << "stop first: " << bStopFirst;
    }
}

TEST_F(CGUINullInputTest, AStoredEventComesAtOnceAndOnlyOnce)
{
    // The event is handed over as a raw pointer and comes back out of GetEvent, where the
    // unique_ptr takes ownership.
    m_Input.StoreEvent(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, GK_A, GK_A));
    const Qo_UInt32 uiStart = Now();
    std::unique_ptr<CGUIEvent> pEvent(m_Input.GetEvent(50));
    ASSERT_NE(pEvent, nullptr);
    EXPECT_EQ(pEvent->GetType(), CGUIEvent::KEY_DOWN);
    // Zero means that not even one slice of waiting was run before the stored event was returned.
    EXPECT_EQ(Now() - uiStart, 0u);
    std::unique_ptr<CGUIEvent> pNext(m_Input.GetEvent(10));
    EXPECT_EQ(pNext, nullptr);
}
} // namespace
