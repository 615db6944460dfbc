#ifndef TIMELINETESTSUPPORT_H
#define TIMELINETESTSUPPORT_H

// The timeline widgets of the animation editor under real pointer and key
// events: the application object grown to 800 x 600, the animation
// editor's images registered at their shipped size (24 x 24), and an object
// that notes the events nothing below it handled.

#include "AnimationEditorTestSupport.h"
#include "CGUICompositeObject.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIMouseEvent.h"
#include "TickObserver.h"

#include <string>
#include <vector>

// A composite that notes the events that reach it and handles none.
class EventCatcher : public CGUICompositeObject
{
public:
    using CGUICompositeObject::CGUICompositeObject;

    bool DoButtonDown(const float& fX, const float& fY) override { return Note("down", fX, fY); }
    bool DoButtonUp(const float& fX, const float& fY) override { return Note("up", fX, fY); }
    bool DoDrag(const float& /*fDx*/, const float& /*fDy*/, const float& fX, const float& fY) override
    {
        return Note("drag", fX, fY);
    }
    bool DoDragEnd(const float& fX, const float& fY) override { return Note("drag end", fX, fY); }
    bool DoClick(const float& fX, const float& fY) override { return Note("click", fX, fY); }
    bool DoDecrease() override { return Note("decrease", 0, 0); }
    bool DoIncrease() override { return Note("increase", 0, 0); }
    bool DoMouseWheel(const float& fX, const float& fY, const float& /*fDelta*/, const bool& /*bH*/) override
    {
        return Note("wheel", fX, fY);
    }

    std::vector<std::string> events;

private:
    bool Note(const char* name, float fX, float fY)
    {
        events.push_back(std::string(name) + " " + RecordingGfxWrap::Join({fX, fY}));
        return false;
    }
};

// Notes the times a cursor tells, as text.
class TickLog : public qev::TickObserver
{
public:
    explicit TickLog(std::vector<std::string>& log, std::string name = "tick") : m_Log(log), m_Name(std::move(name))
    {
    }
    void OnTick(const unsigned& uiTime) override { m_Log.push_back(m_Name + " " + std::to_string(uiTime)); }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

class TimelineTest : public AnimationEditorTest
{
protected:
    static constexpr float WIDTH = 800.0f;
    static constexpr float HEIGHT = 600.0f;
    static constexpr Qo_UInt32 IMAGE_SIZE = 24;

    TimelineTest()
    {
        m_pApp->SetWidth(WIDTH);
        m_pApp->SetHeight(HEIGHT);
        m_Gfx.SetRefreshArea(0.0f, 0.0f, WIDTH, HEIGHT);
        m_Gfx.SetCliprect(Whole());
        for (ImageResource_t id : {676, 677, 678, 679, 688, 689, 690, 691, 692, 693, 694, 695, 704, 705, 706, 707,
                                   708, 709})
            AddImage(id, IMAGE_SIZE, IMAGE_SIZE);
        Refresh();
    }

    static CGUIRect Whole() { return CGUIRect(0.0f, 0.0f, WIDTH, HEIGHT); }
    // Paints the object as a refresh of the whole application does.
    void DrawWhole(CGUIObject& object)
    {
        Refresh();
        m_Gfx.calls.clear();
        m_Fonts.drawn.clear();
        object.Paint(Whole());
    }

    // Pointer and key input as the main loop hands it over: after the
    // refresh that brought the geometry up to date.
    void Send(CGUIEvent* pEvent)
    {
        Refresh();
        ControlTest::Send(pEvent);
    }
    void Press(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false)); }
    void Release(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y, false, false)); }
    void MoveTo(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, x, y, false, false)); }
    // A press and release far apart in time from the last click.
    void Click(int x, int y)
    {
        m_Clock.Advance(2000);
        Press(x, y);
        Release(x, y);
    }
    void PressAfterPause(int x, int y)
    {
        m_Clock.Advance(2000);
        Press(x, y);
    }
    // A move with the button held.
    void DragTo(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, x, y, true, false)); }
    void Wheel(int x, int y, float fDelta, int iModifiers = 0)
    {
        Send(new CGUIMouseEvent(CGUIEvent::MOUSE_WHEEL, iModifiers, x, y, false, false, fDelta));
    }
    void Key(int iKey) { Send(new CGUIKeyboardEvent(CGUIEvent::KEY_DOWN, 0, 0, iKey)); }
};

#endif
