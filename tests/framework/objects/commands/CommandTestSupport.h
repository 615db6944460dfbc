#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CGUI.h"
#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIInputMedia.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_TestClock.h"

// The names of the commands in the order their Do ran.
using RunLog = std::vector<std::string>;

// A command that notes each run in a log. It can stay unfinished for a number
// of runs, do something more in its Do (queue, throw) and count its own
// destruction. It lives in the global namespace so that its run-time class
// name is plainly "CRecordingCmd".
class CRecordingCmd : public CGUICommand
{
public:
    CRecordingCmd(std::string name, RunLog& log, Qo_UInt32 uiPriority = 0, Qo_UInt32 uiTimeToWait = 0)
        : CGUICommand(uiPriority, uiTimeToWait, true), m_Name(std::move(name)), m_Log(log)
    {
    }
    ~CRecordingCmd() override
    {
        if (m_pDestroyed != nullptr)
            ++*m_pDestroyed;
    }

    void Do() override
    {
        m_Log.push_back(m_Name);
        ++m_uiRuns;
        SetFinished(m_uiRuns > m_uiUnfinishedRuns);
        if (m_OnDo)
            m_OnDo(*this);
    }

    unsigned Runs() const { return m_uiRuns; }

    // The first this many runs leave the finished flag clear.
    unsigned m_uiUnfinishedRuns = 0;
    std::function<void(CRecordingCmd&)> m_OnDo;
    int* m_pDestroyed = nullptr;

private:
    std::string m_Name;
    RunLog& m_Log;
    unsigned m_uiRuns = 0;
};

using CommandPtr = NSmartPtr::SharedPtr<CGUICommand>;

// A fresh command handler per test, created while the test clock stands at
// its start time, and deleted again with what is left in its queue.
class CCommandHandlerFixture : public ::testing::Test
{
protected:
    static constexpr Qo_UInt32 StartTime = 1000;

    CCommandHandlerFixture() : m_Clock(StartTime)
    {
        CGUIComponentRegistry::GetInstance()->DeleteCommandHandler();
        m_pHandler = CGUIComponentRegistry::GetInstance()->GetCommandHandler();
    }
    ~CCommandHandlerFixture() override { CGUIComponentRegistry::GetInstance()->DeleteCommandHandler(); }

    // A new recording command, held by the returned pointer only.
    NSmartPtr::SharedPtr<CRecordingCmd> MakeCmd(const std::string& name, Qo_UInt32 uiPriority = 0,
                                                Qo_UInt32 uiTimeToWait = 0)
    {
        CRecordingCmd* pCommand = new CRecordingCmd(name, m_Log, uiPriority, uiTimeToWait);
        pCommand->m_pDestroyed = &m_iDestroyed;
        return NSmartPtr::SharedPtr<CRecordingCmd>(pCommand);
    }

    // One turn of the main loop's command step, the given time after the last.
    RunLog ProcessAfter(Qo_UInt32 uiMilliseconds)
    {
        m_Clock.Advance(uiMilliseconds);
        m_Log.clear();
        m_pHandler->Process();
        return m_Log;
    }

    Qo_TestClock m_Clock;
    RunLog m_Log;
    // How many of the commands made here were deleted.
    int m_iDestroyed = 0;
    CGUICommandHandler* m_pHandler = nullptr;
};

// An input media that counts the calls that end its wait.
class CWakeCountingInputMedia : public CGUIInputMedia
{
public:
    CWakeCountingInputMedia() : CGUIInputMedia(false, false) {}
    void StopWaiting() override
    {
        ++m_iWakeCalls;
        CGUIInputMedia::StopWaiting();
    }
    int m_iWakeCalls = 0;
};

// An application object with a registered input media, so that its main
// loop can turn; the input wait runs on the fixture's test clock.
class CApplicationFixture : public CCommandHandlerFixture
{
protected:
    CApplicationFixture()
    {
        m_pInputMedia = new CWakeCountingInputMedia();
        CGUIComponentRegistry::GetInstance()->SetInputMedia(m_pInputMedia);
        m_pApplication = new CGUI(0, 0, 320, 240, 1);
    }
    ~CApplicationFixture() override
    {
        // The application object deletes the services, the command handler
        // among them; the back ends stay for the program to delete.
        delete m_pApplication;
        m_pHandler = nullptr;
        CGUIComponentRegistry::GetInstance()->DeleteInputMedia();
    }

    CWakeCountingInputMedia* m_pInputMedia = nullptr;
    CGUI* m_pApplication = nullptr;
};
