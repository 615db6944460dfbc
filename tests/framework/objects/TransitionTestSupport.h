#pragma once

// A fixture for the dialog transitions: an application object of 320 x 240
// with a source dialog of 100 x 50 at (10, 20) and a destination dialog of
// 100 x 50 at (0, 0), a back end whose bitmap planes keep their colour
// factors, and the timer on a test clock.

#include <gtest/gtest.h>

#include <memory>

#include "CGUI.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIEventHandler.h"
#include "CGUITimer.h"
#include "Qo_TestClock.h"
#include "streaming/StreamTestSupport.h"

// Keeps the four colour factors it is given.
class CFactorPlane : public CGUIBitmapPlane
{
public:
    using CGUIBitmapPlane::CGUIBitmapPlane;
    void SetCornerAlpha(const Qo_UByte& a0, const Qo_UByte& a1, const Qo_UByte& a2, const Qo_UByte& a3) override
    {
        m_Factors[0] = a0;
        m_Factors[1] = a1;
        m_Factors[2] = a2;
        m_Factors[3] = a3;
    }
    // The common factor; -1 when the four differ.
    int Factor() const
    {
        for (int i = 1; i < 4; ++i)
        {
            if (m_Factors[i] != m_Factors[0])
                return -1;
        }
        return m_Factors[0];
    }

private:
    Qo_UByte m_Factors[4] = {255, 255, 255, 255};
};

class CFactorGfxWrap : public CTestGfxWrap
{
public:
    CGUIBitmapPlane* NewBitmapPlane(Qo_UInt32 uiID, CGUIObject* pObject, const float& fWidth,
                                    const float& fHeight) override
    {
        return new CFactorPlane(uiID, pObject, fWidth, fHeight);
    }
};

class TransitionTestBase : public ::testing::Test
{
protected:
    TransitionTestBase()
    {
        Registry()->DeleteTimer();
        m_pSource = new CProbeComposite(m_Log, "source", m_pRoot.get(), 10, 20, 100, 50, 10);
        m_pDestination = new CProbeComposite(m_Log, "destination", m_pRoot.get(), 0, 0, 100, 50, 20);
        m_Gfx.ClearInvalidatedAreas();
    }
    ~TransitionTestBase() override
    {
        m_pRoot.reset();
        Registry()->DeleteTimer();
    }

    static CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }
    static bool InputLocked() { return Registry()->GetEventHandler()->IsInputLocked(); }

    // Moves the clock on one millisecond at a time and lets the timer call
    // whoever is due, as the main loop would.
    void Run(unsigned uiMilliseconds)
    {
        for (unsigned i = 0; i < uiMilliseconds; ++i)
        {
            m_Clock.Advance(1);
            Registry()->GetTimer()->Process();
        }
    }

    bool WasDeleted(const char* name) const
    {
        for (const std::string& entry : m_Log)
        {
            if (entry == std::string(name) + " deleted")
                return true;
        }
        return false;
    }

    // The factor of the object's own plane; -2 without a plane in use.
    static int PlaneFactor(CGUIObject* pObject)
    {
        if (!pObject->IsOwnPlaneUsed())
            return -2;
        return static_cast<CFactorPlane*>(pObject->GetOwnBitmapPlane())->Factor();
    }

    Qo_TestClock m_Clock{1000};
    CFactorGfxWrap m_Gfx;
    CLogCapture m_Trace;
    EventLog m_Log;
    std::unique_ptr<CGUI> m_pRoot = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, 1);
    CProbeComposite* m_pSource = nullptr;
    CProbeComposite* m_pDestination = nullptr;
};
