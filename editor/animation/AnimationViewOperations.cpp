// The animation view's chain and animation selection, the rows that follow
// them, and the executor's operations on chains and animations.

#include "AnimationChainControl.h"
#include "AnimationChainModifier.h"
#include "AnimationControl.h"
#include "AnimationIDManager.h"
#include "AnimationListView.h"
#include "AnimationModifier.h"
#include "AnimationTimelineRow.h"
#include "AnimationView.h"
#include "CGUI.h"
#include "CGUIAnimation.h"
#include "CGUIAnimationChain.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "ConfirmDeleteAnimationCmd.h"
#include "DeleteAnimationChainCmd.h"
#include "DeleteAnimationCmd.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "TimelineCursor.h"
#include "TimelineNavigation.h"
#include "Workspace.h"

#include <algorithm>

namespace
{
// Keeps the chain list, the control and timeline rows and the edit history in step as the user
// selects, adds, copies, pastes and deletes chains and animations. Selecting a chain decides which
// one is shown, and SyncRows then matches both row lists to its animations. In both selections the
// last entry serves as the anchor of a Shift range. Pasted animations go through AppendAnimation,
// which hands them to their chain, while pasted chains are registered with the project's ID
// manager. Deletion is only asked for here; a command given to the message box carries it out.
unsigned PositionIn(const std::vector<qev::AnimationChainModifier*>& chains, const qev::AnimationChainModifier* p)
{
    return static_cast<unsigned>(std::find(chains.begin(), chains.end(), p) - chains.begin());
}
} // namespace

namespace qev
{

// Control is tested before Shift, so holding both toggles the clicked chain. Several chains can be
// selected, but only pShown has its animations displayed and becomes the current chain; null
// leaves nothing selected and nothing shown.
void AnimationView::SelectAnimationChain(AnimationChainModifier* pChain)
{
    m_pNavigation->SetTime(0);
    m_pChainPane->DeselectAllRows();
    const int iModifiers = CurrentModifiers();
    AnimationChainModifier* pShown = nullptr;
    if (pChain == nullptr)
    {
        m_SelectedChains.clear();
    }
    else if ((iModifiers & CGUIEvent::MOD_CONTROL) != 0)
    {
        const auto found = std::find(m_SelectedChains.begin(), m_SelectedChains.end(), pChain);
        if (found != m_SelectedChains.end())
            m_SelectedChains.erase(found);
        else
            m_SelectedChains.push_back(pChain);
        // The first remaining selection is shown, which need not be the chain just clicked. With
        // A, B selected, Control-clicking C gives A, B, C and still shows A; Control-clicking A
        // then leaves B, C and shows B.
        pShown = m_SelectedChains.empty() ? nullptr : m_SelectedChains.front();
    }
    else if ((iModifiers & CGUIEvent::MOD_SHIFT) != 0 && !m_SelectedChains.empty())
    {
        AnimationChainModifier* pAnchor = m_SelectedChains.back();
        // Row indices from the pane are used below as positions in the sorted chain list, so the
        // two orders have to agree.
        const unsigned uiClicked = m_pChainPane->IndexOfRowFor(pChain);
        const unsigned uiAnchor = m_pChainPane->IndexOfRowFor(pAnchor);
        m_SelectedChains.clear();
        if (Workspace* pWorkspace = OpenProject())
        {
            const auto& chains = pWorkspace->GetAnimationIDM()->GetSortedChains();
            // The range works in either direction: with the anchor at 4 and a click on 1, it adds
            // 1, 2 and 3. The size test keeps the index inside the list even when a row index lies
            // beyond it.
            for (unsigned i = std::min(uiClicked, uiAnchor); i <= std::max(uiClicked, uiAnchor) && i < chains.size();
                 ++i)
            {
                if (chains[i] != pAnchor)
                    m_SelectedChains.push_back(chains[i]);
            }
        }
        // The anchor goes in last because the next Shift click reads it from back(), so the range
        // can grow or shrink around the same chain.
        m_SelectedChains.push_back(pAnchor);
        pShown = pAnchor;
    }
    else
    {
        m_SelectedChains.assign(1, pChain);
        pShown = pChain;
    }
    for (AnimationChainModifier* pSelected : m_SelectedChains)
        m_pChainPane->SelectRowFor(pSelected);

    SyncRows(pShown);
    m_Selection.Clear();
    m_Selection.NotifyChanged();
    m_EventManager.Clear();
    if (pShown != nullptr)
        m_EventManager.AddModifiers(pShown->GetModifiers());
    m_Range.ClearModifiers();
    if (pShown != nullptr)
    {
        for (AnimationModifier* pAnimation : pShown->GetModifiers())
            m_Range.AddModifier(pAnimation);
    }
    // Chains read from the project or the undo history tell the view of
    // their edits too.
    ObserveAnimations(pShown);
    m_pCurrentChain = pShown;
    m_pChainPane->MarkActiveChain(m_pCurrentChain);
    UpdateButtonStates();
    StopAnimation();
    NoteShownView();
}

// Null clears the highlighted chain rows but leaves the animation selection as it is. Control on a
// selected animation removes it; on an unselected one, Shift wins over Control if there is an
// anchor and a current chain.
void AnimationView::SelectAnimation(AnimationModifier* pAnimation)
{
    m_pChainPane->DeselectAllRows();
    if (pAnimation == nullptr)
        return;
    const int iModifiers = CurrentModifiers();
    const bool bControl = (iModifiers & CGUIEvent::MOD_CONTROL) != 0;
    const bool bShift = (iModifiers & CGUIEvent::MOD_SHIFT) != 0;
    const bool bSelected = m_Selection.Contains(pAnimation);
    if (bControl && bSelected)
    {
        m_Selection.Remove(pAnimation);
    }
    else if (bShift && m_Selection.Count() != 0 && m_pCurrentChain != nullptr)
    {
        AnimationModifier* pAnchor = m_Selection.GetSelectedModifiers().back();
        const unsigned uiClicked = m_pCurrentChain->IndexOf(pAnimation);
        const unsigned uiAnchor = m_pCurrentChain->IndexOf(pAnchor);
        m_Selection.Clear();
        const unsigned uiCount = m_pCurrentChain->GetNumberOfModifiers();
        for (unsigned i = std::min(uiClicked, uiAnchor); i <= std::max(uiClicked, uiAnchor) && i < uiCount; ++i)
            m_Selection.Add(m_pCurrentChain->GetModifier(i));
        m_Selection.Add(pAnchor);
    }
    else if (bSelected || !bControl)
    {
        // Control on a selected animation was handled above, so this is a click without Control. A
        // Shift click lands here too when there is no anchor yet.
        m_Selection.SetSingle(pAnimation);
    }
    else
    {
        m_Selection.Add(pAnimation);
    }
    m_Selection.NotifyChanged();
}

// Reuses existing rows instead of rebuilding them. After pass i, rows 0 to i of both lists match
// animations 0 to i, so rows that no longer belong end up last. Rows A, B, C with animations C, A
// become C, B, A, then C, A, B, and the trailing B is removed.
void AnimationView::SyncRows(AnimationChainModifier* pChain)
{
    if (pChain == nullptr)
    {
        m_pControlPane->RemoveAllRows();
        m_pTimelineList->RemoveAllRows();
    }
    else
    {
        const auto& animations = pChain->GetModifiers();
        for (unsigned i = 0; i < animations.size(); ++i)
        {
            AnimationModifier* pAnimation = animations[i];
            const unsigned uiControl = m_pControlPane->IndexOfRowFor(pAnimation);
            if (uiControl < m_pControlPane->GetRows().size())
            {
                if (uiControl != i)
                    m_pControlPane->SwapRows(uiControl, i);
            }
            else
            {
                m_pControlPane->InsertRowAt(
                    new AnimationControl(pAnimation, nullptr, 0.0f, 0.0f, m_pControlPane->GetWidth(), 50.0f, 0), i);
            }
            const unsigned uiTimeline = m_pTimelineList->FindRowIndex(pAnimation);
            if (uiTimeline < m_pTimelineList->GetRows().size())
            {
                if (uiTimeline != i)
                    m_pTimelineList->SwapRows(uiTimeline, i);
            }
            else
            {
                m_pTimelineList->InsertRow(
                    new AnimationTimelineRow(pAnimation, &m_Range, nullptr, 0.0f, 0.0f, GetWidth(), 50.0f, 0), i);
            }
        }
        while (m_pControlPane->GetRows().size() > animations.size())
            m_pControlPane->RemoveRow(static_cast<unsigned>(animations.size()));
        while (m_pTimelineList->GetRows().size() > animations.size())
            m_pTimelineList->RemoveRow(static_cast<unsigned>(animations.size()));
        // Linking by index works only now, once both lists have the same order and length.
        for (unsigned i = 0; i < animations.size(); ++i)
        {
            if (auto* pControl = dynamic_cast<AnimationControl*>(m_pControlPane->GetRows()[i]))
                pControl->SetLinkedRow(m_pTimelineList->GetRows()[i]);
        }
    }
    m_pTimelineList->UpdateContentWidth();
    m_pTimelineList->Relayout();
    m_pControlPane->Relayout();
}

void AnimationView::AddChainControl(AnimationChainModifier* pChain)
{
    m_pChainPane->AddRow(
        new AnimationChainControl(this, pChain, nullptr, 0.0f, 0.0f, m_pChainPane->GetWidth(), 50.0f, 0));
    m_pChainPane->Relayout();
}

void AnimationView::ResolveChainAnimations()
{
    if (m_pCurrentChain == nullptr)
        return;
    for (AnimationModifier* pAnimation : m_pCurrentChain->GetModifiers())
        pAnimation->ResolveAnimation();
}

// Takes ownership of pAnimation once both pointers are non-null: either the chain receives it or
// it is destroyed here. On a null chain it returns without freeing, so the caller still has to.
void AnimationView::AppendAnimation(AnimationChainModifier* pChain, AnimationModifier* pAnimation)
{
    if (pChain == nullptr || pAnimation == nullptr)
        return;
    // A recorded segment can arrive after its chain went (the undo history
    // took it back meanwhile): it has nowhere to go.
    Workspace* pWorkspace = OpenProject();
    const std::vector<AnimationChainModifier*>* pChains =
        pWorkspace != nullptr ? &pWorkspace->GetAnimationIDM()->GetSortedChains() : nullptr;
    if (pChains != nullptr && std::find(pChains->begin(), pChains->end(), pChain) == pChains->end())
    {
        pAnimation->DeleteAnimation();
        delete pAnimation;
        return;
    }
    // Removing the view first keeps an animation that already reports to it from being registered
    // twice.
    pAnimation->RemoveObserver(static_cast<AnimationModifierObserver*>(this));
    pAnimation->AddObserver(static_cast<AnimationModifierObserver*>(this));
    pChain->AddModifier(pAnimation);
    m_Range.AddModifier(pAnimation);
    // The chain modifier owns the animation modifier and deletes it; the view
    // does not adopt it, which would delete it a second time.
    if (pChain->GetAnimationChain() != nullptr && pAnimation->GetAnimation() != nullptr)
        pChain->GetAnimationChain()->AddAnimation(pAnimation->GetAnimation(), pAnimation->GetStartTime());
    m_EventManager.AddModifier(pAnimation);
    m_EventManager.Refresh();
    // The rows stay with the current chain, whichever chain received the animation.
    SyncRows(pChain == m_pCurrentChain ? pChain : m_pCurrentChain);
    m_pTimelineList->UpdateContentWidth();
    m_pTimelineList->UpdateContentWidth();
    if (m_bTakingRecording)
        RecordEdit({EditorTextID::HISTORY_RECORD_ANIMATION, EditorTextID::HISTORY_RECORD_ANIMATIONS, {}});
    else
        RecordEdit({EditorTextID::HISTORY_ADD_ANIMATION, EditorTextID::HISTORY_ADD_ANIMATIONS,
                    {EditorTextField_t("NAME", pAnimation->GetName()), EditorTextField_t("CHAIN", ChainName(pChain))}});
}

void AnimationView::StoreAnimationCopies(const std::vector<AnimationModifier*>& animations)
{
    m_AnimationBuffer.clear();
    for (AnimationModifier* pAnimation : animations)
    {
        auto pCache = std::make_unique<AnimationModifierCache>();
        pCache->Duplicate(pAnimation);
        m_AnimationBuffer.push_back(std::move(pCache));
    }
}

// Creates new modifiers from the buffer and leaves the buffer filled, so the same copies can be
// pasted again, into whichever chain is current then.
void AnimationView::PasteAnimationCopies()
{
    for (const auto& pCache : m_AnimationBuffer)
    {
        AnimationModifier* pCopy = pCache->CreateModifier();
        if (pCopy == nullptr)
            continue;
        // AppendAnimation would return on a null chain without freeing the copy, so it is
        // destroyed here.
        if (m_pCurrentChain == nullptr)
        {
            pCopy->DeleteAnimation();
            delete pCopy;
            continue;
        }
        AppendAnimation(m_pCurrentChain, pCopy);
    }
}

void AnimationView::CopyAnimationChainsToBuffer()
{
    Workspace* pWorkspace = OpenProject();
    if (m_SelectedChains.empty() || m_pCurrentChain == nullptr || pWorkspace == nullptr)
        return;
    AnimationIDManager* pManager = pWorkspace->GetAnimationIDM();
    m_ChainBuffer.clear();
    for (AnimationChainModifier* pChain : pManager->GetSortedChains())
    {
        // PositionIn returns the vector's size for a chain that is not selected. Walking the
        // sorted list rather than the selection fixes the order: with A, B, C in the list and C,
        // then A selected, the buffer holds A, C. A chain without an animation chain is skipped
        // because its name is looked up through that object's ID.
        if (PositionIn(m_SelectedChains, pChain) >= m_SelectedChains.size() || pChain->GetAnimationChain() == nullptr)
            continue;
        auto pCache = std::make_unique<AnimationChainModifierCache>();
        pCache->Duplicate(pManager->GetIDName(pChain->GetAnimationChain()->GetChainID()), pChain);
        m_ChainBuffer.push_back(std::move(pCache));
    }
}

// Each chain is registered under its buffered name before its row is made and its name is read for
// the history. Every chain is noted separately, and a single RecordEdit follows the loop.
void AnimationView::PasteAnimationChains()
{
    Workspace* pWorkspace = OpenProject();
    if (pWorkspace == nullptr)
        return;
    const EditScope edit(*this);
    for (const auto& pCache : m_ChainBuffer)
    {
        AnimationChainModifier* pChain = pCache->CreateChainModifier();
        if (pChain == nullptr)
            continue;
        pWorkspace->GetAnimationIDM()->AddAnimationChain(pChain, pCache->GetName());
        AddChainControl(pChain);
        NoteEdit({EditorTextID::HISTORY_ADD_CHAIN, EditorTextID::HISTORY_ADD_CHAINS,
                  {EditorTextField_t("NAME", ChainName(pChain))}});
    }
    if (!m_ChainBuffer.empty())
        RecordEdit();
}

// Nothing is deleted here. The box takes three button texts and then three commands in the same
// order, so pDelete belongs to the second button, and the empty text and command fill the third
// place.
void AnimationView::QueueDeleteQuestion(Qo_Int32 iWhat, NSmartPtr::SharedPtr<CGUICommand> pDelete)
{
    // "Do you really want to delete " and what; the first button (placed
    // rightmost) only closes the box, the second deletes.
    const Qo_String question = MessageBoxCmd::Text(DELETE_QUESTION_TEXT_ID) + MessageBoxCmd::Text(iWhat) + "?";
    NSmartPtr::SharedPtr<CGUICommand> pBox(new MessageBoxCmd(
        MessageBoxCmd::QUESTION_ICON, MessageBoxCmd::Text(DELETE_TEXT_ID), question, MessageBoxCmd::Text(CANCEL_TEXT_ID),
        MessageBoxCmd::Text(DELETE_TEXT_ID), Qo_String(), NSmartPtr::SharedPtr<CGUICommand>(), pDelete,
        NSmartPtr::SharedPtr<CGUICommand>()));
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(pBox);
}

void AnimationView::ConfirmDeleteAnimations()
{
    if (m_Selection.Count() == 0)
        return;
    QueueDeleteQuestion(ANIMATIONS_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>(new DeleteAnimationCmd(this)));
}

void AnimationView::ConfirmDeleteAnimationChains()
{
    QueueDeleteQuestion(CHAINS_TEXT_ID, NSmartPtr::SharedPtr<CGUICommand>(new DeleteAnimationChainCmd(this)));
}

} // namespace qev
