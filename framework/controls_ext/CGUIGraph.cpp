/*
 * Draws a pannable coordinate system with ticks and labels, curves sampled from providers and a
 * line through stored points. The origin is the control's centre plus the pan offset in pixels,
 * and an axis scaling is the amount of data per pixel. DataX turns a column into a data value for
 * sampling; PixelWidth and PixelHeight go the other way for drawing. Dragging and double-clicking
 * change just the offset, and the next drawing works out positions from it. Labels are derived
 * from the axis settings, so DeriveLabels must follow a change to them, as SetAxis and
 * ReadFromStream do.
 */
#include "CGUIGraph.h"

#include "CGUIComponentRegistry.h"
#include "CGUILineWidthScope.h"
#include "CGUISeriesColorList.h"
#include "CGUIServices.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "CGfxWrap.h"
#include "ControlClassID.h"
#include "CurveProvider.h"
#include "Qo_Truncate.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace
{
// 2: the graph's own points.
constexpr unsigned GRAPH_CLASS_VERSION = 2;
// Every older version is read.
constexpr unsigned GRAPH_OLDEST_VERSION = 0;
constexpr Qo_UInt32 GRAPH_BLACK = 0xFF000000;


// The pan offset in whole pixels modulo the spacing, both taken as signed
// 32-bit integers and computed wide, so that no operand overflows.
float GraphTickRemainder(float fOffset, Qo_UInt32 uiSpacing)
{
    // An offset of 47.8 with spacing 20 gives 47 % 20 = 7, and -47.8 gives -7, since the remainder
    // keeps the sign of the offset. A spacing of 0 is caught because the modulo would divide by
    // zero.
    const int64_t iSpacing = static_cast<int32_t>(uiSpacing);
    if (iSpacing == 0)
        return 0.0f;
    return static_cast<float>(static_cast<int64_t>(Qo_TruncateToInt(fOffset)) % iSpacing);
}
} // namespace

// --- construction ----------------------------------------------------------------------

CGUIGraph::CGUIGraph() : CGUIObject()
{
    InitGraph();
}

CGUIGraph::CGUIGraph(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
    InitGraph();
}

void CGUIGraph::InitGraph()
{
    static const Qo_String& ClassTagName = MakeClassTagName("GUIGraph");
    SetClassTagName(ClassTagName);
    for (AxisSettings_t& axis : m_Axes)
    {
        axis.uiStyle = AXIS_LINEAR;
        // Together with the label spacing of 20 pixels this puts a tick at each whole unit: 20 x
        // 0.05 = 1.
        axis.fScaling = 0.05f;
        axis.uiLabelSpacing = 20;
        axis.uiLogBase = 10;
        axis.labels = CGUIAxisLabels();
    }
    m_uiValueSpacing = 5;
    m_fOffsetX = 0.0f;
    m_fOffsetY = 0.0f;
    m_fAxisLineWidth = 2.0f;
    m_fDrawLineWidth = 1.0f;
    // The value 3 draws grid lines for both axes; DrawTicks also knows 1 for the horizontal lines
    // and 2 for the vertical ones.
    m_uiAxisAlignment = 3;
    m_fHelperLineWidth = 1.0f;
    for (CurveProvider*& pCurve : m_apCurves)
        pCurve = nullptr;
    m_uiLineColors = 1;
    m_bInteractive = true;
    m_Points.clear();
    // Gives every slot a defined entry first; the three defaults below then overwrite theirs, so
    // the loop must not move behind them.
    for (unsigned uiSlot = 0; uiSlot < FIRST_CURVE_COLOR + CURVE_SLOTS; ++uiSlot)
        SetColorEntry(uiSlot, false, 0, 0);
    SetColorEntry(AXIS_COLOR, false, GRAPH_BLACK, 0);
    SetColorEntry(HELPER_COLOR, false, 0xFFCCCCCC, 0);
    SetColorEntry(FIRST_CURVE_COLOR, false, GRAPH_BLACK, 0);
}

CGUIGraph::~CGUIGraph()
{
    // The curve providers are not deleted, since the graph just borrows them.
    for (unsigned i = 0; i < CURVE_SLOTS; ++i)
        ResetColorSlot(FIRST_CURVE_COLOR + i);
}

// --- attributes ------------------------------------------------------------------------

void CGUIGraph::SetCurveProvider(unsigned uiSlot, CurveProvider* pProvider)
{
    if (uiSlot >= CURVE_SLOTS)
        return;
    // The pointer is kept and used at each drawing, so the provider must outlive its stay in the
    // slot. Passing null empties the slot.
    m_apCurves[uiSlot] = pProvider;
    InvalidateArea();
}

CurveProvider* CGUIGraph::GetCurveProvider(unsigned uiSlot) const
{
    return uiSlot < CURVE_SLOTS ? m_apCurves[uiSlot] : nullptr;
}

void CGUIGraph::SetFont(FontResource_t id)
{
    // Setting the same font again causes no repaint.
    if (id == m_Font.Get())
        return;
    m_Font.Set(id);
    InvalidateArea();
}

void CGUIGraph::SetAxis(Axis_t axis, Qo_UInt32 uiStyle, float fScaling, Qo_UInt32 uiLabelSpacing,
                        Qo_UInt32 uiLogBase)
{
    // The scaling must not be 0, because PixelWidth and PixelHeight divide by it. The settings are
    // stored before DeriveLabels, which reads them from here.
    AxisSettings_t& settings = m_Axes[axis];
    settings.uiStyle = uiStyle;
    settings.fScaling = fScaling;
    settings.uiLabelSpacing = uiLabelSpacing;
    settings.uiLogBase = uiLogBase;
    DeriveLabels(axis);
    InvalidateArea();
}

void CGUIGraph::SetValueSpacing(Qo_UInt32 uiSpacing)
{
    // Distance in pixels between two samples of a curve: a smaller one gives a smoother line and
    // more calls to the provider, and 0 switches the curves off.
    m_uiValueSpacing = uiSpacing;
    InvalidateArea();
}

void CGUIGraph::SetOffset(float fX, float fY)
{
    m_fOffsetX = fX;
    m_fOffsetY = fY;
    InvalidateArea();
}

void CGUIGraph::SetPoints(const std::vector<CGUIPoint>& points)
{
    // The points are data values, not pixels, and are joined in the order given. The graph keeps
    // its own copy.
    m_Points = points;
    InvalidateArea();
}

void CGUIGraph::SetAxisAlignment(Qo_UInt32 uiAlignment)
{
    m_uiAxisAlignment = uiAlignment;
    InvalidateArea();
}

void CGUIGraph::DeriveLabels(Axis_t axis)
{
    AxisSettings_t& settings = m_Axes[axis];
    // Linear labels depend on the spacing and the scaling, logarithmic ones on neither.
    if (settings.uiStyle == AXIS_LOGARITHMIC)
        settings.labels.DeriveLogarithmic();
    else
        settings.labels.DeriveLinear(settings.uiLabelSpacing, settings.fScaling);
}

// --- input -----------------------------------------------------------------------------

bool CGUIGraph::DoDoubleClick(const float&, const float&)
{
    if (!m_bInteractive)
        return false;
    // Brings the origin back to the centre of the control. The scaling is left as it is.
    m_fOffsetX = 0.0f;
    m_fOffsetY = 0.0f;
    InvalidateArea();
    return true;
}

bool CGUIGraph::DoDrag(const float& fDx, const float& fDy, const float&, const float&)
{
    if (!m_bInteractive)
        return false;
    // The movement is added up, so the two values have to be the distance since the previous call
    // and not since the drag began.
    m_fOffsetX += fDx;
    m_fOffsetY += fDy;
    InvalidateArea();
    return true;
}

// --- drawing ---------------------------------------------------------------------------

float CGUIGraph::DataX(float fPixelX, float fOriginX) const
{
    const AxisSettings_t& x = m_Axes[X_AXIS];
    // With the origin at 100 and a scaling of 0.05, pixel 140 stands for 2. On a logarithmic axis
    // that 2 is the exponent: base 10 gives 100, and the origin itself stands for 1.
    const float fLinear = (fPixelX - fOriginX) * x.fScaling;
    if (x.uiStyle == AXIS_LOGARITHMIC)
        return std::pow(static_cast<float>(x.uiLogBase), fLinear);
    return fLinear;
}

float CGUIGraph::PixelHeight(float fY) const
{
    const AxisSettings_t& y = m_Axes[Y_AXIS];
    // The result counts upwards from the origin, while screen positions grow downwards, so callers
    // subtract it from the origin's y.
    if (y.uiStyle != AXIS_LOGARITHMIC)
        return fY / y.fScaling;
    // The logarithm of 0 would put the point at an infinite height.
    if (!(fY > 0.0f))
        return 0.0f;
    // Dividing two logarithms changes to the axis base. For 100 with base 10 and scaling 0.05 this
    // is 2 / 0.05 = 40 pixels. A value of 1 gives 0, the same height to which the test above sends
    // zero, negative values and NaN.
    return std::log10(fY) / std::log10(static_cast<float>(y.uiLogBase)) / y.fScaling;
}

float CGUIGraph::PixelWidth(float fX) const
{
    const AxisSettings_t& x = m_Axes[X_AXIS];
    if (x.uiStyle != AXIS_LOGARITHMIC)
        return fX / x.fScaling;
    // Values without a logarithm are put on the origin's column. The negated comparison catches
    // NaN too, which a test for <= 0 would let through.
    if (!(fX > 0.0f))
        return 0.0f;
    // Undoes DataX: 100 on a base 10 axis with scaling 0.05 lands 40 pixels right of the origin.
    return std::log10(fX) / std::log10(static_cast<float>(x.uiLogBase)) / x.fScaling;
}

bool CGUIGraph::DoDraw()
{
    CGfxWrap* pGfx = Gfx();
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    // DrawPoints, DrawTicks and DrawCurve work out this same origin for themselves; a change to
    // the formula has to be made in all four places, or the parts drift against each other.
    const float fOriginX = fX + GetCurrentWidth() / 2 + m_fOffsetX;
    const float fOriginY = fY + GetCurrentHeight() / 2 + m_fOffsetY;
    // Put back afterwards, so that later lines keep their own width.
    CGUILineWidthScope lineWidth(pGfx, m_fAxisLineWidth);
    pGfx->SetForegroundColor(GetColor(AXIS_COLOR));
    pGfx->Line(CGUIRect(fX, fOriginY, fX + GetCurrentWidth(), fOriginY));
    pGfx->Line(CGUIRect(fOriginX, fY, fOriginX, fY + GetCurrentHeight()));
    // Selected before the ticks, which measure and draw their labels with it.
    pGfx->SetFont(m_Font.Get());
    DrawTicks(X_AXIS);
    DrawTicks(Y_AXIS);
    for (unsigned i = 0; i < CURVE_SLOTS; ++i)
    {
        if (m_apCurves[i] == nullptr)
            continue;
        // The ticks leave behind their own line width and colour, so both are set again for the
        // curve.
        pGfx->SetLineWidth(m_fDrawLineWidth);
        pGfx->SetForegroundColor(GetColor(FIRST_CURVE_COLOR + i));
        DrawCurve(*m_apCurves[i]);
    }
    // Comes last, so the points lie on top of grid, axes and curves.
    DrawPoints();
    return true;
}

void CGUIGraph::DrawPoints()
{
    // A line needs two ends, so a single point shows nothing.
    if (m_Points.size() < 2)
        return;
    CGfxWrap* pGfx = Gfx();
    const float fOriginX = GetCurrentAbsXPos() + GetCurrentWidth() / 2 + m_fOffsetX;
    const float fOriginY = GetCurrentAbsYPos() + GetCurrentHeight() / 2 + m_fOffsetY;
    pGfx->SetLineWidth(m_fDrawLineWidth);
    // Shares its colour with the curve in slot 0.
    pGfx->SetForegroundColor(GetColor(FIRST_CURVE_COLOR));
    // Starts at 1 and looks back, so n points give n - 1 lines.
    for (size_t i = 1; i < m_Points.size(); ++i)
    {
        const CGUIPoint& from = m_Points[i - 1];
        const CGUIPoint& to = m_Points[i];
        pGfx->Line(CGUIRect(fOriginX + PixelWidth(from.x), fOriginY - PixelHeight(from.y),
                            fOriginX + PixelWidth(to.x), fOriginY - PixelHeight(to.y)));
    }
}

void CGUIGraph::DrawTicks(Axis_t axis)
{
    const AxisSettings_t& settings = m_Axes[axis];
    // A spacing of 0 has no ticks to step through.
    if (settings.uiLabelSpacing == 0)
        return;
    CGfxWrap* pGfx = Gfx();
    const bool bX = axis == X_AXIS;
    const float fStart = bX ? GetCurrentAbsXPos() : GetCurrentAbsYPos();
    const float fSize = bX ? GetCurrentWidth() : GetCurrentHeight();
    const float fCentre = fStart + fSize / 2;
    const float fOriginX = GetCurrentAbsXPos() + GetCurrentWidth() / 2 + m_fOffsetX;
    const float fOriginY = GetCurrentAbsYPos() + GetCurrentHeight() / 2 + m_fOffsetY;
    const float fOrigin = bX ? fOriginX : fOriginY;
    const float fSpacing = static_cast<float>(settings.uiLabelSpacing);
    const float fRemainder = GraphTickRemainder(bX ? m_fOffsetX : m_fOffsetY, settings.uiLabelSpacing);
    // A place near the centre that is a whole number of spacings from the origin, apart from the
    // fraction of a pixel dropped from the offset. With centre 100, offset 47 and spacing 20 it is
    // 107, two spacings left of the origin at 147.
    float fTick = fCentre + fRemainder;
    // Each loop also stops where a step no longer changes the position in
    // float precision.
    while (fTick > fStart && fTick - fSpacing < fTick)
        fTick -= fSpacing;
    // Half the length of a tick mark. It grows with the axis line, so the mark still sticks out on
    // both sides of a thick axis.
    const float fTickHalf = m_fAxisLineWidth + 2;
    // Runs from the first tick at or before the near edge. For a start of 0, a size of 200 and the
    // tick at 107, the loop above stops at -13 and this one goes on to 207, so labels that are
    // partly visible at the borders are drawn too.
    for (; fTick <= fStart + fSize + fRemainder; fTick += fSpacing)
    {
        // For y the sign is turned, because screen positions grow downwards: a tick 40 pixels
        // above the origin has the difference -40 and, at scaling 0.05, the value 2.
        const float fValue = bX ? (fTick - fOrigin) * settings.fScaling : -(fTick - fOrigin) * settings.fScaling;
        const Qo_String label = settings.labels.Format(
            settings.uiStyle == AXIS_LOGARITHMIC ? std::pow(static_cast<float>(settings.uiLogBase), fValue) : fValue);
        // Ticks on the x axis carry vertical grid lines and those on the y axis horizontal ones,
        // hence the different numbers compared with the alignment.
        const Qo_UInt32 uiGridAxis = bX ? 2 : 1;
        if (m_uiAxisAlignment == uiGridAxis || m_uiAxisAlignment == 3)
        {
            pGfx->SetLineWidth(m_fHelperLineWidth);
            pGfx->SetForegroundColor(GetColor(HELPER_COLOR));
            if (bX)
                pGfx->Line(CGUIRect(fTick, GetCurrentAbsYPos(), fTick, GetCurrentAbsYPos() + GetCurrentHeight()));
            else
                pGfx->Line(CGUIRect(GetCurrentAbsXPos(), fTick, GetCurrentAbsXPos() + GetCurrentWidth(), fTick));
        }
        float fWidth = 0.0f;
        float fHeight = 0.0f;
        pGfx->GetTextSize(label, fWidth, fHeight);
        // Set again for each tick, because the grid line may just have changed width and colour.
        pGfx->SetLineWidth(m_fAxisLineWidth);
        pGfx->SetForegroundColor(GetColor(AXIS_COLOR));
        if (bX)
        {
            // The label is centred on its tick below the axis. Its gap of line width + 4 is 2 more
            // than half the tick mark, so the two do not touch.
            pGfx->Text(fTick - fWidth / 2, fOriginY + m_fAxisLineWidth + 4, label);
            pGfx->Line(CGUIRect(fTick, fOriginY - fTickHalf, fTick, fOriginY + fTickHalf));
        }
        else
        {
            // Moved left by its own width, so that the labels of the y axis end in one line beside
            // it.
            pGfx->Text(fOriginX - (m_fAxisLineWidth + 4 + fWidth), fTick - fHeight / 2, label);
            pGfx->Line(CGUIRect(fOriginX - fTickHalf, fTick, fOriginX + fTickHalf, fTick));
        }
        if (!(fTick + fSpacing > fTick))
            break;
    }
}

void CGUIGraph::DrawCurve(CurveProvider& provider)
{
    // A spacing of 0 would sample one column for ever.
    if (m_uiValueSpacing == 0)
        return;
    CGfxWrap* pGfx = Gfx();
    const float fLeft = GetCurrentAbsXPos();
    const float fRight = fLeft + GetCurrentWidth();
    const float fCentre = fLeft + GetCurrentWidth() / 2;
    const float fOriginX = fCentre + m_fOffsetX;
    const float fOriginY = GetCurrentAbsYPos() + GetCurrentHeight() / 2 + m_fOffsetY;
    const float fStep = static_cast<float>(m_uiValueSpacing);
    // Joins the curve values at two columns one step apart. Both ends are sampled anew, so
    // neighbouring pieces meet at the same point without anything being carried between calls.
    // With the origin at 100, step 5 and scaling 0.05, the first piece joins the values at 0 and
    // 0.25.
    const auto segment = [&](float fPixel) {
        const float fX1 = fPixel;
        const float fX2 = fPixel + fStep;
        float fU1 = DataX(fX1, fOriginX);
        float fU2 = DataX(fX2, fOriginX);
        const float fY1 = provider.GetY(fU1);
        const float fY2 = provider.GetY(fU2);
        pGfx->Line(CGUIRect(fX1, fOriginY - PixelHeight(fY1), fX2, fOriginY - PixelHeight(fY2)));
    };
    // Rightwards, then leftwards from the centre; the segment at the centre
    // is drawn in both passes. Each pass also stops where a step no longer
    // moves in float precision.
    for (float fPixel = fCentre; fPixel <= fRight; fPixel += fStep)
    {
        segment(fPixel);
        if (!(fPixel + fStep > fPixel))
            break;
    }
    for (float fPixel = fCentre; fPixel >= fLeft; fPixel -= fStep)
    {
        segment(fPixel);
        if (!(fPixel - fStep < fPixel))
            break;
    }
}

// --- streaming -------------------------------------------------------------------------

void CGUIGraph::WriteToStream(const bool& bWriteClassID)
{
    // The order of the fields is the file format; a change here needs the same change in
    // ReadFromStream and, for new fields, a new version. Curve providers are not written, so they
    // have to be set again by code.
    WriteClassHeader(bWriteClassID, "ControlClassID", GUI_GRAPH, GRAPH_CLASS_VERSION);
    CGUIObject::WriteToStream(false);
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    // Both axes alike; the sample spacing closes the x axis's group.
    const auto writeAxis = [&](const AxisSettings_t& axis) {
        pWriter->WriteUInt(axis.uiStyle, "AxisStyle");
        pWriter->WriteFloat(axis.fScaling, "Scaling");
        pWriter->WriteUInt(axis.uiLabelSpacing, "Label-Spacing");
        pWriter->WriteUInt(axis.uiLogBase, "LogBase");
    };
    pWriter->WriteCommentTag("GUIGraph");
    pWriter->WriteCommentTag("X-Axis");
    writeAxis(m_Axes[X_AXIS]);
    pWriter->WriteUInt(m_uiValueSpacing, "Value-Spacing");
    pWriter->WriteCommentTag("/X-Axis");
    pWriter->WriteCommentTag("Y-Axis");
    writeAxis(m_Axes[Y_AXIS]);
    pWriter->WriteCommentTag("/Y-Axis");
    pWriter->WriteFloat(m_fOffsetX, "OffsetX");
    pWriter->WriteFloat(m_fOffsetY, "OffsetY");
    pWriter->WriteFontID(m_Font.Get(), "Font");
    pWriter->WriteColor(GetColorOrProperty(AXIS_COLOR), "AxisColor");
    pWriter->WriteFloat(m_fAxisLineWidth, "AxisLineWidth");
    pWriter->WriteCommentTag("HelperLines");
    pWriter->WriteUInt(m_uiAxisAlignment, "AxisAlignment");
    pWriter->WriteColor(GetColorOrProperty(HELPER_COLOR), "HelperColor");
    pWriter->WriteFloat(m_fHelperLineWidth, "HelperLineWidth");
    pWriter->WriteCommentTag("/HelperLines");
    // The count is limited to the slots that exist, so that no colour beyond the last curve is
    // asked for.
    CGUISeriesColorList::Write(*this, "LineColors", FIRST_CURVE_COLOR,
                               m_uiLineColors < CURVE_SLOTS ? m_uiLineColors : CURVE_SLOTS);
    pWriter->WriteFloat(m_fDrawLineWidth, "DrawLineWidth");
    pWriter->WriteBool(m_bInteractive, "Interactive");
    pWriter->WriteCommentTag("Points");
    // The count goes first, because the reader needs it to know how many pairs follow.
    pWriter->WriteInt(static_cast<int32_t>(m_Points.size()), "PointCount");
    for (const CGUIPoint& point : m_Points)
    {
        pWriter->WriteFloat(point.x, "X");
        pWriter->WriteFloat(point.y, "Y");
    }
    pWriter->WriteCommentTag("/Points");
    pWriter->WriteCommentTag("/GUIGraph");
    WriteClassFooter(bWriteClassID);
}

void CGUIGraph::ReadFromStream()
{
    // Font and curve colours are given up before anything is read, and the colour count stays at 0
    // until the list has been read.
    m_Font.Release();
    for (unsigned i = 0; i < CURVE_SLOTS; ++i)
        ResetColorSlot(FIRST_CURVE_COLOR + i);
    m_uiLineColors = 0;
    const uint32_t uiVersion = ReadAndCheckClassVersion(GRAPH_CLASS_VERSION, GRAPH_OLDEST_VERSION);
    CGUIObject::ReadFromStream();
    CGUIStreamReader* pReader = CGUIStreamReader::GetInstance();
    const auto readAxis = [&](AxisSettings_t& axis) {
        axis.uiStyle = pReader->ReadUInt("AxisStyle");
        axis.fScaling = pReader->ReadFloat("Scaling");
        axis.uiLabelSpacing = pReader->ReadUInt("Label-Spacing");
        axis.uiLogBase = pReader->ReadUInt("LogBase");
    };
    pReader->DeleteCommentTag("GUIGraph");
    pReader->DeleteCommentTag("X-Axis");
    readAxis(m_Axes[X_AXIS]);
    m_uiValueSpacing = pReader->ReadUInt("Value-Spacing");
    pReader->DeleteCommentTag("/X-Axis");
    pReader->DeleteCommentTag("Y-Axis");
    readAxis(m_Axes[Y_AXIS]);
    pReader->DeleteCommentTag("/Y-Axis");
    m_fOffsetX = pReader->ReadFloat("OffsetX");
    m_fOffsetY = pReader->ReadFloat("OffsetY");
    const FontResource_t font = pReader->ReadFontID("Font");
    SetColorOrProperty(AXIS_COLOR, pReader->ReadColor("AxisColor"));
    m_fAxisLineWidth = pReader->ReadFloat("AxisLineWidth");
    pReader->DeleteCommentTag("HelperLines");
    m_uiAxisAlignment = pReader->ReadUInt("AxisAlignment");
    SetColorOrProperty(HELPER_COLOR, pReader->ReadColor("HelperColor"));
    m_fHelperLineWidth = pReader->ReadFloat("HelperLineWidth");
    pReader->DeleteCommentTag("/HelperLines");
    // The list may hold fewer colours than there are slots; the returned count is kept, so that
    // writing gives out as many again.
    m_uiLineColors = CGUISeriesColorList::Read(*this, "LineColors", FIRST_CURVE_COLOR, CURVE_SLOTS, GRAPH_BLACK);
    m_fDrawLineWidth = pReader->ReadFloat("DrawLineWidth");
    m_bInteractive = pReader->ReadBool("Interactive");
    // Grows only with the points really read, so a count beyond the data
    // ends in the reader's exception.
    std::vector<CGUIPoint> points;
    // Older data has no such group. The local list then stays empty and replaces the points the
    // graph had before.
    if (uiVersion >= 2)
    {
        pReader->DeleteCommentTag("Points");
        const int32_t iCount = pReader->ReadInt("PointCount");
        // A negative count runs no pass and leaves the list empty.
        for (int32_t i = 0; i < iCount; ++i)
        {
            // Read in two statements, because C++ does not fix the order in which function
            // arguments are evaluated; inside the call below x and y could be swapped.
            const float fX = pReader->ReadFloat("X");
            const float fY = pReader->ReadFloat("Y");
            points.emplace_back(fX, fY);
        }
        pReader->DeleteCommentTag("/Points");
    }
    m_Points = std::move(points);
    pReader->DeleteCommentTag("/GUIGraph");

    // The new font is set after the last field has been read.
    m_Font.Set(font);
    // The axis settings were read straight into the members without SetAxis, so the labels are
    // derived here.
    DeriveLabels(X_AXIS);
    DeriveLabels(Y_AXIS);
}
