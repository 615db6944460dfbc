#ifndef CGUIGRAPH_H
#define CGUIGRAPH_H

#include "CGUIAxisLabels.h"
#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"
#include "CGUIPoint.h"
#include "CGUIRequestedFont.h"

#include <vector>

class CurveProvider;

// Up to ten curves y = f(x) in a coordinate system whose origin lies at the
// control's centre, moved by a pan offset. Each axis is linear or
// logarithmic, with ticks and labels a fixed number of pixels apart and
// optional grid lines. The curves come from providers that the application
// places in the curve slots; the graph's own points, which it keeps and
// streams, are drawn joined by lines in the first curve's colour. When
// interactive, a drag pans the origin and a double-click puts it back.
class CGUIGraph : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        AXIS_COLOR = 0,
        HELPER_COLOR = 1,
        // Curve i at the first plus i.
        FIRST_CURVE_COLOR = 10
    };
    enum AxisStyle_t
    {
        AXIS_LINEAR = 0,
        AXIS_LOGARITHMIC = 1
    };
    enum Axis_t
    {
        X_AXIS = 0,
        Y_AXIS = 1
    };
    static constexpr unsigned CURVE_SLOTS = 10;

    // For streaming.
    CGUIGraph();
    CGUIGraph(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight, const ObjectHandle_t& objectID);
    // Frees the font and clears the curve colours.
    ~CGUIGraph() override;

    // Versions 1 (no points) and 2.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Puts the origin back at the centre when interactive.
    bool DoDoubleClick(const float& fX, const float& fY) override;
    // Pans the origin when interactive.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDraw() override;

    // The provider of curve slot 0 to 9, or null to empty it; other slots
    // are ignored. The graph does not own the provider: the application
    // empties the slot before it deletes the provider.
    void SetCurveProvider(unsigned uiSlot, CurveProvider* pProvider);
    CurveProvider* GetCurveProvider(unsigned uiSlot) const;

    void SetFont(FontResource_t id);
    FontResource_t GetFont() const { return m_Font.Get(); }
    // An axis's style, data units per pixel, pixels between ticks and
    // logarithm base; the label format follows.
    void SetAxis(Axis_t axis, Qo_UInt32 uiStyle, float fScaling, Qo_UInt32 uiLabelSpacing, Qo_UInt32 uiLogBase);
    // Pixels between two samples of a curve.
    void SetValueSpacing(Qo_UInt32 uiSpacing);
    void SetOffset(float fX, float fY);
    float GetOffsetX() const { return m_fOffsetX; }
    float GetOffsetY() const { return m_fOffsetY; }
    void SetAxisAlignment(Qo_UInt32 uiAlignment);
    void SetInteractive(bool bInteractive) { m_bInteractive = bInteractive; }
    // Points in data units, joined in their order.
    void SetPoints(const std::vector<CGUIPoint>& points);
    const std::vector<CGUIPoint>& GetPoints() const { return m_Points; }
    const CGUIAxisLabels& GetLabels(Axis_t axis) const { return m_Axes[axis].labels; }

private:
    struct AxisSettings_t
    {
        Qo_UInt32 uiStyle;
        float fScaling;
        Qo_UInt32 uiLabelSpacing;
        Qo_UInt32 uiLogBase;
        CGUIAxisLabels labels;
    };

    void InitGraph();
    void DeriveLabels(Axis_t axis);
    // The data x of a pixel column.
    float DataX(float fPixelX, float fOriginX) const;
    // The height above the origin at which a curve's y is drawn.
    float PixelHeight(float fY) const;
    // The distance right of the origin at which a point's x is drawn.
    float PixelWidth(float fX) const;
    void DrawPoints();
    void DrawTicks(Axis_t axis);
    void DrawCurve(CurveProvider& provider);

    AxisSettings_t m_Axes[2];
    Qo_UInt32 m_uiValueSpacing;
    float m_fOffsetX;
    float m_fOffsetY;
    CGUIRequestedFont m_Font;
    float m_fAxisLineWidth;
    float m_fDrawLineWidth;
    Qo_UInt32 m_uiAxisAlignment;
    float m_fHelperLineWidth;
    CurveProvider* m_apCurves[CURVE_SLOTS];
    Qo_UInt32 m_uiLineColors;
    bool m_bInteractive;
    std::vector<CGUIPoint> m_Points;
};

#endif // CGUIGRAPH_H
