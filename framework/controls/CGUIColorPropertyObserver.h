#ifndef CGUICOLORPROPERTYOBSERVER_H
#define CGUICOLORPROPERTYOBSERVER_H

#include "CGUIObserver.h"
#include "ColorOrProperty_t.h"
#include "Qo_TArray.h"
#include "Qo_Types.h"

// The colour slots of texts and controls. Each slot is either a fixed ARGB
// colour or bound to a global colour property; a bound slot keeps the
// property's last value and follows its changes, because the object
// observes every property one of its slots is bound to. A class creates its
// slots in its constructors (SetColorEntry).
class CGUIColorPropertyObserver : public CGUIObserver
{
public:
    CGUIColorPropertyObserver() = default;
    // Frees the table; the observer base then leaves every property.
    ~CGUIColorPropertyObserver() override;

    // A bound property tells of a change: every bound slot reads its
    // property's value again, then OnColorPropertyChange runs.
    using CGUIObserver::OnNotification;
    void OnNotification() override;
    // What a class does after its bound colours changed; nothing here.
    virtual void OnColorPropertyChange();

    // Writes the slot as given, growing the table to index + 1 when needed;
    // observes nothing.
    void SetColorEntry(unsigned uiIndex, bool bUsesProperty, Qo_UInt32 uiColor, Qo_Int32 iPropertyID);
    // 0 beyond the table.
    Qo_UInt32 GetColor(unsigned uiIndex) const;
    // (1, property ID) for a bound slot, (0, colour) otherwise; (0, 0)
    // beyond the table.
    ColorOrProperty_t GetColorOrProperty(unsigned uiIndex) const;
    // A fixed colour; the binding, if any, is dropped. Ignored beyond the
    // table.
    void SetColor(unsigned uiIndex, Qo_UInt32 uiColor);
    // Binds the slot and takes the property's current value; nothing when
    // the slot holds the ID already. Slots exist from construction on, so
    // an index beyond the table is ignored.
    void SetColorProperty(unsigned uiIndex, Qo_Int32 iPropertyID);
    // Kind 0 a fixed colour, kind 1 a binding, other kinds nothing.
    void SetColorOrProperty(unsigned uiIndex, const ColorOrProperty_t& colorOrProperty);
    // Drops the binding and zeroes the slot; ignored beyond the table.
    void ResetColorSlot(unsigned uiIndex);

    unsigned GetColorSlotCount() const { return m_ColorSlots.GetSize(); }

private:
    struct ColorSlot_t
    {
        Qo_UByte ubUsesProperty = 0;
        Qo_UInt32 uiColor = 0;
        Qo_Int32 iPropertyID = 0;
    };

    // Stops observing the slot's property unless another slot holds it too.
    void ReleaseProperty(unsigned uiIndex);

    Qo_TArray<ColorSlot_t> m_ColorSlots;
};

#endif // CGUICOLORPROPERTYOBSERVER_H
