#ifndef CONTEXTMENU_H
#define CONTEXTMENU_H

#include "CGUICompositeObject.h"

namespace qev
{

// The editor's pop-up menu, one instance owned by the application object,
// filled anew before each opening. So far it holds no entries and only
// closes.
class ContextMenu : public CGUICompositeObject
{
public:
    ContextMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const ObjectHandle_t& objectID);
    ~ContextMenu() override;

    // Hides the menu.
    void Close();
};

} // namespace qev

#endif
