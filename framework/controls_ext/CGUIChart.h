#ifndef CGUICHART_H
#define CGUICHART_H

#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"
#include "CGUIRect.h"
#include "CGUIRequestedFont.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"
#include "Qo_String.h"

#include <vector>

class CDataPoolEntry;

// Data series drawn in a plot area between an x and a y axis, as points,
// lines, bars or their stacked forms. The series come from a bound
// data-pool entry, one column per series. A drag inside the plot area pans
// the visible window (kept inside the data's extent on request); a click
// selects the value under the pointer and shows it as "(x, y)".
class CGUIChart : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        AXIS_COLOR = 0,
        TEXT_COLOR = 1,
        SELECTION_COLOR = 2,
        HORIZONTAL_COLOR = 3,
        VERTICAL_COLOR = 4,
        // Ten slots each, series i at the first plus i.
        FIRST_POINT_COLOR = 10,
        FIRST_LINE_COLOR = 20,
        FIRST_BAR_COLOR = 30
    };
    enum DataRepresentation_t
    {
        REPRESENTATION_POINTS = 0,
        REPRESENTATION_POINTS_AND_LINES = 1,
        REPRESENTATION_LINES = 2,
        REPRESENTATION_BARS = 3,
        REPRESENTATION_STACKED_LINES = 6,
        REPRESENTATION_STACKED_BARS = 7
    };
    enum AxisRepresentation_t
    {
        AXIS_HIDDEN = 0,
        AXIS_LINE = 1,
        AXIS_LINE_AND_TICKS = 2,
        AXIS_LINE_TICKS_AND_LABELS = 3
    };

    // One value of a series: element k sits at x = k.
    struct Element_t
    {
        float fValue;
        // The sum of the values below it in the stack.
        float fStackBase;
        // 1-based order of arrival.
        Qo_UInt32 uiPosition;
    };

    // For streaming: y range -50 to 150.
    CGUIChart();
    // y range 0 to 100.
    CGUIChart(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight, const ObjectHandle_t& objectID);
    // Frees the image and the font, clears the series colours.
    ~CGUIChart() override;

    // Versions 1 and 2.
    void ReadFromStream() override;
    // Version 2.
    void WriteToStream(const bool& bWriteClassID) override;

    // Copies the entry's table: column i feeds series i.
    void OnDataPoolEntryChanged(CDataPoolEntry& entry) override;
    void SetWidth(const float& fWidth) override;
    void SetHeight(const float& fHeight) override;
    // Starts a pan inside the plot area.
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    // Selects the value under the pointer.
    bool DoClick(const float& fX, const float& fY) override;
    bool DoDraw() override;

    // Cuts a number written with six decimals back to the decimals it needs
    // ("12.500000" becomes "12.5").
    static Qo_String TrimNumberText(const Qo_String& text);

    void SetTextFont(FontResource_t id);
    FontResource_t GetTextFont() const { return m_TextFont.Get(); }
    void SetBackgroundImage(ImageResource_t id);
    ImageResource_t GetBackgroundImage() const { return m_BackgroundImage.Get(); }
    void SetDataRepresentation(int iRepresentation);
    int GetDataRepresentation() const { return m_iDataRepresentation; }
    // Also recomputes the margins.
    void SetAxisRepresentation(int iXAxis, int iYAxis);
    void SetAxisAlignment(int iAlignment);
    // The visible window follows the ranges.
    void SetRanges(float fMinX, float fMaxX, float fMinY, float fMaxY);
    void SetScaling(Qo_UInt32 uiXAxis, Qo_UInt32 uiYAxis);
    void SetRestrictNavigation(bool bRestrict) { m_bRestrictNavigation = bRestrict; }
    void SetStartValueX(int iStart);
    void SetSelection(bool bEnable, float fTolerance);
    void SetLineWidths(float fAxisLineWidth, float fDrawLineWidth);
    void SetPointSize(float fDiameter) { m_fPointHalfSize = fDiameter / 2; }
    void SetLengthOfScaling(float fLength);

    const CGUIRect& GetVisibleWindow() const { return m_Window; }
    const CGUIRect& GetDataExtent() const { return m_Extent; }
    const CGUIRect& GetPlotArea() const { return m_PlotArea; }
    unsigned GetSeriesCount() const { return static_cast<unsigned>(m_Series.size()); }
    const std::vector<Element_t>& GetSeries(unsigned uiIndex) const { return m_Series[uiIndex]; }
    bool HasSelection() const { return m_bSelected; }
    unsigned GetSelectedSeries() const { return m_uiSelectedSeries; }
    unsigned GetSelectedElement() const { return m_uiSelectedElement; }
    // The data distance of one y tick interval going down; 0 for no y ticks.
    float GetYStep() const;

private:
    using Series_t = std::vector<Element_t>;

    void InitChart(float fMinY, float fMaxY);
    void UpdateVisibleWindow();
    // The plot area of the current geometry; margins measured with another
    // y step than this area's are measured again first.
    void UpdatePlotArea();
    void PlacePlotArea();
    void UpdateMargins();
    void UpdateDataExtent();
    // Gives the stream's colour list to the kind's ten slots; entries past
    // them are read and dropped.
    int ReadColorList(const char* pGroup, const char* pCountTag, unsigned uiFirstSlot);
    void WriteColorList(const char* pGroup, const char* pCountTag, unsigned uiFirstSlot, int iCount) const;
    void ClearSeriesColors();

    float ScreenX(float fX) const;
    float ScreenY(float fY) const;
    // The value an element is drawn at: on its stack for stacked forms.
    float DrawnValue(const Element_t& element) const;
    CGUIRect PointRect(float fX, float fY, float fHalfSize) const;
    CGUIRect BarRect(unsigned uiSeries, unsigned uiElement) const;
    CGUIRect StackedBarRect(unsigned uiElement, const Element_t& element) const;
    // The hit area of element j of series i by the representation; invalid
    // when nothing there can be hit.
    CGUIRect HitRect(unsigned uiSeries, unsigned uiElement) const;
    bool IsSelected(unsigned uiSeries, unsigned uiElement) const;

    void DrawXAxis();
    void DrawYAxis();
    void DrawSeries();
    void DrawLines(unsigned uiSeries, int iFirst, int iEnd);
    void DrawPoints(unsigned uiSeries, int iFirst, int iEnd);
    void DrawBars(unsigned uiSeries, int iFirst, int iEnd);
    void DrawStackedBars(unsigned uiSeries, int iFirst, int iEnd);
    void DrawSelectionLabel();

    CGUIRequestedImage m_BackgroundImage;
    CGUIRequestedFont m_TextFont;
    int m_iDataRepresentation;
    int m_iXAxisRepresentation;
    int m_iYAxisRepresentation;
    float m_fAxisLineWidth;
    float m_fPointHalfSize;
    int m_iAxisAlignment;
    float m_fDrawLineWidth;
    int m_iLineColors;
    int m_iPointColors;
    int m_iBarColors;
    float m_fMinValueX;
    float m_fMaxValueX;
    float m_fMinValueY;
    float m_fMaxValueY;
    bool m_bRestrictNavigation;
    Qo_UInt32 m_uiScalingXAxis;
    Qo_UInt32 m_uiScalingYAxis;
    float m_fLengthOfScaling;
    float m_fZoomFactorX;
    float m_fZoomFactorY;
    int m_iStartValueX;
    bool m_bEnableSelection;
    float m_fPointSelectionTolerance;

    std::vector<Series_t> m_Series;
    CGUIRect m_Window;
    CGUIRect m_Extent;
    CGUIRect m_PlotArea;
    float m_fLeftMargin;
    float m_fBottomMargin;
    // The y step the margins' numbers were formed with.
    float m_fMarginYStep;
    float m_fUnitWidth;
    float m_fBarWidth;
    bool m_bDataChanged;
    bool m_bDragging;
    bool m_bSelected;
    unsigned m_uiSelectedSeries;
    unsigned m_uiSelectedElement;
};

#endif // CGUICHART_H
