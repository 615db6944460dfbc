/*
 * Puts two steps in front of the framework's hot key handling: closing the main menu, and a gate
 * that can hold the key back. A key press that has a mapping closes the menu first; then press and
 * release alike must pass the gate before the base class sees them. A key that is held back
 * returns false. The base class's list of key mappings is read afresh for each key, so changes to
 * it count at once.
 */
#include "QEVHotkeysBehaviour.h"

#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "QEVMenuBar.h"

qev::QEVHotkeysBehaviour::QEVHotkeysBehaviour() : CGUIHotkeysBehaviour(false)
{
}

qev::QEVHotkeysBehaviour::~QEVHotkeysBehaviour() = default;

bool qev::QEVHotkeysBehaviour::Matches(const HotKeyMap_t& mapping, int iKey, int iModifiers)
{
    // A mapping that does not check modifiers fits its key under any of them. One that does needs
    // the exact value: a mapping for modifiers 2 does not match 3.
    return mapping.iKeyID == iKey && (!mapping.bCheckForModifiers || mapping.iKeyModifiers == iModifiers);
}

bool qev::QEVHotkeysBehaviour::HasMapping(int iKey, int iModifiers) const
{
    for (auto* pNode = GetKeyMappings().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        if (Matches(pNode->m_Element, iKey, iModifiers))
            return true;
    return false;
}

bool qev::QEVHotkeysBehaviour::IsGateOpen(int iKey, int iModifiers) const
{
    CGUIObject* pAssociated = GetAssociatedObject();
    CGUIEventHandler* pEvents = CGUIComponentRegistry::GetInstance()->GetEventHandler();
    const CGUICompositeObject* pModal = pEvents != nullptr ? pEvents->GetTopModalDialog() : nullptr;
    // The dialog does not block when it is the associated object itself or contains it.
    if (pModal != nullptr && pModal != pAssociated && !CGUIObject::IsDescendantOf(pAssociated, pModal))
        return false;
    // The framework's own checks report a missing or unfit associated
    // object.
    if (pAssociated == nullptr || !pAssociated->IsComposite())
        return true;
    auto* pComposite = static_cast<CGUICompositeObject*>(pAssociated);
    // One key may have several mappings, and a single grayed-out target closes the gate for all of
    // them: with two targets, the second grayed out, neither is acted on. A target that is not
    // found does not block.
    for (auto* pNode = GetKeyMappings().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        const HotKeyMap_t& mapping = pNode->m_Element;
        if (!Matches(mapping, iKey, iModifiers))
            continue;
        const CGUIObject* pTarget = pComposite->GetObjectByID(mapping.mappedObjectID, false);
        if (pTarget != nullptr && pTarget->IsGrayedOut())
            return false;
    }
    // A key without any mapping also gets here, which leaves the decision to the base class.
    return true;
}

void qev::QEVHotkeysBehaviour::CloseMainMenu() const
{
    CGUIObject* pAssociated = GetAssociatedObject();
    if (pAssociated == nullptr || !pAssociated->IsComposite())
        return;
    auto* pBar = dynamic_cast<QEVMenuBar*>(
        static_cast<CGUICompositeObject*>(pAssociated)->GetObjectByID(MAIN_MENU_BAR_ID, false));
    if (pBar != nullptr && !pBar->IsInvisible())
        pBar->CloseMenus();
}

bool qev::QEVHotkeysBehaviour::DoKeyDown(const int& iKey, const int& iModifiers)
{
    if (HasMapping(iKey, iModifiers))
        CloseMainMenu();
    if (!IsGateOpen(iKey, iModifiers))
        return false;
    return CGUIHotkeysBehaviour::DoKeyDown(iKey, iModifiers);
}

bool qev::QEVHotkeysBehaviour::DoKeyUp(const int& iKey, const int& iModifiers)
{
    // The gate is asked again on release, so a key let through on press is still held back if a
    // dialog has opened or a target was grayed out in between.
    if (!IsGateOpen(iKey, iModifiers))
        return false;
    return CGUIHotkeysBehaviour::DoKeyUp(iKey, iModifiers);
}
