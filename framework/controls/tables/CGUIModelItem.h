#ifndef CGUIMODELITEM_H
#define CGUIMODELITEM_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIValue.h"

// One cell of a table model: its value and whether views may change and
// select it.
class CGUIModelItem
{
public:
    // The model's own items: integer 0, editable and selectable.
    CGUIModelItem();
    CGUIModelItem(const CGUIValue& value, bool bEditable, bool bSelectable);
    virtual ~CGUIModelItem();

    const CGUIValue& GetValue() const { return m_Value; }
    void SetValue(const CGUIValue& value) { m_Value = value; }
    bool IsEditable() const { return editable; }
    bool IsSelectable() const { return selectable; }

    bool editable;
    bool selectable;

private:
    CGUIValue m_Value;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIMODELITEM_H
