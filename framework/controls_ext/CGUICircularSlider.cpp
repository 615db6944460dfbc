/*
 * Draws and operates a slider whose knob travels along a circle, turning pointer positions into a
 * whole-number value and values back into a knob angle. Input from clicks, button presses and
 * drags ends in ApplyAngle, which updates the inherited range, notifies of the change and places
 * the knob. Values set by code or read from a stream go the other way, from range to angle to knob
 * rectangle. Drawing only uses the stored rectangle, so a change of value, angle, radius or knob
 * size shows up there only after PlaceKnob has run.
 */
#include "CGUICircularSlider.h"

#include "CGUIComponentRegistry.h"
#include "CGUIDialScale.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUISlider.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "Qo_Angles.h"
#include "StandardImageID.h"

#include <algorithm>
#include <cmath>

namespace
{
// The version written to streams. Together with the oldest version below it is handed to the
// version check on reading, so a change to the fields written must be matched here and in
// ReadFromStream.
constexpr unsigned CIRCULAR_CLASS_VERSION = 1;
constexpr unsigned CIRCULAR_OLDEST_VERSION = 1;
constexpr float DEFAULT_KNOB_SIZE = 10.0f;

// The stream tags of the images, in their order.
const char* const CIRCULAR_SLIDER_IMAGE_TAGS[5] = {"ImageIDBackground", "ImageIDKnobNormal", "ImageIDKnobHighlighted",
                                   "ImageIDKnobPressed", "ImageIDKnobGrayedOut"};

} // namespace

// --- construction ----------------------------------------------------------------------

CGUICircularSlider::CGUICircularSlider() : CGUIAbstractBar()
{
    Init(false, 80.0f, 0.0f, 360.0f, 0, 0, 10, 1, CGUIRange::BASE_AT_MINIMUM);
}

CGUICircularSlider::CGUICircularSlider(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                       const float& fWidth, const float& fHeight, float fRadius, float fStartAngle,
                                       float fEndAngle, int iValue, int iMinimum, int iMaximum, int iStepSize,
                                       int iBase, const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(true, fRadius, fStartAngle, fEndAngle, iValue, iMinimum, iMaximum, iStepSize, iBase);
}

// Shared by both constructors. The angles must be stored before the knob angle is derived from
// them, and the range takes its limits, base and step before its value, so the value is set on a
// fully configured range. Each range change is followed by its own notification.
void CGUICircularSlider::Init(bool bStandardImages, float fRadius, float fStartAngle, float fEndAngle, int iValue,
                              int iMinimum, int iMaximum, int iStepSize, int iBase)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUICircularSlider");
    SetClassTagName(ClassTagName);
    if (bStandardImages && Properties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        m_Images[IMAGE_BACKGROUND].Set(IMG_STDCTRL_SLD_BG);
        m_Images[IMAGE_KNOB_NORMAL].Set(IMG_STDCTRL_SLD_KNOB_NORMAL);
        m_Images[IMAGE_KNOB_HIGHLIGHTED].Set(IMG_STDCTRL_SLD_KNOB_HIGHLIGHTED);
        m_Images[IMAGE_KNOB_PRESSED].Set(IMG_STDCTRL_SLD_KNOB_PRESSED);
    }
    m_fMinKnobSize = DEFAULT_KNOB_SIZE;
    m_fKnobSize = DEFAULT_KNOB_SIZE;
    m_bSmoothControl = false;
    m_fCircleRadius = fRadius;
    m_fStartAngle = fStartAngle;
    m_fEndAngle = fEndAngle;
    // Still from the range the bar was built with; the first SetValue,
    // read or pointer input places the knob.
    KnobAngleFromValue();
    // The global property can enlarge the knob but not shrink it below the default: a property of
    // 24 gives 24, one of 6 leaves 10.
    m_fKnobSize = std::max(m_fKnobSize, static_cast<float>(Properties()->GetGlobalPropertyInt(GUI_PROP_SLIDER_KNOB_SIZE)));
    CGUIRange& range = GetRange();
    range.SetMinMax(iMinimum, iMaximum);
    NotifyValueChange();
    range.SetBase(iBase);
    NotifyValueChange();
    range.SetStepSize(iStepSize);
    NotifyValueChange();
    range.SetValue(iValue);
    NotifyValueChange();
}

// The requested images free themselves.
CGUICircularSlider::~CGUICircularSlider() = default;

// --- images ----------------------------------------------------------------------------

void CGUICircularSlider::SetImages(ImageResource_t background, ImageResource_t knobNormal,
                                   ImageResource_t knobHighlighted, ImageResource_t knobPressed,
                                   ImageResource_t knobGrayedOut)
{
    m_Images[IMAGE_BACKGROUND].Set(background);
    m_Images[IMAGE_KNOB_NORMAL].Set(knobNormal);
    m_Images[IMAGE_KNOB_HIGHLIGHTED].Set(knobHighlighted);
    m_Images[IMAGE_KNOB_PRESSED].Set(knobPressed);
    m_Images[IMAGE_KNOB_GRAYED_OUT].Set(knobGrayedOut);
    // Measured after the new image is set, with the minimum size as lower bound: an image 32 high
    // gives 32, one 6 high gives 10.
    m_fKnobSize = std::max(m_fMinKnobSize, static_cast<float>(m_Images[IMAGE_KNOB_NORMAL].GetHeight()));
}

void CGUICircularSlider::GetImages(ImageResource_t& background, ImageResource_t& knobNormal,
                                   ImageResource_t& knobHighlighted, ImageResource_t& knobPressed,
                                   ImageResource_t& knobGrayedOut) const
{
    background = m_Images[IMAGE_BACKGROUND].Get();
    knobNormal = m_Images[IMAGE_KNOB_NORMAL].Get();
    knobHighlighted = m_Images[IMAGE_KNOB_HIGHLIGHTED].Get();
    knobPressed = m_Images[IMAGE_KNOB_PRESSED].Get();
    knobGrayedOut = m_Images[IMAGE_KNOB_GRAYED_OUT].Get();
}

// --- knob and value --------------------------------------------------------------------

void CGUICircularSlider::KnobAngleFromValue()
{
    m_fKnobAngle = CGUIDialScale::AngleOfValue(GetRange(), m_fStartAngle, m_fEndAngle);
    InvalidateArea();
}

// Computes the knob's square in coordinates relative to the control. Without smooth control the
// angle is first taken from the value again, so the knob rests only on angles that belong to a
// value; with it, the stored angle stands.
void CGUICircularSlider::PlaceKnob()
{
    if (!m_bSmoothControl)
        KnobAngleFromValue();
    // Angle 0 is at the top and angles grow clockwise, hence the quarter turn before cosine and
    // sine. In a 100 by 100 control with radius 40 and knob size 10, angle 0 puts the square's
    // corner at (45, 5) and angle 90 puts it at (85, 45).
    const float fPhi = (m_fKnobAngle - 90.0f) * QO_RADIANS_PER_DEGREE;
    const float fX = std::cos(fPhi) * m_fCircleRadius + GetWidth() / 2 - m_fKnobSize / 2;
    const float fY = std::sin(fPhi) * m_fCircleRadius + GetHeight() / 2 - m_fKnobSize / 2;
    m_KnobRect = CGUIRect(fX, fY, fX + m_fKnobSize, fY + m_fKnobSize);
    InvalidateArea();
}

// Stores the raw pointer angle before deriving the value from it. PlaceKnob then keeps that angle
// under smooth control, or replaces it with the angle of the resulting value.
void CGUICircularSlider::ApplyAngle(float fAngle)
{
    m_fKnobAngle = fAngle;
    const int iValue = CGUIDialScale::ValueAtAngle(GetRange(), m_fKnobAngle, m_fStartAngle, m_fEndAngle);
    GetRange().SetValue(iValue);
    NotifyValueChange();
    PlaceKnob();
    InvalidateArea();
}

bool CGUICircularSlider::SetValue(const CGUIValue& value)
{
    GetRange().SetValue(value.ToInt());
    NotifyValueChange();
    // Needed for smooth control, where PlaceKnob does not derive the angle and the knob would stay
    // at its old place.
    KnobAngleFromValue();
    PlaceKnob();
    return true;
}

// The angle is measured against the control's absolute rectangle, so the pointer position is
// absolute too. Press, drag and drag end all come through here, which makes the knob jump to the
// pointer at once instead of moving by the drag distance.
bool CGUICircularSlider::DoClick(const float& fX, const float& fY)
{
    ApplyAngle(CGUIDialScale::PointerAngle(GetCurrentAbsRect(), fX, fY));
    return true;
}

bool CGUICircularSlider::DoButtonDown(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}

bool CGUICircularSlider::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}

bool CGUICircularSlider::DoDragEnd(const float& fX, const float& fY)
{
    return DoClick(fX, fY);
}

// --- drawing ---------------------------------------------------------------------------

bool CGUICircularSlider::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    pGfx->BlitImgExt(m_Images[IMAGE_BACKGROUND].Get(), GetCurrentAbsRect(), true, 255);
    // Moves a copy, because the stored rectangle must stay relative; shifting it in place would
    // add the control's position again on every draw.
    CGUIRect knob = m_KnobRect;
    knob.Move(GetCurrentAbsXPos(), GetCurrentAbsYPos());
    pGfx->BlitImgExt(m_Images[CGUISlider::KnobImageIndex(*this)].Get(), knob, false, 255);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUICircularSlider::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CIRCULARSLIDER, CIRCULAR_CLASS_VERSION);
    // The base part gets no class ID of its own, since the header above already covers the whole
    // object.
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUICircularSlider");
    pWriter->WriteBool(m_bSmoothControl, "SmoothControl");
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        pWriter->WriteImageID(m_Images[i].Get(), CIRCULAR_SLIDER_IMAGE_TAGS[i]);
    pWriter->WriteFloat(m_fCircleRadius, "CircleRadius");
    pWriter->WriteFloat(m_fStartAngle, "StartAngle");
    pWriter->WriteFloat(m_fEndAngle, "EndAngle");
    pWriter->WriteCommentTag("/GUICircularSlider");
    WriteClassFooter(bWriteClassID);
}

void CGUICircularSlider::ReadFromStream()
{
    // The old images are given up before anything is read; the new ones are requested only once
    // all fields are in.
    for (CGUIRequestedImage& image : m_Images)
        image.Release();
    ReadAndCheckClassVersion(CIRCULAR_CLASS_VERSION, CIRCULAR_OLDEST_VERSION);
    CGUIAbstractBar::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUICircularSlider");
    // The fields are read in exactly the order WriteToStream writes them, and both loops share one
    // tag table.
    const bool bSmooth = pReader->ReadBool("SmoothControl");
    ImageResource_t ids[SLIDER_IMAGE_COUNT] = {};
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        ids[i] = pReader->ReadImageID(CIRCULAR_SLIDER_IMAGE_TAGS[i]);
    const float fRadius = pReader->ReadFloat("CircleRadius");
    // Changed below when it exceeds the end: 300 to 60 becomes -60 to 60. Written out and read
    // again, -60 is already below 60 and stays as it is.
    float fStartAngle = pReader->ReadFloat("StartAngle");
    const float fEndAngle = pReader->ReadFloat("EndAngle");
    pReader->DeleteCommentTag("/GUICircularSlider");
    // A range that wraps past 0 degrees is kept as one rising interval.
    if (fStartAngle > fEndAngle)
        fStartAngle -= 360.0f;
    m_bSmoothControl = bSmooth;
    m_fCircleRadius = fRadius;
    m_fStartAngle = fStartAngle;
    m_fEndAngle = fEndAngle;
    for (unsigned i = 0; i < SLIDER_IMAGE_COUNT; ++i)
        m_Images[i].Set(ids[i]);
    // Has to follow the loop above, as the size comes from the newly set image, and precede
    // PlaceKnob, which centres the knob by it.
    m_fKnobSize = static_cast<float>(m_Images[IMAGE_KNOB_NORMAL].GetWidth());
    KnobAngleFromValue();
    PlaceKnob();
}
