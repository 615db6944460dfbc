/*
 * Lets the pointer set the value of a radial bar and draws a knob where the filled part ends.
 * Click, button down, drag and drag end all reach SetValueFromPointer through DoClick, which then
 * repaints once. Drawing goes the other way: the range gives the filled angles, and the end of the
 * fill places the knob. The knob's size is a copy taken from the image, so it has to be taken
 * again after each change of image.
 */
#include "CGUIRadialSlider.h"

#include "CGUIComponentRegistry.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Angles.h"

#include <cmath>

namespace
{
constexpr unsigned RADIAL_SLIDER_CLASS_VERSION = 1;
constexpr unsigned RADIAL_SLIDER_OLDEST_VERSION = 1;
} // namespace

CGUIRadialSlider::CGUIRadialSlider(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                   const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIRadialBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitSlider();
}

CGUIRadialSlider::CGUIRadialSlider() : CGUIRadialBar()
{
    InitSlider();
}

// m_bSettingOwnValue must be initialised before the SetValue call at the end, which reads it.
void CGUIRadialSlider::InitSlider()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRadialSlider");
    SetClassTagName(ClassTagName);
    m_fKnobWidth = 0.0f;
    m_fKnobHeight = 0.0f;
    m_bSettingOwnValue = false;
    m_fKnobAngle = GetStartAngle();
    m_fArcStart = GetStartAngle();
    SetFocussable(false);
    GetRange().SetMinMax(0, 100);
    SetValue(CGUIValue(0));
}

// The requested image frees itself.
CGUIRadialSlider::~CGUIRadialSlider() = default;

// Call after m_KnobImage.Set, since the size comes from the image held at that moment.
void CGUIRadialSlider::TakeKnobSize()
{
    m_fKnobWidth = static_cast<float>(m_KnobImage.GetWidth());
    m_fKnobHeight = static_cast<float>(m_KnobImage.GetHeight());
}

void CGUIRadialSlider::SetKnobImage(ImageResource_t id)
{
    m_KnobImage.Set(id);
    TakeKnobSize();
    InvalidateArea();
}

// --- value -----------------------------------------------------------------------------

bool CGUIRadialSlider::SetValue(const CGUIValue& value)
{
    GetRange().SetValue(value.ToInt());
    NotifyValueChange();
    if (!m_bSettingOwnValue)
        InvalidateArea();
    return true;
}

// Turns the pointer position into a share of the arc, measured from the end angle. With angles 180
// to 0, a pointer at 45 degrees gives 45 / 180 = 0.25; with the base at the minimum the range gets
// 0.75, as its value grows from the start angle towards the end angle. The y difference is
// reversed because screen y grows downwards.
void CGUIRadialSlider::SetValueFromPointer(float fX, float fY)
{
    const float fLeft = GetCurrentAbsXPos();
    const float fTop = GetCurrentAbsYPos();
    const float fWidth = GetCurrentWidth();
    const float fHeight = GetCurrentHeight();
    // Counter-clockwise from the end angle, in [0, 360).
    float fAngle = std::atan2(fHeight / 2 - (fY - fTop), fX - fLeft - fWidth / 2) * 180.0f / QO_PI - GetEndAngle();
    // Below the centre atan2 is negative. With angles 180 to 0, -45 becomes 315, which lies past
    // the middle of the gap (270) and counts as the end angle; 200 counts as the start angle.
    if (fAngle < 0.0f)
        fAngle += 360.0f;
    const float fSpan = GetAngleSpan();
    // Outside the arc the nearer end counts.
    if (fAngle > fSpan)
        fAngle = fAngle > fSpan + (360.0f - fSpan) / 2 ? 0.0f : fSpan;
    // An arc of no angle has no share to give.
    const float fShare = fSpan != 0.0f ? fAngle / fSpan : 0.0f;
    // While this is set, calls to SetValue, SetWidth or SetHeight skip their own repaint; DoClick
    // repaints afterwards.
    m_bSettingOwnValue = true;
    GetRange().SetPercentage(GetRange().GetBase() == CGUIRange::BASE_AT_MAXIMUM ? fShare : 1.0f - fShare);
    NotifyValueChange();
    m_bSettingOwnValue = false;
}

bool CGUIRadialSlider::DoClick(const float& fX, const float& fY)
{
    SetValueFromPointer(fX, fY);
    InvalidateArea();
    return true;
}

bool CGUIRadialSlider::DoButtonDown(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}

bool CGUIRadialSlider::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}

bool CGUIRadialSlider::DoDragEnd(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}

void CGUIRadialSlider::SetWidth(const float& fWidth)
{
    CGUIObject::SetWidth(fWidth);
    if (!m_bSettingOwnValue)
        InvalidateArea();
}

void CGUIRadialSlider::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    if (!m_bSettingOwnValue)
        InvalidateArea();
}

// --- drawing ---------------------------------------------------------------------------

void CGUIRadialSlider::DrawFilled()
{
    float fTo = 0.0f;
    // Uses the same calculation as the base class's DrawFilled, so the knob sits exactly at the
    // edge of the fill.
    GetFilledAngles(m_fArcStart, fTo);
    m_fKnobAngle = fTo;
    CGUIRadialBar::DrawFilled();
    if (m_KnobImage.Get() == 0)
        return;
    const float fWidth = GetCurrentWidth();
    const float fHeight = GetCurrentHeight();
    // On the middle of the ring.
    const float fRadius = fWidth / 2 - GetBarWidth() / 2;
    // A width of 200 and a bar width of 20 give a radius of 90; at 90 degrees the knob's centre is
    // then 90 above the control's centre. Half the knob size is taken off because the image is
    // placed by its top left corner.
    const float fTheta = m_fKnobAngle * QO_RADIANS_PER_DEGREE;
    CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgExt(
        m_KnobImage.Get(), GetCurrentAbsXPos() + fWidth / 2 + std::cos(fTheta) * fRadius - m_fKnobWidth / 2,
        GetCurrentAbsYPos() + fHeight / 2 - std::sin(fTheta) * fRadius - m_fKnobHeight / 2);
}

// --- streaming -------------------------------------------------------------------------

void CGUIRadialSlider::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_RADIALSLIDER, RADIAL_SLIDER_CLASS_VERSION);
    CGUIRadialBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIRadialSlider");
    pWriter->WriteImageID(m_KnobImage.Get(), "ImageKnob");
    pWriter->WriteCommentTag("/GUIRadialSlider");
    WriteClassFooter(bWriteClassID);
}

void CGUIRadialSlider::ReadFromStream()
{
    // The old image is given back before anything is read; the new one is requested only once the
    // whole block is through.
    m_KnobImage.Release();
    ReadAndCheckClassVersion(RADIAL_SLIDER_CLASS_VERSION, RADIAL_SLIDER_OLDEST_VERSION);
    CGUIRadialBar::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIRadialSlider");
    const ImageResource_t knob = pReader->ReadImageID("ImageKnob");
    pReader->DeleteCommentTag("/GUIRadialSlider");
    m_KnobImage.Set(knob);
    TakeKnobSize();
    InvalidateArea();
}
