/*
 * Changes the painting order of siblings by taking children out of their parent and adding them
 * again. The Move functions check that there is a place to go and work out the target index,
 * ZOrderReinsert removes the object, and InsertChildAt puts it back by lifting off everything
 * behind that index in the list and appending it again.
 */
#include "ZOrderHelpers.h"

#include "CGUICompositeObject.h"
#include "CGUIObject.h"

#include <vector>

namespace
{
// Takes the object out of its parent and puts it back at the index, which
// counts in the list without the object.
bool ZOrderReinsert(CGUIObject* pObject, Qo_UInt32 uiIndex)
{
    // Fetched before the removal, which ends the object's tie to its parent.
    CGUICompositeObject* pParent = pObject->GetParent();
    pParent->RemoveObject(pObject);
    const bool bAdded = qev::InsertChildAt(pParent, pObject, uiIndex);
    pObject->InvalidateArea();
    return bAdded;
}
} // namespace

bool qev::InsertChildAt(CGUICompositeObject* pComposite, CGUIObject* pObject, Qo_UInt32 uiIndex)
{
    if (pComposite == nullptr || pObject == nullptr)
        return false;
    if (uiIndex >= pComposite->GetChildCount())
        return pComposite->AddObject(pObject);
    // The children are gathered before any is removed, since each removal shifts the later
    // indices. Inserting X at 1 into A, B, C lifts off B and C, appends X, then B and C: A, X, B,
    // C.
    std::vector<CGUIObject*> behind;
    for (Qo_UInt32 i = uiIndex; i < pComposite->GetChildCount(); ++i)
        behind.push_back(pComposite->GetChild(i));
    for (CGUIObject* pChild : behind)
        pComposite->RemoveObject(pChild);
    const bool bAdded = pComposite->AddObject(pObject);
    // Added in their old order, so the siblings keep their places relative to each other.
    for (CGUIObject* pChild : behind)
        pComposite->AddObject(pChild);
    return bAdded;
}

bool qev::MoveObjectToFront(CGUIObject* pObject)
{
    if (pObject == nullptr || pObject->GetParent() == nullptr)
        return false;
    CGUICompositeObject* pParent = pObject->GetParent();
    const Qo_UInt32 uiIndex = pParent->GetChildIndex(pObject);
    if (uiIndex >= pParent->GetChildCount() || uiIndex + 1 == pParent->GetChildCount())
        return false;
    // The count still includes the object, so count - 1 is the length of the list without it, and
    // the insertion appends.
    return ZOrderReinsert(pObject, pParent->GetChildCount() - 1);
}

bool qev::MoveObjectToBack(CGUIObject* pObject)
{
    if (pObject == nullptr || pObject->GetParent() == nullptr)
        return false;
    const Qo_UInt32 uiIndex = pObject->GetParent()->GetChildIndex(pObject);
    if (uiIndex == 0 || uiIndex >= pObject->GetParent()->GetChildCount())
        return false;
    return ZOrderReinsert(pObject, 0);
}

bool qev::MoveObjectForward(CGUIObject* pObject)
{
    if (pObject == nullptr || pObject->GetParent() == nullptr)
        return false;
    CGUICompositeObject* pParent = pObject->GetParent();
    const Qo_UInt32 uiIndex = pParent->GetChildIndex(pObject);
    if (pParent->GetChildCount() <= 1 || uiIndex + 1 >= pParent->GetChildCount())
        return false;
    // Moving A in A, B, C: without A the list is B, C, and index 0 + 1 puts it between them.
    return ZOrderReinsert(pObject, uiIndex + 1);
}

bool qev::MoveObjectBackward(CGUIObject* pObject)
{
    if (pObject == nullptr || pObject->GetParent() == nullptr)
        return false;
    CGUICompositeObject* pParent = pObject->GetParent();
    const Qo_UInt32 uiIndex = pParent->GetChildIndex(pObject);
    if (pParent->GetChildCount() <= 1 || uiIndex == 0 || uiIndex >= pParent->GetChildCount())
        return false;
    // Moving C in A, B, C: without C the list is A, B, and index 2 - 1 gives A, C, B.
    return ZOrderReinsert(pObject, uiIndex - 1);
}
