#ifndef CGUISCROLLBAR_H
#define CGUISCROLLBAR_H

#include "CGUICompositeObject.h"
#include "CGUIObserver.h"
#include "CSafeGUIObjectPtr.h"
#include "ObjectHandle_t.h"

#include <cstdint>

class CGUIButton;
class CGUIRange;
class CGUISlider;
class CGUIValue;

// A scroll bar: a slider (child 0) between two arrow buttons (children 1
// and 2). Its value is the scroll offset of a scrolled object in pixels:
// every change of the slider's value moves that object by minus the change
// along the bar's orientation (the slider's). Holding an arrow button steps
// the value once per scroll interval; releasing it on the button steps once
// more and stops. The bar draws nothing itself. The parts are children that
// the bar only points to; after reading a stream it finds them again by
// child index and type, and what needs a missing part does nothing.
class CGUIScrollBar : public CGUICompositeObject, public CGUIObserver
{
public:
    // The slider gets the range 0 to the initial maximum (also its step)
    // with the extremes always valid; orientation 0 is horizontal, 1
    // vertical, and the bar takes its parent's width or height. Any other
    // orientation is logged and leaves the parts unplaced.
    CGUIScrollBar(CGUICompositeObject* pParent, CGUIObject* pScrolledObject, int iInitialMaximumAndStep, int iBase,
                  int iOrientation, const ObjectHandle_t& objectID);
    // For streaming: no parts until read.
    CGUIScrollBar();
    CGUIScrollBar(const CGUIScrollBar&) = delete;
    CGUIScrollBar& operator=(const CGUIScrollBar&) = delete;

    ~CGUIScrollBar() override;

    // Reads versions 1 to 4 and finds the parts among the read children;
    // when one arrow button is invisible both are made so.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The final step of an arrow button released on it; ends the repeat.
    bool DoClick(const float& fX, const float& fY) override;
    // A press on an arrow button starts the repeat.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // A release off the pressed arrow button ends the repeat; false.
    bool DoDragEnd(const float& fX, const float& fY) override;
    // The slider's value (clamped by its range); without a slider the
    // bar's data-pool binding hears of the value. True.
    bool SetValue(const CGUIValue& value) override;
    // A part that leaves the bar is forgotten.
    bool RemoveObject(CGUIObject* pObject) override;
    // The parts' layout, after which their anchors note where the parts
    // stand also on the edges they do not hold, as a read of the bar notes
    // them: what the bar writes reads back the same.
    void ApplyLayout(const int& iReason) override;
    // One repeat step of the held arrow button.
    void DoAnimate(const float& factor) override;
    // The slider's new value: moves the scrolled object.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // The slider's range; logged and thrown as CGUIException without slider.
    CGUIRange& GetRange();
    CGUISlider* GetSlider() const { return m_pSlider; }
    CGUIButton* GetFirstButton() const { return m_pFirstButton; }
    CGUIButton* GetSecondButton() const { return m_pSecondButton; }
    CGUIObject* GetScrolledObject() const { return m_pScrolledObject.Get(); }
    ObjectHandle_t GetScrolledObjectID() const { return m_ScrolledObjectID; }
    // Also takes the object's ID when there is an object.
    void SetScrolledObject(CGUIObject* pObject);
    int GetScrollInterval() const { return m_iScrollInterval; }
    void SetScrollInterval(int iInterval) { m_iScrollInterval = iInterval; }
    // The step of the arrow buttons: the slider's animation speed.
    void SetStep(int iStep);
    // The range follows the scrolled object's extent beyond the visible
    // length, and the knob the visible share of the track.
    void SetVisibleSize(float fVisibleLength);
    // The slider between the visible arrow buttons, or over the whole bar
    // when one of them is hidden.
    void LayoutParts();
    // The last slider value the scrolled object was moved to.
    int GetLastValue() const { return m_iLastValue; }

private:
    void InitScrollBar();
    // The parts that the bar's layout and images depend on, by orientation.
    void SetUpParts(int iOrientation);
    // The parts among the children, after a read.
    void FindParts();
    // The slider's orientation; -1 without slider.
    int Orientation() const;
    // The slider's animation speed, 0 without slider.
    int Step() const;
    // The slider gets the value, clamped by its range.
    void SetSliderValue(int64_t iValue);

    int m_iScrollInterval;
    bool m_bRepeatIncrease;
    int m_iLastValue;
    // Not owned; cleared when the object is destroyed, so that the bar then
    // looks it up by its ID again.
    CSafeGUIObjectPtr m_pScrolledObject;
    ObjectHandle_t m_ScrolledObjectID;
    CGUISlider* m_pSlider;
    CGUIButton* m_pFirstButton;
    CGUIButton* m_pSecondButton;
    bool m_bSliderStretch;
};

#endif // CGUISCROLLBAR_H
