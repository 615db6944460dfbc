#pragma once

// Shared by the tests of the standard and hotkeys behaviours: objects that
// note the input callbacks they get, a behaviour that does the same, and a
// fixture with an application object (the root that behaviours search by
// ID), a test clock, the timer and event handler, a trace capture and the
// standard factory.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CGUI.h"
#include "CGUIBehaviourDecorator.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIFactoryManager.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "CGUIStandardFactory.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGUICompositeObjectTestSupport.h"
#include "LogCapture.h"
#include "PartStreamTestSupport.h"
#include "Qo_TestClock.h"

using InputLog = std::vector<std::string>;

// "<tag>value</tag>\n", one field of an XML block.
inline std::string Field(const char* tag, const std::string& value)
{
    return std::string("<") + tag + ">" + value + "</" + tag + ">\n";
}

// Notes "<name> <call> <arguments>" and answers every noted callback with
// m_bAnswer.
class CInputNotes
{
public:
    CInputNotes(InputLog& log, const char* name) : m_Log(log), m_Name(name) {}
    bool Note(const std::string& call)
    {
        m_Log.push_back(m_Name + " " + call);
        return m_bAnswer;
    }
    bool NoteKeyDown(int iKey, int iModifiers)
    {
        return Note("keydown " + std::to_string(iKey) + " " + std::to_string(iModifiers));
    }
    bool NoteKeyUp(int iKey, int iModifiers)
    {
        return Note("keyup " + std::to_string(iKey) + " " + std::to_string(iModifiers));
    }
    bool NoteChar(int iChar, int iKey, int iModifiers)
    {
        return Note("char " + std::to_string(iChar) + " " + std::to_string(iKey) + " " + std::to_string(iModifiers));
    }
    bool m_bAnswer = false;

private:
    InputLog& m_Log;
    std::string m_Name;
};

// An object or composite that notes the key and click callbacks it gets.
template <typename TBase>
class TInputProbe : public TBase, public CInputNotes
{
public:
    TInputProbe(InputLog& log, const char* name, CGUICompositeObject* pParent, float x, float y, float w, float h,
                ObjectHandle_t id)
        : TBase(pParent, x, y, w, h, id), CInputNotes(log, name)
    {
    }
    bool DoClick(const float&, const float&) override { return Note("click"); }
    bool DoKeyDown(const int& iKey, const int& iModifiers) override { return NoteKeyDown(iKey, iModifiers); }
    bool DoKeyUp(const int& iKey, const int& iModifiers) override { return NoteKeyUp(iKey, iModifiers); }
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override
    {
        return NoteChar(iChar, iKey, iModifiers);
    }
};

using CInputProbeObject = TInputProbe<CGUIObject>;
using CInputProbeComposite = TInputProbe<CGUICompositeObject>;

// A behaviour that notes the same callbacks as the probes.
class CInputProbeBehaviour : public CGUIBehaviourDecorator, public CInputNotes
{
public:
    CInputProbeBehaviour(InputLog& log, const char* name) : CInputNotes(log, name) {}
    bool DoClick(const float&, const float&) override { return Note("click"); }
    bool DoKeyDown(const int& iKey, const int& iModifiers) override { return NoteKeyDown(iKey, iModifiers); }
    bool DoKeyUp(const int& iKey, const int& iModifiers) override { return NoteKeyUp(iKey, iModifiers); }
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override
    {
        return NoteChar(iChar, iKey, iModifiers);
    }
};

// Fresh services for every test on a test clock at 1000 ms; the application
// object (ID 1, 320 x 240) deletes its children and the services at the end.
class BehaviourTestBase : public ::testing::Test
{
protected:
    BehaviourTestBase()
    {
        CGUIComponentRegistry* pRegistry = Registry();
        pRegistry->DeleteTimer();
        pRegistry->DeleteEventHandler();
        pRegistry->DeleteCommandHandler();
        pRegistry->GetTrace()->AddObserver(&m_Trace);
        m_pApp = std::make_unique<CGUI>(0.0f, 0.0f, 320.0f, 240.0f, ObjectHandle_t(1));
        // The application object's destruction deletes the factory manager
        // and with it this factory.
        pRegistry->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
    }
    ~BehaviourTestBase() override
    {
        Registry()->GetTrace()->RemoveObserver(&m_Trace);
        m_pApp.reset();
    }

    static CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }
    static CGUIEventHandler* EventHandler() { return Registry()->GetEventHandler(); }
    static CGUITimer* Timer() { return Registry()->GetTimer(); }
    static unsigned Now() { return Timer()->GetTime(); }

    // Main-loop turns of one millisecond each, without input: the event
    // handler's long-click check, then the timer.
    void Run(unsigned uiMilliseconds)
    {
        for (unsigned i = 0; i < uiMilliseconds; ++i)
        {
            m_Clock.Advance(1);
            EventHandler()->HandleEvent(nullptr);
            Timer()->Process();
        }
    }

    void Send(CGUIEvent* pEvent)
    {
        std::unique_ptr<CGUIEvent> owner(pEvent);
        EventHandler()->HandleEvent(pEvent);
    }
    void Press(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false)); }
    void Release(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y, false, false)); }
    void KeyDown(int iKey, int iModifiers) { Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, iModifiers, 0, iKey)); }
    void KeyUp(int iKey, int iModifiers) { Send(new CGUIKeyboardEvent(CGUIEvent::KEY_UP, iModifiers, 0, iKey)); }

    // An input probe of the application object or of the given parent.
    CInputProbeObject* Probe(const char* name, ObjectHandle_t id, CGUICompositeObject* pParent = nullptr,
                             float x = 0, float y = 0, float w = 10, float h = 10)
    {
        return new CInputProbeObject(m_Log, name, pParent != nullptr ? pParent : m_pApp.get(), x, y, w, h, id);
    }
    CInputProbeComposite* ProbeGroup(const char* name, ObjectHandle_t id, CGUICompositeObject* pParent = nullptr,
                                     float x = 0, float y = 0, float w = 100, float h = 100)
    {
        return new CInputProbeComposite(m_Log, name, pParent != nullptr ? pParent : m_pApp.get(), x, y, w, h, id);
    }

    // The first trace line, "" when none was written.
    std::string FirstLogLine() const { return m_Trace.lines.empty() ? "" : m_Trace.lines[0]; }

    Qo_TestClock m_Clock{1000};
    CTestGfxWrap m_Gfx;
    LogCapture m_Trace;
    InputLog m_Log;
    std::unique_ptr<CGUI> m_pApp;
};
