#pragma once

// Probes for the data pool's tests: an input media whose wake-up may come
// from any thread, objects that record the values they are given, and a
// fixture with a graphics back end, a test clock and an application object
// (whose construction initialises the data pool and whose destruction shuts
// it down).

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CDataPoolConnector.h"
#include "CDataPoolEntry.h"
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObjectTestSupport.h"
#include "CGUIDataPool.h"
#include "CGUIInputMedia.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "LogCapture.h"
#include "Qo_TestClock.h"

// The wake-up of a writer thread is only noted here; the main loop's own
// thread turns it into the end of its wait when it next polls, so the
// media's flag is never written from two threads.
class CThreadWakingInputMedia : public CGUIInputMedia
{
public:
    CThreadWakingInputMedia() : CGUIInputMedia(true, false) {}
    void StopWaiting() override
    {
        ++m_WakeCalls;
        m_bWake = true;
    }
    void StoreEvents() override
    {
        if (m_bWake.exchange(false))
            CGUIInputMedia::StopWaiting();
    }

    std::atomic<int> m_WakeCalls{0};

private:
    std::atomic<bool> m_bWake{false};
};

// Records "name value" for every value it is given, then runs its hook, and
// publishes nothing back unless told to, as a display-only control.
class CValueProbe : public CGUIObject
{
public:
    CValueProbe(EventLog& log, const char* name, CGUICompositeObject* pParent, ObjectHandle_t id,
                bool bPublish = false)
        : CGUIObject(pParent, 0.0f, 0.0f, 10.0f, 10.0f, id), m_Log(log), m_Name(name), m_bPublish(bPublish)
    {
    }

    bool SetValue(const CGUIValue& value) override
    {
        m_Log.push_back(m_Name + " " + ToUtf8(value.ToString()));
        m_Values.push_back(value.ToInt());
        if (m_OnValue)
            m_OnValue(value);
        if (m_bPublish)
            CGUIObject::SetValue(value);
        return false;
    }

    std::vector<int> m_Values;
    std::function<void(const CGUIValue&)> m_OnValue;

private:
    EventLog& m_Log;
    std::string m_Name;
    bool m_bPublish;
};

class DataPoolTest : public ::testing::Test
{
protected:
    DataPoolTest()
    {
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->GetTrace()->AddObserver(&m_Trace);
        m_pMedia = new CThreadWakingInputMedia();
        pRegistry->SetInputMedia(m_pMedia);
        m_pRoot = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(0));
    }
    ~DataPoolTest() override
    {
        m_pRoot.reset();
        CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
        pRegistry->DeleteInputMedia();
        pRegistry->GetTrace()->RemoveObserver(&m_Trace);
    }

    CValueProbe* Probe(const char* name, ObjectHandle_t id, bool bPublish = false)
    {
        return new CValueProbe(m_Log, name, m_pRoot.get(), id, bPublish);
    }

    static int CellAsInt(DataPoolResource_t id, unsigned x = 0, unsigned y = 0)
    {
        CGUIValue value(-999);
        CGUIDataPool::Get(id, value, x, y);
        return value.ToInt();
    }

    Qo_TestClock m_Clock{1000};
    LogCapture m_Trace;
    CTestGfxWrap m_Gfx;
    EventLog m_Log;
    CThreadWakingInputMedia* m_pMedia = nullptr;
    std::unique_ptr<CGUI> m_pRoot;
};
