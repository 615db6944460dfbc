/*
 * Shows one animation as a bar and keeps the bar, the modifier's time span and the shared list of
 * selected bars in step. Pointer events and modifier notifications can both lead to CreateBar,
 * which builds the bar, writes the span to the modifier and passes the bar to SetBar; that removes
 * the predecessor through DeleteBar before the row adopts the new one. What the bar reports comes
 * back through the observer methods and goes on to the row's own observers. A null m_pBar means an
 * empty row.
 */
#include "AnimationTimelineRow.h"

#include "AnimationModifier.h"
#include "CGUIAnimationTrigger.h"
#include "CGUIGeometryObject.h"
#include "ControlHelpers.h"
#include "TimelineBar.h"
#include "TimelineOverlapBar.h"
#include "TimelineRange.h"
#include "TimelineStaticWidthBar.h"

#include <algorithm>

namespace
{
void AnchorAllSides(CGUIObject* pObject)
{
    ControlHelpers::AnchorObject(pObject, true, true, true, true);
}
} // namespace

namespace qev
{

AnimationTimelineRow::AnimationTimelineRow(AnimationModifier* pModifier, TimelineRange* pRange,
                                           CGUICompositeObject* pParent, const float& fX, const float& fY,
                                           const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : AnimationListViewRow(pParent, fX, fY, fWidth, fHeight, objectID), m_pModifier(pModifier),
      m_pBackground(nullptr), m_pBarArea(nullptr), m_pOverlapArea(nullptr), m_pBar(nullptr), m_pRange(pRange),
      m_pSharedList(nullptr)
{
    if (m_pModifier != nullptr)
        m_pModifier->AddObserver(this);
    if (m_pRange != nullptr)
        m_pRange->AddObserver(this);

    // The fill stands 3 units in from the top and bottom: a row 50 high gets a rectangle 44 high.
    m_pBackground = new CGUIGeometryObject(this, 0.0f, 3.0f, fWidth, fHeight - 6.0f, NORMAL_COLOR,
                                           CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    m_pBackground->SetBorderColor(0xFF000000);
    AnchorAllSides(m_pBackground);
    m_pBarArea = new CGUICompositeObject(this, 0.0f, 0.0f, fWidth, fHeight, 0);
    AnchorAllSides(m_pBarArea);
    // The bar area must exist by now because CreateBar makes the bar its child. The shared list is
    // still null here; SetSharedList hands it to this bar later.
    if (m_pBar == nullptr && m_pModifier != nullptr)
        CreateBar(m_pModifier->GetStartTime(), m_pModifier->GetFinishTime());
    m_pOverlapArea = new CGUICompositeObject(this, 0.0f, 0.0f, fWidth, fHeight, 0);
    AnchorAllSides(m_pOverlapArea);
    SetNormalColor();
}

AnimationTimelineRow::~AnimationTimelineRow()
{
    if (m_pModifier != nullptr)
        m_pModifier->RemoveObserver(this);
    if (m_pRange != nullptr)
        m_pRange->RemoveObserver(this);
    // The bars are children and go with the row.
    m_OverlapBars.clear();
    m_pBar = nullptr;
}

void AnimationTimelineRow::CreateBar(unsigned uiStart, unsigned uiFinish)
{
    if (m_pModifier == nullptr)
        return;
    const float fWidth = GetWidth();
    const float fHeight = GetHeight();
    TimelineBar* pBar = nullptr;
    // The cast also yields null for a modifier without an animation, which then gets the ordinary
    // bar.
    if (dynamic_cast<CGUIAnimationTrigger*>(m_pModifier->GetAnimation()) != nullptr)
        pBar = new TimelineStaticWidthBar(m_pModifier, m_pRange, m_pBarArea, 0.0f, 0.0f, fWidth, fHeight, 0);
    else
        pBar = new TimelineBar(m_pModifier, m_pRange, m_pBarArea, 0.0f, 0.0f, fWidth, fHeight, 0);
    pBar->SetSelectedBars(m_pSharedList);
    m_pModifier->SetStartAndFinishTime(uiStart, uiFinish);
    pBar->UpdateGeometry();
    SetBar(pBar);
}

void AnimationTimelineRow::SetBar(TimelineBar* pBar)
{
    // Must come before the assignment: DeleteBar deletes whatever m_pBar points to, which would
    // otherwise be the new bar.
    DeleteBar(pBar);
    m_pBar = pBar;
    AnchorAllSides(m_pBar);
    m_pBar->AddObserver(this);
    NotifyRowSizeChanged();
}

void AnimationTimelineRow::DeleteBar(TimelineBar* pSuccessor)
{
    if (m_pBar == nullptr)
        return;
    // The list must never hold a deleted bar: the bars walk it while dragged.
    if (m_pSharedList != nullptr)
    {
        // With a list of A, B, C and B as the current bar, a successor N gives A, N, C, and no
        // successor gives A, C. A bar that is not selected leaves the list untouched.
        const auto found = std::find(m_pSharedList->begin(), m_pSharedList->end(), m_pBar);
        if (found != m_pSharedList->end())
        {
            if (pSuccessor != nullptr)
                *found = pSuccessor;
            else
                m_pSharedList->erase(found);
        }
    }
    TimelineBar* pOld = m_pBar;
    // Cleared before the delete, so that a call reaching the row while the bar is destroyed finds
    // an empty row and not a dying bar.
    m_pBar = nullptr;
    delete pOld;
}

bool AnimationTimelineRow::DoClick(const float& fX, const float& fY)
{
    if (m_pBar != nullptr)
    {
        if (m_pBar->DoClick(fX, fY))
            return true;
    }
    else if (m_pModifier != nullptr)
    {
        // A click at time 1000 gives a bar from 1000 to 1200.
        const unsigned uiStart = TimeAt(fX);
        CreateBar(uiStart, uiStart + DEFAULT_LENGTH);
        m_pModifier->NotifyTimingChanged();
    }
    // Reached after drawing a bar and also when an existing bar declines the click, so the base
    // class handles both cases.
    return AnimationListViewRow::DoClick(fX, fY);
}

bool AnimationTimelineRow::DoButtonDown(const float& fX, const float& fY)
{
    if (m_pBar != nullptr)
        m_pBar->DoButtonDown(fX, fY);
    return true;
}

bool AnimationTimelineRow::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    if (m_pBar == nullptr && m_pModifier != nullptr)
    {
        const unsigned uiTime = TimeAt(fX);
        // Start and finish coincide at first, for example both at 500; a first movement of 4 then
        // grabs the finish, while one of -4 or 0 grabs the start.
        CreateBar(uiTime, uiTime);
        if (fDx > 0.0f)
            m_pBar->BeginFinishResize();
        else
            m_pBar->BeginStartResize();
    }
    // The movement that created the bar is passed to it as well, so the first drag step is not
    // lost.
    return m_pBar != nullptr && m_pBar->DoDrag(fDx, fDy, fX, fY);
}

bool AnimationTimelineRow::DoDragEnd(const float& fX, const float& fY)
{
    return m_pBar != nullptr && m_pBar->DoDragEnd(fX, fY);
}

bool AnimationTimelineRow::DoMouseEnter(const float& fX, const float& fY)
{
    return m_pBar != nullptr && m_pBar->DoMouseEnter(fX, fY);
}

bool AnimationTimelineRow::DoMouseLeave(const float& fX, const float& fY)
{
    return m_pBar != nullptr && m_pBar->DoMouseLeave(fX, fY);
}

bool AnimationTimelineRow::DoMouseMove(const float& fX, const float& fY)
{
    return m_pBar != nullptr && m_pBar->DoMouseMove(fX, fY);
}

void AnimationTimelineRow::Deselect()
{
    SetNormalColor();
    ClearSelectedFlag();
}

float AnimationTimelineRow::GetPreferredHeight()
{
    const float fWanted = m_pBar != nullptr ? m_pBar->GetWantedHeight() : 0.0f;
    // A wanted height of 72 is kept, while 30, or an empty row's 0, becomes 50.
    return fWanted > MINIMUM_HEIGHT ? fWanted : MINIMUM_HEIGHT;
}

void AnimationTimelineRow::SetNormalColor()
{
    m_pBackground->SetFillColor(NORMAL_COLOR);
    m_pBackground->InvalidateArea();
}

void AnimationTimelineRow::SetHighlightColor()
{
    m_pBackground->SetFillColor(HIGHLIGHT_COLOR);
    m_pBackground->InvalidateArea();
}

Qo_String AnimationTimelineRow::GetToolTipText() const
{
    return m_pBar != nullptr ? m_pBar->GetInfoText() : Qo_String();
}

void AnimationTimelineRow::AddOverlapBar(AnimationModifier* pOtherModifier)
{
    auto* pOverlap = new TimelineOverlapBar(m_pModifier, m_pRange, pOtherModifier, m_pOverlapArea, 0.0f, 0.0f,
                                            GetWidth(), GetHeight());
    AnchorAllSides(pOverlap);
    m_OverlapBars.push_back(pOverlap);
}

void AnimationTimelineRow::RemoveOverlapBars(const AnimationModifier* pOtherModifier)
{
    // Survivors are collected in a second vector, in their old order, so the loop does not alter
    // the one it walks and the swap leaves no pointer to a deleted mark.
    std::vector<TimelineOverlapBar*> kept;
    for (TimelineOverlapBar* pOverlap : m_OverlapBars)
    {
        if (pOverlap->GetOtherModifier() == pOtherModifier)
            delete pOverlap;
        else
            kept.push_back(pOverlap);
    }
    m_OverlapBars.swap(kept);
}

void AnimationTimelineRow::SetSharedList(std::vector<TimelineBar*>* pSharedList)
{
    // An existing bar gets the list at once; later ones receive it in CreateBar.
    m_pSharedList = pSharedList;
    if (m_pBar != nullptr)
        m_pBar->SetSelectedBars(pSharedList);
}

unsigned AnimationTimelineRow::TimeAt(const float& fX) const
{
    // The row's own absolute position is subtracted first: with the row at 200, a pointer at 260
    // is an offset of 60. Without a range the time is 0.
    return m_pRange != nullptr ? m_pRange->TimeAtOffset(fX - GetAbsXPos(), GetWidth()) : 0;
}

void AnimationTimelineRow::OnAnimationRemoved(AnimationModifier* /*pModifier*/)
{
    // The modifier pointer stays set, so a later click or drag can draw a new bar.
    DeleteBar(nullptr);
}

void AnimationTimelineRow::OnValuesChanged(AnimationModifier* /*pModifier*/)
{
    // A finish time of 0 counts as no span and leaves an empty row empty.
    if (m_pBar == nullptr && m_pModifier->GetFinishTime() != 0)
        CreateBar(m_pModifier->GetStartTime(), m_pModifier->GetStartTime() + DEFAULT_LENGTH);
    if (m_pBar != nullptr)
        m_pBar->UpdateGeometry();
}

void AnimationTimelineRow::OnModifierReloaded(AnimationModifier* /*pModifier*/)
{
    // Runs even when a bar exists; SetBar then replaces it, and a selected bar's place in the
    // shared list passes to the new one.
    CreateBar(m_pModifier->GetStartTime(), m_pModifier->GetFinishTime());
    for (TimelineOverlapBar* pOverlap : m_OverlapBars)
        pOverlap->Update();
}

void AnimationTimelineRow::OnBarHeightChanged(TimelineBar* /*pBar*/)
{
    NotifyRowSizeChanged();
}

void AnimationTimelineRow::OnBarPressed(TimelineBar* /*pBar*/)
{
    NotifyRowClicked();
}

void AnimationTimelineRow::OnBarDragFinished(TimelineBar* /*pBar*/)
{
    NotifyRowContentChanged();
}

} // namespace qev
