/*
 * Keeps a table of colour slots in step with global properties. Binding a slot registers the
 * object with the property, a notification makes the bound slots read their values again, and
 * GetColor answers from the table without a property lookup. A slot that is rebound, fixed or
 * reset goes through ReleaseProperty first, because several slots may depend on the same property.
 */
#include "CGUIColorPropertyObserver.h"

#include "CGUIComponentRegistry.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"

namespace
{
Qo_UInt32 ObserverPropertyColor(Qo_Int32 iPropertyID)
{
    // Properties are signed and colours unsigned: a property value of -1 becomes the colour
    // 0xFFFFFFFF.
    return static_cast<Qo_UInt32>(Properties()->GetGlobalPropertyInt(iPropertyID));
}
} // namespace

CGUIColorPropertyObserver::~CGUIColorPropertyObserver()
{
    m_ColorSlots.SetSize(0, false);
}

void CGUIColorPropertyObserver::OnNotification()
{
    for (unsigned i = 0; i < m_ColorSlots.GetSize(); ++i)
    {
        ColorSlot_t& slot = m_ColorSlots[i];
        // SetColorEntry can mark a slot as bound with ID 0; such a slot names no property and
        // keeps its colour.
        if (slot.ubUsesProperty != 0 && slot.iPropertyID != 0)
            slot.uiColor = ObserverPropertyColor(slot.iPropertyID);
    }
    OnColorPropertyChange();
}

void CGUIColorPropertyObserver::OnColorPropertyChange() {}

void CGUIColorPropertyObserver::SetColorEntry(unsigned uiIndex, bool bUsesProperty, Qo_UInt32 uiColor,
                                              Qo_Int32 iPropertyID)
{
    if (uiIndex >= m_ColorSlots.GetSize())
        m_ColorSlots.SetSize(uiIndex + 1, true);
    ColorSlot_t& slot = m_ColorSlots[uiIndex];
    slot.ubUsesProperty = bUsesProperty ? 1 : 0;
    slot.uiColor = uiColor;
    slot.iPropertyID = iPropertyID;
}

Qo_UInt32 CGUIColorPropertyObserver::GetColor(unsigned uiIndex) const
{
    return uiIndex < m_ColorSlots.GetSize() ? m_ColorSlots[uiIndex].uiColor : 0;
}

ColorOrProperty_t CGUIColorPropertyObserver::GetColorOrProperty(unsigned uiIndex) const
{
    ColorOrProperty_t pair;
    if (uiIndex >= m_ColorSlots.GetSize())
        return pair;
    const ColorSlot_t& slot = m_ColorSlots[uiIndex];
    if (slot.ubUsesProperty != 0)
    {
        pair.kind = 1;
        pair.value = static_cast<uint32_t>(slot.iPropertyID);
    }
    else
    {
        pair.value = slot.uiColor;
    }
    return pair;
}

void CGUIColorPropertyObserver::ReleaseProperty(unsigned uiIndex)
{
    // The index must be in range, which the callers check, and the slot must still hold the old
    // ID. With slots 0 and 1 both on property 7, releasing slot 0 finds slot 1 and goes on
    // observing; once slot 0 is cleared, releasing slot 1 ends it.
    const Qo_Int32 iPropertyID = m_ColorSlots[uiIndex].iPropertyID;
    if (iPropertyID == 0)
        return;
    for (unsigned i = 0; i < m_ColorSlots.GetSize(); ++i)
    {
        if (i != uiIndex && m_ColorSlots[i].iPropertyID == iPropertyID)
            return;
    }
    Properties()->RemoveObserver(iPropertyID, this);
}

void CGUIColorPropertyObserver::SetColor(unsigned uiIndex, Qo_UInt32 uiColor)
{
    if (uiIndex >= m_ColorSlots.GetSize())
        return;
    ReleaseProperty(uiIndex);
    ColorSlot_t& slot = m_ColorSlots[uiIndex];
    slot.uiColor = uiColor;
    slot.ubUsesProperty = 0;
    slot.iPropertyID = 0;
}

void CGUIColorPropertyObserver::SetColorProperty(unsigned uiIndex, Qo_Int32 iPropertyID)
{
    if (uiIndex >= m_ColorSlots.GetSize() || m_ColorSlots[uiIndex].iPropertyID == iPropertyID)
        return;
    // Read first: an unknown property throws before the slot changed.
    const Qo_UInt32 uiColor = ObserverPropertyColor(iPropertyID);
    // Has to come before the new ID is stored, which would hide the one to be released.
    ReleaseProperty(uiIndex);
    ColorSlot_t& slot = m_ColorSlots[uiIndex];
    slot.iPropertyID = iPropertyID;
    Properties()->AddObserver(iPropertyID, this);
    slot.uiColor = uiColor;
    slot.ubUsesProperty = 1;
}

void CGUIColorPropertyObserver::SetColorOrProperty(unsigned uiIndex, const ColorOrProperty_t& colorOrProperty)
{
    if (colorOrProperty.kind == 0)
        SetColor(uiIndex, colorOrProperty.value);
    else if (colorOrProperty.kind == 1)
        SetColorProperty(uiIndex, static_cast<Qo_Int32>(colorOrProperty.value));
}

void CGUIColorPropertyObserver::ResetColorSlot(unsigned uiIndex)
{
    if (uiIndex >= m_ColorSlots.GetSize())
        return;
    ReleaseProperty(uiIndex);
    m_ColorSlots[uiIndex] = ColorSlot_t();
}
