#pragma once

// Probes shared by the animation tests: an animation kind that records its
// steps, an observer that records what it hears, a factory for the probe
// kind, and a fixture that gives every test a fresh animation handler and
// timer on a test clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGUIAnimation.h"
#include "CGUIAnimationHandler.h"
#include "CGUIAnimationObserver.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIFactory.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "Qo_TestClock.h"
#include "streaming/StreamTestSupport.h"

using Journal = std::vector<std::string>;

inline const char* StatusName(AnimationStatus_t status)
{
    switch (status)
    {
    case ANIMATION_STARTED:
        return "started";
    case ANIMATION_STOPPED:
        return "stopped";
    case ANIMATION_FINISHED:
        return "finished";
    case ANIMATION_DELETED:
        return "deleted";
    }
    return "?";
}

// The class ID the probe factory builds the probe kind for.
constexpr Qo_Int32 PROBE_ANIMATION_ID = 77;

// Records the elapsed time of every step and when it was prepared; streams
// its own header around the animation part.
class CProbeAnimation : public CGUIAnimation
{
public:
    CProbeAnimation() { SetTagName("GUIProbeAnimation"); }
    CProbeAnimation(CGUIObject* pObject, unsigned uiDuration, unsigned uiStepTime, bool bDeleteAfterFinish = false)
        : CGUIAnimation(pObject, uiDuration, uiStepTime, bDeleteAfterFinish)
    {
        SetTagName("GUIProbeAnimation");
    }

    void Animate(const unsigned& uiElapsed) override { m_Steps.push_back(uiElapsed); }
    void PrepareAnimation() override { ++m_iPrepared; }
    void WriteToStream(const bool& bWriteClassID) override
    {
        WriteClassHeader(bWriteClassID, "AnimationClassID", PROBE_ANIMATION_ID, 1);
        CGUIAnimation::WriteToStream(false);
        WriteClassFooter(bWriteClassID);
    }
    void ReadFromStream() override
    {
        ReadAndCheckClassVersion(1, 0);
        CGUIAnimation::ReadFromStream();
    }

    std::vector<unsigned> m_Steps;
    int m_iPrepared = 0;
};

class CProbeAnimationFactory : public CGUIFactory
{
public:
    CGUIAnimation* CreateAnimation(const Qo_Int32& iClassID) override
    {
        return iClassID == PROBE_ANIMATION_ID ? new CProbeAnimation() : nullptr;
    }
};

// Writes "<name> <status> <animation ID>" for every notification.
class CRecordingAnimationObserver : public CGUIAnimationObserver
{
public:
    CRecordingAnimationObserver(const char* name, Journal& journal) : m_Name(name), m_Journal(journal) {}

    void OnAnimationStatusChanged(const AnimationStatus_t& status, CGUIAnimation* pAnimation) override
    {
        m_Journal.push_back(m_Name + " " + StatusName(status) + " " + std::to_string(pAnimation->GetAnimationID()));
    }

private:
    std::string m_Name;
    Journal& m_Journal;
};

// A fresh handler and timer on a test clock for every test; whatever a test
// leaves registered is deleted with the handler.
class AnimationTestBase : public CompositeTestBase
{
protected:
    AnimationTestBase()
    {
        Registry()->DeleteAnimationHandler();
        Registry()->DeleteTimer();
    }
    ~AnimationTestBase() override
    {
        Registry()->DeleteAnimationHandler();
        Registry()->DeleteTimer();
    }

    static CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }
    static CGUIAnimationHandler& Handler() { return *Registry()->GetAnimationHandler(); }
    static CGUITimer& Timer() { return *Registry()->GetTimer(); }

    // Moves the clock on one millisecond at a time and lets the timer call
    // whoever is due, as the main loop would.
    void Run(unsigned uiMilliseconds)
    {
        for (unsigned i = 0; i < uiMilliseconds; ++i)
        {
            m_Clock.Advance(1);
            Timer().Process();
        }
    }

    Qo_TestClock m_Clock{1000};
    CLogCapture m_Trace;
    Journal m_Journal;
};
