/*
 * Keeps the selected animations as raw pointers in a vector and observes each one for as long as
 * it is in there. Add, Remove, SetSingle and Clear change the vector silently; the caller follows
 * with NotifyChanged or NotifyChangedExcept, which update the navigation's span before the
 * observers hear. A dragged bar arrives in OnMoveRequested, which settles one time difference for
 * the whole selection, moves every animation by it and then lets the range and the navigation
 * follow.
 */
#include "AnimationSelection.h"

#include "AnimationModifier.h"
#include "AnimationSelectionObserver.h"
#include "TimelineNavigation.h"
#include "TimelineRange.h"

#include <algorithm>
#include <limits>

namespace qev
{

AnimationSelection::AnimationSelection() : m_pNavigation(nullptr), m_pRange(nullptr)
{
}

AnimationSelection::~AnimationSelection()
{
    Clear();
}

void AnimationSelection::Add(AnimationModifier* pModifier)
{
    if (pModifier == nullptr)
        return;
    // Removing first keeps each modifier in the vector once and registered once; the modifier's
    // observer list makes no duplicate check of its own, so a second entry would move it twice per
    // drag.
    Remove(pModifier);
    pModifier->AddObserver(this);
    m_Selected.push_back(pModifier);
}

bool AnimationSelection::Remove(AnimationModifier* pModifier)
{
    const auto found = std::find(m_Selected.begin(), m_Selected.end(), pModifier);
    if (found == m_Selected.end())
        return false;
    m_Selected.erase(found);
    pModifier->RemoveObserver(this);
    return true;
}

void AnimationSelection::SetSingle(AnimationModifier* pModifier)
{
    Clear();
    Add(pModifier);
}

void AnimationSelection::Clear()
{
    for (AnimationModifier* pModifier : m_Selected)
        pModifier->RemoveObserver(this);
    m_Selected.clear();
}

bool AnimationSelection::Contains(const CGUIObject* pObject) const
{
    // Compares addresses without reading the object, and null is never contained.
    return pObject != nullptr && std::find(m_Selected.begin(), m_Selected.end(), pObject) != m_Selected.end();
}

void AnimationSelection::AddObserver(AnimationSelectionObserver* pObserver)
{
    m_Observers.Add(pObserver);
}

void AnimationSelection::RemoveObserver(AnimationSelectionObserver* pObserver)
{
    m_Observers.Remove(pObserver);
}

void AnimationSelection::NotifyChanged()
{
    UpdateNavigationRange();
    m_Observers.ForEach([this](AnimationSelectionObserver& observer) { observer.OnAnimationSelectionChanged(this); });
}

void AnimationSelection::NotifyChangedExcept(const AnimationSelectionObserver* pSender)
{
    UpdateNavigationRange();
    m_Observers.ForEach([this, pSender](AnimationSelectionObserver& observer) {
        if (&observer != pSender)
            observer.OnAnimationSelectionChanged(this);
    });
}

void AnimationSelection::PublishSelection()
{
    if (m_Selected.size() == 1)
        SetSingleSelection(m_Selected.front());
    else
        ClearSelection(true);
    NotifyObservers();
}

void AnimationSelection::UpdateNavigationRange()
{
    if (m_pNavigation == nullptr)
        return;
    if (m_Selected.empty())
    {
        m_pNavigation->HideSpan();
        return;
    }
    // The extremes let the first modifier set both ends. Spans of 200 to 500 and 400 to 900 show
    // as 200 to 900.
    unsigned uiStart = std::numeric_limits<unsigned>::max();
    unsigned uiFinish = 0;
    for (const AnimationModifier* pModifier : m_Selected)
    {
        uiStart = std::min(uiStart, pModifier->GetStartTime());
        uiFinish = std::max(uiFinish, pModifier->GetFinishTime());
    }
    m_pNavigation->ShowSpan(uiStart, uiFinish);
}

void AnimationSelection::OnMoveRequested(AnimationModifier* /*pModifier*/, const int& delta)
{
    int iDelta = delta;
    float fScroll = 0.0f;
    // The difference shrinks as the loop goes. With starts 300 and 100 and a drag of -250, the
    // first animation leaves it alone and the second cuts it to -100, so the whole selection moves
    // by -100 and keeps its distances.
    for (const AnimationModifier* pModifier : m_Selected)
    {
        const unsigned uiStart = pModifier->GetStartTime();
        const unsigned uiFinish = pModifier->GetFinishTime();
        // The earliest selected animation stops the drag at time 0.
        if (iDelta < 0 && static_cast<long long>(uiStart) + iDelta < 0)
            iDelta = -static_cast<int>(uiStart);
        if (m_pRange == nullptr)
            continue;
        // Measured with the times before this move, and the farthest overshoot wins: finishes 50
        // and 120 beyond the visible end scroll by 120. The comparison in front keeps the unsigned
        // difference from wrapping.
        if (iDelta > 0 && uiFinish > m_pRange->GetVisibleEnd())
            fScroll = std::max(fScroll, static_cast<float>(uiFinish - m_pRange->GetVisibleEnd()));
        if (iDelta < 0 && uiStart < m_pRange->GetVisibleStart())
            fScroll = std::min(fScroll, static_cast<float>(uiStart) - static_cast<float>(m_pRange->GetVisibleStart()));
    }
    // The bars, rows and chain of every moved animation follow; the
    // selection is not asked again. A copy: they may change the selection.
    const std::vector<AnimationModifier*> moved = m_Selected;
    for (AnimationModifier* pModifier : moved)
    {
        pModifier->MoveBy(iDelta);
        pModifier->NotifyMoveRequestedExcept(this, iDelta);
    }
    if (fScroll != 0.0f && m_pRange != nullptr)
        m_pRange->ScrollBy(static_cast<int>(fScroll));
    if (m_pNavigation != nullptr)
        m_pNavigation->MoveSpan(iDelta);
}

void AnimationSelection::OnMoveFinished(AnimationModifier* /*pModifier*/)
{
    UpdateNavigationRange();
}

void AnimationSelection::OnModifierReloaded(AnimationModifier* /*pModifier*/)
{
    UpdateNavigationRange();
}

void AnimationSelection::ReadFromStream()
{
    if (!m_Selected.empty())
        m_Selected.back()->ReadFromStream();
}

void AnimationSelection::WriteToStream(bool bWriteClassID)
{
    if (!m_Selected.empty())
        m_Selected.back()->WriteToStream(bWriteClassID);
}

} // namespace qev
