/*
 * Classifies objects of an edited dialog by their place in the live tree. RoleOf compares a child
 * with the containers its parent reports. PickedObject applies that from the root down to the hit,
 * and DropTarget climbs from the picked object to a composite that takes objects. Nothing is
 * cached, so each answer follows the current parent links.
 */
#include "ControlParts.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUICompositeObject.h"
#include "CGUIExpandingComposite.h"
#include "CGUIMultiLineEdit.h"
#include "CGUIObject.h"
#include "CGUIScrollBar.h"
#include "CGUIRepositionCompositeObject.h"
#include "CGUIScrollView.h"
#include "CGUITabClientArea.h"
#include "CGUITabContainer.h"
#include "CGUITableView.h"

#include <vector>

namespace
{

// Controls whose children are all their own: what they show comes from
// their values, never from objects of the designer.
bool HasPartsOnly(const CGUIObject* pObject)
{
    return dynamic_cast<const CGUIBaseInputField*>(pObject) != nullptr ||
           dynamic_cast<const CGUIComboBox*>(pObject) != nullptr ||
           dynamic_cast<const CGUIComboBoxHeader*>(pObject) != nullptr ||
           dynamic_cast<const CGUIScrollBar*>(pObject) != nullptr ||
           dynamic_cast<const CGUITableView*>(pObject) != nullptr ||
           dynamic_cast<const CGUIMultiLineEdit*>(pObject) != nullptr;
}

// The objects from below the root down to the object, top first; empty
// when the object does not lie below the root.
std::vector<const CGUIObject*> PathBelow(const CGUIObject* pRoot, const CGUIObject* pObject)
{
    std::vector<const CGUIObject*> path;
    const CGUIObject* pStep = pObject;
    // A null root never stops the walk early, so the whole chain up to the topmost object is then
    // kept.
    while (pStep != nullptr && pStep != pRoot)
    {
        path.insert(path.begin(), pStep);
        pStep = pStep->GetParent();
    }
    if (pStep == nullptr && pRoot != nullptr)
        path.clear();
    return path;
}

} // namespace

qev::ControlParts::Role qev::ControlParts::RoleOf(const CGUICompositeObject* pParent, const CGUIObject* pChild)
{
    if (pParent == nullptr || pChild == nullptr)
        return CONTENT;
    if (HasPartsOnly(pParent))
        return PART;
    if (const auto* pView = dynamic_cast<const CGUIScrollView*>(pParent))
        return pChild == pView->GetClippingContainer() ? HOLDER : PART;
    // A scroll view nests two holders: view, clipping container, scrolled container. Children of
    // the scrolled container match no test here and end as CONTENT. The cast of a missing
    // grandparent yields null and skips the block.
    if (const auto* pView = dynamic_cast<const CGUIScrollView*>(pParent->GetParent()))
        if (pParent == pView->GetClippingContainer())
            return pChild == pView->GetScrolledContainer() ? HOLDER : PART;
    if (const auto* pExpanding = dynamic_cast<const CGUIExpandingComposite*>(pParent))
        return pChild == pExpanding->GetContainer() ? HOLDER : PART;
    if (const auto* pTabs = dynamic_cast<const CGUITabContainer*>(pParent))
        return pChild == pTabs->GetClientArea() ? HOLDER : PART;
    return CONTENT;
}

CGUIObject* qev::ControlParts::PickedObject(const CGUIObject* pRoot, CGUIObject* pHit)
{
    const std::vector<const CGUIObject*> path = PathBelow(pRoot, pHit);
    const CGUIObject* pPicked = nullptr;
    // Top first, because everything below a part belongs to it, whatever its own parent says. For
    // combo box, header, edit, the box is picked and the header ends the loop. A holder neither
    // picks nor stops, so a button inside a scroll view is still reached.
    for (const CGUIObject* pStep : path)
    {
        const Role role = RoleOf(pStep->GetParent(), pStep);
        if (role == PART)
            break;
        if (role == CONTENT)
            pPicked = pStep;
    }
    // The path holds the hit, which the caller may change.
    return pPicked != nullptr ? const_cast<CGUIObject*>(pPicked) : pHit;
}

bool qev::ControlParts::TakesContent(const CGUIObject* pObject)
{
    return pObject != nullptr && pObject->IsComposite() && !HasPartsOnly(pObject);
}

CGUICompositeObject* qev::ControlParts::DropTarget(const CGUIObject* pRoot, CGUIObject* pHit)
{
    CGUIObject* pTarget = PickedObject(pRoot, pHit);
    // The climb ignores roles, so a holder that is a composite can be the target.
    while (pTarget != nullptr && pTarget != pRoot && !TakesContent(pTarget))
        pTarget = pTarget->GetParent();
    if (pTarget == nullptr || pTarget == pRoot)
        return nullptr;
    // TakesContent has confirmed IsComposite, which this unchecked cast relies on.
    return static_cast<CGUICompositeObject*>(pTarget);
}
