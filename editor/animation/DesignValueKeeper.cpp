/*
 * Lets a preview change an object's place, size, alpha and visibility without losing its design
 * values. Keep must save those before the preview changes them, and NoteShown must follow each
 * preview change, since a later difference from the noted values is taken as someone else's edit
 * and survives Restore. ShowDesign and ShowShownAgain form nestable pairs that bring the design
 * values back for a while. Restore ends the preview and forgets the entries.
 */
#include "DesignValueKeeper.h"

#include "CGUICompositeObject.h"
#include "CGUIObject.h"

namespace qev
{

DesignValueKeeper::DesignValueKeeper() : m_iDesignDepth(0)
{
}

DesignValueKeeper::~DesignValueKeeper() = default;

DesignValueKeeper::Values_t DesignValueKeeper::ValuesOf(const CGUIObject& object)
{
    Values_t values;
    values.fX = object.GetXPos();
    values.fY = object.GetYPos();
    values.fWidth = object.GetWidth();
    values.fHeight = object.GetHeight();
    values.ubAlpha = object.GetAlpha();
    values.bInvisible = object.IsInvisible();
    return values;
}

bool DesignValueKeeper::Put(CGUIObject& object, const Values_t& values, const Values_t& now)
{
    if (values.fX == now.fX && values.fY == now.fY && values.fWidth == now.fWidth && values.fHeight == now.fHeight &&
        values.ubAlpha == now.ubAlpha && values.bInvisible == now.bInvisible)
        return false;
    // Invalidated before and after the setters, so that both the old and the new area are covered.
    object.InvalidateArea();
    if (values.fX != now.fX)
        object.SetXPos(values.fX);
    if (values.fY != now.fY)
        object.SetYPos(values.fY);
    if (values.fWidth != now.fWidth)
        object.SetWidth(values.fWidth);
    if (values.fHeight != now.fHeight)
        object.SetHeight(values.fHeight);
    if (values.ubAlpha != now.ubAlpha)
        object.SetAlpha(values.ubAlpha);
    if (values.bInvisible != now.bInvisible)
        object.SetInvisible(values.bInvisible);
    object.InvalidateArea();
    return true;
}

DesignValueKeeper::Entry_t* DesignValueKeeper::Find(const CGUIObject* pObject)
{
    for (Entry_t& entry : m_Entries)
    {
        if (entry.pObject.Get() == pObject)
            return &entry;
    }
    return nullptr;
}

bool DesignValueKeeper::IsKeeping(const CGUIObject* pObject) const
{
    for (const Entry_t& entry : m_Entries)
    {
        // An entry's pointer can be null, so without this test a null argument would match it.
        if (pObject != nullptr && entry.pObject.Get() == pObject)
            return true;
    }
    return false;
}

void DesignValueKeeper::Keep(CGUIObject* pObject)
{
    // A second call for the same object is ignored; it could otherwise save preview values as the
    // design.
    if (pObject == nullptr || Find(pObject) != nullptr)
        return;
    Entry_t entry;
    entry.pObject = pObject;
    entry.design = ValuesOf(*pObject);
    if (CGUICompositeObject* pParent = pObject->GetParent())
    {
        entry.pDesignParent = pParent;
        entry.fParentX = pParent->GetAbsXPos();
        entry.fParentY = pParent->GetAbsYPos();
    }
    m_Entries.push_back(entry);
}

void DesignValueKeeper::NoteShown(CGUIObject* pObject)
{
    if (pObject == nullptr)
        return;
    if (Entry_t* pEntry = Find(pObject))
    {
        pEntry->shown = ValuesOf(*pObject);
        pEntry->bShown = true;
    }
}

DesignValueKeeper::Values_t DesignValueKeeper::DesignNow(const Entry_t& entry, const Values_t& now)
{
    Values_t design = entry.design;
    // Moved into another parent meanwhile (dropped there while recording):
    // the design place stays where it was on the screen.
    const CGUIObject* pObject = entry.pObject.Get();
    const CGUICompositeObject* pParent = pObject != nullptr ? pObject->GetParent() : nullptr;
    if (pParent != nullptr && entry.pDesignParent.Get() != nullptr && pParent != entry.pDesignParent.Get())
    {
        // With design x 20 in a parent at 100, a move into a parent at 70 gives 20 + 100 - 70 =
        // 50, which is again 120 on the screen.
        design.fX += entry.fParentX - pParent->GetAbsXPos();
        design.fY += entry.fParentY - pParent->GetAbsYPos();
    }
    // A value goes back unless someone else set it since the preview did.
    const auto keep = [&](auto Values_t::*pField) {
        // With design 10 and shown 40, a current 40 gives back 10, while a current 55 is kept as
        // 55.
        if (entry.bShown && now.*pField != entry.shown.*pField)
            design.*pField = now.*pField;
    };
    keep(&Values_t::fX);
    keep(&Values_t::fY);
    keep(&Values_t::fWidth);
    keep(&Values_t::fHeight);
    keep(&Values_t::ubAlpha);
    keep(&Values_t::bInvisible);
    return design;
}

bool DesignValueKeeper::Restore()
{
    bool bChanged = false;
    for (Entry_t& entry : m_Entries)
    {
        CGUIObject* pObject = entry.pObject.Get();
        if (pObject == nullptr)
            continue;
        // Inside ShowDesign the object holds its design values already.
        const Values_t now = ValuesOf(*pObject);
        const Values_t design = DesignNow(entry, entry.bHeld ? entry.held : now);
        // Put stands first so that || cannot skip it once an earlier object has changed.
        bChanged = Put(*pObject, design, now) || bChanged;
    }
    m_Entries.clear();
    m_iDesignDepth = 0;
    return bChanged;
}

void DesignValueKeeper::ShowDesign()
{
    // Only the outermost call swaps values; a nested one would overwrite held with the design
    // values.
    if (m_iDesignDepth++ != 0)
        return;
    for (Entry_t& entry : m_Entries)
    {
        CGUIObject* pObject = entry.pObject.Get();
        if (pObject == nullptr)
            continue;
        entry.held = ValuesOf(*pObject);
        entry.bHeld = true;
        Put(*pObject, DesignNow(entry, entry.held), entry.held);
    }
}

void DesignValueKeeper::ShowShownAgain()
{
    // Depth 0 also covers a call that arrives after Restore has reset the count.
    if (m_iDesignDepth == 0 || --m_iDesignDepth != 0)
        return;
    for (Entry_t& entry : m_Entries)
    {
        CGUIObject* pObject = entry.pObject.Get();
        if (pObject != nullptr && entry.bHeld)
            Put(*pObject, entry.held, ValuesOf(*pObject));
        // Cleared so that a later Restore works from the object's current values and not from
        // these old ones.
        entry.bHeld = false;
    }
}

} // namespace qev
