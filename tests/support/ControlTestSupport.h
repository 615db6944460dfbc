#ifndef CONTROLTESTSUPPORT_H
#define CONTROLTESTSUPPORT_H

// The fixture of the tests of texts and controls. Every test gets fresh
// framework services (global properties, localisation table, resource
// manager, event and command handler, factory manager with the standard
// factory), a test clock, a graphics back end that records what is drawn,
// the fixed-width test font (font TEST_FONT is the default font) and the
// application object, 320 x 240, as the root of the controls under test.
// The application object's destruction deletes the services again.

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIFactoryManager.h"
#include "CGUIMouseEvent.h"
#include "CGUIObject.h"
#include "CGUIProperties.h"
#include "CGUIResourceManager.h"
#include "CGUIStandardFactory.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "FixedWidthFntWrap.h"
#include "GlobalPropertyID.h"
#include "LogCapture.h"
#include "PartStream.h"
#include "Qo_TestClock.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class ControlTest : public ::testing::Test
{
protected:
    static constexpr FontResource_t TEST_FONT = 1;
    static constexpr float SCREEN_WIDTH = 320.0f;
    static constexpr float SCREEN_HEIGHT = 240.0f;

    ControlTest()
    {
        CGUIComponentRegistry* pRegistry = Registry();
        pRegistry->DeleteAll();
        pRegistry->GetTrace()->AddObserver(&m_Log);
        Properties()->SetGlobalProperty(GUI_PROP_DEFAULT_FONT, CGUIValue(static_cast<int>(TEST_FONT)));
        m_pApp = std::make_unique<CGUI>(0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT, ObjectHandle_t(1));
        pRegistry->GetFactoryManager()->AddFactory(new CGUIStandardFactory(), true);
        m_Gfx.SetRefreshArea(0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT);
        m_Gfx.SetCliprect(Screen());
    }
    ~ControlTest() override
    {
        m_pApp.reset();
        Registry()->GetTrace()->RemoveObserver(&m_Log);
    }

    static CGUIComponentRegistry* Registry() { return CGUIComponentRegistry::GetInstance(); }
    static CGUIProperties* Properties() { return Registry()->GetProperties(); }
    static CGUIResourceManager* Resources() { return Registry()->GetResourceManager(); }
    static CGUIEventHandler* EventHandler() { return Registry()->GetEventHandler(); }
    static CGUIRect Screen() { return CGUIRect(0.0f, 0.0f, SCREEN_WIDTH, SCREEN_HEIGHT); }

    // The root for the controls under test.
    CGUICompositeObject* Root() { return m_pApp.get(); }

    // The current geometry of the tree, as a refresh brings it up to date.
    void Refresh() { m_pApp->UpdateGeometryRecursive(); }
    // Paints the object as a refresh of the whole screen does, after
    // forgetting what was drawn before.
    void Draw(CGUIObject& object)
    {
        Refresh();
        m_Gfx.calls.clear();
        m_Fonts.drawn.clear();
        object.Paint(Screen());
    }

    // Pointer input through the event handler.
    void Send(CGUIEvent* pEvent)
    {
        std::unique_ptr<CGUIEvent> owner(pEvent);
        EventHandler()->HandleEvent(pEvent);
    }
    void Press(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_DOWN, 0, x, y, true, false)); }
    void Release(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::LBUTTON_UP, 0, x, y, false, false)); }
    void MoveTo(int x, int y) { Send(new CGUIMouseEvent(CGUIEvent::MOUSE_MOVE, 0, x, y, false, false)); }

    // An image of the given size under a registered path, so that requests
    // of it load nothing else and log nothing.
    void AddImage(ImageResource_t id, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight)
    {
        Resources()->RegisterImage(Qo_String("image.png"), id, false);
        m_Gfx.AddImage(id, uiWidth, uiHeight);
    }

    bool Logged(const std::string& line) const
    {
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }

    Qo_TestClock m_Clock{1000};
    RecordingGfxWrap m_Gfx{static_cast<Qo_UInt32>(SCREEN_WIDTH), static_cast<Qo_UInt32>(SCREEN_HEIGHT)};
    FixedWidthFntWrap m_Fonts;
    LogCapture m_Log;
    std::unique_ptr<CGUI> m_pApp;
};

#endif
