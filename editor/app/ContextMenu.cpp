#include "ContextMenu.h"

qev::ContextMenu::ContextMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                              const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

qev::ContextMenu::~ContextMenu() = default;

void qev::ContextMenu::Close()
{
    SetInvisible(true);
}
