#ifndef CGUISHAPE_H
#define CGUISHAPE_H

#include "CGUIColorPropertyObserver.h"
#include "CGUIObject.h"
#include "CGUIPoint.h"

#include <vector>

// A polygon inside the control's rectangle, outlined and optionally filled.
// The points are absolute or each a step from the previous one, and an
// optional transform scales them about the control's top-left corner,
// turns them about its centre and moves them.
class CGUIShape : public CGUIObject, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        BORDER_COLOR = 0,
        FILL_COLOR = 1
    };

    CGUIShape(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
              const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIShape();
    ~CGUIShape() override;

    // Version 1.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // The fill (any point count), then the outline (more than two points)
    // in the line width, which is put back afterwards.
    bool DoDraw() override;

    void SetPoints(const std::vector<CGUIPoint>& points);
    const std::vector<CGUIPoint>& GetPoints() const { return m_Points; }
    void SetRelative(bool bRelative) { m_bRelative = bRelative; }
    bool GetRelative() const { return m_bRelative; }
    void SetFilled(bool bFilled) { m_bFilled = bFilled; }
    bool GetFilled() const { return m_bFilled; }
    void SetLineWidth(float fLineWidth) { m_fLineWidth = fLineWidth; }
    float GetLineWidth() const { return m_fLineWidth; }
    // Rotation in degrees; positive turns clockwise on the screen.
    void SetTransform(bool bActive, float fScaleX, float fScaleY, float fRotation, float fTranslateX,
                      float fTranslateY);
    // The points on the screen as of the last drawing or reading: x, y
    // pairs in absolute coordinates.
    const std::vector<float>& GetScreenPoints() const { return m_ScreenPoints; }

private:
    void InitShape();
    void UpdateScreenPoints();

    float m_fLineWidth;
    bool m_bRelative;
    std::vector<CGUIPoint> m_Points;
    bool m_bFilled;
    bool m_bActive;
    float m_fScaleX;
    float m_fScaleY;
    float m_fRotation;
    float m_fTranslateX;
    float m_fTranslateY;
    std::vector<float> m_ScreenPoints;
};

#endif // CGUISHAPE_H
