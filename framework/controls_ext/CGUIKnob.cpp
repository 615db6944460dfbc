/*
 * Keeps an integer value and a rotation angle in step and draws the result. Dragging stores an
 * angle in m_fDragAngle, ApplyDragAngle turns it into a value in the range and reports it, and
 * UpdateKnobAngle then derives the shown m_fKnobAngle. Setting a value or new limits runs the
 * other way, through FollowValue. Both ways end in UpdateLine, whose offsets DoDraw uses when
 * there is no knob image, so a change of radius, line length or angle needs UpdateLine before the
 * next drawing.
 */
#include "CGUIKnob.h"

#include "CGUIComponentRegistry.h"
#include "CGUIDialScale.h"
#include "CGUILineWidthScope.h"
#include "CGUIProperties.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "Qo_Angles.h"
#include "StandardImageID.h"

#include <cmath>
#include <cstdint>

namespace
{
constexpr unsigned KNOB_CLASS_VERSION = 2;
constexpr unsigned KNOB_OLDEST_VERSION = 1;
constexpr Qo_UInt32 DEFAULT_KNOB_COLOR = 0xFF888888;
constexpr Qo_UInt32 DEFAULT_LINE_COLOR = 0xFFFF0000;

enum ColorSlot_t
{
    KNOB_COLOR_SLOT = 0,
    LINE_COLOR_SLOT = 1
};

// The start is kept above -180 and the end below 180 degrees.
float NormalisedStart(float fAngle)
{
    // At most one turn is added: -200 becomes 160, while -180 and larger angles such as 270 pass
    // unchanged.
    return fAngle < -180.0f ? fAngle + 360.0f : fAngle;
}

float NormalisedEnd(float fAngle)
{
    // At most one turn is taken off: 360 becomes 0 and 270 becomes -90, while 180 stays.
    return fAngle > 180.0f ? fAngle - 360.0f : fAngle;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIKnob::CGUIKnob() : CGUIAbstractBar()
{
    Init(false, 0.0f, 360.0f, 0, 0, 10, 1, CGUIRange::BASE_AT_MINIMUM);
}

CGUIKnob::CGUIKnob(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, float fStartAngle, float fEndAngle, int iValue, int iMinimum, int iMaximum,
                   int iStepSize, int iBase, const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    Init(true, fStartAngle, fEndAngle, iValue, iMinimum, iMaximum, iStepSize, iBase);
}

// Runs during construction, so the virtual SetValue called below is this class's version even when
// a derived object is being built.
void CGUIKnob::Init(bool bStandardImages, float fStartAngle, float fEndAngle, int iValue, int iMinimum,
                    int iMaximum, int iStepSize, int iBase)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIKnob");
    SetClassTagName(ClassTagName);
    CGUIRange& range = GetRange();
    range.SetMinMax(iMinimum, iMaximum);
    NotifyValueChange();
    range.SetBase(iBase);
    NotifyValueChange();
    range.SetStepSize(iStepSize);
    NotifyValueChange();
    m_iOrientation = HORIZONTAL;
    m_bAxisControl = false;
    m_bSmoothControl = false;
    // If the knob image stays 0, DoDraw falls back to the circle with its line.
    if (bStandardImages &&
        CGUIComponentRegistry::GetInstance()->GetProperties()->GetGlobalPropertyBool(GUI_PROP_USE_STANDARD_IMAGES))
    {
        m_Background.Set(IMG_STDCTRL_KNOB_BG);
        m_Knob.Set(IMG_STDCTRL_KNOB_HANDLE);
    }
    SetAngles(fStartAngle, fEndAngle);
    m_uiKnobColor = DEFAULT_KNOB_COLOR;
    m_fKnobRadius = 50.0f;
    m_uiLineColor = DEFAULT_LINE_COLOR;
    m_fLineWidth = 3.0f;
    m_fLineLength = 15.0f;
    // Provisional: SetValue below moves both angles to the place of iValue.
    m_fKnobAngle = m_fStartAngle;
    m_fDragAngle = m_fStartAngle;
    TakeKnobImageSize();
    // Comes after the limits, angles, radius and line length, because FollowValue and UpdateLine
    // compute from all of them.
    SetValue(CGUIValue(iValue));
    SetColorEntry(KNOB_COLOR_SLOT, false, m_uiKnobColor, 0);
    SetColorEntry(LINE_COLOR_SLOT, false, m_uiLineColor, 0);
}

// The requested images free themselves.
CGUIKnob::~CGUIKnob() = default;

// Stores the two limits and nothing else. The caller has to bring knob angle and line into
// agreement afterwards, as Init and ReadFromStream do through SetValue.
void CGUIKnob::SetAngles(float fStartAngle, float fEndAngle)
{
    m_fStartAngle = NormalisedStart(fStartAngle);
    m_fEndAngle = NormalisedEnd(fEndAngle);
}

// DoDraw passes this size as the source area of the rotated blit, so it has to be taken again
// whenever m_Knob is set.
void CGUIKnob::TakeKnobImageSize()
{
    m_uiKnobImageWidth = m_Knob.GetWidth();
    m_uiKnobImageHeight = m_Knob.GetHeight();
}

void CGUIKnob::SetImages(ImageResource_t background, ImageResource_t knob)
{
    m_Background.Set(background);
    m_Knob.Set(knob);
    TakeKnobImageSize();
    InvalidateArea();
}

void CGUIKnob::SetDrawnKnob(Qo_UInt32 uiKnobColor, float fRadius, Qo_UInt32 uiLineColor, float fLineWidth,
                            float fLineLength)
{
    m_uiKnobColor = uiKnobColor;
    m_fKnobRadius = fRadius;
    m_uiLineColor = uiLineColor;
    m_fLineWidth = fLineWidth;
    m_fLineLength = fLineLength;
    // The stored line offsets depend on the radius and the line length just changed.
    UpdateLine();
    InvalidateArea();
}

bool CGUIKnob::IsInteractive()
{
    return false;
}

// --- value and angles ------------------------------------------------------------------

void CGUIKnob::FollowValue()
{
    // Linear between the two angles: from -135 to 135 degrees, a fraction of 0.25 gives -135 + 270
    // * 0.25 = -67.5.
    m_fKnobAngle = m_fStartAngle + (m_fEndAngle - m_fStartAngle) * GetRange().GetFraction();
    // A later drag along an axis adds to this angle, so it has to start from where the knob now
    // stands.
    m_fDragAngle = m_fKnobAngle;
    UpdateLine();
}

// The same value can have another share of the new range: 5 is half of 0 to 10 but a quarter of 0
// to 20. The angles are therefore recomputed although no new value was given.
void CGUIKnob::SetMinMax(int iMinimum, int iMaximum)
{
    GetRange().SetMinMax(iMinimum, iMaximum);
    NotifyValueChange();
    FollowValue();
}

bool CGUIKnob::SetValue(const CGUIValue& value)
{
    GetRange().SetValue(value.ToInt());
    NotifyValueChange();
    FollowValue();
    return true;
}

void CGUIKnob::UpdateLine()
{
    // The added 90 degrees together with the subtraction in DoDraw put angle 0 at the top. With
    // radius 50, angle 0 gives the offset (0, 50), drawn 50 above the centre; angle 90 gives (-50,
    // 0), drawn 50 to its right.
    const float fTheta = (m_fKnobAngle + 90.0f) * QO_RADIANS_PER_DEGREE;
    const float fCos = std::cos(fTheta);
    const float fSin = std::sin(fTheta);
    m_fOuterX = fCos * m_fKnobRadius;
    m_fOuterY = fSin * m_fKnobRadius;
    // With radius 50 and length 15 the inner end lies 35 from the centre. A length above the
    // radius carries it past the centre to the other side.
    m_fInnerX = fCos * (m_fKnobRadius - m_fLineLength);
    m_fInnerY = fSin * (m_fKnobRadius - m_fLineLength);
}

// With smooth control the knob shows the drag angle itself, otherwise the angle that belongs to
// the value, so that it moves in steps of the value. The clamp acts on the shown angle;
// m_fDragAngle keeps what the drag gave it.
void CGUIKnob::UpdateKnobAngle()
{
    m_fKnobAngle = m_bSmoothControl ? m_fDragAngle : CGUIDialScale::AngleOfValue(GetRange(), m_fStartAngle, m_fEndAngle);
    // The smooth angle is clamped like the value's.
    m_fKnobAngle = std::fmin(std::fmax(m_fKnobAngle, m_fStartAngle), m_fEndAngle);
    UpdateLine();
    InvalidateArea();
}

// Writes to the range directly instead of calling SetValue, because FollowValue would replace
// m_fDragAngle by the angle of the value. On a dial of 0 to 10 over 270 degrees a step is 27
// degrees, and axis drags of 5 degrees could then never add up to one.
void CGUIKnob::ApplyDragAngle()
{
    const int iValue = CGUIDialScale::ValueAtAngle(GetRange(), m_fDragAngle, m_fStartAngle, m_fEndAngle);
    GetRange().SetValue(iValue);
    NotifyValueChange();
    UpdateKnobAngle();
    InvalidateArea();
}

bool CGUIKnob::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    // Axis control is relative: a movement of one unit turns the drag angle by one degree, so fDx
    // of 5 adds 5 degrees.
    if (m_bAxisControl)
    {
        // Up turns clockwise like right does.
        if (m_iOrientation == HORIZONTAL)
            m_fDragAngle += fDx;
        else if (m_iOrientation == VERTICAL)
            m_fDragAngle -= fDy;
    }
    else
    {
        // Around the centre the angle comes from the pointer position alone and replaces the
        // former one, so no error adds up over a long drag.
        m_fDragAngle = CGUIDialScale::PointerAngle(GetCurrentAbsRect(), fX, fY);
    }
    ApplyDragAngle();
    return true;
}

bool CGUIKnob::DoDragEnd(const float& fX, const float& fY)
{
    // Along an axis the drags have done all the turning.
    if (m_bAxisControl)
        return true;
    // The place of release counts as a last drag position.
    m_fDragAngle = CGUIDialScale::PointerAngle(GetCurrentAbsRect(), fX, fY);
    ApplyDragAngle();
    return true;
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIKnob::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const CGUIRect area = GetCurrentAbsRect();
    const float fX = area.x1;
    const float fY = area.y1;
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    pGfx->BlitImgExt(m_Background.Get(), fX, fY, fW, fH, true, 255);
    // The image held decides the look; with one, circle and indicator line are skipped.
    if (m_Knob.Get() != 0)
    {
        // The whole source image is scaled to the control's area and turned by the knob angle.
        pGfx->BlitImgExt(m_Knob.Get(), 0, 0, m_uiKnobImageWidth, m_uiKnobImageHeight, fX, fY, fW, fH, 255,
                         m_fKnobAngle, 0.5f, 0.5f);
        return true;
    }
    // Radius and line length are not scaled with the control: a radius of 50 gives a circle 100
    // across in an area of whatever size.
    const float fCentreX = fX + fW / 2;
    const float fCentreY = fY + fH / 2;
    pGfx->SetForegroundColor(m_uiKnobColor);
    pGfx->Ellipse(CGUIRect(fCentreX - m_fKnobRadius, fCentreY - m_fKnobRadius, fCentreX + m_fKnobRadius,
                           fCentreY + m_fKnobRadius),
                  true);
    // Put back afterwards, so that later lines keep their own width.
    CGUILineWidthScope lineWidth(pGfx, m_fLineWidth);
    // Drawn after the circle so that it lies on top. With the centre at (100, 100), radius 50,
    // length 15 and angle 0 it runs from (100, 50) to (100, 65).
    pGfx->SetForegroundColor(m_uiLineColor);
    pGfx->Line(CGUIRect(fCentreX - m_fOuterX, fCentreY - m_fOuterY, fCentreX - m_fInnerX, fCentreY - m_fInnerY));
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIKnob::WriteToStream(const bool& bWriteClassID)
{
    // The order of the fields below is the layout that ReadFromStream expects for version 2; a
    // change to it needs a new version and a branch there.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_KNOB, KNOB_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIKnob");
    pWriter->WriteBool(m_bAxisControl, "AxisControl");
    pWriter->WriteInt(m_iOrientation, "Orientation");
    pWriter->WriteBool(m_bSmoothControl, "SmoothControl");
    pWriter->WriteImageID(m_Background.Get(), "ImageIDBackground");
    pWriter->WriteImageID(m_Knob.Get(), "ImageIDKnob");
    pWriter->WriteHex(m_uiKnobColor, "KnobColor");
    pWriter->WriteFloat(m_fKnobRadius, "KnobRadius");
    pWriter->WriteHex(m_uiLineColor, "LineColor");
    pWriter->WriteFloat(m_fLineWidth, "LineWidth");
    pWriter->WriteFloat(m_fLineLength, "LineLength");
    pWriter->WriteFloat(m_fStartAngle, "StartAngle");
    pWriter->WriteFloat(m_fEndAngle, "EndAngle");
    pWriter->WriteCommentTag("/GUIKnob");
    WriteClassFooter(bWriteClassID);
}

void CGUIKnob::ReadFromStream()
{
    // A version-1 block has no knob image: the one held stays.
    const ImageResource_t heldKnob = m_Knob.Get();
    // Both images are let go before the block is read; the Set calls at the end request the ones
    // the stream or heldKnob names.
    m_Background.Release();
    m_Knob.Release();
    const uint32_t uiVersion = ReadAndCheckClassVersion(KNOB_CLASS_VERSION, KNOB_OLDEST_VERSION);
    CGUIAbstractBar::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIKnob");
    const bool bAxisControl = pReader->ReadBool("AxisControl");
    const int iOrientation = pReader->ReadInt("Orientation");
    const bool bSmooth = pReader->ReadBool("SmoothControl");
    const ImageResource_t background = pReader->ReadImageID("ImageIDBackground");
    // These start from the present settings, which is what a version-1 block leaves in force.
    ImageResource_t knob = heldKnob;
    Qo_UInt32 uiKnobColor = m_uiKnobColor;
    float fRadius = m_fKnobRadius;
    Qo_UInt32 uiLineColor = m_uiLineColor;
    float fLineWidth = m_fLineWidth;
    float fLineLength = m_fLineLength;
    if (uiVersion >= 2)
    {
        knob = pReader->ReadImageID("ImageIDKnob");
        uiKnobColor = pReader->ReadHex("KnobColor");
        fRadius = pReader->ReadFloat("KnobRadius");
        uiLineColor = pReader->ReadHex("LineColor");
        fLineWidth = pReader->ReadFloat("LineWidth");
        fLineLength = pReader->ReadFloat("LineLength");
    }
    else
    {
        // The state images of the first layout have no use any more.
        for (const char* tag :
             {"ImageIDKnobNormal", "ImageIDKnobHighlighted", "ImageIDKnobPressed", "ImageIDKnobGrayedOut"})
            pReader->ReadImageID(tag);
    }
    // Both versions end with the angles, so the two branches meet again here.
    const float fStartAngle = pReader->ReadFloat("StartAngle");
    const float fEndAngle = pReader->ReadFloat("EndAngle");
    pReader->DeleteCommentTag("/GUIKnob");

    m_bAxisControl = bAxisControl;
    m_iOrientation = iOrientation;
    m_bSmoothControl = bSmooth;
    m_uiKnobColor = uiKnobColor;
    m_fKnobRadius = fRadius;
    m_uiLineColor = uiLineColor;
    m_fLineWidth = fLineWidth;
    m_fLineLength = fLineLength;
    // The new angles have to be in place before SetValue below, which interpolates between them.
    SetAngles(fStartAngle, fEndAngle);
    m_Background.Set(background);
    m_Knob.Set(knob);
    TakeKnobImageSize();
    // The value is unchanged, but its angle has to be worked out again for the limits and angles
    // just read.
    SetValue(CGUIValue(GetRange().GetValue()));
    // The value read stays: taken back from the angle of its share, it can
    // come out one step lower by rounding.
    UpdateKnobAngle();
}
