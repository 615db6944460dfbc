#ifndef CGUIREPOSITIONCOMPOSITEOBJECT_H
#define CGUIREPOSITIONCOMPOSITEOBJECT_H

#include "CGUICompositeObject.h"
#include "Qo_Types.h"

// A composite that stacks its visible children in one column or one row,
// from the edge its base point names, with a gap between neighbours and a
// border before the first child and after the last, and then fits its own
// extent in that direction to the stack. Menus, table headers, tree
// elements and expanding sections are built on it. Nothing arranges by
// itself: callers call RepositionChildren after changing the children or
// the settings.
class CGUIRepositionCompositeObject : public CGUICompositeObject
{
public:
    // The base point codes are CGUILayoutUtils::RepositionAlign_t: 0 a
    // column from the top, 1 from the bottom, 2 a row from the left, 3 from
    // the right; any other value arranges nothing.
    static constexpr Qo_Int32 NO_ARRANGEMENT = 4;

    // For streaming: no arrangement until a stream sets a base point.
    CGUIRepositionCompositeObject();
    CGUIRepositionCompositeObject(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                  const float& fWidth, const float& fHeight, const Qo_Int32& iBasePoint,
                                  const float& fGapBetweenChildren, const ObjectHandle_t& objectID);
    CGUIRepositionCompositeObject(CGUICompositeObject* pParent, const CGUIRect& rect, const Qo_Int32& iBasePoint,
                                  const float& fGapBetweenChildren, const ObjectHandle_t& objectID);
    ~CGUIRepositionCompositeObject() override;

    // Arranges the children once the block was read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // Arranges the visible children now and fits the composite to them.
    void RepositionChildren();

    // The setters only store; RepositionChildren applies them.
    Qo_Int32 GetBasePoint() const { return m_iBasePoint; }
    void SetBasePoint(const Qo_Int32& iBasePoint) { m_iBasePoint = iBasePoint; }
    float GetGapBetweenChildren() const { return m_fGapBetweenChildren; }
    void SetGapBetweenChildren(const float& fGap) { m_fGapBetweenChildren = fGap; }
    float GetBorderSpace() const { return m_fBorderSpace; }
    void SetBorderSpace(const float& fBorderSpace) { m_fBorderSpace = fBorderSpace; }

private:
    void Init(Qo_Int32 iBasePoint, float fGapBetweenChildren);

    Qo_Int32 m_iBasePoint;
    float m_fGapBetweenChildren;
    float m_fBorderSpace;
};

#endif // CGUIREPOSITIONCOMPOSITEOBJECT_H
