#include "AnimationWindow.h"

#include "AnimationView.h"
#include "AttributeManager.h"
#include "CGUI.h"
#include "ControlHelpers.h"
#include "HelpLinkMap.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "SelectionPane.h"
#include "Window.h"
#include "Workspace.h"

#include <algorithm>

qev::AnimationWindow::AnimationWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pView(nullptr)
{
    CreateDockableMainObject(true, TITLE_TEXT);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/animation"));
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), MIN_WIDTH, MIN_HEIGHT);
    if (pClient == nullptr)
        return;
    GrowToMinimumSize();
    m_pView = new AnimationView(pClient, 0.0f, 0.0f, pClient->GetWidth(), pClient->GetHeight() - VIEW_BOTTOM_SPACE,
                                AnimationView::VIEW_ID);
    ControlHelpers::AnchorObject(m_pView, true, true, true, true);

    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
        return;
    if (Workspace* pWorkspace = pApplication->FindWorkspace())
        pWorkspace->AddProjectStateObserver(m_pView);
    // One selected animation is the attribute window's object; the view's
    // own selection only empties the canvas's.
    m_pView->GetAnimationSelection().AddSelectionObserver(pApplication->GetQEVController()->GetAttributeManager());
    if (auto* pPane = dynamic_cast<SelectionPane*>(pApplication->GetObjectByID(SelectionPane::OBJECT_ID, false)))
    {
        pPane->AddSelectionObserver(m_pView);
        m_pView->AddSelectionObserver(pPane);
    }
}

void qev::AnimationWindow::GrowToMinimumSize()
{
    // The timeline needs the window's minimum size from the start, also where
    // the window's share of a small screen is less; it stays on the screen
    // where the screen is large enough.
    auto* pFrame = dynamic_cast<Window*>(GetMainObject());
    if (pFrame == nullptr)
        return;
    if (pFrame->GetWidth() < pFrame->GetMinWidth())
        pFrame->SetWidth(pFrame->GetMinWidth());
    if (pFrame->GetHeight() < pFrame->GetMinHeight())
        pFrame->SetHeight(pFrame->GetMinHeight());
    if (const CGUICompositeObject* pParent = pFrame->GetParent())
    {
        if (pFrame->GetXPos() + pFrame->GetWidth() > pParent->GetWidth())
            pFrame->SetXPos(std::max(0.0f, pParent->GetWidth() - pFrame->GetWidth()));
        if (pFrame->GetYPos() + pFrame->GetHeight() > pParent->GetHeight())
            pFrame->SetYPos(std::max(0.0f, pParent->GetHeight() - pFrame->GetHeight()));
    }
}

void qev::AnimationWindow::OnHide()
{
    Dialog::OnHide();
    if (m_pView != nullptr)
        m_pView->EndPreview(DesignPreview::Recording::KEEP);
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
