/*
 * Turns a bar's value into the angle of a needle and draws it over a gauge image. UpdateNeedle
 * computes the angle and the tip offset from the range and keeps them in members; NeedleArea and
 * DrawNeedle work from those members and not from the value. That is why a value change must
 * invalidate the old area before UpdateNeedle runs and the new area after it. In simulation,
 * DoAnimate feeds SetValue from the timer, so the swing takes the same path as an ordinary value.
 */
#include "CGUIGauge.h"

#include "CGUIComponentRegistry.h"
#include "CGUILineWidthScope.h"
#include "CGUIRect.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUITimer.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Angles.h"
#include "Qo_Truncate.h"
#include "RangeArithmetic.h"

#include <cmath>
#include <cstdint>

namespace
{
// The layout changed in steps that ReadFromStream follows: from 2 the bar's data comes first and
// the gauge's fields form a group, from 3 the needle width and the shadow colour are stored, and
// from 4 a colour may be a property instead of a plain value.
constexpr unsigned GAUGE_CLASS_VERSION = 4;
// Every older version is read.
constexpr unsigned GAUGE_OLDEST_VERSION = 0;
constexpr unsigned SIMULATION_INTERVAL = 20;
constexpr Qo_UInt32 DEFAULT_NEEDLE_COLOR = 0xFFFF0000;
constexpr Qo_UInt32 GAUGE_DEFAULT_SHADOW_COLOR = 0x88222222;
// The hub over the needle's shadow: near-white, nearly opaque.
constexpr Qo_UInt32 HUB_COLOR = 0xFEEEEEEE;
constexpr float HUB_RADIUS = 5.0f;

// One swing for every simulating gauge: the start is taken at the first
// simulated step of any of them.
bool g_bSimulationStarted = false;
// Not reset when a gauge goes away, so a gauge that starts simulating later joins the swing where
// it stands. Gauges with the same range therefore move in step.
unsigned g_uiSimulationStart = 0;

} // namespace

// --- construction ----------------------------------------------------------------------

CGUIGauge::CGUIGauge() : CGUIAbstractBar()
{
    Init(0, 100, 0.0f, 180.0f, 0);
}

CGUIGauge::CGUIGauge(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, int iMinimum, int iMaximum, float fMinAngle, float fMaxAngle,
                     ImageResource_t gaugeImage, ImageResource_t needleImage, const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    // Init takes just the gauge image; the needle image is set separately afterwards.
    Init(iMinimum, iMaximum, fMinAngle, fMaxAngle, gaugeImage);
    SetNeedleImage(needleImage);
}

void CGUIGauge::Init(int iMinimum, int iMaximum, float fMinAngle, float fMaxAngle, ImageResource_t gaugeImage)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIGauge");
    SetClassTagName(ClassTagName);
    m_GaugeImage.Set(gaugeImage);
    m_fNeedleLength = 50.0f;
    m_fNeedleWidth = 3.0f;
    // Angles, lengths and tip get their values before the range and the value are touched, so that
    // a repaint caused by SetValue works with defined numbers.
    m_fTipX = 0.0f;
    m_fTipY = 0.0f;
    SetColorEntry(NEEDLE_COLOR, false, DEFAULT_NEEDLE_COLOR, 0);
    SetColorEntry(SHADOW_COLOR, false, GAUGE_DEFAULT_SHADOW_COLOR, 0);
    m_bSimulate = false;
    m_fMinAngle = fMinAngle;
    m_fMaxAngle = fMaxAngle;
    // Stays in force for an empty range, where UpdateNeedle returns early; the tip then remains at
    // 0 and the drawn needle has no length.
    m_fNeedleAngle = fMinAngle;
    GetRange().SetMinMax(iMinimum, iMaximum);
    SetValue(CGUIValue(iMinimum));
    // Called directly, so that angle and tip are right even if SetValue saw no change of value.
    UpdateNeedle();
}

CGUIGauge::~CGUIGauge()
{
    // The timer holds a pointer to this object as its callback, so it must be gone before the
    // object is.
    Timer()->RemoveCallback(this);
}

void CGUIGauge::SetGaugeImage(ImageResource_t id)
{
    m_GaugeImage.Set(id);
}

void CGUIGauge::SetNeedleImage(ImageResource_t id)
{
    m_NeedleImage.Set(id);
}

bool CGUIGauge::IsInteractive()
{
    return false;
}

// --- needle ----------------------------------------------------------------------------

void CGUIGauge::UpdateNeedle()
{
    const CGUIRange& range = GetRange();
    // Computed in 64 bits, because the distance between a very low minimum and a very high maximum
    // does not fit an int. A span of 0 would divide by zero below, so the needle then keeps its
    // last position.
    const int64_t iSpan = static_cast<int64_t>(range.GetMaxValue()) - range.GetMinValue();
    if (iSpan == 0)
        return;
    // The value's part of the range times the angle range. With range 0 to 100, angles 0 to 180
    // and value 25 the share is 45 degrees: the needle stands at 45, or at 135 when the base is at
    // the maximum.
    const float fShare = static_cast<float>(static_cast<int64_t>(range.GetValue()) - range.GetMinValue()) /
                         static_cast<float>(iSpan) * (m_fMaxAngle - m_fMinAngle);
    m_fNeedleAngle = range.GetBase() == CGUIRange::BASE_AT_MAXIMUM ? m_fMaxAngle - fShare : m_fMinAngle + fShare;
    const float fRadians = m_fNeedleAngle * QO_RADIANS_PER_DEGREE;
    // Offset from the centre, which the drawing code subtracts: angle 0 gives (length, 0) and so a
    // tip to the left, 90 gives a tip above the centre. At 45 degrees and length 50 both parts are
    // about 35.4. A new needle length takes effect here, at the next update.
    m_fTipX = std::cos(fRadians) * m_fNeedleLength;
    m_fTipY = std::sin(fRadians) * m_fNeedleLength;
}

CGUIRect CGUIGauge::NeedleArea() const
{
    const CGUIRect bounds = GetCurrentAbsRect();
    const float fCentreX = bounds.x1 + GetCurrentWidth() / 2;
    const float fCentreY = bounds.y1 + GetCurrentHeight() / 2;
    CGUIRect area;
    if (m_NeedleImage.Get() != 0)
    {
        // The box of the image turned about the centre.
        const float fRadians = m_fNeedleAngle * QO_RADIANS_PER_DEGREE;
        const float fSin = std::fabs(std::sin(fRadians));
        const float fCos = std::fabs(std::cos(fRadians));
        const float fWidth = static_cast<float>(m_NeedleImage.GetWidth());
        const float fHeight = static_cast<float>(m_NeedleImage.GetHeight());
        // Width and height of the turned box, halved. An image 10 wide and 100 high at 90 degrees
        // has sine 1 and cosine 0, so it reaches 50 to either side and 5 up and down. The absolute
        // values keep the box positive in every quadrant.
        const float fHalfWidth = (fSin * fHeight + fCos * fWidth) / 2;
        const float fHalfHeight = (fCos * fHeight + fSin * fWidth) / 2;
        area = CGUIRect(fCentreX - fHalfWidth, fCentreY - fHalfHeight, fCentreX + fHalfWidth, fCentreY + fHalfHeight);
    }
    else
    {
        // The line from the centre to the tip, with room for its width and
        // its shadow.
        area = CGUIRect(fCentreX - m_fTipX, fCentreY - m_fTipY, fCentreX, fCentreY);
        // Beyond 90 degrees the cosine is negative and the tip lies right of the centre, which
        // would leave the corners swapped and make the widening below shrink the box.
        area.Normalize();
        area = CGUIRect(area.x1 - m_fNeedleWidth, area.y1 - m_fNeedleWidth, area.x2 + m_fNeedleWidth,
                        area.y2 + m_fNeedleWidth);
    }
    // Repainting is limited to the gauge's own rectangle, even where a needle is longer than the
    // gauge.
    area.Intersect(bounds);
    return area;
}

void CGUIGauge::InvalidateNeedle()
{
    CGUIRect area = NeedleArea();
    // When ClipRectToParents returns true, no repaint is requested.
    if (!ClipRectToParents(area))
        Gfx()->InvalidateRect(area);
}

bool CGUIGauge::InvalidateChangedArea()
{
    // The members still describe the needle as last painted, so this marks the place to be wiped.
    // Updating first would leave the old needle on the screen.
    InvalidateNeedle();
    UpdateNeedle();
    InvalidateNeedle();
    return true;
}

// --- simulation ------------------------------------------------------------------------

void CGUIGauge::DoAnimate(const float& fFactor)
{
    if (!m_bSimulate)
    {
        CGUIAbstractBar::DoAnimate(fFactor);
        return;
    }
    const unsigned uiNow = Timer()->GetTime();
    if (!g_bSimulationStarted)
    {
        g_bSimulationStarted = true;
        g_uiSimulationStart = uiNow;
    }
    const CGUIRange& range = GetRange();
    // One more than the span, so that the truncated offset rests on the maximum for a while and
    // does not just touch it for an instant.
    const float fAmplitude = static_cast<float>(static_cast<int64_t>(range.GetMaxValue()) - range.GetMinValue() + 1);
    // Unsigned subtraction gives the right distance even after the timer's count has wrapped
    // round.
    const float fElapsed = static_cast<float>(uiNow - g_uiSimulationStart);
    // The absolute value folds the cosine into a swing from the top of the range to the bottom and
    // back. For range 0 to 100 and 5000 elapsed the cosine is about 0.54, and 101 times that is
    // cut to 54. The bottom is reached at about 7854, the top again at about 15708.
    const int64_t iOffset = Qo_TruncateToInt(std::fabs(fAmplitude * std::cos(fElapsed / 5000.0f)));
    // Added in 64 bits and then limited to int, so a range close to the int limits cannot
    // overflow.
    SetValue(CGUIValue(SaturateToInt(static_cast<int64_t>(range.GetMinValue()) + iOffset)));
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIGauge::DoDraw()
{
    DrawGauge();
    DrawNeedle();
    return true;
}

void CGUIGauge::DrawGauge()
{
    if (m_GaugeImage.Get() == 0)
        return;
    Gfx()->BlitImgExt(m_GaugeImage.Get(), GetCurrentAbsRect(), true, 255);
}

void CGUIGauge::DrawNeedle()
{
    CGfxWrap* pGfx = Gfx();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fW = GetCurrentWidth();
    const float fH = GetCurrentHeight();
    if (m_NeedleImage.Get() != 0)
    {
        const Qo_UInt32 uiWidth = m_NeedleImage.GetWidth();
        const Qo_UInt32 uiHeight = m_NeedleImage.GetHeight();
        const float fWidth = static_cast<float>(uiWidth);
        const float fHeight = static_cast<float>(uiHeight);
        // Drawn at its own size, centred in the gauge and turned about its middle. The angle is
        // passed on unchanged, so the image has to show the needle as it should stand at 0
        // degrees.
        pGfx->BlitImgExt(m_NeedleImage.Get(), 0, 0, uiWidth, uiHeight, fX + (fW - fWidth) / 2,
                         fY + (fH - fHeight) / 2, fWidth, fHeight, 255, m_fNeedleAngle, 0.5f, 0.5f);
        return;
    }
    const float fCentreX = fX + fW / 2;
    const float fCentreY = fY + fH / 2;
    // Put back afterwards, so that later lines keep their own width.
    CGUILineWidthScope lineWidth(pGfx, m_fNeedleWidth);
    pGfx->SetForegroundColor(GetColor(SHADOW_COLOR));
    // Painted from back to front: the shadow, moved down by one needle width, then the hub, then
    // the needle from the centre outwards over both.
    pGfx->Line(CGUIRect(fCentreX, fCentreY + m_fNeedleWidth, fCentreX - m_fTipX, fCentreY - m_fTipY + m_fNeedleWidth));
    pGfx->SetForegroundColor(HUB_COLOR);
    pGfx->Ellipse(CGUIRect(fCentreX - HUB_RADIUS, fCentreY - HUB_RADIUS, fCentreX + HUB_RADIUS, fCentreY + HUB_RADIUS),
                  true);
    pGfx->SetForegroundColor(GetColor(NEEDLE_COLOR));
    pGfx->SetLineWidth(m_fNeedleWidth);
    pGfx->Line(CGUIRect(fCentreX, fCentreY, fCentreX - m_fTipX, fCentreY - m_fTipY));
}

// --- streaming -------------------------------------------------------------------------

void CGUIGauge::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_GAUGE, GAUGE_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIGauge");
    pWriter->WriteFloat(m_fMinAngle, "MinAngle");
    pWriter->WriteFloat(m_fMaxAngle, "MaxAngle");
    pWriter->WriteImageID(m_GaugeImage.Get(), "GaugeImageID");
    pWriter->WriteImageID(m_NeedleImage.Get(), "NeedleImageID");
    // The property link is written where there is one, not the colour it currently gives. The
    // order of the fields must stay that of readFields.
    pWriter->WriteColor(GetColorOrProperty(NEEDLE_COLOR), "NeedleColor");
    pWriter->WriteColor(GetColorOrProperty(SHADOW_COLOR), "ShadowColor");
    pWriter->WriteFloat(m_fNeedleLength, "NeedleLength");
    pWriter->WriteFloat(m_fNeedleWidth, "NeedleWidth");
    pWriter->WriteBool(m_bSimulate, "Simulate");
    pWriter->WriteCommentTag("/GUIGauge");
    WriteClassFooter(bWriteClassID);
}

void CGUIGauge::ReadFromStream()
{
    // Leaves the timer first, so that reading into a gauge that already simulates does not
    // register it twice, and one that no longer simulates is not called again.
    Timer()->RemoveCallback(this);
    const uint32_t uiVersion = ReadAndCheckClassVersion(GAUGE_CLASS_VERSION, GAUGE_OLDEST_VERSION);
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    float fMinAngle = 0.0f;
    float fMaxAngle = 0.0f;
    ImageResource_t gaugeImage = 0;
    ImageResource_t needleImage = 0;
    // The present colours and needle width serve as defaults, because older versions do not store
    // all of them: before version 3 there is no shadow colour and no width. Reading into locals
    // leaves the gauge's own fields unchanged until the whole record has been read.
    ColorOrProperty_t needleColor = GetColorOrProperty(NEEDLE_COLOR);
    ColorOrProperty_t shadowColor = GetColorOrProperty(SHADOW_COLOR);
    float fNeedleLength = 0.0f;
    float fNeedleWidth = m_fNeedleWidth;
    bool bSimulate = false;
    // Before version 2 the gauge's own fields come first, without a group.
    const auto readFields = [&]() {
        fMinAngle = pReader->ReadFloat("MinAngle");
        fMaxAngle = pReader->ReadFloat("MaxAngle");
        gaugeImage = pReader->ReadImageID("GaugeImageID");
        needleImage = pReader->ReadImageID("NeedleImageID");
        if (uiVersion >= 4)
            needleColor = pReader->ReadColor("NeedleColor");
        else
            needleColor = ColorOrProperty_t{0, pReader->ReadHex("NeedleColor")};
        if (uiVersion >= 4)
            shadowColor = pReader->ReadColor("ShadowColor");
        else if (uiVersion == 3)
            shadowColor = ColorOrProperty_t{0, pReader->ReadHex("ShadowColor")};
        fNeedleLength = pReader->ReadFloat("NeedleLength");
        if (uiVersion >= 3)
            fNeedleWidth = pReader->ReadFloat("NeedleWidth");
        bSimulate = pReader->ReadBool("Simulate");
    };
    if (uiVersion >= 2)
    {
        CGUIAbstractBar::ReadFromStream();
        pReader->DeleteCommentTag("GUIGauge");
        readFields();
        pReader->DeleteCommentTag("/GUIGauge");
    }
    else
    {
        readFields();
        CGUIAbstractBar::ReadFromStream();
    }

    m_fMinAngle = fMinAngle;
    m_fMaxAngle = fMaxAngle;
    SetColorOrProperty(NEEDLE_COLOR, needleColor);
    SetColorOrProperty(SHADOW_COLOR, shadowColor);
    m_fNeedleLength = fNeedleLength;
    m_fNeedleWidth = fNeedleWidth;
    m_bSimulate = bSimulate;
    if (m_bSimulate)
        Timer()->AddCallback(SIMULATION_INTERVAL, this);
    // Angles and needle length may differ although the value is the same, so the needle is
    // computed again once they are stored.
    UpdateNeedle();
    SetGaugeImage(gaugeImage);
    SetNeedleImage(needleImage);
}
