/*
 * Builds a composite from its parent's size less four margins, then anchors it on all sides so
 * that the margins outlast a resize.
 */
#include "NestedCompositeObject.h"

#include "CGUILayouterAnchor.h"

namespace qev
{

// The margins come as top, bottom, left, right: 20, 5, 10, 10 in a parent of 400 by 300 give 380
// by 275 at (10, 20).
NestedCompositeObject::NestedCompositeObject(CGUICompositeObject* pParent, float fTop, float fBottom, float fLeft,
                                             float fRight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fLeft, fTop,
                          pParent != nullptr ? pParent->GetWidth() - fLeft - fRight : 0.0f,
                          pParent != nullptr ? pParent->GetHeight() - fTop - fBottom : 0.0f, objectID)
{
    // The layouter belongs to the composite from here on.
    auto* pAnchor = new CGUILayouterAnchor(this);
    pAnchor->SetAnchors(true, true, true, true);
}

NestedCompositeObject::~NestedCompositeObject() = default;

} // namespace qev
