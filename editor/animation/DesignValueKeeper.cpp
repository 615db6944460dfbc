#include "DesignValueKeeper.h"

#include "CGUIObject.h"

namespace qev
{

DesignValueKeeper::DesignValueKeeper() = default;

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
        if (pObject != nullptr && entry.pObject.Get() == pObject)
            return true;
    }
    return false;
}

void DesignValueKeeper::Keep(CGUIObject* pObject)
{
    if (pObject == nullptr || Find(pObject) != nullptr)
        return;
    Entry_t entry;
    entry.pObject = pObject;
    entry.design = ValuesOf(*pObject);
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

bool DesignValueKeeper::Restore()
{
    bool bChanged = false;
    for (Entry_t& entry : m_Entries)
    {
        CGUIObject* pObject = entry.pObject.Get();
        if (pObject == nullptr)
            continue;
        const Values_t now = ValuesOf(*pObject);
        // A value goes back unless someone else set it since the preview did.
        const auto putBack = [&](auto Values_t::*pField, auto set) {
            if ((!entry.bShown || now.*pField == entry.shown.*pField) && now.*pField != entry.design.*pField)
            {
                set(entry.design.*pField);
                bChanged = true;
            }
        };
        pObject->InvalidateArea();
        putBack(&Values_t::fX, [pObject](float fValue) { pObject->SetXPos(fValue); });
        putBack(&Values_t::fY, [pObject](float fValue) { pObject->SetYPos(fValue); });
        putBack(&Values_t::fWidth, [pObject](float fValue) { pObject->SetWidth(fValue); });
        putBack(&Values_t::fHeight, [pObject](float fValue) { pObject->SetHeight(fValue); });
        putBack(&Values_t::ubAlpha, [pObject](Qo_UByte ubValue) { pObject->SetAlpha(ubValue); });
        putBack(&Values_t::bInvisible, [pObject](bool bValue) { pObject->SetInvisible(bValue); });
        pObject->InvalidateArea();
    }
    m_Entries.clear();
    return bChanged;
}

} // namespace qev
