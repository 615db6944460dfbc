/*
 * Plots the columns of a data pool entry as points, lines or bars over scaled axes, with panning
 * by drag and selection by click. New data is stored and flagged in m_bDataChanged; the next
 * DoDraw works out the extent, the margins and the plot area, in that order, and then draws.
 * ScreenX and ScreenY map the visible window m_Window onto m_PlotArea for drawing and hit tests
 * alike, so both rectangles must be current first. Margins and plot area depend on each other
 * through the y step, which UpdatePlotArea settles. Clicks on bars reuse the bar width left by the
 * last drawing.
 */
#include "CGUIChart.h"

#include "CDataPoolEntry.h"
#include "CGUICliprectScope.h"
#include "CGUIComponentRegistry.h"
#include "CGUILineWidthScope.h"
#include "CGUISeriesColorList.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGUIValue.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "Qo_Truncate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

namespace
{
// Version 2 streams carry a range for both axes, version 1 only the one for y.
constexpr unsigned CHART_CLASS_VERSION = 2;
constexpr unsigned CHART_OLDEST_VERSION = 1;
// Top and right margin, and the start of the other two.
constexpr float CHART_BASE_MARGIN = 10.0f;
// Three kinds of ten colours each fill the slots 10 to 39. A change here has to keep the slot
// bounds below in step, since ClearSeriesColors and InitChart walk them.
constexpr unsigned CHART_COLORS_PER_KIND = 10;
constexpr unsigned CHART_FIRST_SERIES_SLOT = 10;
constexpr unsigned CHART_LAST_SERIES_SLOT = 39;


// Rounded half up, kept as a float.
float ChartRoundHalfUp(float fValue)
{
    // Halves go towards the larger number: 2.5 becomes 3 and -2.5 becomes -2.
    return std::floor(fValue + 0.5f);
}

// The sum as 32-bit integers do it, wrapping instead of overflowing.
int32_t ChartWrappingSum(int32_t iA, int32_t iB)
{
    // Unsigned addition is defined to wrap, whereas a signed overflow would be undefined
    // behaviour.
    return static_cast<int32_t>(static_cast<uint32_t>(iA) + static_cast<uint32_t>(iB));
}

// Left and top inclusive, right and bottom exclusive.
bool ChartRectContains(const CGUIRect& rect, float fX, float fY)
{
    // An invalid rectangle contains no point, which lets HitRect report an element that cannot be
    // hit.
    return rect.valid && fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2;
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIChart::CGUIChart() : CGUIObject()
{
    // A chart made for streaming starts with another y range than one made with a parent;
    // ReadFromStream replaces it.
    InitChart(-50.0f, 150.0f);
}

CGUIChart::CGUIChart(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitChart(0.0f, 100.0f);
}

// Common part of both constructors. The three updates at the end come last because they read the
// ranges, axis settings and margins set above them, and the window has to be there before the
// margins, whose label texts are built from it.
void CGUIChart::InitChart(float fMinY, float fMaxY)
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIChart");
    SetClassTagName(ClassTagName);
    m_iDataRepresentation = REPRESENTATION_POINTS_AND_LINES;
    m_iXAxisRepresentation = AXIS_LINE_TICKS_AND_LABELS;
    m_iYAxisRepresentation = AXIS_LINE_TICKS_AND_LABELS;
    m_fAxisLineWidth = 1.0f;
    m_fPointHalfSize = 3.0f;
    m_iAxisAlignment = 3;
    m_fDrawLineWidth = 2.0f;
    m_iLineColors = 1;
    m_iPointColors = 1;
    m_iBarColors = 1;
    m_fMinValueX = 0.0f;
    m_fMaxValueX = 100.0f;
    m_fMinValueY = fMinY;
    m_fMaxValueY = fMaxY;
    m_bRestrictNavigation = true;
    m_uiScalingXAxis = 10;
    m_uiScalingYAxis = 10;
    m_fLengthOfScaling = 10.0f;
    m_fZoomFactorX = 1.2f;
    m_fZoomFactorY = 1.2f;
    m_iStartValueX = 0;
    m_bEnableSelection = false;
    m_fPointSelectionTolerance = 0.0f;
    // Every slot of the three series kinds exists, without a colour but the
    // first of each kind.
    for (unsigned uiSlot = 0; uiSlot <= CHART_LAST_SERIES_SLOT; ++uiSlot)
        SetColorEntry(uiSlot, false, 0, 0);
    // The fixed colours and the first of each kind come after the loop, which would otherwise wipe
    // those that lie within its slots.
    SetColorEntry(AXIS_COLOR, false, 0xFF000000, 0);
    SetColorEntry(TEXT_COLOR, false, 0xFF9A3001, 0);
    SetColorEntry(SELECTION_COLOR, false, 0xFF000000, 0);
    SetColorEntry(HORIZONTAL_COLOR, false, 0xFF000000, 0);
    SetColorEntry(VERTICAL_COLOR, false, 0xFF000000, 0);
    SetColorEntry(FIRST_POINT_COLOR, false, 0xFF5D06E9, 0);
    SetColorEntry(FIRST_LINE_COLOR, false, 0xFF4B6113, 0);
    SetColorEntry(FIRST_BAR_COLOR, false, 0xFF4B6113, 0);
    // One empty series exists from the start and OnDataPoolEntryChanged only ever replaces the
    // list by a longer one, so UpdateDataExtent may read m_Series[0] without a check.
    m_Series.assign(1, Series_t());
    m_Extent = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    m_PlotArea = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    m_fLeftMargin = CHART_BASE_MARGIN;
    m_fBottomMargin = CHART_BASE_MARGIN;
    m_fMarginYStep = 0.0f;
    m_fUnitWidth = 0.0f;
    m_fBarWidth = 0.0f;
    m_bDataChanged = false;
    m_bDragging = false;
    m_bSelected = false;
    m_uiSelectedSeries = 0;
    m_uiSelectedElement = 0;
    UpdateVisibleWindow();
    UpdateMargins();
    UpdatePlotArea();
}

CGUIChart::~CGUIChart()
{
    ClearSeriesColors();
}

void CGUIChart::ClearSeriesColors()
{
    // Slots below 10 are left alone; this clears the lists of line, point and bar colours.
    for (unsigned uiSlot = CHART_FIRST_SERIES_SLOT; uiSlot <= CHART_LAST_SERIES_SLOT; ++uiSlot)
        ResetColorSlot(uiSlot);
}

// --- attributes ------------------------------------------------------------------------

void CGUIChart::SetTextFont(FontResource_t id)
{
    m_TextFont.Set(id);
}

void CGUIChart::SetBackgroundImage(ImageResource_t id)
{
    m_BackgroundImage.Set(id);
}

void CGUIChart::SetDataRepresentation(int iRepresentation)
{
    m_iDataRepresentation = iRepresentation;
    // The extent depends on the representation: stacked kinds measure sums, the others single
    // values, and bars widen the x range. The flag makes the next DoDraw compute it again.
    m_bDataChanged = true;
    InvalidateArea();
}

void CGUIChart::SetAxisRepresentation(int iXAxis, int iYAxis)
{
    m_iXAxisRepresentation = iXAxis;
    m_iYAxisRepresentation = iYAxis;
    // Ticks and labels take their room from the left and bottom margins, so the margins change
    // first and the plot area is then cut to them.
    UpdateMargins();
    UpdatePlotArea();
    InvalidateArea();
}

void CGUIChart::SetAxisAlignment(int iAlignment)
{
    // Helper lines run inside the plot area, so no margin changes. 1 draws the horizontal ones, 2
    // the vertical ones and 3 both.
    m_iAxisAlignment = iAlignment;
    InvalidateArea();
}

void CGUIChart::SetRanges(float fMinX, float fMaxX, float fMinY, float fMaxY)
{
    m_fMinValueX = fMinX;
    m_fMaxValueX = fMaxX;
    m_fMinValueY = fMinY;
    m_fMaxValueY = fMaxY;
    // Bounds given in the wrong order are accepted, as the window sorts them. A window moved by
    // dragging is put back to the new ranges.
    UpdateVisibleWindow();
    InvalidateArea();
}

void CGUIChart::SetScaling(Qo_UInt32 uiXAxis, Qo_UInt32 uiYAxis)
{
    // These are wished numbers of intervals, not distances; the real count follows from rounding
    // the step. 0 leaves an axis without ticks, labels and helper lines.
    m_uiScalingXAxis = uiXAxis;
    m_uiScalingYAxis = uiYAxis;
    InvalidateArea();
}

void CGUIChart::SetStartValueX(int iStart)
{
    // Shifts the numbers shown for x, not the data: element 0 stays at x = 0 and is merely
    // labelled with the start value.
    m_iStartValueX = iStart;
    InvalidateArea();
}

void CGUIChart::SetSelection(bool bEnable, float fTolerance)
{
    m_bEnableSelection = bEnable;
    m_fPointSelectionTolerance = fTolerance;
    InvalidateArea();
}

void CGUIChart::SetLineWidths(float fAxisLineWidth, float fDrawLineWidth)
{
    m_fAxisLineWidth = fAxisLineWidth;
    m_fDrawLineWidth = fDrawLineWidth;
    InvalidateArea();
}

void CGUIChart::SetLengthOfScaling(float fLength)
{
    // The tick length is part of both margins wherever ticks are shown.
    m_fLengthOfScaling = fLength;
    UpdateMargins();
    UpdatePlotArea();
    InvalidateArea();
}

void CGUIChart::SetWidth(const float& fWidth)
{
    CGUIObject::SetWidth(fWidth);
    UpdatePlotArea();
}

void CGUIChart::SetHeight(const float& fHeight)
{
    CGUIObject::SetHeight(fHeight);
    UpdatePlotArea();
}

// --- geometry --------------------------------------------------------------------------

void CGUIChart::UpdateVisibleWindow()
{
    // Sorting gives x1 <= x2 and y1 <= y2, on which the axis code relies. The four range members
    // stay as set; dragging moves only the window, and WriteToStream saves the members.
    m_Window = CGUIRect(std::min(m_fMinValueX, m_fMaxValueX), std::min(m_fMinValueY, m_fMaxValueY),
                        std::max(m_fMinValueX, m_fMaxValueX), std::max(m_fMinValueY, m_fMaxValueY));
}

void CGUIChart::UpdatePlotArea()
{
    PlacePlotArea();
    // The left margin holds the widest y label, and the labels follow the
    // y step of the plot area: margins made for an area of another height
    // (none at all before the first placing) would leave the labels too
    // much or too little room. The height does not depend on the labels'
    // widths, so one more measurement settles it.
    if (GetYStep() != m_fMarginYStep)
    {
        UpdateMargins();
        PlacePlotArea();
    }
}

void CGUIChart::PlacePlotArea()
{
    // Works in absolute coordinates, so the area goes stale when the chart moves. That is why
    // DoDraw and DoButtonDown place it again before they use it.
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    m_PlotArea = CGUIRect(fX + m_fLeftMargin, fY + CHART_BASE_MARGIN, fX + GetCurrentWidth() - CHART_BASE_MARGIN,
                          fY + GetCurrentHeight() - m_fBottomMargin);
}

// Returns the y distance between ticks as a negative number, or zero for no ticks. Take 200
// pixels, 100 data units and 10 wished intervals: a tick gets 20 pixels, the raw step is -20 * 100
// / 200 = -10, and it stays -10. UpdateMargins and DrawYAxis both depend on the sign.
float CGUIChart::GetYStep() const
{
    const float fPixels = m_PlotArea.y2 - m_PlotArea.y1;
    const float fData = m_Window.y2 - m_Window.y1;
    const float fIntervals = static_cast<float>(m_uiScalingYAxis);
    // No ticks rather than a division by zero or an endless walk.
    if (m_uiScalingYAxis == 0 || !(fPixels > 0.0f) || !(fData > 0.0f) || !std::isfinite(fPixels) ||
        !std::isfinite(fData))
        return 0.0f;
    // Whole pixels per wished interval; floor is the truncation of this
    // non-negative quotient.
    const float fTickPixels = std::floor(fPixels / fIntervals);
    // With fewer pixels than wished intervals fTickPixels is 0, and the step comes out as zero.
    const float fRaw = -fTickPixels * fData / fPixels;
    float fStep = 0.0f;
    // Steps below one unit grow to the next power of two, which a float holds exactly: for a data
    // height of 1 and 10 intervals, -0.1 becomes -0.125. Larger steps become whole numbers, and
    // floor makes them bigger in size, so -2.5 turns into -3 and the ticks get fewer, not denser.
    if (fRaw > -1.0f && fRaw < 0.0f)
        fStep = -std::exp2(std::ceil(std::log2(-fRaw)));
    else
        fStep = std::floor(fRaw);
    // A step that would leave less than half of the wished intervals, or that is not finite,
    // counts as none. A finite result also keeps the comparison in UpdatePlotArea meaningful,
    // because a NaN would differ from itself.
    if (-(fData / fStep) / fIntervals < 0.5f || !std::isfinite(fStep))
        fStep = 0.0f;
    return fStep;
}

void CGUIChart::UpdateMargins()
{
    const float fStep = GetYStep();
    // Remembers which step the margins were measured for, so that UpdatePlotArea can tell when
    // they no longer fit.
    m_fMarginYStep = fStep;
    // Samples for the widest label: the rounded ends of the data and of the window, each moved by
    // one step. Adding the step brings in its decimals and perhaps a minus sign, as with 100 -
    // 0.125 = 99.875 or 0 - 10 = -10.
    const float afNumbers[4] = {
        static_cast<float>(Qo_TruncateToInt(m_Extent.y1 + 0.5f)) + fStep,
        static_cast<float>(Qo_TruncateToInt(m_Extent.y2 + 0.5f)) + fStep,
        static_cast<float>(Qo_TruncateToInt(m_Window.y1 + 0.5f)) + fStep,
        static_cast<float>(Qo_TruncateToInt(m_Window.y2 + 0.5f)) + fStep,
    };
    float fWidest = 0.0f;
    float fTextHeight = 0.0f;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // A chart made before the back ends exist measures nothing.
    if (pRegistry->HasGfxWrap() && pRegistry->HasFntWrap())
    {
        CGfxWrap* pGfx = pRegistry->GetGfxWrap();
        // The font has to be set before measuring, since the sizes are those of the current font.
        pGfx->SetFont(m_TextFont.Get());
        for (float fNumber : afNumbers)
        {
            float fWidth = 0.0f;
            float fHeight = 0.0f;
            pGfx->GetTextSize(TrimNumberText(Qo_String(fNumber, 6)), fWidth, fHeight);
            fWidest = std::max(fWidest, fWidth);
            fTextHeight = std::max(fTextHeight, fHeight);
        }
    }
    // A hidden axis or a bare line needs just the base margin. With labels the parts add up: a
    // text height of 12 and a tick length of 10 give a bottom margin of 10 + 12 + 10 = 32.
    m_fLeftMargin = CHART_BASE_MARGIN;
    m_fBottomMargin = CHART_BASE_MARGIN;
    if (m_iXAxisRepresentation == AXIS_LINE_TICKS_AND_LABELS)
        m_fBottomMargin = CHART_BASE_MARGIN + fTextHeight + m_fLengthOfScaling;
    else if (m_iXAxisRepresentation == AXIS_LINE_AND_TICKS)
        m_fBottomMargin = CHART_BASE_MARGIN + m_fLengthOfScaling;
    if (m_iYAxisRepresentation == AXIS_LINE_TICKS_AND_LABELS)
        m_fLeftMargin = CHART_BASE_MARGIN + fWidest + m_fLengthOfScaling;
    else if (m_iYAxisRepresentation == AXIS_LINE_AND_TICKS)
        m_fLeftMargin = CHART_BASE_MARGIN + m_fLengthOfScaling;
}

float CGUIChart::ScreenX(float fX) const
{
    // Linear mapping that puts the window's left edge on the plot area's left edge. Values outside
    // the window land outside the area and are left to the clipping.
    return m_PlotArea.x1 + (fX - m_Window.x1) / (m_Window.x2 - m_Window.x1) * (m_PlotArea.x2 - m_PlotArea.x1);
}

float CGUIChart::ScreenY(float fY) const
{
    // Flipped, because screen y grows downwards: with a window of 0 to 100 on an area from 10 to
    // 210, the value 25 lies at 10 + 0.75 * 200 = 160.
    return m_PlotArea.y1 +
           (1.0f - (fY - m_Window.y1) / (m_Window.y2 - m_Window.y1)) * (m_PlotArea.y2 - m_PlotArea.y1);
}

// --- number texts ----------------------------------------------------------------------

Qo_String CGUIChart::TrimNumberText(const Qo_String& text)
{
    constexpr unsigned NOT_FOUND = 0xFFFFFFFF;
    // Whole numbers are handled first, so that the point goes together with the zeros: "10.000000"
    // becomes "10".
    unsigned uiCut = text.Find(Qo_String(".00000"));
    if (uiCut == NOT_FOUND)
    {
        const unsigned uiPoint = text.Find(Qo_String("."));
        if (uiPoint == NOT_FOUND)
            return text;
        // The search starts behind the point, or the zeros of "1000.500000" would be cut in front
        // of it. Four zeros are tried before three: "0.500000" becomes "0.5" and "0.125000"
        // becomes "0.125", while "0.062500" has no such run and stays as it is.
        uiCut = text.Find(Qo_String("0000"), uiPoint + 1);
        if (uiCut == NOT_FOUND)
            uiCut = text.Find(Qo_String("000"), uiPoint + 1);
        if (uiCut == NOT_FOUND)
            return text;
    }
    // A count of 0 would mean "to the end".
    return uiCut == 0 ? Qo_String() : text.GetSubString(0, uiCut);
}

// --- data ------------------------------------------------------------------------------

void CGUIChart::OnDataPoolEntryChanged(CDataPoolEntry& entry)
{
    // Columns are series and rows are their elements. Series and elements beyond the size of the
    // entry are not removed here.
    unsigned uiColumns = 0;
    unsigned uiRows = 0;
    entry.GetMaxSize(uiColumns, uiRows);
    if (m_Series.size() < uiColumns)
    {
        // The series grow to the columns and start again empty.
        m_Series.assign(uiColumns, Series_t());
    }
    if (uiRows == 0)
        return;
    for (unsigned uiColumn = 0; uiColumn < uiColumns; ++uiColumn)
    {
        Series_t& series = m_Series[uiColumn];
        for (unsigned uiRow = 0; uiRow < uiRows; ++uiRow)
        {
            const float fValue = entry.Get(uiColumn, uiRow).ToFloat();
            if (uiRow < series.size())
            {
                // Overwrites the value in place; the stack bases are worked out again below for
                // the whole chart.
                if (series[uiRow].fValue != fValue)
                    series[uiRow].fValue = fValue;
            }
            else
            {
                // The size is read before the element is added, so the last field counts from 1.
                series.push_back(Element_t{fValue, 0.0f, static_cast<Qo_UInt32>(series.size() + 1)});
            }
        }
    }
    // Each element stands on the same element of the series before it; one
    // that the shorter series lacks counts as 0.
    for (size_t uiSeries = 0; uiSeries < m_Series.size(); ++uiSeries)
    {
        // The series must be walked in ascending order, because each base is built from the
        // finished base of the series before. Values of 3, 4 and 5 in one row get the bases 0, 3
        // and 7.
        Series_t& series = m_Series[uiSeries];
        for (size_t uiElement = 0; uiElement < series.size(); ++uiElement)
        {
            float fBase = 0.0f;
            if (uiSeries > 0 && uiElement < m_Series[uiSeries - 1].size())
            {
                const Element_t& below = m_Series[uiSeries - 1][uiElement];
                fBase = below.fStackBase + below.fValue;
            }
            series[uiElement].fStackBase = fBase;
        }
    }
    // The extent is left to the next DoDraw, so several changes in between cost one computation.
    m_bDataChanged = true;
    InvalidateArea();
}

void CGUIChart::UpdateDataExtent()
{
    // Starting from zero keeps the zero line inside the y extent even when the values are all
    // positive or all negative.
    m_Extent = CGUIRect(0.0f, 0.0f, 0.0f, 0.0f);
    size_t uiLongest = 0;
    for (const Series_t& series : m_Series)
        uiLongest = std::max(uiLongest, series.size());
    // Stacked kinds need room for the total of a row across the series, not for its largest single
    // value.
    if (m_iDataRepresentation == REPRESENTATION_STACKED_LINES ||
        m_iDataRepresentation == REPRESENTATION_STACKED_BARS)
    {
        for (size_t uiElement = 0; uiElement < m_Series[0].size(); ++uiElement)
        {
            float fSum = 0.0f;
            for (const Series_t& series : m_Series)
            {
                if (uiElement < series.size())
                    fSum += series[uiElement].fValue;
            }
            m_Extent.y1 = std::min(m_Extent.y1, fSum);
            m_Extent.y2 = std::max(m_Extent.y2, fSum);
        }
        if (!m_Series[0].empty())
            m_Extent.x2 = static_cast<float>(uiLongest);
    }
    else
    {
        // Elements stand at x = 0, 1, 2 and so on, so the length of the longest series serves as
        // the right end.
        m_Extent.x2 = static_cast<float>(uiLongest);
        for (const Series_t& series : m_Series)
        {
            for (const Element_t& element : series)
            {
                m_Extent.y1 = std::min(m_Extent.y1, element.fValue);
                m_Extent.y2 = std::max(m_Extent.y2, element.fValue);
            }
        }
    }
    // Adds air above and below: 0 to 100 first gets the top 110, then the bottom 110 - 110 * 1.1 =
    // -11. The second line uses the raised top, so the order matters.
    m_Extent.y2 = m_Extent.y2 * 1.1f;
    m_Extent.y1 = m_Extent.y2 - (m_Extent.y2 - m_Extent.y1) * 1.1f;
    if (m_iDataRepresentation == REPRESENTATION_BARS)
    {
        // Leaves half a unit in front of the first bar, and the lower limit of 0.5 keeps the
        // extent one unit wide when there is no data.
        m_Extent.x1 = -0.5f;
        m_Extent.x2 = std::max(0.5f, m_Extent.x2);
    }
    // The corners were set one by one; building the rectangle again lets the constructor judge its
    // validity from the final ones.
    m_Extent = CGUIRect(m_Extent.x1, m_Extent.y1, m_Extent.x2, m_Extent.y2);
    // The margins use the extent as well as the window, so they have to follow it before DoDraw
    // places the plot area.
    UpdateMargins();
    m_bDataChanged = false;
}

// --- input -----------------------------------------------------------------------------

bool CGUIChart::DoButtonDown(const float& fX, const float& fY)
{
    // The chart may have moved since it was last drawn, and the test below compares absolute
    // positions.
    UpdatePlotArea();
    // A press on the axes or margins does not start a drag; DoDrag and DoDragEnd then decline.
    m_bDragging = fX >= m_PlotArea.x1 && fX < m_PlotArea.x2 && fY >= m_PlotArea.y1 && fY < m_PlotArea.y2;
    return m_bDragging;
}

bool CGUIChart::DoDrag(const float& fDx, const float& fDy, const float&, const float&)
{
    if (!m_bDragging)
        return false;
    // Kept to undo the move as a whole if the result turns out unusable.
    const CGUIRect saved = m_Window;
    // These sizes turn pixels into data units. With 100 units on 200 pixels, a drag of 10 pixels
    // to the right moves the window 5 units towards smaller x. For y the sign is the opposite one,
    // since screen y grows downwards.
    const float fDataWidth = m_Window.x2 - m_Window.x1;
    const float fDataHeight = m_Window.y2 - m_Window.y1;
    const float fPixelWidth = m_PlotArea.x2 - m_PlotArea.x1;
    const float fPixelHeight = m_PlotArea.y2 - m_PlotArea.y1;
    // The content follows the pointer.
    m_Window.Move(-fDx * fDataWidth / fPixelWidth, fDy * fDataHeight / fPixelHeight);
    // Half a pixel in data units. If adding it to a y bound changes nothing, the bound is too
    // large for float precision to tell neighbouring pixels apart, and the move is refused.
    const float fHalfPixel = 0.5f * fDataHeight / fPixelHeight;
    // A move that leaves the float range, or that a degenerate plot area
    // turned into no number, would lose the window for good.
    const bool bFinite = std::isfinite(m_Window.x1) && std::isfinite(m_Window.y1) && std::isfinite(m_Window.x2) &&
                         std::isfinite(m_Window.y2);
    if (!bFinite || m_Window.y2 > FLT_MAX || m_Window.y1 < -FLT_MAX || m_Window.y2 + fHalfPixel == m_Window.y2 ||
        m_Window.y1 + fHalfPixel == m_Window.y1)
    {
        m_Window = saved;
        // A refused move still belongs to this drag, so it is reported as handled.
        return true;
    }
    if (m_bRestrictNavigation)
    {
        // Each correction shifts the window without resizing it. The left and lower edges are
        // checked last and so win when the window is larger than the extent: a window 100 wide
        // over data from 0 to 50 ends at x1 = 0.
        if (m_Window.x2 > m_Extent.x2)
            m_Window.Move(m_Extent.x2 - m_Window.x2, 0.0f);
        if (m_Window.x1 < m_Extent.x1)
            m_Window.Move(m_Extent.x1 - m_Window.x1, 0.0f);
        if (m_Window.y2 > m_Extent.y2)
            m_Window.Move(0.0f, m_Extent.y2 - m_Window.y2);
        if (m_Window.y1 < m_Extent.y1)
            m_Window.Move(0.0f, m_Extent.y1 - m_Window.y1);
    }
    InvalidateArea();
    return true;
}

bool CGUIChart::DoDragEnd(const float&, const float&)
{
    if (!m_bDragging)
        return false;
    m_bDragging = false;
    InvalidateArea();
    return true;
}

float CGUIChart::DrawnValue(const Element_t& element) const
{
    // Gives the height at which points are drawn and hit: the top of the stack for stacked kinds,
    // the plain value otherwise.
    if (m_iDataRepresentation == REPRESENTATION_STACKED_LINES || m_iDataRepresentation == REPRESENTATION_STACKED_BARS)
        return element.fStackBase + element.fValue;
    return element.fValue;
}

CGUIRect CGUIChart::PointRect(float fX, float fY, float fHalfSize) const
{
    return CGUIRect(fX - fHalfSize, fY - fHalfSize, fX + fHalfSize, fY + fHalfSize);
}

// Bars of one element stand side by side, starting at its x position. With a bar width of 22.5,
// series 0 begins at offset 0 and series 1 at 22.5. Relies on m_fBarWidth from the last DrawBars
// call.
CGUIRect CGUIChart::BarRect(unsigned uiSeries, unsigned uiElement) const
{
    const float fLeft = std::floor(ScreenX(static_cast<float>(uiElement)));
    const float fOffset = static_cast<float>(uiSeries) * m_fBarWidth;
    const float fTop = std::ceil(ScreenY(m_Series[uiSeries][uiElement].fValue));
    const float fBottom = std::ceil(ScreenY(0.0f));
    // The smaller y becomes the top, so a bar for a negative value hangs down from the zero line
    // and still forms a proper rectangle.
    return CGUIRect(std::floor(fLeft + fOffset), std::min(fTop, fBottom), fLeft + fOffset + m_fBarWidth,
                    std::max(fTop, fBottom));
}

// The series share one column here: the bar spans from the stack base to base plus value and has
// no sideways offset.
CGUIRect CGUIChart::StackedBarRect(unsigned uiElement, const Element_t& element) const
{
    const float fLeft = std::floor(ScreenX(static_cast<float>(uiElement)));
    const float fTop = std::ceil(ScreenY(element.fStackBase + element.fValue));
    const float fBottom = std::ceil(ScreenY(element.fStackBase));
    return CGUIRect(fLeft, std::min(fTop, fBottom), fLeft + m_fBarWidth, std::max(fTop, fBottom));
}

// Uses the same rectangle helpers as the drawing code, so the area that reacts follows what is on
// screen. A change to the shape of bars or points belongs in those helpers.
CGUIRect CGUIChart::HitRect(unsigned uiSeries, unsigned uiElement) const
{
    const Element_t& element = m_Series[uiSeries][uiElement];
    CGUIRect rect;
    switch (m_iDataRepresentation)
    {
    case REPRESENTATION_BARS:
        rect = BarRect(uiSeries, uiElement);
        break;
    case REPRESENTATION_STACKED_BARS:
        rect = StackedBarRect(uiElement, element);
        break;
    case REPRESENTATION_POINTS:
    case REPRESENTATION_POINTS_AND_LINES:
    case REPRESENTATION_STACKED_LINES:
        rect = PointRect(ScreenX(static_cast<float>(uiElement)), ScreenY(DrawnValue(element)),
                         m_fPointHalfSize + m_fPointSelectionTolerance);
        break;
    // Plain lines have no area of their own per element, so they end up here with a default
    // rectangle.
    default:
        return CGUIRect();
    }
    const float fGrow = m_fPointSelectionTolerance;
    // The constructor finds a rectangle that a negative tolerance turned
    // inside out invalid.
    return CGUIRect(rect.x1 - fGrow, rect.y1 - fGrow, rect.x2 + fGrow, rect.y2 + fGrow);
}

bool CGUIChart::DoClick(const float& fX, const float& fY)
{
    m_fUnitWidth = ScreenX(1.0f) - ScreenX(0.0f);
    // The first hit wins: where areas overlap, the lower series and then the lower element is
    // selected.
    for (unsigned uiSeries = 0; uiSeries < m_Series.size(); ++uiSeries)
    {
        for (unsigned uiElement = 0; uiElement < m_Series[uiSeries].size(); ++uiElement)
        {
            if (ChartRectContains(HitRect(uiSeries, uiElement), fX, fY))
            {
                // The hit is stored whether or not selection is enabled; IsSelected and
                // DrawSelectionLabel check that setting when drawing.
                m_uiSelectedSeries = uiSeries;
                m_uiSelectedElement = uiElement;
                m_bSelected = true;
                InvalidateArea();
                return true;
            }
        }
    }
    m_bSelected = false;
    return false;
}

bool CGUIChart::IsSelected(unsigned uiSeries, unsigned uiElement) const
{
    return m_bEnableSelection && m_bSelected && m_uiSelectedSeries == uiSeries && m_uiSelectedElement == uiElement;
}

// --- drawing ---------------------------------------------------------------------------

bool CGUIChart::DoDraw()
{
    // Has to come before UpdatePlotArea, because it changes the margins from which the area is
    // cut.
    if (m_bDataChanged)
        UpdateDataExtent();
    UpdatePlotArea();
    CGfxWrap* pGfx = Gfx();
    if (m_BackgroundImage.Get() != 0)
        pGfx->BlitImgExt(m_BackgroundImage.Get(), GetCurrentAbsRect(), true, 255);
    // Put back afterwards, so that later lines keep their own width.
    CGUILineWidthScope lineWidth(pGfx, m_fAxisLineWidth);
    // Both axes measure their labels with the current font, so it is set before them.
    pGfx->SetFont(m_TextFont.Get());
    DrawXAxis();
    DrawYAxis();
    {
        // Only the series are clipped: neighbours just outside the window are drawn too and would
        // spill over the axes. Ticks and labels lie outside the plot area and need the clip gone
        // or not yet set.
        CGUICliprectScope clip(pGfx, m_PlotArea);
        DrawSeries();
    }
    DrawSelectionLabel();
    return true;
}

void CGUIChart::DrawXAxis()
{
    CGfxWrap* pGfx = Gfx();
    const float fX1 = m_PlotArea.x1;
    const float fX2 = m_PlotArea.x2;
    const float fY2 = m_PlotArea.y2;
    if (m_iXAxisRepresentation != AXIS_HIDDEN)
    {
        pGfx->SetLineWidth(m_fAxisLineWidth);
        pGfx->SetForegroundColor(GetColor(AXIS_COLOR));
        pGfx->Line(CGUIRect(fX1, fY2, fX2, fY2));
    }
    const float fPixels = fX2 - fX1;
    const float fData = m_Window.x2 - m_Window.x1;
    // No ticks rather than a division by zero or an endless walk.
    if (m_uiScalingXAxis == 0 || !(fPixels > 0.0f) || !(fData > 0.0f) || !std::isfinite(fPixels) ||
        !std::isfinite(fData))
        return;
    // Pixels per wished interval, from which the next line derives the step in data units. A
    // window of 100 units on 500 pixels with 10 intervals wishes for 50 pixels and gets a step of
    // 10 units.
    const float fWished = std::floor(fPixels / static_cast<float>(m_uiScalingXAxis));
    // Elements sit at whole x positions, so the step is a whole number and at least 1.
    const float fStep = std::max(1.0f, std::floor(fWished * fData / fPixels));
    const float fTickPixels = fStep * fPixels / fData;
    // How far the window's left edge lies past the last multiple of the step; floor makes this
    // work for negative values too. For an edge at -3 and a step of 10 it is 7, so the first tick
    // comes 3 units later, at 0.
    const float fRemainder = (m_Window.x1 / fStep - std::floor(m_Window.x1 / fStep)) * fStep;
    float fFirst = (fStep - fRemainder) * fPixels / fData;
    // When the edge is itself a multiple of the step, the first tick would be a full step away;
    // taking one off puts it on the edge.
    if (fFirst > fWished * 0.5f && fFirst >= fTickPixels)
        fFirst -= fTickPixels;
    if (!(fTickPixels > 0.0f) || !(fFirst < fPixels))
        return;
    // Stops also where the offset no longer grows in float precision.
    for (float fOffset = fFirst; fOffset < fPixels && fOffset + fTickPixels > fOffset; fOffset += fTickPixels)
    {
        const float fX = fX1 + fOffset;
        if (m_iXAxisRepresentation == AXIS_LINE_AND_TICKS || m_iXAxisRepresentation == AXIS_LINE_TICKS_AND_LABELS)
        {
            pGfx->SetLineWidth(m_fAxisLineWidth);
            pGfx->SetForegroundColor(GetColor(AXIS_COLOR));
            pGfx->Line(CGUIRect(fX, fY2, fX, fY2 + m_fLengthOfScaling));
        }
        // Vertical helper lines, drawn from the axis up to the top of the plot area.
        if (m_iAxisAlignment == 2 || m_iAxisAlignment == 3)
        {
            pGfx->SetLineWidth(m_fDrawLineWidth);
            pGfx->SetForegroundColor(GetColor(VERTICAL_COLOR));
            pGfx->Line(CGUIRect(fX, fY2, fX, m_PlotArea.y1));
        }
        if (m_iXAxisRepresentation == AXIS_LINE_TICKS_AND_LABELS)
        {
            // Rounding removes the error that repeated adding leaves in the offset. The start
            // value is added afterwards, to the label alone.
            const int32_t iData = Qo_TruncateToInt(ChartRoundHalfUp(m_Window.x1 + fOffset * fData / fPixels));
            const Qo_String label(ChartWrappingSum(iData, m_iStartValueX));
            float fWidth = 0.0f;
            float fHeight = 0.0f;
            pGfx->GetTextSize(label, fWidth, fHeight);
            pGfx->SetForegroundColor(GetColor(TEXT_COLOR));
            // Centred below the tick, two pixels past its end.
            pGfx->Text(fX - fWidth / 2, fY2 + m_fLengthOfScaling + 2, label);
        }
    }
}

void CGUIChart::DrawYAxis()
{
    CGfxWrap* pGfx = Gfx();
    const float fX1 = m_PlotArea.x1;
    const float fY2 = m_PlotArea.y2;
    if (m_iYAxisRepresentation != AXIS_HIDDEN)
    {
        pGfx->SetLineWidth(m_fAxisLineWidth);
        pGfx->SetForegroundColor(GetColor(AXIS_COLOR));
        pGfx->Line(CGUIRect(fX1, fY2, fX1, m_PlotArea.y1));
    }
    // The same step the margins were measured for, so the labels drawn here match the room kept
    // for them.
    const float fStep = GetYStep();
    if (fStep == 0.0f)
        return;
    const float fPixels = fY2 - m_PlotArea.y1;
    const float fData = m_Window.y2 - m_Window.y1;
    // The step is negative; the minus makes the tick distance positive, as the loop needs it to
    // move upwards.
    const float fTickPixels = -fStep * fPixels / fData;
    if (!(fTickPixels > 0.0f))
        return;
    // With the negative step the remainder is zero or negative, and negating it gives the way up
    // to the first tick: for a lower edge at 3 and a step of -10 it is -7, so the first tick lies
    // 7 units higher, at 10. An edge on a multiple gets a tick itself.
    const float fRemainder = (m_Window.y1 / fStep - std::floor(m_Window.y1 / fStep)) * fStep;
    for (float fOffset = -fRemainder * fPixels / fData; fOffset <= fPixels && fOffset + fTickPixels > fOffset;
         fOffset += fTickPixels)
    {
        const float fY = fY2 - fOffset;
        if (m_iYAxisRepresentation == AXIS_LINE_AND_TICKS || m_iYAxisRepresentation == AXIS_LINE_TICKS_AND_LABELS)
        {
            pGfx->SetLineWidth(m_fAxisLineWidth);
            pGfx->SetForegroundColor(GetColor(AXIS_COLOR));
            pGfx->Line(CGUIRect(fX1, fY, fX1 - m_fLengthOfScaling, fY));
        }
        if (m_iAxisAlignment == 1 || m_iAxisAlignment == 3)
        {
            pGfx->SetLineWidth(m_fDrawLineWidth);
            pGfx->SetForegroundColor(GetColor(HORIZONTAL_COLOR));
            pGfx->Line(CGUIRect(fX1, fY, m_PlotArea.x2, fY));
        }
        if (m_iYAxisRepresentation == AXIS_LINE_TICKS_AND_LABELS)
        {
            // Counts whole steps and multiplies back below, so the label shows an exact multiple
            // rather than a value with summed rounding errors. At 10 with a step of -10 the count
            // is -1, which gives 10 again.
            const float fTicks = ChartRoundHalfUp((m_Window.y1 + fOffset * fData / fPixels) / fStep);
            // Adding 0 turns the -0 of 0 x step into 0, so the tick at zero
            // reads "0" and not "-0".
            const Qo_String label = TrimNumberText(Qo_String(fTicks * fStep + 0.0f, 6));
            float fWidth = 0.0f;
            float fHeight = 0.0f;
            pGfx->GetTextSize(label, fWidth, fHeight);
            pGfx->SetForegroundColor(GetColor(TEXT_COLOR));
            // Right-aligned against the end of the tick and centred on its height.
            pGfx->Text(fX1 - m_fLengthOfScaling - fWidth, fY - fHeight / 2, label);
        }
    }
}

void CGUIChart::DrawSeries()
{
    for (unsigned uiSeries = 0; uiSeries < m_Series.size(); ++uiSeries)
    {
        const int64_t iCount = static_cast<int64_t>(m_Series[uiSeries].size());
        // Takes some elements beyond both edges, so that lines leading out of the window are drawn
        // up to the border. A window from 10 to 20 gives 9 to 21, as the end, 22, is exclusive.
        // Limiting to 0 and the element count keeps the indices valid; an end before the start
        // draws nothing.
        const int iFirst = static_cast<int>(std::max<int64_t>(0, Qo_TruncateToInt(m_Window.x1 - 1.0f)));
        const int iEnd = static_cast<int>(std::min<int64_t>(iCount, Qo_TruncateToInt(m_Window.x2 + 2.0f)));
        switch (m_iDataRepresentation)
        {
        case REPRESENTATION_POINTS:
            DrawPoints(uiSeries, iFirst, iEnd);
            break;
        case REPRESENTATION_POINTS_AND_LINES:
        case REPRESENTATION_STACKED_LINES:
            // Lines go first so that the points cover their joints.
            DrawLines(uiSeries, iFirst, iEnd);
            DrawPoints(uiSeries, iFirst, iEnd);
            break;
        case REPRESENTATION_LINES:
            DrawLines(uiSeries, iFirst, iEnd);
            break;
        case REPRESENTATION_BARS:
            DrawBars(uiSeries, iFirst, iEnd);
            break;
        case REPRESENTATION_STACKED_BARS:
            DrawStackedBars(uiSeries, iFirst, iEnd);
            break;
        default:
            break;
        }
    }
}

void CGUIChart::DrawLines(unsigned uiSeries, int iFirst, int iEnd)
{
    const Series_t& series = m_Series[uiSeries];
    // A line needs two elements; a single one shows up only in kinds that draw points or bars.
    if (series.size() < 2)
        return;
    CGfxWrap* pGfx = Gfx();
    pGfx->SetLineWidth(m_fDrawLineWidth);
    pGfx->SetForegroundColor(GetColor(FIRST_LINE_COLOR + uiSeries));
    // Stacked bars too narrow for bars fall back to plain lines.
    const bool bStacked = m_iDataRepresentation == REPRESENTATION_STACKED_LINES;
    const auto valueOf = [&](int k) {
        const Element_t& element = series[static_cast<size_t>(k)];
        return bStacked ? element.fStackBase + element.fValue : element.fValue;
    };
    // Segment k joins elements k - 1 and k, so the walk must not begin at 0.
    for (int k = std::max(iFirst, 1); k < iEnd; ++k)
    {
        pGfx->Line(CGUIRect(ScreenX(static_cast<float>(k - 1)), ScreenY(valueOf(k - 1)), ScreenX(static_cast<float>(k)),
                            ScreenY(valueOf(k))));
    }
}

void CGUIChart::DrawPoints(unsigned uiSeries, int iFirst, int iEnd)
{
    const Series_t& series = m_Series[uiSeries];
    CGfxWrap* pGfx = Gfx();
    // Kept as the back end holds it, alpha already applied.
    const Qo_UInt32 uiSaved = pGfx->GetForegroundColor();
    for (int k = iFirst; k < iEnd; ++k)
    {
        const Element_t& element = series[static_cast<size_t>(k)];
        const CGUIRect point =
            PointRect(ScreenX(static_cast<float>(k)), ScreenY(DrawnValue(element)), m_fPointHalfSize);
        // Elements outside the area are skipped before any colour is set or shape drawn.
        if (!point.Overlaps(m_PlotArea))
            continue;
        const bool bSelected = IsSelected(uiSeries, static_cast<unsigned>(k));
        pGfx->SetForegroundColor(GetColor(bSelected ? static_cast<unsigned>(SELECTION_COLOR) : FIRST_POINT_COLOR + uiSeries));
        pGfx->Ellipse(point, true);
    }
    // The saved colour goes back byte by byte through the Impl call, because its alpha has already
    // been applied and should not be applied again.
    pGfx->SetForegroundColorImpl(static_cast<Qo_UByte>(uiSaved >> 16), static_cast<Qo_UByte>(uiSaved >> 8),
                                 static_cast<Qo_UByte>(uiSaved), static_cast<Qo_UByte>(uiSaved >> 24));
    // DrawLines may have left the wider drawing width set.
    pGfx->SetLineWidth(m_fAxisLineWidth);
}

void CGUIChart::DrawBars(unsigned uiSeries, int iFirst, int iEnd)
{
    m_fUnitWidth = ScreenX(1.0f) - ScreenX(0.0f);
    // The series share 90 percent of one x unit and the rest is the gap to the next element: a
    // unit of 50 pixels with two series gives bars of 22.5. The member is kept for BarRect, which
    // DoClick also uses.
    m_fBarWidth = m_fUnitWidth * 0.9f / static_cast<float>(m_Series.size());
    // Bars of one pixel or less give way to lines. The negated form also catches a width that is
    // not a number.
    if (!(m_fBarWidth > 1.0f))
    {
        DrawLines(uiSeries, iFirst, iEnd);
        return;
    }
    CGfxWrap* pGfx = Gfx();
    for (int k = iFirst; k < iEnd; ++k)
    {
        const CGUIRect bar = BarRect(uiSeries, static_cast<unsigned>(k));
        if (!bar.Overlaps(m_PlotArea))
            continue;
        const bool bSelected = IsSelected(uiSeries, static_cast<unsigned>(k));
        pGfx->SetForegroundColor(GetColor(bSelected ? static_cast<unsigned>(SELECTION_COLOR) : FIRST_BAR_COLOR + uiSeries));
        pGfx->FilledRect(bar);
    }
}

void CGUIChart::DrawStackedBars(unsigned uiSeries, int iFirst, int iEnd)
{
    m_fUnitWidth = ScreenX(1.0f) - ScreenX(0.0f);
    // Not divided by the number of series, because stacked bars stand on top of each other in one
    // column.
    m_fBarWidth = m_fUnitWidth * 0.9f;
    if (!(m_fBarWidth > 1.0f))
    {
        DrawLines(uiSeries, iFirst, iEnd);
        return;
    }
    CGfxWrap* pGfx = Gfx();
    const Series_t& series = m_Series[uiSeries];
    for (int k = iFirst; k < iEnd; ++k)
    {
        // Negative values give a bar that reaches down from its stack base; StackedBarRect sorts
        // the edges.
        const CGUIRect bar = StackedBarRect(static_cast<unsigned>(k), series[static_cast<size_t>(k)]);
        if (!bar.Overlaps(m_PlotArea))
            continue;
        const bool bSelected = IsSelected(uiSeries, static_cast<unsigned>(k));
        pGfx->SetForegroundColor(GetColor(bSelected ? static_cast<unsigned>(SELECTION_COLOR) : FIRST_BAR_COLOR + uiSeries));
        pGfx->FilledRect(bar);
    }
}

void CGUIChart::DrawSelectionLabel()
{
    // The indices are checked again because the data may have changed since the click: a larger
    // number of columns empties the series.
    if (!m_bSelected || !m_bEnableSelection || m_uiSelectedSeries >= m_Series.size() ||
        m_uiSelectedElement >= m_Series[m_uiSelectedSeries].size())
        return;
    const Element_t& element = m_Series[m_uiSelectedSeries][m_uiSelectedElement];
    Qo_String label("(");
    label += Qo_String(static_cast<unsigned>(m_uiSelectedElement + static_cast<unsigned>(m_iStartValueX)));
    label += ", ";
    // Shows the element's own value, also for stacked kinds, where the bar or point ends at the
    // sum.
    label += Qo_String(element.fValue, 6);
    label += ")";
    CGfxWrap* pGfx = Gfx();
    pGfx->SetFont(m_TextFont.Get());
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    pGfx->GetTextSize(label, fWidth, fHeight);
    pGfx->SetForegroundColor(GetColor(TEXT_COLOR));
    // Centred over the plot area at the top edge of the chart, in the margin, and so drawn without
    // the clip of DoDraw.
    pGfx->Text((m_PlotArea.x1 + m_PlotArea.x2 - fWidth) / 2, GetCurrentAbsYPos(), label);
}

// --- streaming -------------------------------------------------------------------------

void CGUIChart::WriteColorList(const char* pGroup, const char* pCountTag, unsigned uiFirstSlot, int iCount) const
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag(pGroup);
    CGUISeriesColorList::Write(*this, pCountTag, uiFirstSlot, static_cast<unsigned>(iCount));
    // The closing tag is the group name with a slash in front; ReadColorList expects the same
    // pair.
    pWriter->WriteCommentTag((std::string("/") + pGroup).c_str());
}

int CGUIChart::ReadColorList(const char* pGroup, const char* pCountTag, unsigned uiFirstSlot)
{
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag(pGroup);
    // Past its ten slots a list would run into the next kind's.
    const unsigned uiKept = CGUISeriesColorList::Read(*this, pCountTag, uiFirstSlot, CHART_COLORS_PER_KIND, 0);
    pReader->DeleteCommentTag((std::string("/") + pGroup).c_str());
    // The number of colours kept becomes the count that WriteToStream later writes for this kind.
    return static_cast<int>(uiKept);
}

void CGUIChart::WriteToStream(const bool& bWriteClassID)
{
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_CHART, CHART_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    pWriter->WriteCommentTag("GUIChart");
    pWriter->WriteImageID(m_BackgroundImage.Get(), "ImageIDBackground");
    pWriter->WriteCommentTag("Representation");
    pWriter->WriteInt(m_iDataRepresentation, "DataRepresentation");
    pWriter->WriteInt(m_iXAxisRepresentation, "X-Axis-Representation");
    pWriter->WriteInt(m_iYAxisRepresentation, "Y-Axis-Representation");
    pWriter->WriteFontID(m_TextFont.Get(), "TextFontID");
    pWriter->WriteColor(GetColorOrProperty(TEXT_COLOR), "TextColor");
    pWriter->WriteFloat(m_fAxisLineWidth, "AxisLineWidth");
    pWriter->WriteColor(GetColorOrProperty(AXIS_COLOR), "AxisColor");
    // The stream holds the full point size, the member half of it; ReadFromStream divides by 2.
    pWriter->WriteFloat(m_fPointHalfSize * 2, "PointSize");
    pWriter->WriteCommentTag("/Representation");
    pWriter->WriteCommentTag("HelperLines");
    pWriter->WriteInt(m_iAxisAlignment, "AxisAlignment");
    pWriter->WriteColor(GetColorOrProperty(HORIZONTAL_COLOR), "HorizontalColor");
    pWriter->WriteColor(GetColorOrProperty(VERTICAL_COLOR), "VerticalColor");
    pWriter->WriteCommentTag("/HelperLines");
    pWriter->WriteFloat(m_fDrawLineWidth, "DrawLineWidth");
    // The lists follow in the order lines, points, bars, and ReadFromStream must take them in that
    // order.
    WriteColorList("DrawLineColor", "LineColors", FIRST_LINE_COLOR, m_iLineColors);
    WriteColorList("DrawPointColor", "PointColors", FIRST_POINT_COLOR, m_iPointColors);
    WriteColorList("BarColor", "BarColors", FIRST_BAR_COLOR, m_iBarColors);
    // Writes the ranges as set, not the window, so a chart panned by the user is saved with its
    // original view.
    pWriter->WriteFloat(m_fMinValueX, "MinValueX");
    pWriter->WriteFloat(m_fMaxValueX, "MaxValueX");
    pWriter->WriteFloat(m_fMinValueY, "MinValueY");
    pWriter->WriteFloat(m_fMaxValueY, "MaxValueY");
    pWriter->WriteBool(m_bRestrictNavigation, "RestrictNavigation");
    pWriter->WriteUInt(m_uiScalingXAxis, "ScalingXAxis");
    pWriter->WriteUInt(m_uiScalingYAxis, "ScalingYAxis");
    pWriter->WriteFloat(m_fLengthOfScaling, "LengthOfScaling");
    pWriter->WriteFloat(m_fZoomFactorX, "ZoomFactorX");
    pWriter->WriteFloat(m_fZoomFactorY, "ZoomFactorY");
    pWriter->WriteInt(m_iStartValueX, "StartValueX");
    pWriter->WriteCommentTag("Selection");
    pWriter->WriteBool(m_bEnableSelection, "EnableSelection");
    pWriter->WriteColor(GetColorOrProperty(SELECTION_COLOR), "SelectionColor");
    pWriter->WriteFloat(m_fPointSelectionTolerance, "PointSelectionTolerance");
    pWriter->WriteCommentTag("/Selection");
    pWriter->WriteCommentTag("/GUIChart");
    WriteClassFooter(bWriteClassID);
}

void CGUIChart::ReadFromStream()
{
    // The old image, font and series colours are dropped before reading; otherwise a shorter
    // colour list would leave former colours in the slots behind it.
    m_BackgroundImage.Release();
    m_TextFont.Release();
    ClearSeriesColors();
    m_iLineColors = 0;
    m_iPointColors = 0;
    m_iBarColors = 0;
    const uint32_t uiVersion = ReadAndCheckClassVersion(CHART_CLASS_VERSION, CHART_OLDEST_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    pReader->DeleteCommentTag("GUIChart");
    // The image and the font below are held in local variables and set once the whole block has
    // been read.
    const ImageResource_t background = pReader->ReadImageID("ImageIDBackground");
    pReader->DeleteCommentTag("Representation");
    m_iDataRepresentation = pReader->ReadInt("DataRepresentation");
    m_iXAxisRepresentation = pReader->ReadInt("X-Axis-Representation");
    m_iYAxisRepresentation = pReader->ReadInt("Y-Axis-Representation");
    const FontResource_t font = pReader->ReadFontID("TextFontID");
    SetColorOrProperty(TEXT_COLOR, pReader->ReadColor("TextColor"));
    m_fAxisLineWidth = pReader->ReadFloat("AxisLineWidth");
    SetColorOrProperty(AXIS_COLOR, pReader->ReadColor("AxisColor"));
    m_fPointHalfSize = pReader->ReadFloat("PointSize") / 2;
    pReader->DeleteCommentTag("/Representation");
    pReader->DeleteCommentTag("HelperLines");
    m_iAxisAlignment = pReader->ReadInt("AxisAlignment");
    SetColorOrProperty(HORIZONTAL_COLOR, pReader->ReadColor("HorizontalColor"));
    SetColorOrProperty(VERTICAL_COLOR, pReader->ReadColor("VerticalColor"));
    pReader->DeleteCommentTag("/HelperLines");
    m_fDrawLineWidth = pReader->ReadFloat("DrawLineWidth");
    m_iLineColors = ReadColorList("DrawLineColor", "LineColors", FIRST_LINE_COLOR);
    m_iPointColors = ReadColorList("DrawPointColor", "PointColors", FIRST_POINT_COLOR);
    m_iBarColors = ReadColorList("BarColor", "BarColors", FIRST_BAR_COLOR);
    if (uiVersion >= 2)
    {
        m_fMinValueX = pReader->ReadFloat("MinValueX");
        m_fMaxValueX = pReader->ReadFloat("MaxValueX");
        m_fMinValueY = pReader->ReadFloat("MinValueY");
        m_fMaxValueY = pReader->ReadFloat("MaxValueY");
    }
    else
    {
        // The old layout has no x range, so the chart keeps the one it already has, 0 to 100 after
        // construction.
        m_fMinValueY = pReader->ReadFloat("MinValue");
        m_fMaxValueY = pReader->ReadFloat("MaxValue");
    }
    // Needs the ranges just read and has to run before UpdateMargins below, which takes its label
    // texts from the window.
    UpdateVisibleWindow();
    m_bRestrictNavigation = pReader->ReadBool("RestrictNavigation");
    m_uiScalingXAxis = pReader->ReadUInt("ScalingXAxis");
    m_uiScalingYAxis = pReader->ReadUInt("ScalingYAxis");
    m_fLengthOfScaling = pReader->ReadFloat("LengthOfScaling");
    m_fZoomFactorX = pReader->ReadFloat("ZoomFactorX");
    m_fZoomFactorY = pReader->ReadFloat("ZoomFactorY");
    m_iStartValueX = pReader->ReadInt("StartValueX");
    pReader->DeleteCommentTag("Selection");
    m_bEnableSelection = pReader->ReadBool("EnableSelection");
    SetColorOrProperty(SELECTION_COLOR, pReader->ReadColor("SelectionColor"));
    m_fPointSelectionTolerance = pReader->ReadFloat("PointSelectionTolerance");
    pReader->DeleteCommentTag("/Selection");
    pReader->DeleteCommentTag("/GUIChart");

    m_BackgroundImage.Set(background);
    m_TextFont.Set(font);
    // Comes after the font is set, since the margins are measured with it, and before the plot
    // area, which is cut to them.
    UpdateMargins();
    UpdatePlotArea();
}
