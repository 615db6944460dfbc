/*
 * Builds the dialog list's tool window: a dockable frame that shows at once, and a help link
 * stored under the window's own dialog ID.
 */
#include "DialogListWindow.h"

#include "HelpLinkMap.h"

qev::DialogListWindow::DialogListWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                        const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    CreateDockableMainObject(false);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/dialoglist"));
}

qev::DialogListWindow::~DialogListWindow() = default;
