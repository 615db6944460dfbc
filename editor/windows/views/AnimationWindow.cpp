#include "AnimationWindow.h"

#include "AnimationView.h"
#include "AttributeManager.h"
#include "CGUI.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "SelectionPane.h"
#include "Workspace.h"

qev::AnimationWindow::AnimationWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pView(nullptr)
{
    CreateDockableMainObject(true, TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/animation"));
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), MIN_WIDTH, MIN_HEIGHT);
    if (pClient == nullptr)
        return;
    m_pView = new AnimationView(pClient, 0.0f, 0.0f, pClient->GetWidth(), pClient->GetHeight() - VIEW_BOTTOM_SPACE,
                                AnimationView::VIEW_ID);
    ControlHelpers::AnchorObject(m_pView, true, true, true, true);

    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
        return;
    if (Workspace* pWorkspace = pApplication->FindWorkspace())
        pWorkspace->AddProjectStateObserver(m_pView);
    m_pView->AddSelectionObserver(pApplication->GetQEVController()->GetAttributeManager());
    if (auto* pPane = dynamic_cast<SelectionPane*>(pApplication->GetObjectByID(SelectionPane::OBJECT_ID, false)))
    {
        pPane->AddSelectionObserver(m_pView);
        m_pView->AddSelectionObserver(pPane);
    }
}

qev::AnimationWindow::~AnimationWindow()
{
    // The pane may outlive the view: it must not keep telling it.
    CGUI* pApplication = CGUI::GetInstance();
    if (m_pView == nullptr || pApplication == nullptr)
        return;
    if (auto* pPane = dynamic_cast<SelectionPane*>(pApplication->GetObjectByID(SelectionPane::OBJECT_ID, false)))
        pPane->RemoveSelectionObserver(m_pView);
}
