#pragma once

// Shared by the tests of the abstract bar, the sliders and the scroll bar:
// an observer that records the values a bar reports, a fixture that steps
// the timer on the test clock, and the text of the range's block.

#include <string>
#include <vector>

#include "ButtonTestSupport.h"
#include "CGUIAbstractBar.h"
#include "CGUIObserver.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "CDataPoolConnector.h"
#include "GlobalPropertyID.h"
#include "StandardImageID.h"

// The values published to the subject it observes, with their senders.
class CValueRecorder : public CGUIObserver
{
public:
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned, unsigned) override
    {
        values.push_back(value.ToInt());
        senders.push_back(pSender);
    }
    // Observes the object's data-pool binding, which a bar notifies.
    void Watch(CGUIObject& object) { object.GetDataPoolConnector()->AddObserver(this); }

    std::vector<int> values;
    std::vector<const CGUIObject*> senders;
};

// The range block, as the range writes it, version first.
inline std::string RangeBlock(int iVersion, int iBase, bool bExtremes, int iMin, int iMax, int iStep, int iValue)
{
    const auto value = [](const char* tag, const std::string& text) {
        return std::string("<") + tag + ">" + text + "</" + tag + ">\n";
    };
    return value("ClassVersion", std::to_string(iVersion)) + value("Base", std::to_string(iBase)) +
           value("ExtremeLevelsAreAlwaysValid", bExtremes ? "true" : "false") +
           value("MinValue", std::to_string(iMin)) + value("MaxValue", std::to_string(iMax)) +
           value("StepSize", std::to_string(iStep)) + value("Value", std::to_string(iValue));
}

class BarTest : public ButtonTest
{
protected:
    static CGUITimer* Timer() { return Registry()->GetTimer(); }
    // Moves the test clock on and lets the timer call its due clients, as
    // the main loop's timer step does.
    void Tick(unsigned uiMilliseconds)
    {
        m_Clock.Advance(uiMilliseconds);
        Timer()->Process();
    }
    // The standard images of the scroll bars' buttons and sliders, with
    // knobs of 10 pixels.
    void AddScrollBarImages()
    {
        Properties()->SetGlobalProperty(GUI_PROP_SLIDER_KNOB_SIZE, CGUIValue(10));
        for (ImageResource_t id = IMG_STDCTRL_BUTTON_LEFT; id <= IMG_STDCTRL_SCROLLBAR_SLD_V; ++id)
            AddImage(id, 16, 16);
    }
};
