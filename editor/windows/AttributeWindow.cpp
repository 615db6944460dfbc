/*
 * Builds the attribute tool window on the Dialog base: the constructor keeps the manager pointer,
 * creates a frame that shows at once and registers a manual page under the dialog ID.
 */
#include "AttributeWindow.h"

#include "HelpLinkMap.h"

qev::AttributeWindow::AttributeWindow(AttributeManager* pAttributeManager, CGUICompositeObject* const& pParent,
                                      const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                                      const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_pAttributeManager(pAttributeManager)
{
    CreateDockableMainObject(false);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/attribute"));
}

qev::AttributeWindow::~AttributeWindow() = default;
