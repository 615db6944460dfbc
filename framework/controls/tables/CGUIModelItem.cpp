#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "CGUIModelItem.h"

CGUIModelItem::CGUIModelItem() : editable(true), selectable(true), m_Value()
{
}

CGUIModelItem::CGUIModelItem(const CGUIValue& value, bool bEditable, bool bSelectable)
    : editable(bEditable), selectable(bSelectable), m_Value(value)
{
}

CGUIModelItem::~CGUIModelItem() = default;

#endif // VELTRA_PLAYER_BUILD
