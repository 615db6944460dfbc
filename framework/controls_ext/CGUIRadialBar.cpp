/*
 * Draws a range's value as a coloured sweep over a track and streams the settings behind it.
 * DoDraw paints the track first and the filled part over it; each sets the foreground colour on
 * the graphics wrapper and then calls DrawPart, which picks pie or ring. Both constructors end in
 * InitRadialBar, and every change of the angles goes through SetAngles, so the stored span stays
 * in step with them.
 */
#include "CGUIRadialBar.h"

#include "CGUIComponentRegistry.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"

#include <cmath>

namespace
{
constexpr unsigned RADIAL_BAR_CLASS_VERSION = 1;
constexpr unsigned RADIAL_BAR_OLDEST_VERSION = 1;
constexpr Qo_UInt32 DEFAULT_UNFILLED_COLOR = 0xFF888888;
constexpr Qo_UInt32 DEFAULT_FILLED_COLOR = 0xFFFF0000;

} // namespace

CGUIRadialBar::CGUIRadialBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIAbstractBar(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitRadialBar();
}

CGUIRadialBar::CGUIRadialBar() : CGUIAbstractBar()
{
    InitRadialBar();
}

// Runs before the constructor body of a derived class, which can therefore replace the tag name
// and defaults set here. The default angles, 180 to 0, cover the upper half of the circle.
void CGUIRadialBar::InitRadialBar()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIRadialBar");
    SetClassTagName(ClassTagName);
    m_bUseArcs = false;
    m_fBarWidth = 20.0f;
    SetAngles(180.0f, 0.0f);
    SetColorEntry(UNFILLED_COLOR, false, DEFAULT_UNFILLED_COLOR, 0);
    SetColorEntry(FILLED_COLOR, false, DEFAULT_FILLED_COLOR, 0);
}

CGUIRadialBar::~CGUIRadialBar() = default;

// The span has no sign: 180 to 0 and 0 to 180 both give 180.
void CGUIRadialBar::SetAngles(float fStartAngle, float fEndAngle)
{
    m_fStartAngle = fStartAngle;
    m_fEndAngle = fEndAngle;
    m_fAngleSpan = std::fabs(fEndAngle - fStartAngle);
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIRadialBar::DoDraw()
{
    DrawTrack();
    DrawFilled();
    return true;
}

// Neither call takes a colour, so the caller must set the foreground colour first. The bar width
// counts only for the ring.
void CGUIRadialBar::DrawPart(float fFrom, float fTo) const
{
    const CGUIRect area = GetCurrentAbsRect();
    if (m_bUseArcs)
        Gfx()->Arc(area, fFrom, fTo, 0.0f, true);
    else
        Gfx()->Ring(area, m_fBarWidth, fFrom, fTo, 0.0f, true);
}

void CGUIRadialBar::DrawTrack()
{
    Gfx()->SetForegroundColor(GetColor(UNFILLED_COLOR));
    DrawPart(m_fStartAngle, m_fEndAngle);
}

// The fill runs clockwise (falling angles) from the start angle, or counter-clockwise from the end
// angle when the base is at the maximum. With 180 to 0 and a fraction of 0.25 the sweep is 45,
// giving 180 to 135 or 0 to 45.
void CGUIRadialBar::GetFilledAngles(float& fFrom, float& fTo) const
{
    const float fSweep = std::fabs(m_fEndAngle - m_fStartAngle) * GetRange().GetFraction();
    if (GetRange().GetBase() == CGUIRange::BASE_AT_MAXIMUM)
    {
        fFrom = m_fEndAngle;
        fTo = m_fEndAngle + fSweep;
    }
    else
    {
        fFrom = m_fStartAngle;
        fTo = m_fStartAngle - fSweep;
    }
}

void CGUIRadialBar::DrawFilled()
{
    float fFrom = 0.0f;
    float fTo = 0.0f;
    GetFilledAngles(fFrom, fTo);
    Gfx()->SetForegroundColor(GetColor(FILLED_COLOR));
    DrawPart(fFrom, fTo);
}

// --- streaming -------------------------------------------------------------------------

void CGUIRadialBar::WriteToStream(const bool&)
{
    // The flag is ignored and no footer is written, because the derived control writes both around
    // this block.
    WriteClassHeader(false, "", 0, RADIAL_BAR_CLASS_VERSION);
    CGUIAbstractBar::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIRadialBar");
    pWriter->WriteColor(GetColorOrProperty(UNFILLED_COLOR), "UnfilledColor");
    pWriter->WriteColor(GetColorOrProperty(FILLED_COLOR), "FilledColor");
    pWriter->WriteBool(m_bUseArcs, "UseArcs");
    pWriter->WriteFloat(m_fBarWidth, "BarWidth");
    pWriter->WriteFloat(m_fStartAngle, "StartAngle");
    pWriter->WriteFloat(m_fEndAngle, "EndAngle");
    pWriter->WriteCommentTag("/GUIRadialBar");
}

void CGUIRadialBar::ReadFromStream()
{
    ReadAndCheckClassVersion(RADIAL_BAR_CLASS_VERSION, RADIAL_BAR_OLDEST_VERSION);
    CGUIAbstractBar::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIRadialBar");
    // The order of the reads must match WriteToStream. Members change only after the closing tag
    // has been consumed.
    const ColorOrProperty_t unfilled = pReader->ReadColor("UnfilledColor");
    const ColorOrProperty_t filled = pReader->ReadColor("FilledColor");
    const bool bUseArcs = pReader->ReadBool("UseArcs");
    const float fBarWidth = pReader->ReadFloat("BarWidth");
    const float fStartAngle = pReader->ReadFloat("StartAngle");
    const float fEndAngle = pReader->ReadFloat("EndAngle");
    pReader->DeleteCommentTag("/GUIRadialBar");
    SetColorOrProperty(UNFILLED_COLOR, unfilled);
    SetColorOrProperty(FILLED_COLOR, filled);
    m_bUseArcs = bUseArcs;
    m_fBarWidth = fBarWidth;
    SetAngles(fStartAngle, fEndAngle);
}
