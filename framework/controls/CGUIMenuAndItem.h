#ifndef CGUIMENUANDITEM_H
#define CGUIMENUANDITEM_H

class CGUIMenu;
class CGUIMenuItem;
class CGUIObject;

// One entry of a menu or menu bar: the item, the menu it opens and the
// object shown after it. The entry list of the menu owns the record; the
// three objects are children of the menu (an open menu one of the bar's).
struct CGUIMenuAndItem
{
    CGUIMenuItem* pItem = nullptr;
    CGUIMenu* pSubMenu = nullptr;
    CGUIObject* pSeparator = nullptr;
};

#endif // CGUIMENUANDITEM_H
