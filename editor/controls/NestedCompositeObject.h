#ifndef NESTEDCOMPOSITEOBJECT_H
#define NESTEDCOMPOSITEOBJECT_H

#include "CGUICompositeObject.h"

namespace qev
{

// A composite that fills its parent but for fixed margins, and keeps them
// when the parent is resized (an anchor layouter with all four anchors).
class NestedCompositeObject : public CGUICompositeObject
{
public:
    // The margins are distances from the parent's edges; without a parent
    // the composite starts at the margins with no size.
    NestedCompositeObject(CGUICompositeObject* pParent, float fTop, float fBottom, float fLeft, float fRight,
                          const ObjectHandle_t& objectID);
    ~NestedCompositeObject() override;
};

} // namespace qev

#endif // NESTEDCOMPOSITEOBJECT_H
