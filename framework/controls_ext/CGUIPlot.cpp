/*
 * Draws one or more series of samples as connected lines over a pair of axes with ticks and value
 * labels. Each source owns a ring buffer, and all buffers have the same length and share one write
 * index. SetCurrentSample fills the slot at that index, DoAnimate moves the index on, and drawing
 * ends at the slot just before it. The number of samples drawn follows from width, padding,
 * horizontal scaling and buffer size, so code that changes one of these has to run
 * UpdateVisibleCount afterwards. Streaming carries the settings but not the samples.
 */
#include "CGUIPlot.h"

#include "CGUIComponentRegistry.h"
#include "CGUILineWidthScope.h"
#include "CGUISeriesColorList.h"
#include "CGUIServices.h"
#include "CGUIStreamLog.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIStreamingException.h"
#include "CGUITimer.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

#include <algorithm>
#include <cstdint>

namespace
{
constexpr unsigned PLOT_CLASS_VERSION = 1;
// Every older version is read.
constexpr unsigned PLOT_OLDEST_VERSION = 0;
// Ticks reach this far to both sides of their axis, so they are 6 units long.
constexpr float PLOT_TICK_HALF = 3.0f;


} // namespace

// --- construction ----------------------------------------------------------------------

CGUIPlot::CGUIPlot() : CGUIObject()
{
    InitPlot();
}

CGUIPlot::CGUIPlot(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitPlot();
}

void CGUIPlot::InitPlot()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIPlot");
    SetClassTagName(ClassTagName);
    // Has to be 0 before the calls below: ResizeSources(1) then makes one empty buffer, and
    // SetBufferSize(300) sees a different size and fills it.
    m_uiBufferSize = 0;
    m_uiVisibleCount = 0;
    m_uiWriteIndex = 0;
    m_bAutomaticRefresh = true;
    m_uiRefreshInterval = 100;
    m_bRetainValues = true;
    // Scaling and padding are set ahead of SetBufferSize, which already divides by the horizontal
    // scaling through UpdateVisibleCount.
    m_fScalingX = 10.0f;
    m_fScalingY = 0.05f;
    m_fOffset = 0.0f;
    m_fPaddingX = 50.0f;
    m_fPaddingY = 5.0f;
    m_uiLabelSpacing = 20;
    m_fAxisLineWidth = 1.0f;
    m_fDrawLineWidth = 1.0f;
    m_uiLineColors = 1;
    m_bInteractive = true;
    ResizeSources(1);
    SetBufferSize(300);
    // Clears the slots first; the axis and the first line get their colours afterwards, as the
    // loop would overwrite them.
    for (unsigned uiSlot = 0; uiSlot < FIRST_LINE_COLOR + MAX_SOURCES; ++uiSlot)
        SetColorEntry(uiSlot, false, 0, 0);
    SetColorEntry(AXIS_COLOR, false, 0xFF000000, 0);
    SetColorEntry(FIRST_LINE_COLOR, false, 0xFFFF0000, 0);
    DeriveLabels();
    UpdateVisibleCount();
    StartRefresh();
}

CGUIPlot::~CGUIPlot()
{
    // Done first so that the timer holds no pointer to a destroyed plot.
    Timer()->RemoveCallback(this);
    for (unsigned i = 0; i < MAX_SOURCES; ++i)
        ResetColorSlot(FIRST_LINE_COLOR + i);
}

void CGUIPlot::StartRefresh()
{
    // An interval of 0 would be due on every turn of the loop.
    if (m_bAutomaticRefresh && m_uiRefreshInterval != 0)
        Timer()->AddCallback(m_uiRefreshInterval, this);
}

// --- samples ---------------------------------------------------------------------------

void CGUIPlot::ResizeSources(unsigned uiCount)
{
    // Drops all earlier samples, also those of sources that remain. The write index stays valid
    // because the buffer length does not change here.
    m_Sources.assign(uiCount, std::vector<float>(m_uiBufferSize, 0.0f));
}

void CGUIPlot::SetBufferSize(Qo_UInt32 uiSize)
{
    // At least one slot must exist, since DoAnimate takes the index modulo the size.
    if (uiSize == 0)
        uiSize = 1;
    // An unchanged size keeps the samples and the write index; any other size starts again from
    // zeros.
    if (uiSize == m_uiBufferSize)
        return;
    m_uiBufferSize = uiSize;
    for (std::vector<float>& samples : m_Sources)
        samples.assign(m_uiBufferSize, 0.0f);
    // The old index may lie beyond the new buffers.
    m_uiWriteIndex = 0;
    UpdateVisibleCount();
    InvalidateArea();
}

void CGUIPlot::SetCurrentSample(unsigned uiSource, float fValue)
{
    if (uiSource >= m_Sources.size() || m_uiWriteIndex >= m_Sources[uiSource].size())
        return;
    // The index moves only in DoAnimate, so several calls between two timer steps overwrite each
    // other and the last value stays.
    m_Sources[uiSource][m_uiWriteIndex] = fValue;
    InvalidateArea();
}

// The index is a position in the ring, not an age. Outside the buffers the result is 0, which
// looks the same as a stored 0.
float CGUIPlot::GetSample(unsigned uiSource, Qo_UInt32 uiIndex) const
{
    if (uiSource >= m_Sources.size() || uiIndex >= m_Sources[uiSource].size())
        return 0.0f;
    return m_Sources[uiSource][uiIndex];
}

void CGUIPlot::DoAnimate(const float&)
{
    // Wraps at the end of the ring: with 300 slots, 299 is followed by 0. The sum is taken in 64
    // bits so that adding 1 cannot overflow.
    const Qo_UInt32 uiNext = static_cast<Qo_UInt32>((static_cast<uint64_t>(m_uiWriteIndex) + 1) % m_uiBufferSize);
    for (std::vector<float>& samples : m_Sources)
    {
        // The new slot starts with the previous value or with 0, so a source that delivers nothing
        // in this step continues flat or drops to the zero line.
        if (uiNext < samples.size() && m_uiWriteIndex < samples.size())
            samples[uiNext] = m_bRetainValues ? samples[m_uiWriteIndex] : 0.0f;
    }
    // Moved only after the loop, which still copies from the old slot for every source.
    m_uiWriteIndex = uiNext;
    InvalidateArea();
}

// --- attributes ------------------------------------------------------------------------

void CGUIPlot::UpdateVisibleCount()
{
    // One sample takes the horizontal scaling in width: a width of 1000 with padding 50 and
    // scaling 10 leaves room for 95.
    const float fFitting = (GetWidth() - m_fPaddingX) / m_fScalingX;
    // No room (or no number) shows nothing; more room than samples shows
    // them all.
    if (!(fFitting > 0.0f))
        m_uiVisibleCount = 0;
    else if (fFitting >= static_cast<float>(m_uiBufferSize))
        m_uiVisibleCount = m_uiBufferSize;
    else
        m_uiVisibleCount = static_cast<Qo_UInt32>(Qo_TruncateToInt(fFitting));
}

void CGUIPlot::DeriveLabels()
{
    // Depends on the spacing and the vertical scaling, so it has to run again after either
    // changes.
    m_Labels.DeriveLinear(m_uiLabelSpacing, m_fScalingY);
}

void CGUIPlot::SetWidth(const float& fWidth)
{
    // The base class must take the width first, because the count is computed from GetWidth().
    CGUIObject::SetWidth(fWidth);
    UpdateVisibleCount();
    InvalidateArea();
}

void CGUIPlot::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    UpdateVisibleCount();
    InvalidateArea();
}

void CGUIPlot::SetScaling(float fScalingX, float fScalingY)
{
    // At least one unit per sample; this also keeps the divisor in UpdateVisibleCount above zero,
    // and a NaN becomes 1.
    m_fScalingX = std::max(1.0f, fScalingX);
    m_fScalingY = fScalingY;
    DeriveLabels();
    UpdateVisibleCount();
    InvalidateArea();
}

void CGUIPlot::SetPadding(float fPaddingX, float fPaddingY)
{
    m_fPaddingX = fPaddingX;
    m_fPaddingY = fPaddingY;
    UpdateVisibleCount();
    InvalidateArea();
}

void CGUIPlot::SetLabelSpacing(Qo_UInt32 uiSpacing)
{
    m_uiLabelSpacing = uiSpacing;
    DeriveLabels();
    InvalidateArea();
}

void CGUIPlot::SetFont(FontResource_t id)
{
    if (id == m_Font.Get())
        return;
    m_Font.Set(id);
    InvalidateArea();
}

// --- input -----------------------------------------------------------------------------

bool CGUIPlot::DoDoubleClick(const float&, const float&)
{
    if (!m_bInteractive)
        return false;
    // Undoes all vertical dragging and brings the zero line back to the middle.
    m_fOffset = 0.0f;
    InvalidateArea();
    return true;
}

bool CGUIPlot::DoDrag(const float&, const float& fDy, const float&, const float&)
{
    if (!m_bInteractive)
        return false;
    // Drag steps add up; a positive one moves the zero line, curves and labels down together.
    m_fOffset += fDy;
    InvalidateArea();
    return true;
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIPlot::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    // Put back afterwards, so that later lines keep their own width.
    CGUILineWidthScope lineWidth(pGfx, m_fAxisLineWidth);
    // The axes come first so that the curves lie over them.
    DrawAxes();
    for (unsigned i = 0; i < m_Sources.size(); ++i)
        DrawSamples(i);
    return true;
}

void CGUIPlot::DrawAxes()
{
    CGfxWrap* pGfx = Gfx();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    const float fRight = fX + GetCurrentWidth();
    const float fAxisX = fX + m_fPaddingX;
    // DrawSamples computes the same zero line; both must change together or the labels no longer
    // fit the curves.
    const float fZeroY = fY + GetCurrentHeight() / 2 + m_fOffset;
    const float fTop = fY + m_fPaddingY;
    const float fBottom = fY + GetCurrentHeight() - m_fPaddingY;
    pGfx->SetLineWidth(m_fAxisLineWidth);
    pGfx->SetForegroundColor(GetColor(AXIS_COLOR));
    pGfx->Line(CGUIRect(fAxisX, fZeroY, fRight, fZeroY));
    pGfx->Line(CGUIRect(fAxisX, fTop, fAxisX, fBottom));
    pGfx->SetFont(m_Font.Get());
    // Each loop also stops where a step no longer moves in float precision.
    for (float fTickX = fAxisX; fTickX <= fRight; fTickX += m_fScalingX)
    {
        pGfx->Line(CGUIRect(fTickX, fZeroY - PLOT_TICK_HALF, fTickX, fZeroY + PLOT_TICK_HALF));
        if (!(fTickX + m_fScalingX > fTickX))
            break;
    }
    // A spacing of 0 has no labels to step through.
    if (m_uiLabelSpacing == 0)
        return;
    // The remainder is taken in 64 bits because a huge spacing can turn into -1 here, and the
    // smallest 32-bit integer modulo -1 would overflow.
    const int64_t iSpacing = static_cast<int32_t>(m_uiLabelSpacing);
    const float fRemainder =
        iSpacing == 0 ? 0.0f : static_cast<float>(static_cast<int64_t>(Qo_TruncateToInt(m_fOffset)) % iSpacing);
    const float fSpacing = static_cast<float>(m_uiLabelSpacing);
    float fLabelY = fY + GetCurrentHeight() / 2 + fRemainder;
    // Steps up until the position is at or above the top: with a top of 5, 107 goes down to 7 and
    // then to -13, where the labels begin.
    while (fLabelY > fTop && fLabelY - fSpacing < fLabelY)
        fLabelY -= fSpacing;
    for (; fLabelY <= fBottom + fRemainder; fLabelY += fSpacing)
    {
        // Negated because y grows downwards: 40 units above the zero line at a scaling of 0.05
        // gives 2.
        const Qo_String label = m_Labels.Format(-(fLabelY - fZeroY) * m_fScalingY);
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        pGfx->GetTextSize(label, fWidth, fHeight);
        // Right-aligned, ending 5 units left of the axis and centred on the tick.
        pGfx->Text(fAxisX - (fWidth + 5), fLabelY - fHeight / 2, label);
        pGfx->Line(CGUIRect(fAxisX - PLOT_TICK_HALF, fLabelY, fAxisX + PLOT_TICK_HALF, fLabelY));
        if (!(fLabelY + fSpacing > fLabelY))
            break;
    }
}

void CGUIPlot::DrawSamples(unsigned uiSource)
{
    const std::vector<float>& samples = m_Sources[uiSource];
    const uint64_t uiVisible = m_uiVisibleCount;
    const uint64_t uiSize = m_uiBufferSize;
    // The indices below run up to the buffer size, so a shorter buffer is not drawn.
    if (uiVisible == 0 || samples.size() < uiVisible || samples.size() < uiSize)
        return;
    CGfxWrap* pGfx = Gfx();
    pGfx->SetLineWidth(m_fDrawLineWidth);
    pGfx->SetForegroundColor(GetColor(FIRST_LINE_COLOR + uiSource));
    const float fAxisX = GetCurrentAbsXPos() + m_fPaddingX;
    const float fZeroY = GetCurrentAbsYPos() + GetCurrentHeight() / 2 + m_fOffset;
    // The oldest drawn sample, counted back from the write index; twice the
    // size keeps the sum positive also when every sample is drawn.
    const uint64_t uiFirst = (m_uiWriteIndex + 2 * uiSize - uiVisible - 1) % uiSize;
    // Each step draws one segment, so the visible count is a number of segments that join one more
    // point than that.
    for (uint64_t k = 1; k <= uiVisible; ++k)
    {
        const float fFrom = samples[(uiFirst + k - 1) % uiSize];
        const float fTo = samples[(uiFirst + k) % uiSize];
        // The oldest sample sits on the vertical axis. Values are divided by the vertical scaling,
        // the inverse of the labels: 2 at 0.05 lies 40 units above the zero line.
        pGfx->Line(CGUIRect(fAxisX + static_cast<float>(k - 1) * m_fScalingX, fZeroY - fFrom / m_fScalingY,
                            fAxisX + static_cast<float>(k) * m_fScalingX, fZeroY - fTo / m_fScalingY));
    }
}

// --- streaming -------------------------------------------------------------------------

void CGUIPlot::WriteToStream(const bool& bWriteClassID)
{
    // Order and tags of the fields must match ReadFromStream; a change to one needs the same
    // change in the other.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_PLOT, PLOT_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIPlot");
    pWriter->WriteUInt(static_cast<uint32_t>(m_Sources.size()), "NumberOfDataSources");
    pWriter->WriteUInt(m_uiBufferSize, "BufferSize");
    pWriter->WriteBool(m_bAutomaticRefresh, "AutomaticRefresh");
    pWriter->WriteUInt(m_uiRefreshInterval, "RefreshInterval");
    pWriter->WriteBool(m_bRetainValues, "RetainValues");
    pWriter->WriteUInt(m_uiLabelSpacing, "Label-Spacing");
    pWriter->WriteFloat(m_fScalingX, "ScalingX");
    pWriter->WriteFloat(m_fScalingY, "ScalingY");
    pWriter->WriteFloat(m_fOffset, "Offset");
    pWriter->WriteFloat(m_fPaddingX, "PaddingX");
    pWriter->WriteFloat(m_fPaddingY, "PaddingY");
    pWriter->WriteFontID(m_Font.Get(), "Font");
    pWriter->WriteColor(GetColorOrProperty(AXIS_COLOR), "AxisColor");
    pWriter->WriteFloat(m_fAxisLineWidth, "AxisLineWidth");
    // The count is capped so that no slot past the last line colour is written.
    CGUISeriesColorList::Write(*this, "LineColors", FIRST_LINE_COLOR, std::min<Qo_UInt32>(m_uiLineColors, MAX_SOURCES));
    pWriter->WriteFloat(m_fDrawLineWidth, "DrawLineWidth");
    pWriter->WriteBool(m_bInteractive, "Interactive");
    pWriter->WriteCommentTag("/GUIPlot");
    WriteClassFooter(bWriteClassID);
}

void CGUIPlot::ReadFromStream()
{
    // No timer step should reach the plot while its settings are half read; StartRefresh at the
    // end registers it again if refreshing is on.
    Timer()->RemoveCallback(this);
    m_Font.Release();
    for (unsigned i = 0; i < MAX_SOURCES; ++i)
        ResetColorSlot(FIRST_LINE_COLOR + i);
    m_uiLineColors = 0;
    ReadAndCheckClassVersion(PLOT_CLASS_VERSION, PLOT_OLDEST_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIPlot");
    const Qo_UInt32 uiSources = pReader->ReadUInt("NumberOfDataSources");
    const Qo_UInt32 uiBufferSize = pReader->ReadUInt("BufferSize");
    // Checked before any buffer is resized, so an oversized value from the stream never leads to
    // an allocation.
    if (uiBufferSize > MAX_STREAMED_BUFFER_SIZE)
    {
        LogStreamError(GetTagName() + "::ReadFromStream: BufferSize " + Qo_String(uiBufferSize) + " exceeds the " +
                       Qo_String(MAX_STREAMED_BUFFER_SIZE) + " samples a plot keeps.\n");
        throw CGUIStreamingException(Qo_String(""), static_cast<int>(pReader->GetLineNumber()), Qo_String(""),
                                     Qo_String(""));
    }
    m_bAutomaticRefresh = pReader->ReadBool("AutomaticRefresh");
    m_uiRefreshInterval = pReader->ReadUInt("RefreshInterval");
    m_bRetainValues = pReader->ReadBool("RetainValues");
    m_uiLabelSpacing = pReader->ReadUInt("Label-Spacing");
    // Kept aside until it can be limited to at least 1 below.
    const float fScalingX = pReader->ReadFloat("ScalingX");
    m_fScalingY = pReader->ReadFloat("ScalingY");
    m_fOffset = pReader->ReadFloat("Offset");
    m_fPaddingX = pReader->ReadFloat("PaddingX");
    m_fPaddingY = pReader->ReadFloat("PaddingY");
    const FontResource_t font = pReader->ReadFontID("Font");
    SetColorOrProperty(AXIS_COLOR, pReader->ReadColor("AxisColor"));
    m_fAxisLineWidth = pReader->ReadFloat("AxisLineWidth");
    m_uiLineColors = CGUISeriesColorList::Read(*this, "LineColors", FIRST_LINE_COLOR, MAX_SOURCES, 0xFF000000);
    m_fDrawLineWidth = pReader->ReadFloat("DrawLineWidth");
    m_bInteractive = pReader->ReadBool("Interactive");
    pReader->DeleteCommentTag("/GUIPlot");

    // More sources than colour slots are not taken.
    if (uiSources <= MAX_SOURCES && uiSources != m_Sources.size())
        ResizeSources(uiSources);
    // Runs after the sources are resized, so new ones get the final length too. If neither number
    // changed, the existing samples stay.
    SetBufferSize(uiBufferSize);
    // max also turns a NaN into 1.
    m_fScalingX = std::max(1.0f, fScalingX);
    DeriveLabels();
    // Needed again although SetBufferSize may have done it: that call still used the old
    // horizontal scaling, or returned early.
    UpdateVisibleCount();
    InvalidateArea();
    m_Font.Set(font);
    // Comes last, when the interval, buffers and scaling are all in place.
    StartRefresh();
}
