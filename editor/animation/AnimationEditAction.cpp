/*
 * Switches the project's animation chains between two stored states. Undo and Redo differ only in
 * the pair of state and view state they hand to Show, which lets an existing AnimationView apply
 * both and otherwise restores the chains directly. The states are shared and const, so an action
 * can be undone and redone repeatedly.
 */
#include "AnimationEditAction.h"

#include "AnimationIDManager.h"
#include "AnimationStateCache.h"
#include "AnimationView.h"
#include "CGUI.h"
#include "Workspace.h"

namespace qev
{

AnimationEditAction::AnimationEditAction(const Qo_String& description,
                                         std::shared_ptr<const AnimationStateCache> pBefore,
                                         const AnimationViewState& shownBefore,
                                         std::shared_ptr<const AnimationStateCache> pAfter,
                                         const AnimationViewState& shownAfter)
    : m_pBefore(std::move(pBefore)), m_pAfter(std::move(pAfter)), m_ShownBefore(shownBefore),
      m_ShownAfter(shownAfter)
{
    m_Description = description;
    m_bModifiesProject = true;
    // Reads the members, since the parameters were moved from in the initialiser list. Two equal
    // states, or a missing one, mark the action as having no effect.
    m_bHasEffect = m_pBefore != nullptr && m_pAfter != nullptr && !m_pBefore->IsSameAs(*m_pAfter);
}

AnimationEditAction::~AnimationEditAction() = default;

bool AnimationEditAction::Undo()
{
    return Show(m_pBefore, m_ShownBefore);
}

bool AnimationEditAction::Redo()
{
    return Show(m_pAfter, m_ShownAfter);
}

bool AnimationEditAction::Show(const std::shared_ptr<const AnimationStateCache>& pState,
                               const AnimationViewState& shown)
{
    Workspace* pWorkspace = FindWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized() || pState == nullptr)
        return false;
    CGUI* pRoot = CGUI::GetInstance();
    auto* pView = dynamic_cast<AnimationView*>(pRoot->GetObjectByID(AnimationView::VIEW_ID, false));
    if (pView != nullptr)
        return pView->ShowAnimationState(pState, shown);
    // Without the window only the chains change.
    return pState->Restore(*pWorkspace->GetAnimationIDM());
}

} // namespace qev
