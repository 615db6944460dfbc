/*
 * Runs one dialog change from start to end and leaves its look to the three operations of a
 * subclass. StartTransition lists the dialogs, locks the input, calls PrepareTransition and
 * registers with the timer. Each tick then reaches DoAnimate, which hands the elapsed share to
 * DoTransition until EndTransition takes the final step and cleans up. Two lists shared by all
 * transitions record the dialogs in use and the running transitions, so that a dialog already in a
 * run is refused for another.
 */
#include "CGUITransitionBase.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEasing.h"
#include "CGUIEventHandler.h"
#include "CGUIServices.h"
#include "CGUITimer.h"
#include "CGUITrace.h"

namespace
{
constexpr unsigned DefaultFrameRate = 60;

// Compares addresses only and never reads the objects, so it can walk over the entry of an object
// that has been deleted.
bool TransitionListContains(const Qo_TListDoubleLinked<CGUIObject*>& list, const CGUIObject* pObject)
{
    for (auto* pNode = list.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pObject)
            return true;
    }
    return false;
}

void LockInput(bool bLocked)
{
    CGUIComponentRegistry::GetInstance()->GetEventHandler()->SetInputLock(bLocked);
}
} // namespace

CGUITransitionBase::CGUITransitionBase(const unsigned& uiDuration, const bool& bDeleteSelf)
    : m_pListedSource(nullptr), m_pListedDestination(nullptr), m_uiFrameRate(DefaultFrameRate), m_fElapsed(0.0f),
      m_uiDuration(uiDuration), m_bDeleteSource(false), m_bDeleteSelf(bDeleteSelf), m_bRunning(false)
{
}

CGUITransitionBase::~CGUITransitionBase()
{
    // The timer entry goes with the timer-client base.
    if (m_bRunning)
    {
        // Reached only when the transition is destroyed in mid-run: EndTransition clears
        // m_bRunning through Unlist before it deletes the transition, so the input is not unlocked
        // a second time.
        LockInput(false);
        Unlist();
    }
}

void CGUITransitionBase::StartAnimation()
{
}

void CGUITransitionBase::StopAnimation()
{
}

bool CGUITransitionBase::IsAnimating() const
{
    return CGUIAnimatable::IsAnimating();
}

unsigned CGUITransitionBase::GetStepInterval() const
{
    // The integer division drops the remainder: rate 60 gives 16 ms, and a rate above 1000 gives
    // 0, which is raised to 1.
    const unsigned uiInterval = 1000u / m_uiFrameRate;
    return uiInterval == 0 ? 1u : uiInterval;
}

void CGUITransitionBase::SetFrameRate(const unsigned& uiFrameRate)
{
    // Keeps the divisor in GetStepInterval above 0.
    m_uiFrameRate = uiFrameRate == 0 ? 1u : uiFrameRate;
}

float CGUITransitionBase::GetTransitionWidth() const
{
    // Read afresh at each call, so if the source is deleted during the run the root's width takes
    // over, or 0 without a root.
    if (GetSource() != nullptr)
        return GetSource()->GetWidth();
    const CGUI* pRoot = CGUI::GetInstance();
    return pRoot != nullptr ? pRoot->GetWidth() : 0.0f;
}

float CGUITransitionBase::GetTransitionHeight() const
{
    if (GetSource() != nullptr)
        return GetSource()->GetHeight();
    const CGUI* pRoot = CGUI::GetInstance();
    return pRoot != nullptr ? pRoot->GetHeight() : 0.0f;
}

float CGUITransitionBase::Ease(const int& iEasingType, const float& fRatio, const float& fStart,
                               const float& fChange) const
{
    // The ratio is turned back into a time: ratio 0.25 of a 400 ms duration asks the curve for
    // time 100 of 400.
    const float fDuration = static_cast<float>(m_uiDuration);
    return EaseOver(iEasingType, fDuration * fRatio, fStart, fChange, fDuration);
}

float CGUITransitionBase::EaseOver(const int& iEasingType, const float& fTime, const float& fStart,
                                   const float& fChange, const float& fDuration) const
{
    CGUIEasing easing;
    return easing.Ease(static_cast<unsigned>(iEasingType), fTime, fStart, fChange, fDuration);
}

Qo_TListDoubleLinked<CGUIObject*>& CGUITransitionBase::ObjectsInTransition()
{
    static Qo_TListDoubleLinked<CGUIObject*> list;
    return list;
}

Qo_TListDoubleLinked<CGUITransitionBase*>& CGUITransitionBase::RunningTransitions()
{
    static Qo_TListDoubleLinked<CGUITransitionBase*> list;
    return list;
}

void CGUITransitionBase::DropDeletedEntries()
{
    for (auto* pNode = RunningTransitions().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUITransitionBase* pTransition = pNode->m_Element;
        // An empty safe pointer beside a listed address means that the dialog was deleted. Its
        // entry has to go, since a new object could get the same address and would then count as
        // being in transition. Only the list of objects changes here, so the walk over the running
        // transitions stays valid.
        if (pTransition->m_pListedSource != nullptr && pTransition->GetSource() == nullptr)
        {
            ObjectsInTransition().Remove(pTransition->m_pListedSource);
            pTransition->m_pListedSource = nullptr;
        }
        if (pTransition->m_pListedDestination != nullptr && pTransition->GetDestination() == nullptr)
        {
            ObjectsInTransition().Remove(pTransition->m_pListedDestination);
            pTransition->m_pListedDestination = nullptr;
        }
    }
}

bool CGUITransitionBase::IsInTransition(const CGUIObject* pObject)
{
    if (pObject == nullptr)
        return false;
    DropDeletedEntries();
    return TransitionListContains(ObjectsInTransition(), pObject);
}

void CGUITransitionBase::Unlist()
{
    if (m_pListedSource != nullptr)
        ObjectsInTransition().Remove(m_pListedSource);
    if (m_pListedDestination != nullptr)
        ObjectsInTransition().Remove(m_pListedDestination);
    m_pListedSource = nullptr;
    m_pListedDestination = nullptr;
    RunningTransitions().Remove(this);
    m_bRunning = false;
}

void CGUITransitionBase::StartTransition(CGUIObject* pSource, CGUIObject* pDestination, const bool& bDeleteSource)
{
    // Both checks come before the run is set up, so a refused start adds nothing to the lists and
    // leaves the timer and the input lock alone. A null dialog passes, because IsInTransition
    // answers false for it.
    if (IsInTransition(pSource))
    {
        LogError(" Transition source is already part of a transition. Transition is aborted \n");
        return;
    }
    if (IsInTransition(pDestination))
    {
        LogError(" Transition destination is already part of a transition. Transition is aborted \n");
        return;
    }

    if (pSource != nullptr)
        ObjectsInTransition().AddAtEnd(pSource);
    // An object given as both source and destination is listed once, and m_pListedDestination
    // stays null so that Unlist removes it once.
    if (pDestination != nullptr && pDestination != pSource)
        ObjectsInTransition().AddAtEnd(pDestination);
    m_pListedSource = pSource;
    m_pListedDestination = pDestination != pSource ? pDestination : nullptr;
    RunningTransitions().AddAtEnd(this);
    m_bRunning = true;

    CGUITimer* pTimer = CGUIComponentRegistry::GetInstance()->GetTimer();
    pTimer->RemoveCallback(this);
    m_Source = pSource;
    m_Destination = pDestination;
    m_fElapsed = 0.0f;
    m_bDeleteSource = bDeleteSource;

    LockInput(true);
    PrepareTransition();
    // Registered after PrepareTransition, so that the first step finds the subclass's start state
    // in place.
    pTimer->AddCallback(GetStepInterval(), this);
}

void CGUITransitionBase::DoAnimate(const float& factor)
{
    if (!m_bRunning)
        return;
    const float fDuration = static_cast<float>(m_uiDuration);
    // A dialog deleted under the running transition: the rest of the effect
    // has nothing left to act on, so the transition ends now.
    const bool bDialogGone = (m_pListedSource != nullptr && GetSource() == nullptr) ||
                             (m_pListedDestination != nullptr && GetDestination() == nullptr);
    const float fStep = static_cast<float>(GetStepInterval()) * factor;
    // Held to exactly fDuration at the end, which makes the comparison below exact. With a 16 ms
    // interval, factor 1 and 500 ms, 31 steps reach 496; the next would give 512, is set to 500
    // and ends the run. Duration 0 ends at the first tick, before anything is divided by it.
    m_fElapsed = bDialogGone || m_fElapsed + fStep >= fDuration ? fDuration : m_fElapsed + fStep;
    if (m_fElapsed != fDuration)
    {
        DoTransition(m_fElapsed / fDuration);
        return;
    }
    EndTransition();
}

void CGUITransitionBase::EndTransition()
{
    CGUIComponentRegistry::GetInstance()->GetTimer()->RemoveCallback(this);
    // With duration 0 the ratio 0/0 stands for the end; every easing gives
    // its start value for a duration of 0 whatever the time.
    DoTransition(1.0f);
    FinishTransition();
    LockInput(false);
    // Comes before the deletes below, so that the list never holds the address of a deleted
    // source.
    Unlist();

    CGUIObject* pSource = GetSource();
    if (pSource != nullptr)
    {
        if (m_bDeleteSource)
        {
            m_Source = nullptr;
            delete pSource;
        }
        else
        {
            pSource->SetInvisible(true);
        }
    }
    // Has to stay the last statement, since no member may be touched after it; DoAnimate also
    // returns straight after this call.
    if (m_bDeleteSelf)
        delete this;
}
