#ifndef CGUILAYOUTERREPOSITION_H
#define CGUILAYOUTERREPOSITION_H

#include "CGUIGroupLayouter.h"

// Stacks the composite's visible children along one edge with a gap between
// them and a border at both ends, resizing the composite to the stack when
// ResizeObject is set.
class CGUILayouterReposition : public CGUIGroupLayouter
{
public:
    // Attaches to the object (when given) and lays out at once; BorderSpace 0,
    // ResizeObject true.
    CGUILayouterReposition(CGUIObject* pObject, const int& iBasePoint, const float& fGap,
                           bool bTakeOverParentLayout);

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    void DoLayout(const int& iReason) override;

    int GetBasePoint() const { return m_iBasePoint; }
    float GetGapBetweenChildren() const { return m_fGapBetweenChildren; }
    float GetBorderSpace() const { return m_fBorderSpace; }
    bool GetResizeObject() const { return m_bResizeObject; }
    void SetBasePoint(int iBasePoint) { m_iBasePoint = iBasePoint; }
    void SetGapBetweenChildren(float fGap) { m_fGapBetweenChildren = fGap; }
    void SetBorderSpace(float fBorder) { m_fBorderSpace = fBorder; }
    void SetResizeObject(bool bResize) { m_bResizeObject = bResize; }

private:
    int m_iBasePoint;
    float m_fGapBetweenChildren;
    float m_fBorderSpace;
    bool m_bResizeObject;
};

#endif // CGUILAYOUTERREPOSITION_H
