#ifndef CGUILAYOUTERANCHOR_H
#define CGUILAYOUTERANCHOR_H

#include "CGUILayouter.h"
#include "Qo_Types.h"

// Keeps the object's anchored edges at their distances from the parent's
// edges: an edge pair anchored on both sides stretches the object, one
// anchored side keeps that distance, and no anchor keeps the object's centre
// at its relative place in the parent.
class CGUILayouterAnchor : public CGUILayouter
{
public:
    enum Anchor_t
    {
        ANCHOR_TOP = 1,
        ANCHOR_BOTTOM = 2,
        ANCHOR_LEFT = 4,
        ANCHOR_RIGHT = 8
    };

    // No anchors; records the distances when the object is given.
    explicit CGUILayouterAnchor(CGUIObject* pObject = nullptr);

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool IsDrivenByParent() override;
    void DoLayout(const int& iReason) override;
    // Records the distances and centre ratios of the changed direction.
    void ObjectGeometryChanged(const int& iReason) override;

    // A newly set right or bottom anchor records its distance first.
    void SetAnchors(const bool& bTop, const bool& bBottom, const bool& bLeft, const bool& bRight);
    Qo_UByte GetAnchors() const { return m_ubAnchors; }
    float GetDistanceBottom() const { return m_fDistanceBottom; }
    float GetDistanceRight() const { return m_fDistanceRight; }
    float GetHorizontalRatio() const { return m_fHorizontalRatio; }
    float GetVerticalRatio() const { return m_fVerticalRatio; }

private:
    float m_fDistanceBottom;
    float m_fDistanceRight;
    float m_fHorizontalRatio;
    float m_fVerticalRatio;
    Qo_UByte m_ubAnchors;
};

#endif // CGUILAYOUTERANCHOR_H
