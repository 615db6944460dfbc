/*
 * Joins a slider and two arrow buttons into a bar that moves another object. The slider's range
 * holds the scroll value: arrow clicks, timer repeats and SetValue all set it there, and the
 * slider's notification comes back to OnNotification, which shifts the scrolled object by the
 * difference to m_iLastValue. SetVisibleSize derives the range and the knob's length from the
 * object's size. The parts are ordinary children with extra pointers to them, which RemoveObject
 * clears and FindParts sets again after reading.
 */
#include "CGUIScrollBar.h"

#include "CDataPoolConnector.h"
#include "CGUIButton.h"
#include "CGUICommand.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEventHandler.h"
#include "CGUIException.h"
#include "CGUILayouterAnchor.h"
#include "CGUIObjectLookup.h"
#include "CGUIRange.h"
#include "CGUIServices.h"
#include "CGUISlider.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "ControlClassID.h"
#include "NSmartPtrSharedPtr.h"
#include "RangeArithmetic.h"
#include "StandardImageID.h"

#include <algorithm>

namespace
{
constexpr unsigned SCROLL_BAR_CLASS_VERSION = 4;
constexpr unsigned SCROLL_BAR_OLDEST_VERSION = 1;
// Handed to the timer as the interval at which a held arrow button repeats its step.
constexpr int DEFAULT_SCROLL_INTERVAL = 40;
// The size every part starts with, and the bar too.
constexpr float PART_SIZE = 20.0f;
// The arrow buttons' nine-patch borders on every side.
constexpr Qo_UInt32 BUTTON_BORDER = 5;
// The slider's nine-patch borders at its two ends along the track.
constexpr Qo_UInt32 SLIDER_BORDER = 2;

CGUIButton* NewArrowButton(CGUIScrollBar* pBar)
{
    return new CGUIButton(pBar, CGUIRect(0.0f, 0.0f, PART_SIZE, PART_SIZE), Qo_String(),
                          NSmartPtr::SharedPtr<CGUICommand>(), 0);
}

// One image serves all five button states, so an arrow looks the same whether pressed, focussed or
// grayed out.
void SetArrowImage(CGUIButton* pButton, ImageResource_t image)
{
    pButton->SetImages(image, image, image, image, image);
    pButton->SetNinePatchBorders(CGUINinePatch(BUTTON_BORDER, BUTTON_BORDER, BUTTON_BORDER, BUTTON_BORDER));
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIScrollBar::CGUIScrollBar(CGUICompositeObject* pParent, CGUIObject* pScrolledObject, int iInitialMaximumAndStep,
                             int iBase, int iOrientation, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, 0.0f, 0.0f, PART_SIZE, PART_SIZE, objectID)
{
    // Has to run before the parts are made, since it sets their pointers to null.
    InitScrollBar();
    // The slider is made first, then the first and the second button. FindParts relies on this
    // order when it takes the children 0, 1 and 2 after reading.
    m_pSlider = new CGUISlider(this, CGUIRect(0.0f, 0.0f, PART_SIZE, PART_SIZE), 0, 0, iInitialMaximumAndStep,
                               iInitialMaximumAndStep, iBase, iOrientation, 0);
    m_pSlider->SetStretch(m_bSliderStretch);
    // Makes the bar hear of every value the slider reports; without it the scrolled object would
    // never move.
    m_pSlider->GetDataPoolConnector()->AddObserver(this);
    m_pFirstButton = NewArrowButton(this);
    m_pSecondButton = NewArrowButton(this);
    // The first notification is measured against this value, so the object moves only by what
    // changes from now on.
    m_iLastValue = m_pSlider->GetRange().GetValue();
    SetFocussable(false, false);
    SetUpParts(iOrientation);

    m_pScrolledObject = pScrolledObject;
    m_ScrolledObjectID = pScrolledObject != nullptr ? pScrolledObject->GetObjectID() : 0;
    CGUIRange& range = m_pSlider->GetRange();
    // Lets the value rest on a maximum that is off the step grid. With a range step of 20 and a
    // maximum of 50, the value 50 would otherwise snap back to 40.
    range.SetExtremeLevelsAreAlwaysValid(true);
    range.SetMinMax(0, range.GetMaxValue());
    m_pSlider->SetTrackDistance(0.0f);
}

CGUIScrollBar::CGUIScrollBar() : CGUICompositeObject()
{
    InitScrollBar();
}

void CGUIScrollBar::InitScrollBar()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIScrollBar");
    SetClassTagName(ClassTagName);
    m_iScrollInterval = DEFAULT_SCROLL_INTERVAL;
    m_bRepeatIncrease = false;
    m_iLastValue = 0;
    m_pScrolledObject = nullptr;
    m_ScrolledObjectID = 0;
    m_pSlider = nullptr;
    m_pFirstButton = nullptr;
    m_pSecondButton = nullptr;
    m_bSliderStretch = true;
}

// Gives the parts their anchors, stretches the bar to its parent's length, then places the parts
// and chooses their images for the orientation. The slider and both buttons must exist already.
void CGUIScrollBar::SetUpParts(int iOrientation)
{
    const bool bHorizontal = iOrientation == CGUIBaseSlider::HORIZONTAL;
    const bool bVertical = iOrientation == CGUIBaseSlider::VERTICAL;
    // The slider follows the bar on all sides, each arrow button its end.
    (new CGUILayouterAnchor(m_pSlider))->SetAnchors(true, true, true, true);
    CGUILayouterAnchor* pFirstAnchor = new CGUILayouterAnchor(m_pFirstButton);
    CGUILayouterAnchor* pSecondAnchor = new CGUILayouterAnchor(m_pSecondButton);
    if (!bHorizontal && !bVertical)
    {
        // The slider is anchored by now, but the buttons hold no edge, and sizes and images stay
        // as they were.
        LogError("CGUIScrollBar:  Illegal orientation value supplied. Ignored. \n");
        return;
    }
    // Horizontal: top, bottom and the own end; vertical: left, right and the
    // own end.
    pFirstAnchor->SetAnchors(true, bHorizontal, true, bVertical);
    // The arguments stand for top, bottom, left and right. On a horizontal bar this gives true,
    // true, false, true, which ties the second button to the right end.
    pSecondAnchor->SetAnchors(bHorizontal, true, bVertical, true);

    CGUICompositeObject* pParent = GetParent();
    if (pParent != nullptr)
    {
        if (bHorizontal)
            SetWidth(pParent->GetWidth());
        else
            SetHeight(pParent->GetHeight());
    }
    // Read only now because the bar may just have taken its parent's width or height.
    const float fW = GetWidth();
    const float fH = GetHeight();
    if (bHorizontal)
    {
        m_pSlider->SetNinePatchBorders(CGUINinePatch(SLIDER_BORDER, SLIDER_BORDER, 0, 0));
        // The buttons are squares with the bar's thickness as their side. A bar 200 wide and 20
        // high has them at 0 to 20 and at 180 to 200.
        m_pFirstButton->SetRect(CGUIRect(0.0f, 0.0f, fH, fH));
        m_pSecondButton->SetRect(CGUIRect(fW - fH, 0.0f, fW, fH));
    }
    else
    {
        m_pSlider->SetNinePatchBorders(CGUINinePatch(0, 0, SLIDER_BORDER, SLIDER_BORDER));
        m_pFirstButton->SetRect(CGUIRect(0.0f, 0.0f, fW, fW));
        m_pSecondButton->SetRect(CGUIRect(0.0f, fH - fW, fW, fH));
    }
    m_pSlider->SetWidth(fW);
    m_pSlider->SetHeight(fH);
    if (bHorizontal)
    {
        m_pSlider->SetImages(IMG_STDCTRL_SCROLLBAR_BACK_H, IMG_STDCTRL_SCROLLBAR_SLD_H, IMG_STDCTRL_SCROLLBAR_SLD_H,
                             IMG_STDCTRL_SCROLLBAR_SLD_H, 0);
        SetArrowImage(m_pFirstButton, IMG_STDCTRL_BUTTON_LEFT);
        SetArrowImage(m_pSecondButton, IMG_STDCTRL_BUTTON_RIGHT);
    }
    else
    {
        m_pSlider->SetImages(IMG_STDCTRL_SCROLLBAR_BACK_V, IMG_STDCTRL_SCROLLBAR_SLD_V, IMG_STDCTRL_SCROLLBAR_SLD_V,
                             IMG_STDCTRL_SCROLLBAR_SLD_V, 0);
        SetArrowImage(m_pFirstButton, IMG_STDCTRL_BUTTON_UP);
        SetArrowImage(m_pSecondButton, IMG_STDCTRL_BUTTON_DOWN);
    }
}

void CGUIScrollBar::ApplyLayout(const int& iReason)
{
    CGUICompositeObject::ApplyLayout(iReason);
    // An anchor follows a change of the bar's size only on the edges it
    // holds, and keeps the distance it noted earlier on the others.
    for (CGUIObject* pPart : {static_cast<CGUIObject*>(m_pSlider), static_cast<CGUIObject*>(m_pFirstButton),
                              static_cast<CGUIObject*>(m_pSecondButton)})
    {
        // A part can be absent, belong to another parent or have no layouter, and is passed over
        // then.
        if (pPart != nullptr && pPart->GetParent() == this && pPart->GetLayouter() != nullptr)
            pPart->GetLayouter()->ObjectGeometryChanged(iReason);
    }
}

// The observer's destructor leaves the slider's subject before the
// composite deletes the parts.
CGUIScrollBar::~CGUIScrollBar() = default;

// --- parts -----------------------------------------------------------------------------

bool CGUIScrollBar::RemoveObject(CGUIObject* pObject)
{
    // The pointers are cleared before the composite removes the object, so no method of the bar
    // can reach a part that is gone. The other methods test them for null for this reason.
    if (pObject != nullptr)
    {
        if (pObject == m_pSlider)
            m_pSlider = nullptr;
        if (pObject == m_pFirstButton)
            m_pFirstButton = nullptr;
        if (pObject == m_pSecondButton)
            m_pSecondButton = nullptr;
    }
    return CGUICompositeObject::RemoveObject(pObject);
}

void CGUIScrollBar::FindParts()
{
    // A child of another type leaves its pointer null, which the rest of the class treats as a
    // missing part.
    m_pSlider = dynamic_cast<CGUISlider*>(GetChild(0));
    m_pFirstButton = dynamic_cast<CGUIButton*>(GetChild(1));
    m_pSecondButton = dynamic_cast<CGUIButton*>(GetChild(2));
    // The arrows are shown only as a pair, so one hidden button hides the other.
    if (m_pFirstButton != nullptr && m_pSecondButton != nullptr &&
        (m_pFirstButton->IsInvisible() || m_pSecondButton->IsInvisible()))
    {
        m_pFirstButton->SetInvisible(true);
        m_pSecondButton->SetInvisible(true);
    }
    if (m_pSlider == nullptr)
        return;
    // The slider may be a new object after reading, so the bar has to sign up with it and hand it
    // the stretch setting again.
    m_pSlider->GetDataPoolConnector()->AddObserver(this);
    m_pSlider->SetStretch(m_bSliderStretch);
    LayoutParts();
}

int CGUIScrollBar::Orientation() const
{
    return m_pSlider != nullptr ? m_pSlider->GetOrientation() : -1;
}

int CGUIScrollBar::Step() const
{
    // The bar has no step of its own but keeps it as the slider's animation speed. Without a
    // slider the step is 0.
    return m_pSlider != nullptr ? m_pSlider->GetAnimationSpeed() : 0;
}

CGUIRange& CGUIScrollBar::GetRange()
{
    // A reference cannot stand for a missing range, so this throws where other methods just
    // return.
    if (m_pSlider == nullptr)
    {
        LogError("CGUIScrollBar::GetRange: Slider pointer is null!\n");
        throw CGUIException();
    }
    return m_pSlider->GetRange();
}

void CGUIScrollBar::SetScrolledObject(CGUIObject* pObject)
{
    m_pScrolledObject = pObject;
    if (pObject != nullptr)
        m_ScrolledObjectID = pObject->GetObjectID();
}

void CGUIScrollBar::SetStep(int iStep)
{
    if (m_pSlider != nullptr)
        m_pSlider->SetAnimationSpeed(iStep);
}

void CGUIScrollBar::LayoutParts()
{
    // Places the parts along the track only, one after the other; their size and place across it
    // are left alone.
    if (m_pSlider == nullptr || m_pFirstButton == nullptr || m_pSecondButton == nullptr)
        return;
    const bool bButtonsShown = !m_pFirstButton->IsInvisible() && !m_pSecondButton->IsInvisible();
    const int iOrientation = Orientation();
    if (iOrientation == CGUIBaseSlider::HORIZONTAL)
    {
        if (!bButtonsShown)
        {
            // With the arrows hidden the slider takes the whole length.
            m_pSlider->SetXPos(0.0f);
            m_pSlider->SetWidth(GetWidth());
            return;
        }
        m_pSlider->SetXPos(m_pFirstButton->GetXPos() + m_pFirstButton->GetWidth());
        // A bar shorter than its two buttons would give a negative width, so 0 is the least. With
        // a width of 200 and buttons of 20, the slider starts at 20 and is 160 wide.
        m_pSlider->SetWidth(std::max(0.0f, GetWidth() - m_pFirstButton->GetWidth() - m_pSecondButton->GetWidth()));
        // Comes last because it builds on the slider's new place and width, in the example 20 +
        // 160 = 180.
        m_pSecondButton->SetXPos(m_pSlider->GetXPos() + m_pSlider->GetWidth());
    }
    else if (iOrientation == CGUIBaseSlider::VERTICAL)
    {
        if (!bButtonsShown)
        {
            m_pSlider->SetYPos(0.0f);
            m_pSlider->SetHeight(GetHeight());
            return;
        }
        m_pSlider->SetYPos(m_pFirstButton->GetYPos() + m_pFirstButton->GetHeight());
        m_pSlider->SetHeight(
            std::max(0.0f, GetHeight() - m_pFirstButton->GetHeight() - m_pSecondButton->GetHeight()));
        m_pSecondButton->SetYPos(m_pSlider->GetYPos() + m_pSlider->GetHeight());
    }
}

void CGUIScrollBar::SetVisibleSize(float fVisibleLength)
{
    CGUIObject* pObject = m_pScrolledObject.Get();
    if (pObject == nullptr || m_pSlider == nullptr)
        return;
    // The extent is measured with the object at its unscrolled place.
    const int iValue = m_pSlider->GetRange().GetValue();
    // Going to 0 brings the object back to its unscrolled place through OnNotification. The old
    // value is set again below, before the range changes.
    SetValue(CGUIValue(0));
    const int iOrientation = Orientation();
    // This is how far the object reaches past the visible part. A height of 500 at position 10
    // with 200 visible gives 310.
    float fExtent = 0.0f;
    if (iOrientation == CGUIBaseSlider::VERTICAL)
        fExtent = pObject->GetHeight() - fVisibleLength + pObject->GetYPos();
    else if (iOrientation == CGUIBaseSlider::HORIZONTAL)
        fExtent = pObject->GetWidth() - fVisibleLength + pObject->GetXPos();
    SetValue(CGUIValue(iValue));

    CGUIRange& range = m_pSlider->GetRange();
    // An object that fits gives an empty range from 0 to 0. The held value is clamped into the new
    // range as well.
    range.SetMinMax(0, fExtent > 0.0f ? SaturateToInt(static_cast<double>(fExtent)) : 0);
    // The range tells nobody when it clamps its value, so the slider has to report it for the
    // object to follow.
    m_pSlider->NotifyValueChange();
    LayoutParts();

    // The knob shows the visible share of the whole length.
    const float fTrack = iOrientation == CGUIBaseSlider::VERTICAL ? m_pSlider->GetHeight() : m_pSlider->GetWidth();
    // Taken after LayoutParts, which may just have changed the slider's length. A track of 100 and
    // a range of 300 give a knob of 100 / 400 * 100 = 25, and an empty range gives a knob as long
    // as the track.
    const float fRange = static_cast<float>(static_cast<int64_t>(range.GetMaxValue()) - range.GetMinValue());
    const float fKnob = fRange + fTrack == 0.0f ? 0.0f : fTrack / (fRange + fTrack) * fTrack;
    if (iOrientation == CGUIBaseSlider::HORIZONTAL)
        m_pSlider->SetKnobWidth(fKnob);
    else if (iOrientation == CGUIBaseSlider::VERTICAL)
        m_pSlider->SetKnobHeight(fKnob);
}

// --- value -----------------------------------------------------------------------------

void CGUIScrollBar::SetSliderValue(int64_t iValue)
{
    // Sums of value and step arrive in 64 bits and are cut to the limits of an int instead of
    // wrapping round. Callers check first that there is a slider.
    m_pSlider->SetValue(CGUIValue(SaturateToInt(iValue)));
}

bool CGUIScrollBar::SetValue(const CGUIValue& value)
{
    if (m_pSlider != nullptr)
    {
        // m_iLastValue is not touched here; it follows when the slider's notification arrives.
        SetSliderValue(value.ToInt());
        return true;
    }
    // With no slider to pass it to, the value goes straight to the bar's own observers.
    if (m_pDataPoolConnector != nullptr)
        m_pDataPoolConnector->NotifyObservers(value, this, 0, 0);
    return true;
}

void CGUIScrollBar::OnNotification(const CGUIValue& value, const CGUIObject*, unsigned, unsigned)
{
    const int iValue = value.ToInt();
    // Only the difference moves the object, so its own starting position is kept. Going from 10 to
    // 30 takes an object at 100 to 80.
    const int64_t iDelta = static_cast<int64_t>(iValue) - m_iLastValue;
    // After reading, only the ID is known. The lookup is tried again at each notification until
    // the object is found.
    if (m_pScrolledObject.Get() == nullptr && m_ScrolledObjectID != 0)
        m_pScrolledObject = CGUIObjectLookup::InApplication(m_ScrolledObjectID);
    CGUIObject* pObject = m_pScrolledObject.Get();
    if (pObject != nullptr && iDelta != 0)
    {
        const int iOrientation = Orientation();
        if (iOrientation == CGUIBaseSlider::HORIZONTAL)
            pObject->SetXPos(pObject->GetXPos() - static_cast<float>(iDelta));
        else if (iOrientation == CGUIBaseSlider::VERTICAL)
            pObject->SetYPos(pObject->GetYPos() - static_cast<float>(iDelta));
        pObject->InvalidateArea();
    }
    // Remembered even when there is no object to move, since the arrow steps count from this value
    // too.
    m_iLastValue = iValue;
}

// --- arrow buttons ---------------------------------------------------------------------

bool CGUIScrollBar::DoButtonDown(const float&, const float&)
{
    CGUIObject* pPressed = Registry()->GetEventHandler()->GetPressedObject();
    if (pPressed == nullptr || (pPressed != m_pFirstButton && pPressed != m_pSecondButton))
        return false;
    // Tells DoAnimate the direction: the second button increases the value, the first one
    // decreases it.
    m_bRepeatIncrease = pPressed == m_pSecondButton;
    // The repeat runs until DoClick or DoDragEnd removes the callback.
    Timer()->AddCallback(static_cast<unsigned>(m_iScrollInterval), this);
    return true;
}

void CGUIScrollBar::DoAnimate(const float&)
{
    if (m_pSlider == nullptr)
        return;
    // Widened before the sign is changed, because the negative of the smallest int does not fit an
    // int.
    const int64_t iStep = m_bRepeatIncrease ? Step() : -static_cast<int64_t>(Step());
    // OnNotification keeps the last value current, so each repeat goes on from where the one
    // before ended.
    SetSliderValue(m_iLastValue + iStep);
    InvalidateArea();
}

bool CGUIScrollBar::DoClick(const float&, const float&)
{
    if (m_pSlider == nullptr || m_pFirstButton == nullptr || m_pSecondButton == nullptr)
        return false;
    // A click adds one step of its own, on top of the repeats made while the button was held.
    CGUIObject* pPressed = Registry()->GetEventHandler()->GetPressedObject();
    if (pPressed == m_pFirstButton)
        SetSliderValue(static_cast<int64_t>(m_iLastValue) - Step());
    else if (pPressed == m_pSecondButton)
        SetSliderValue(static_cast<int64_t>(m_iLastValue) + Step());
    else
        return false;
    // Ends the repeat that DoButtonDown started.
    Timer()->RemoveCallback(this);
    return true;
}

bool CGUIScrollBar::DoDragEnd(const float&, const float&)
{
    // A press on an arrow that turned into a drag has to stop the repeat here. The result is false
    // in either case.
    CGUIObject* pDragged = Registry()->GetEventHandler()->GetDragObject();
    if (pDragged != nullptr && (pDragged == m_pFirstButton || pDragged == m_pSecondButton))
        Timer()->RemoveCallback(this);
    return false;
}

// --- streaming -------------------------------------------------------------------------

void CGUIScrollBar::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_SCROLLBAR, SCROLL_BAR_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIScrollBar");
    pWriter->WriteInt(m_iScrollInterval, "ScrollInterval");
    // The ID is taken afresh from an object that is there. Otherwise the stored one is written, so
    // a bar that has not looked up its object yet keeps the link.
    if (m_pScrolledObject.Get() != nullptr)
        m_ScrolledObjectID = m_pScrolledObject->GetObjectID();
    pWriter->WriteObjectID(m_ScrolledObjectID, "ScrolledObject");
    pWriter->WriteCommentTag("/GUIScrollBar");
    WriteClassFooter(bWriteClassID);
}

void CGUIScrollBar::ReadFromStream()
{
    const uint32_t uiVersion = ReadAndCheckClassVersion(SCROLL_BAR_CLASS_VERSION, SCROLL_BAR_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // The values go into locals first, so a read that fails leaves the bar's own interval and
    // object ID unchanged.
    int iScrollInterval = m_iScrollInterval;
    ObjectHandle_t scrolledObjectID = 0;
    // Versions 1 and 2 have the interval in front of the composite's block, later ones behind it.
    // The old value of version 1 is read only to get past it.
    if (uiVersion == 1)
    {
        iScrollInterval = pReader->ReadInt("AnimationScrollSpeed");
        pReader->ReadUInt("OldValue");
    }
    else if (uiVersion == 2)
    {
        iScrollInterval = pReader->ReadInt("ScrollInterval");
    }
    // The composite replaces the children; each part that goes clears its
    // pointer (RemoveObject), and the parts are found again among the new
    // children also when the rest of the block fails.
    try
    {
        CGUICompositeObject::ReadFromStream();
        if (uiVersion >= 3)
        {
            pReader->DeleteCommentTag("GUIScrollBar");
            iScrollInterval = pReader->ReadInt("ScrollInterval");
            if (uiVersion >= 4)
                scrolledObjectID = pReader->ReadObjectID("ScrolledObject");
            pReader->DeleteCommentTag("/GUIScrollBar");
        }
    }
    catch (...)
    {
        FindParts();
        throw;
    }
    m_iScrollInterval = iScrollInterval;
    // The object is looked up by its ID at the first change of the value.
    m_pScrolledObject = nullptr;
    m_ScrolledObjectID = scrolledObjectID;
    // The first notification therefore moves the object by the slider's whole value: 30 shifts it
    // by 30 from where it stands.
    m_iLastValue = 0;
    FindParts();
}
