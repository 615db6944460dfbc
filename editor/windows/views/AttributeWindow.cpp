/*
 * Builds the window's frame, its client area and the attribute view in that order, each one
 * needing the one before. If no client area results, the constructor ends early, the view pointer
 * stays null and the manager is given no view.
 */
#include "AttributeWindow.h"

#include "AttributeManager.h"
#include "AttributeView.h"
#include "CGUICompositeObject.h"
#include "ControlHelpers.h"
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
    CreateDockableMainObject(false, TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/attribute"));
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), MIN_SIZE, MIN_SIZE);
    if (pClient == nullptr)
        return;
    // The margin comes off once per side: a client area 300 wide gives a view 296 wide, placed at
    // 2.
    m_pAttributeView = new AttributeView(pAttributeManager, pClient, VIEW_MARGIN, VIEW_MARGIN,
                                         pClient->GetWidth() - 2.0f * VIEW_MARGIN,
                                         pClient->GetHeight() - 2.0f * VIEW_MARGIN, VIEW_ID);
    ControlHelpers::SkinScrollView(m_pAttributeView);
    // Every column in view, however narrow the window is made.
    m_pAttributeView->FitColumns();
    // Handed over last, so that the manager receives a view already skinned and fitted.
    if (pAttributeManager != nullptr)
        pAttributeManager->SetAttributeView(m_pAttributeView);
}

qev::AttributeWindow::~AttributeWindow() = default;
