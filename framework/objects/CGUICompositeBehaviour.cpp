/*
 * Presents a list of behaviours to its holder as a single behaviour. Input callbacks go through
 * Forward, which walks m_Behaviours in list order and either stops at the first member returning
 * true or calls them all. AddBehaviour and RemoveBehaviour keep the list and the members' parent
 * pointers in step, and cloning, loading and clearing are built on them, so list order is at once
 * delivery, clone and stream order. A member's callback may change the list or destroy the
 * composite, so after a call Forward checks a flag on its own stack before it touches the object
 * again.
 */
#include "CGUICompositeBehaviour.h"

#include <cstdint>

#include "BehaviourClassID.h"
#include "CGUIComponentRegistry.h"
#include "CGUIFactoryManager.h"
#include "CGUIStreamReader.h"
#include "CGUIStreamWriter.h"
#include "Qo_TSafeIterator.h"

namespace
{

// Written into the class header and given to the version check on reading, so WriteToStream and
// ReadFromStream have to change together with it.
const unsigned COMPOSITE_BEHAVIOUR_VERSION = 2;

} // namespace

CGUICompositeBehaviour::CGUICompositeBehaviour()
{
    // Initialised at the first construction only; later composites reuse the same string.
    static const Qo_String& ClassTagName = MakeClassTagName("GUICompositeBehaviour");
    SetClassTagName(ClassTagName);
}

CGUICompositeBehaviour::~CGUICompositeBehaviour()
{
    // The list holds bare pointers, so the members have to be let go here, while the list and this
    // object still exist.
    RemoveAllBehaviours();
}

template <class TCall>
bool CGUICompositeBehaviour::Forward(const TCall& call, bool bStopAtConsumed)
{
    // Lives on the stack because it must stay readable after the composite is gone.
    bool bDeleted = false;
    // A member's callback may forward through this composite again; the
    // outer call must learn of a deletion inside the inner one as well.
    bool* pOuterDeleted = Arm(&bDeleted);
    // Restores the outer call's flag on every way out, including an exception from a callback.
    struct Disarm
    {
        CGUICompositeBehaviour* pThis;
        bool& bDeleted;
        bool* pOuterDeleted;
        ~Disarm()
        {
            // After a deletion pThis dangles, so only the stack flags may be used. With two nested
            // calls, the inner one sets the outer's flag here, and the outer then returns from its
            // own check as well.
            if (!bDeleted)
                pThis->Arm(pOuterDeleted);
            else if (pOuterDeleted != nullptr)
                *pOuterDeleted = true;
        }
    } disarm{this, bDeleted, pOuterDeleted};

    // Stays false when there are no members.
    bool bResult = false;
    // A callback may add or remove members during the walk, which a plain node pointer would not
    // survive.
    Qo_TSafeIterator<CGUIBehaviourDecorator*> it(m_Behaviours);
    it.IterateFromBegin();
    while (it.GetNode() != nullptr)
    {
        bResult = call(*it);
        // Has to come before the iterator moves on, since the list went with the composite.
        if (bDeleted)
            return bResult;
        // With members answering false, true, false, a stopping call returns true after the
        // second; a call that does not stop reaches the third and returns its false.
        if (bResult && bStopAtConsumed)
            return true;
        it.Next();
    }
    return bResult;
}

bool CGUICompositeBehaviour::DoClick(const float& fX, const float& fY)
{
    // Capturing by reference is enough, as Forward calls the lambda only before it returns.
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoClick(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoLongClick(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoLongClick(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoDoubleClick(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoDoubleClick(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoButtonDown(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoButtonDown(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoButtonUp(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoButtonUp(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoDrag(fDx, fDy, fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoDragEnd(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoDragEnd(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoMouseEnter(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoMouseEnter(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoMouseLeave(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoMouseLeave(fX, fY); }, true);
}

bool CGUICompositeBehaviour::DoMouseMove(const float& fX, const float& fY)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoMouseMove(fX, fY); }, true);
}

bool CGUICompositeBehaviour::FocusPrevious(CGUIObject* pFromChild, const bool& bContinue)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->FocusPrevious(pFromChild, bContinue); }, true);
}

bool CGUICompositeBehaviour::FocusNext(CGUIObject* pFromChild, const bool& bContinue)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->FocusNext(pFromChild, bContinue); }, true);
}

void CGUICompositeBehaviour::GetFocus()
{
    // The member callback has no result, so the lambda supplies a false that nobody reads; no
    // member can keep the focus change from the ones after it.
    Forward(
        [](CGUIBehaviourDecorator* p) {
            p->GetFocus();
            return false;
        },
        false);
}

void CGUICompositeBehaviour::LoseFocus()
{
    Forward(
        [](CGUIBehaviourDecorator* p) {
            p->LoseFocus();
            return false;
        },
        false);
}

bool CGUICompositeBehaviour::DoDecrease()
{
    return Forward([](CGUIBehaviourDecorator* p) { return p->DoDecrease(); }, false);
}

bool CGUICompositeBehaviour::DoIncrease()
{
    return Forward([](CGUIBehaviourDecorator* p) { return p->DoIncrease(); }, true);
}

bool CGUICompositeBehaviour::DoKeyDown(const int& iKey, const int& iModifiers)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoKeyDown(iKey, iModifiers); }, true);
}

bool CGUICompositeBehaviour::DoKeyUp(const int& iKey, const int& iModifiers)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoKeyUp(iKey, iModifiers); }, true);
}

bool CGUICompositeBehaviour::DoChar(const int& iChar, const int& iKey, const int& iModifiers)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoChar(iChar, iKey, iModifiers); }, true);
}

bool CGUICompositeBehaviour::DoMouseWheel(const float& fX, const float& fY, const float& fDelta,
                                          const bool& bHorizontal)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoMouseWheel(fX, fY, fDelta, bHorizontal); }, true);
}

bool CGUICompositeBehaviour::DoUserEvent(const CGUIEvent& event)
{
    return Forward([&](CGUIBehaviourDecorator* p) { return p->DoUserEvent(event); }, true);
}

CGUIBehaviourDecorator* CGUICompositeBehaviour::Clone()
{
    CGUICompositeBehaviour* pClone = new CGUICompositeBehaviour();
    // Appending keeps the members' order. AddBehaviour also makes the new composite the parent of
    // each clone it accepts.
    for (auto* pNode = m_Behaviours.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pClone->AddBehaviour(pNode->m_Element->Clone(), false);
    return pClone;
}

bool CGUICompositeBehaviour::IsCompositeBehaviour() const
{
    return true;
}

void CGUICompositeBehaviour::AddBehaviour(CGUIBehaviourDecorator* pBehaviour, bool bAtFront)
{
    if (pBehaviour == nullptr)
        return;
    // A behaviour already in the list keeps its place, even when bAtFront asks for the front. A
    // second entry would deliver each event to it twice.
    for (auto* pNode = m_Behaviours.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        if (pNode->m_Element == pBehaviour)
            return;
    }
    // Asked before the list is touched, so a refusal leaves both sides as they were.
    if (!pBehaviour->CanJoin(this))
        return;
    if (bAtFront)
        m_Behaviours.AddAtBegin(pBehaviour);
    else
        m_Behaviours.AddAtEnd(pBehaviour);
    pBehaviour->SetParentBehaviour(this);
}

void CGUICompositeBehaviour::RemoveBehaviour(CGUIBehaviourDecorator* pBehaviour)
{
    // The list entry goes first, so a nested call for the same behaviour finds nothing to remove
    // and returns.
    if (pBehaviour == nullptr || !m_Behaviours.Remove(pBehaviour))
        return;
    // A member that already has another parent keeps it. Clearing the parent may delete the
    // behaviour, so pBehaviour must not be used after this.
    if (pBehaviour->GetParentBehaviour() == this)
        pBehaviour->SetParentBehaviour(nullptr);
}

void CGUICompositeBehaviour::RemoveAllBehaviours()
{
    // Takes the first member afresh each round instead of holding a node, since letting one member
    // go may remove others too.
    while (m_Behaviours.GetCount() > 0)
        RemoveBehaviour(m_Behaviours.GetFirst());
}

CGUIBehaviourDecorator* CGUICompositeBehaviour::GetBehaviour(unsigned uiIndex) const
{
    auto* pNode = m_Behaviours.GetFirstNode();
    // With two members, index 1 stops at the second node, while index 2 steps past it to null and
    // ends the loop.
    for (; pNode != nullptr && uiIndex > 0; --uiIndex)
        pNode = pNode->m_pNext;
    return pNode != nullptr ? pNode->m_Element : nullptr;
}

void CGUICompositeBehaviour::WriteToStream(const bool& bWriteClassID)
{
    CGUIStreamWriter* pWriter = CGUIStreamWriter::GetInstance();
    WriteClassHeader(bWriteClassID, "BehaviourClassID", BEHAVIOUR_COMPOSITE, COMPOSITE_BEHAVIOUR_VERSION);
    // The count precedes the members because ReadFromStream uses it to know how many blocks to
    // load.
    pWriter->WriteInt(static_cast<int32_t>(m_Behaviours.GetCount()), "NumberOfBehaviours");
    for (auto* pNode = m_Behaviours.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        pWriter->WriteGUIBehaviour(pNode->m_Element);
    WriteClassFooter(bWriteClassID);
}

void CGUICompositeBehaviour::ReadFromStream()
{
    // What is read replaces the present members instead of being added to them.
    RemoveAllBehaviours();
    ReadAndCheckClassVersion(COMPOSITE_BEHAVIOUR_VERSION, 0);
    const int32_t iCount = CGUIStreamReader::GetInstance()->ReadInt("NumberOfBehaviours");
    // Each member is a block of its own that the factory manager reads in
    // full, so a wrong count fails at the first missing block.
    CGUIFactoryManager* pFactory = CGUIComponentRegistry::GetInstance()->GetFactoryManager();
    // A count of zero or below loads nothing. A null result is ignored by AddBehaviour, so fewer
    // members than iCount may remain; appending restores the written order.
    for (int32_t i = 0; i < iCount; ++i)
        AddBehaviour(pFactory->LoadBehaviourFromStream(), false);
}
