#include "AnimationView.h"

#include "AttributeManager.h"
#include "CGUI.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "Workspace.h"

namespace
{
qev::MyGUI* AnimationViewEditor()
{
    return dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
}
} // namespace

namespace qev
{

AnimationView::AnimationView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID), m_pCurrentChain(nullptr)
{
    if (MyGUI* pEditor = AnimationViewEditor())
        pEditor->GetQEVController()->GetAttributeManager()->AddAttributeObserver(this);
}

AnimationView::~AnimationView()
{
    MyGUI* pEditor = AnimationViewEditor();
    if (pEditor == nullptr)
        return;
    try
    {
        pEditor->GetQEVController()->GetAttributeManager()->RemoveAttributeObserver(this);
    }
    catch (...)
    {
        // Shut down already: nobody is left to tell the view anything.
    }
    if (Workspace* pWorkspace = pEditor->FindWorkspace())
        pWorkspace->RemoveProjectStateObserver(this);
}

void AnimationView::SelectAnimationChain(AnimationChainModifier* pChain)
{
    m_SelectedChains.clear();
    if (pChain != nullptr)
        m_SelectedChains.push_back(pChain);
    m_pCurrentChain = pChain;
}

void AnimationView::SelectionChanged(SelectionSubject* /*pSubject*/)
{
}

void AnimationView::OnAttributeChanged(CGUIObject* /*pObject*/)
{
}

void AnimationView::OnProjectOpened()
{
    SelectAnimationChain(nullptr);
}

void AnimationView::OnProjectModified()
{
}

void AnimationView::OnProjectUnmodified()
{
}

void AnimationView::OnProjectClosed()
{
    SelectAnimationChain(nullptr);
}

void AnimationView::OnDialogSelected()
{
}

void AnimationView::OnNoDialogSelected()
{
}

} // namespace qev
