#ifndef ZORDERHELPERS_H
#define ZORDERHELPERS_H

#include "Qo_Types.h"

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

// Moving one object within its parent's child list, index 0 being the back
// (painted first) and the last index the front. The framework appends a
// child to both the child list and the z-order list and takes it out of both
// on removal, so the order is changed by removing and re-adding children:
// every re-added child also goes to the end of the z-order list in child
// order. Each Move function returns whether the object moved, changes
// nothing when it did not, and invalidates the object's area when it did.

// Adds the object (not a child at that moment) at the index; an index at or
// beyond the child count appends. The result of adding the object.
bool InsertChildAt(CGUICompositeObject* pComposite, CGUIObject* pObject, Qo_UInt32 uiIndex);
// To the end of the list; false when it is the last child already.
bool MoveObjectToFront(CGUIObject* pObject);
// To the start; false when it is the first child already.
bool MoveObjectToBack(CGUIObject* pObject);
// One place towards the end; false for the last child or an only child.
bool MoveObjectForward(CGUIObject* pObject);
// One place towards the start; false for the first child or an only child.
bool MoveObjectBackward(CGUIObject* pObject);

} // namespace qev

#endif
