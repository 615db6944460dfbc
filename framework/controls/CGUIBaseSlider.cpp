/*
 * Maps an integer range onto a straight pixel track and back again. GetKnobRect turns the range's
 * fraction into a knob position, and ValueAt turns a pointer position into a value. Changes of the
 * knob size, the track distance or the length along the track end in SetTrackDistance, which
 * computes the two end positions; reading a stream sets them directly. Drawing stores the inner
 * knob rectangle in absolute coordinates, and button down and click test against that copy. A
 * press records the grab offset, a drag sets the value and the drag position, and the drag's end
 * returns the knob to where the value puts it.
 */
#include "CGUIBaseSlider.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "GlobalPropertyID.h"
#include "RangeArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
// Version 2 moved the bar block ahead of the track, 3 added the comment tags, 4 made the
// orientation an unsigned number under another name, and 5 added the scroll mode and distance. A
// change to what WriteToStream emits needs a higher number here and a matching branch in
// ReadFromStream.
constexpr unsigned BASE_SLIDER_CLASS_VERSION = 5;
constexpr float DEFAULT_MIN_KNOB_LENGTH = 10.0f;
constexpr int DEFAULT_SCROLL_DISTANCE = 40;
// The plain drawing: track, ticks and knob outline.
constexpr Qo_UInt32 TRACK_COLOR = 0xFF2F2F2F;
constexpr float TICK_HALF_LENGTH = 5.0f;
constexpr float KNOB_INSET = 2.0f;

// Adding 0.5 and truncating, as every knob rectangle component is rounded.
float SliderRounded(float fValue)
{
    return std::trunc(fValue + 0.5f);
}

// Never below the lower bound, also when a stream left the bounds crossed.
float ClampToPositions(float fValue, float fLower, float fUpper)
{
    // The outer max lets the lower bound win: with bounds 10 and 5, the value 7 gives 10.
    // std::clamp would be undefined for crossed bounds.
    return std::max(fLower, std::min(fValue, fUpper));
}

// The left and top edges count as inside, the right and bottom edges do not. An invalid rectangle
// contains nothing, so a knob that has not been drawn yet cannot be grabbed.
bool SliderContains(const CGUIRect& rect, float fX, float fY)
{
    return rect.valid && fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIBaseSlider::CGUIBaseSlider(CGUICompositeObject* pParent, const CGUIRect& rect, int iValue, int iMinimum,
                               int iMaximum, int iStepSize, int iBase, int iOrientation,
                               const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, rect, objectID), m_iOrientation(iOrientation), m_bDragging(false),
      m_bKnobGrabbed(false), m_fDragX(0.0f), m_fDragY(0.0f), m_fMaxPos(0.0f), m_fMinPos(0.0f), m_fKnobWidth(0.0f),
      m_fKnobHeight(0.0f), m_fTrackDistance(0.0f), m_fGrabOffset(0.0f), m_fMinKnobLength(DEFAULT_MIN_KNOB_LENGTH),
      m_iScrollMode(JUMP_TO_CLICK), m_iScrollDistance(DEFAULT_SCROLL_DISTANCE)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIBaseSlider");
    SetClassTagName(ClassTagName);
    // One global size serves both dimensions. The setters read the orientation and the minimum
    // knob length, so both must be initialised before this point.
    const float fKnobSize = static_cast<float>(Properties()->GetGlobalPropertyInt(GUI_PROP_SLIDER_KNOB_SIZE));
    SetKnobWidth(fKnobSize);
    SetKnobHeight(fKnobSize);
    SetTrackDistance(0.0f);
    CGUIRange& range = GetRange();
    // These setters act on the range directly, so each is followed by its own notification. The
    // value comes last and is applied to the finished limits and step.
    range.SetBase(iBase);
    NotifyValueChange();
    range.SetMinMax(iMinimum, iMaximum);
    NotifyValueChange();
    range.SetStepSize(iStepSize);
    NotifyValueChange();
    SetValue(CGUIValue(iValue));
}

// Delegating gives a slider that is about to be streamed its class tag and knob size; the slider's
// own stream block holds no knob size.
CGUIBaseSlider::CGUIBaseSlider() : CGUIBaseSlider(nullptr, CGUIRect(), 0, 0, 0, 0, 0, HORIZONTAL, 0)
{
}

CGUIBaseSlider::~CGUIBaseSlider() = default;

// --- track and knob --------------------------------------------------------------------

void CGUIBaseSlider::SetTrackDistance(float fDistance)
{
    // A width of 200 with a knob of 20 and a distance of 5 gives positions 5 and 175. A width of
    // 15 with distance 0 gives 0 and -5, which are swapped to -5 and 0.
    float fMin = fDistance;
    float fMax = m_fMaxPos;
    if (m_iOrientation == HORIZONTAL)
        fMax = GetWidth() - m_fKnobWidth - fDistance;
    else if (m_iOrientation == VERTICAL)
        fMax = GetHeight() - m_fKnobHeight - fDistance;
    // A track shorter than the knob runs backwards; the positions stay in
    // order.
    if (fMin > fMax)
        std::swap(fMin, fMax);
    // Compared before the members are overwritten, so that setting the same geometry again causes
    // no repaint.
    const bool bChanged = fMin != m_fMinPos || fMax != m_fMaxPos || fDistance != m_fTrackDistance;
    m_fMinPos = fMin;
    m_fMaxPos = fMax;
    m_fTrackDistance = fDistance;
    if (bChanged)
        InvalidateArea();
}

void CGUIBaseSlider::SetKnobWidth(float fWidth)
{
    // Only the dimension along the track has a lower limit: a width of 4 becomes 10 on a
    // horizontal slider and stays 4 on a vertical one.
    m_fKnobWidth = m_iOrientation == HORIZONTAL ? std::max(fWidth, m_fMinKnobLength) : fWidth;
    SetTrackDistance(m_fTrackDistance);
}

void CGUIBaseSlider::SetKnobHeight(float fHeight)
{
    m_fKnobHeight = m_iOrientation == VERTICAL ? std::max(fHeight, m_fMinKnobLength) : fHeight;
    SetTrackDistance(m_fTrackDistance);
}

void CGUIBaseSlider::SetWidth(const float& fWidth)
{
    // The base goes first because SetTrackDistance reads the new width back through GetWidth.
    CGUIAbstractBar::SetWidth(fWidth);
    if (m_iOrientation == HORIZONTAL)
        SetTrackDistance(m_fTrackDistance);
}

void CGUIBaseSlider::SetHeight(const float& fHeight)
{
    CGUIAbstractBar::SetHeight(fHeight);
    if (m_iOrientation == VERTICAL)
        SetTrackDistance(m_fTrackDistance);
}

float CGUIBaseSlider::KnobLength() const
{
    return m_iOrientation == VERTICAL ? m_fKnobHeight : m_fKnobWidth;
}

CGUIRect CGUIBaseSlider::GetKnobRect()
{
    float fAlong = 0.0f;
    if (m_bDragging)
    {
        // The drag position is the knob's centre relative to the slider, so half the knob length
        // comes off to get the leading edge. While dragging, the knob follows the pointer smoothly
        // instead of stepping from value to value.
        const float fDragged = m_iOrientation == VERTICAL ? m_fDragY : m_fDragX;
        fAlong = ClampToPositions(fDragged - KnobLength() / 2, m_fMinPos, m_fMaxPos);
    }
    else
    {
        const CGUIRange& range = GetRange();
        const float fShare =
            range.GetBase() == CGUIRange::BASE_AT_MAXIMUM ? 1.0f - range.GetFraction() : range.GetFraction();
        // With positions 5 and 175 and a fraction of 0.25 the knob starts at 47.5; with the base
        // at the maximum the share is 0.75 and it starts at 132.5.
        fAlong = fShare * std::fabs(m_fMaxPos - m_fMinPos) + m_fMinPos;
    }
    float fX = 0.0f;
    float fY = 0.0f;
    if (m_iOrientation == HORIZONTAL)
    {
        fX = fAlong;
        fY = GetHeight() / 2 - m_fKnobHeight / 2;
    }
    else if (m_iOrientation == VERTICAL)
    {
        fX = GetWidth() / 2 - m_fKnobWidth / 2;
        fY = fAlong;
    }
    // Position and size are rounded separately, so the knob keeps the same pixel size wherever it
    // stands on the track.
    fX = SliderRounded(fX);
    fY = SliderRounded(fY);
    return CGUIRect(fX, fY, fX + SliderRounded(m_fKnobWidth), fY + SliderRounded(m_fKnobHeight));
}

// --- pointer ---------------------------------------------------------------------------

float CGUIBaseSlider::AlongTrack(float fX, float fY) const
{
    return m_iOrientation == VERTICAL ? fY : fX;
}

float CGUIBaseSlider::CurrentAbsAlongTrack() const
{
    return m_iOrientation == VERTICAL ? GetCurrentAbsYPos() : GetCurrentAbsXPos();
}

int CGUIBaseSlider::ValueAt(float fX, float fY) const
{
    const CGUIRange& range = GetRange();
    const int iMin = range.GetMinValue();
    const int iMax = range.GetMaxValue();
    // An empty range has no units, and going on would divide by zero below.
    if (iMax == iMin)
        return 0;
    const bool bAtMaximum = range.GetBase() == CGUIRange::BASE_AT_MAXIMUM;
    // Measured from the knob's centre at the minimum position, so that a click brings the centre,
    // not the leading edge, to the pointer.
    const double dOffset = static_cast<double>(AlongTrack(fX, fY)) - CurrentAbsAlongTrack() - m_fMinPos -
                           static_cast<double>(KnobLength()) / 2;
    // The limits are converted before subtracting, since the difference of two ints can overflow
    // an int.
    const double dPixelsPerUnit = std::fabs(static_cast<double>(m_fMaxPos) - m_fMinPos) /
                                  (static_cast<double>(iMax) - static_cast<double>(iMin));
    // A track without length has no unit: a point past the knob's centre
    // means the far end, any other point the near end.
    if (dPixelsPerUnit == 0.0)
        return (dOffset > 0.0) != bAtMaximum ? iMax : iMin;
    // Both directions settle on the lower value between two units. With a range of 0 to 100 over
    // 200 pixels, an offset of 55 is 27.5 units: 27 from the minimum, or 100 - 28 = 72 with the
    // base at the maximum.
    const double dUnits = dOffset / dPixelsPerUnit;
    const double dValue = bAtMaximum ? static_cast<double>(iMax) - std::ceil(dUnits)
                                     : static_cast<double>(iMin) + std::floor(dUnits);
    // Saturated while it is a double, so that the conversion is defined.
    if (!(dValue > iMin))
        return iMin;
    if (dValue >= iMax)
        return iMax;
    return static_cast<int>(dValue);
}

bool CGUIBaseSlider::DoButtonDown(const float& fX, const float& fY)
{
    if (!SliderContains(m_KnobRect, fX, fY))
        return false;
    m_bKnobGrabbed = true;
    const float fCentre = m_iOrientation == VERTICAL ? (m_KnobRect.y1 + m_KnobRect.y2) / 2
                                                     : (m_KnobRect.x1 + m_KnobRect.x2) / 2;
    // Keeps the knob from jumping when it is grabbed off centre. A knob from 100 to 120 pressed at
    // 115 gives an offset of 5, and DoDrag then puts the centre 5 pixels before the pointer.
    m_fGrabOffset = AlongTrack(fX, fY) - fCentre;
    return true;
}

bool CGUIBaseSlider::DoDrag(const float&, const float&, const float& fX, const float& fY)
{
    m_bDragging = true;
    if (m_iScrollMode != JUMP_TO_CLICK && !(m_iScrollMode == SCROLL_TO_CLICK && m_bKnobGrabbed))
        return false;
    // The offset belongs to a grab; a drag that began beside the knob takes
    // the knob's centre to the pointer.
    const float fOffset = m_bKnobGrabbed ? m_fGrabOffset : 0.0f;
    float fTargetX = fX;
    float fTargetY = fY;
    if (m_iOrientation == VERTICAL)
        fTargetY -= fOffset;
    else
        fTargetX -= fOffset;
    // ValueAt expects an absolute point, while the stored drag position is relative to the slider,
    // as GetKnobRect needs it.
    SetValue(CGUIValue(ValueAt(fTargetX, fTargetY)));
    m_fDragX = fTargetX - GetCurrentAbsXPos();
    m_fDragY = fTargetY - GetCurrentAbsYPos();
    // The knob can move by less than one unit, so a repaint is needed even when the value stays
    // the same.
    InvalidateArea();
    return true;
}

bool CGUIBaseSlider::DoDragEnd(const float&, const float&)
{
    if (!m_bDragging)
        return false;
    m_bDragging = false;
    m_bKnobGrabbed = false;
    // The knob may have stood between two units; without the drag flag GetKnobRect places it by
    // the value again, which has to be shown.
    InvalidateArea();
    return true;
}

bool CGUIBaseSlider::DoClick(const float& fX, const float& fY)
{
    // A press on the knob without a drag ends here, and DoDragEnd leaves the grab in place when no
    // drag took place.
    m_bKnobGrabbed = false;
    if (m_iScrollMode == JUMP_TO_CLICK)
    {
        if (m_bDragging)
            return false;
        SetValue(CGUIValue(ValueAt(fX, fY)));
        return true;
    }
    if (m_iScrollMode == SCROLL_TO_CLICK)
    {
        if (m_bDragging)
            return false;
        // A click on the knob itself counts as handled but leaves the value alone.
        if (SliderContains(m_KnobRect, fX, fY))
            return true;
        const int iCurrent = GetRange().GetValue();
        // The value under the pointer only decides the direction, and an equal value counts as
        // upwards. From 50 with a distance of 40, a click at 20 leads to 10 and a click at 60
        // leads to 90, past the pointer. The sum is 64 bits wide so that it cannot overflow before
        // it is narrowed.
        const int64_t iDistance = ValueAt(fX, fY) < iCurrent ? -static_cast<int64_t>(m_iScrollDistance)
                                                              : static_cast<int64_t>(m_iScrollDistance);
        SetValue(CGUIValue(SaturateToInt(static_cast<int64_t>(iCurrent) + iDistance)));
        return true;
    }
    return false;
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIBaseSlider::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fAbsX = GetCurrentAbsXPos();
    const float fAbsY = GetCurrentAbsYPos();
    if (m_iOrientation == HORIZONTAL)
    {
        pGfx->SetForegroundColor(TRACK_COLOR);
        const float fY = fAbsY + GetCurrentHeight() / 2;
        // The line joins the knob's centres at both ends of its travel: positions 5 and 175 with a
        // knob of 20 give 15 and 185.
        const float fX1 = fAbsX + m_fMinPos + m_fKnobWidth / 2;
        const float fX2 = fAbsX + m_fMaxPos + m_fKnobWidth / 2;
        pGfx->Line(CGUIRect(fX1, fY, fX2, fY));
        pGfx->Line(CGUIRect(fX1, fY - TICK_HALF_LENGTH, fX1, fY + TICK_HALF_LENGTH));
        pGfx->Line(CGUIRect(fX2, fY - TICK_HALF_LENGTH, fX2, fY + TICK_HALF_LENGTH));
    }
    else if (m_iOrientation == VERTICAL)
    {
        pGfx->SetForegroundColor(TRACK_COLOR);
        const float fX = fAbsX + GetCurrentWidth() / 2;
        const float fY1 = fAbsY + m_fMinPos + m_fKnobHeight / 2;
        const float fY2 = fAbsY + m_fMaxPos + m_fKnobHeight / 2;
        pGfx->Line(CGUIRect(fX, fY1, fX, fY2));
        pGfx->Line(CGUIRect(fX - TICK_HALF_LENGTH, fY1, fX + TICK_HALF_LENGTH, fY1));
        pGfx->Line(CGUIRect(fX - TICK_HALF_LENGTH, fY2, fX + TICK_HALF_LENGTH, fY2));
    }
    else
    {
        return false;
    }

    CGUIRect knob = GetKnobRect();
    // Pointer positions arrive as absolute coordinates, so the rectangle stored for the hit tests
    // must be absolute too.
    knob.Move(fAbsX, fAbsY);
    // Still in the track colour: the filled ellipse below covers all but a rim, which remains as
    // the outline.
    pGfx->Ellipse(knob, true);
    int iColorProperty = GUI_PROP_DEFAULT_COLOR;
    if (IsPressed())
        iColorProperty = GUI_PROP_DEFAULT_PRESSED_COLOR;
    else if (IsHighlighted() || IsFocussed())
        iColorProperty = GUI_PROP_DEFAULT_HIGHLIGHT_COLOR;
    // The pressed colour takes precedence over the highlight colour, which serves both highlight
    // and focus.
    pGfx->SetForegroundColor(static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(iColorProperty)));
    // The inner knob is what a press must hit to grab it.
    m_KnobRect = knob.valid ? CGUIRect(knob.x1 + KNOB_INSET, knob.y1 + KNOB_INSET, knob.x2 - KNOB_INSET,
                                       knob.y2 - KNOB_INSET)
                            : CGUIRect();
    if (m_KnobRect.valid)
        pGfx->Ellipse(m_KnobRect, true);
    return true;
}

// --- streaming -------------------------------------------------------------------------

void CGUIBaseSlider::WriteToStream(const bool& bWriteClassID)
{
    // The order, names and number types below must match the version 5 path of ReadFromStream.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_BASESLIDER, BASE_SLIDER_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIBaseSlider");
    pWriter->WriteUInt(static_cast<uint32_t>(m_iOrientation), "Orientation");
    pWriter->WriteFloat(m_fMinPos, "MinPos");
    pWriter->WriteFloat(m_fMaxPos, "MaxPos");
    pWriter->WriteFloat(m_fTrackDistance, "TrackDistance");
    pWriter->WriteUInt(static_cast<uint32_t>(m_iScrollMode), "ScrollMode");
    pWriter->WriteInt(m_iScrollDistance, "ScrollDistance");
    pWriter->WriteCommentTag("/GUIBaseSlider");
    WriteClassFooter(bWriteClassID);
}

void CGUIBaseSlider::ReadFromStream()
{
    // Version 0 has the layout of version 1.
    const uint32_t uiVersion = ReadAndCheckClassVersion(BASE_SLIDER_CLASS_VERSION, 0);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    // Values are collected in locals and stored only after the last read, so a read that throws
    // leaves these members alone. Starting from the current values lets streams before version 5
    // keep the scroll settings.
    int iOrientation = m_iOrientation;
    float fMinPos = m_fMinPos;
    float fMaxPos = m_fMaxPos;
    float fTrackDistance = m_fTrackDistance;
    int iScrollMode = m_iScrollMode;
    int iScrollDistance = m_iScrollDistance;
    const auto readTrack = [&]() {
        iOrientation = uiVersion >= 4 ? static_cast<int>(pReader->ReadUInt("Orientation"))
                                      : pReader->ReadInt("SliderOrientation");
        fMinPos = pReader->ReadFloat("MinPos");
        fMaxPos = pReader->ReadFloat("MaxPos");
        fTrackDistance = pReader->ReadFloat("TrackDistance");
    };
    if (uiVersion >= 2)
    {
        CGUIAbstractBar::ReadFromStream();
        if (uiVersion >= 3)
            pReader->DeleteCommentTag("GUIBaseSlider");
        readTrack();
        if (uiVersion >= 5)
        {
            iScrollMode = static_cast<int>(pReader->ReadUInt("ScrollMode"));
            iScrollDistance = pReader->ReadInt("ScrollDistance");
        }
        if (uiVersion >= 3)
            pReader->DeleteCommentTag("/GUIBaseSlider");
    }
    else
    {
        // Versions 0 and 1 carry the track before the bar block.
        readTrack();
        CGUIAbstractBar::ReadFromStream();
    }
    // Set directly rather than through SetTrackDistance, which would recompute the positions from
    // the current size. The next change of knob or track length does recompute them.
    m_iOrientation = iOrientation;
    m_fMinPos = fMinPos;
    m_fMaxPos = fMaxPos;
    m_fTrackDistance = fTrackDistance;
    m_iScrollMode = iScrollMode;
    m_iScrollDistance = iScrollDistance;
}
