#ifndef CGUIGEOMETRYOBJECT_H
#define CGUIGEOMETRYOBJECT_H

#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"
#include "Qo_Types.h"

// A passive control that draws one primitive shape: a line, an ellipse, a
// rectangle, an arc or a ring. Lines are drawn in the fill colour; filled
// shapes cover the whole object, their outlines (in the border colour) lie
// inside it, inset by half the line thickness. It takes neither focus nor
// pointer highlight.
class CGUIGeometryObject : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum PrimitiveShape
    {
        DIAGONAL_LINE_1 = 0,
        DIAGONAL_LINE_2 = 1,
        VERTICAL_LINE = 2,
        HORIZONTAL_LINE = 3,
        ELLIPSE = 4,
        RECTANGLE = 5,
        ARC = 6,
        RING = 7
    };
    // The colour slots.
    enum ColorSlot_t
    {
        BORDER_COLOR = 0,
        FILL_COLOR = 1
    };

    // The border colour is opaque black.
    CGUIGeometryObject(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, Qo_UInt32 uiFillColor, int iShape, float fThickness, bool bFilled,
                       const ObjectHandle_t& objectID);
    // For streaming: an unfilled rectangle, 1 px, black on black.
    CGUIGeometryObject();
    CGUIGeometryObject(const CGUIGeometryObject&) = delete;
    CGUIGeometryObject& operator=(const CGUIGeometryObject&) = delete;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;
    // Never highlighted, never told of the pointer entering or leaving.
    bool IsInteractive() override;
    // A bound colour property took a new value: repaint in it.
    void OnColorPropertyChange() override;

    // Fixed colours (a binding of the slot is dropped); repaint.
    void SetBorderColor(Qo_UInt32 uiColor);
    void SetFillColor(Qo_UInt32 uiColor);
    // Binds the fill colour to a global colour property; repaint.
    void SetFillColorProperty(Qo_Int32 iPropertyID);
    Qo_UInt32 GetFillColor() const { return GetColor(FILL_COLOR); }

private:
    void Init(Qo_UInt32 uiFillColor, int iShape, float fThickness, bool bFilled);
    // Half the line width beyond the first pixel.
    void UpdateHalfThickness() { m_fHalfThickness = (m_fThickness - 1.0f) / 2.0f; }
    // The shape itself, line width and colours set.
    void DrawShape(const CGUIRect& area, const CGUIRect& inset);

    int m_iShape;
    float m_fThickness;
    bool m_bFilled;
    float m_fStartAngle;
    float m_fEndAngle;
    float m_fRotationAngle;
    float m_fRingWidth;
    float m_fHalfThickness;
};

#endif // CGUIGEOMETRYOBJECT_H
