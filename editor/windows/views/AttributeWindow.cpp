#include "AttributeWindow.h"

#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUICompositeObject.h"
#include "HelpLinkMap.h"

namespace attribute_window
{
constexpr ObjectHandle_t VIEW_ID = 60;
constexpr float VIEW_MARGIN = 2.0f;
} // namespace attribute_window

qev::AttributeWindow::AttributeWindow(AttributeManager* pAttributeManager, CGUICompositeObject* const& pParent,
                                      const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                                      const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID),
      m_pAttributeManager(pAttributeManager),
      m_pAttributeView(nullptr)
{
    using namespace attribute_window;
    CreateDockableMainObject(false);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/attribute"));
    auto* pContent = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (pContent == nullptr)
        return;
    m_pAttributeView = new AttributeView(pAttributeManager, pContent, VIEW_MARGIN, VIEW_MARGIN,
                                         pContent->GetWidth() - 2.0f * VIEW_MARGIN,
                                         pContent->GetHeight() - 2.0f * VIEW_MARGIN, VIEW_ID);
    // The view keeps the framework's scroll bars: the editor's scroll-bar
    // images are not among its resources yet, and asking for them at
    // start-up only logs their absence.
    if (pAttributeManager != nullptr)
        pAttributeManager->SetAttributeView(m_pAttributeView);
}

qev::AttributeWindow::~AttributeWindow() = default;
