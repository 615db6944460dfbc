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
#include "CGUINinePatch.h"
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
#include <cstdio>
#include <initializer_list>
#include <map>
#include <utility>
#include <memory>
#include <string>
#include <vector>

// Rectangles and nine-patch borders as the comma-separated text the
// recorded calls use.
inline std::string RectOf(const CGUIRect& rect)
{
    return RecordingGfxWrap::Join({rect.x1, rect.y1, rect.x2, rect.y2});
}

inline std::string BordersOf(const CGUINinePatch& borders)
{
    return std::to_string(borders.top) + "," + std::to_string(borders.bottom) + "," + std::to_string(borders.left) +
           "," + std::to_string(borders.right);
}

// The recording back end that also notes what controls set before they
// draw: "Clip x1,y1,x2,y2" (the clip as stored, cut to the refresh area),
// "Color aarrggbb" and "LineWidth w", and the nine-patch blits of loaded
// images as one call "NinePatch id,x1,y1,x2,y2,top,bottom,left,right,alpha"
// in place of their patches.
class ControlGfxWrap : public RecordingGfxWrap
{
public:
    using RecordingGfxWrap::RecordingGfxWrap;

    void SetCliprect(const CGUIRect& clip) override
    {
        RecordingGfxWrap::SetCliprect(clip);
        calls.push_back(m_Cliprect.valid ? "Clip " + Join({m_Cliprect.x1, m_Cliprect.y1, m_Cliprect.x2, m_Cliprect.y2})
                                         : std::string("Clip none"));
    }
    void SetForegroundColorImpl(const Qo_UByte& r, const Qo_UByte& g, const Qo_UByte& b, const Qo_UByte& a) override
    {
        RecordingGfxWrap::SetForegroundColorImpl(r, g, b, a);
        char text[16];
        std::snprintf(text, sizeof(text), "%08x", static_cast<unsigned>(m_uiForegroundColor));
        calls.push_back(std::string("Color ") + text);
    }
    float SetLineWidth(const float& fWidth) override
    {
        calls.push_back("LineWidth " + Join({fWidth}));
        return RecordingGfxWrap::SetLineWidth(fWidth);
    }
    void BlitImgNinePatch(const ImageResource_t& id, const CGUIRect& destination, Qo_UInt32 uiTop,
                          Qo_UInt32 uiBottom, Qo_UInt32 uiLeft, Qo_UInt32 uiRight, const Qo_UByte& ubAlpha) override
    {
        // As the real blit: nothing for no image or one that is not there.
        if (!ImageExists(id))
            return;
        calls.push_back("NinePatch " + Join({float(id), destination.x1, destination.y1, destination.x2, destination.y2,
                                             float(uiTop), float(uiBottom), float(uiLeft), float(uiRight),
                                             float(ubAlpha)}));
    }
    using RecordingGfxWrap::BlitImgNinePatch;
    // A load brings an image back at the size the test gave it.
    bool LoadImgImpl(const Qo_String& path, const ImageResource_t& id) override
    {
        RecordingGfxWrap::LoadImgImpl(path, id);
        const auto declared = declaredSizes.find(id);
        if (declared != declaredSizes.end())
            AddImage(id, declared->second.first, declared->second.second);
        return true;
    }
    std::map<ImageResource_t, std::pair<Qo_UInt32, Qo_UInt32>> declaredSizes;

    // The calls noted since the last clear, without the clip notes.
    std::vector<std::string> Drawing() const
    {
        std::vector<std::string> result;
        for (const std::string& call : calls)
            if (call.compare(0, 5, "Clip ") != 0)
                result.push_back(call);
        return result;
    }
};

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
    // A click at the centre of the object as it is on screen now, far apart
    // in time from the last one, so that it is no double click.
    void ClickCentre(const CGUIObject& object)
    {
        m_Clock.Advance(2000);
        Refresh();
        const CGUIRect area = object.GetCurrentAbsRect();
        const int x = static_cast<int>((area.x1 + area.x2) / 2);
        const int y = static_cast<int>((area.y1 + area.y2) / 2);
        Press(x, y);
        Release(x, y);
    }

    // The states of an object that decide how controls draw it.
    enum InputState
    {
        STATE_NORMAL,
        STATE_HIGHLIGHTED,
        STATE_FOCUSSED,
        STATE_GRAYED_OUT,
        // A press at the object's centre, held.
        STATE_PRESSED
    };
    // Puts the object (under the root, geometry up to date) into the states,
    // in their order, as input would.
    void EnterStates(CGUIObject& object, std::initializer_list<InputState> states)
    {
        Refresh();
        for (InputState state : states)
        {
            switch (state)
            {
            case STATE_HIGHLIGHTED:
                EventHandler()->SetHighlightedObject(&object);
                break;
            case STATE_FOCUSSED:
                EventHandler()->SetFocus(&object);
                break;
            case STATE_GRAYED_OUT:
                object.SetGrayedOut(true);
                break;
            case STATE_PRESSED:
            {
                const CGUIRect area = object.GetCurrentAbsRect();
                Press(static_cast<int>((area.x1 + area.x2) / 2), static_cast<int>((area.y1 + area.y2) / 2));
                break;
            }
            case STATE_NORMAL:
                break;
            }
        }
    }

    // An image of the given size under a registered path: requests of it
    // log nothing, and it comes back at this size when it is loaded again
    // after its last free.
    void AddImage(ImageResource_t id, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight)
    {
        Resources()->RegisterImage(Qo_String("image.png"), id, false);
        m_Gfx.declaredSizes[id] = {uiWidth, uiHeight};
        m_Gfx.AddImage(id, uiWidth, uiHeight);
    }

    // The value of the first element with the tag in an XML text, "" when
    // there is none.
    static std::string ElementOf(const std::string& xml, const std::string& tag)
    {
        const std::string open = "<" + tag + ">";
        const size_t start = xml.find(open);
        if (start == std::string::npos)
            return "";
        const size_t end = xml.find("</" + tag + ">", start);
        return xml.substr(start + open.size(), end - start - open.size());
    }

    // The first element with the tag in an XML text set to the value.
    static std::string WithElement(std::string xml, const std::string& tag, const std::string& value)
    {
        const std::string open = "<" + tag + ">";
        const size_t start = xml.find(open);
        const size_t end = xml.find("</" + tag + ">", start);
        return xml.replace(start + open.size(), end - start - open.size(), value);
    }
    // The first element with the tag (and its line end) taken out.
    static std::string WithoutElement(std::string xml, const std::string& tag)
    {
        const size_t start = xml.find("<" + tag + ">");
        const std::string close = "</" + tag + ">\n";
        return xml.erase(start, xml.find(close, start) + close.size() - start);
    }
    // A block as written without class ID, claiming another class version.
    static std::string WithClassVersion(std::string block, int iVersion)
    {
        return block.replace(0, block.find('\n'), "<ClassVersion>" + std::to_string(iVersion) + "</ClassVersion>");
    }
    // The requested geometry as "x,y,width,height"; "none" for no object.
    static std::string GeometryOf(const CGUIObject* pObject)
    {
        if (pObject == nullptr)
            return "none";
        return RecordingGfxWrap::Join(
            {pObject->GetXPos(), pObject->GetYPos(), pObject->GetWidth(), pObject->GetHeight()});
    }

    bool Logged(const std::string& line) const
    {
        return std::find(m_Log.lines.begin(), m_Log.lines.end(), line) != m_Log.lines.end();
    }

    Qo_TestClock m_Clock{1000};
    ControlGfxWrap m_Gfx{static_cast<Qo_UInt32>(SCREEN_WIDTH), static_cast<Qo_UInt32>(SCREEN_HEIGHT)};
    FixedWidthFntWrap m_Fonts;
    LogCapture m_Log;
    std::unique_ptr<CGUI> m_pApp;
};

#endif
