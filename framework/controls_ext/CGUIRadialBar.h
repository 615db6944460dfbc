#ifndef CGUIRADIALBAR_H
#define CGUIRADIALBAR_H

#include "CGUIAbstractBar.h"
#include "CGUIColorPropertyObserver.h"

class CGUIRect;

// A bar that shows the value of its range as an arc: the unfilled track
// over the whole angle range and the filled part in proportion to the
// value, both as ring segments of the bar width or, with arcs, as filled
// pie arcs. Angles in degrees, counter-clockwise from 3 o'clock as the
// graphics back end's arcs take them. The class has no class ID: its block
// always follows the header of the control built on it.
class CGUIRadialBar : public CGUIAbstractBar, public CGUIColorPropertyObserver
{
public:
    enum ColorSlot_t
    {
        UNFILLED_COLOR = 0,
        FILLED_COLOR = 1
    };

    CGUIRadialBar(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIRadialBar();
    ~CGUIRadialBar() override;

    // Version 1; the angle span follows the angles read. Nothing is
    // repainted.
    void ReadFromStream() override;
    // Never with a class tag or class ID, whatever the flag says.
    void WriteToStream(const bool& bWriteClassID) override;
    // The track, then the filled part.
    bool DoDraw() override;

    // The whole angle range in the unfilled colour.
    virtual void DrawTrack();
    // The share of the angle range that the value fills, from the start
    // angle (base at minimum) or the end angle (base at maximum).
    virtual void DrawFilled();

    void SetUseArcs(bool bUseArcs) { m_bUseArcs = bUseArcs; }
    bool GetUseArcs() const { return m_bUseArcs; }
    void SetBarWidth(float fWidth) { m_fBarWidth = fWidth; }
    float GetBarWidth() const { return m_fBarWidth; }
    void SetAngles(float fStartAngle, float fEndAngle);
    float GetStartAngle() const { return m_fStartAngle; }
    float GetEndAngle() const { return m_fEndAngle; }
    float GetAngleSpan() const { return m_fAngleSpan; }

protected:
    // The angle where the filled part begins and the one where it ends.
    void GetFilledAngles(float& fFrom, float& fTo) const;
    // A ring segment or pie arc over the control between two angles.
    void DrawPart(float fFrom, float fTo) const;

private:
    void InitRadialBar();

    bool m_bUseArcs;
    float m_fBarWidth;
    float m_fStartAngle;
    float m_fEndAngle;
    float m_fAngleSpan;
};

#endif // CGUIRADIALBAR_H
