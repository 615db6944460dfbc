#ifndef CGUICOMPOSITEBEHAVIOUR_H
#define CGUICOMPOSITEBEHAVIOUR_H

#include "CGUIBehaviourDecorator.h"
#include "CGUIDeleteNotification.h"
#include "Qo_TListDoubleLinked.h"

// Bundles several behaviours into one: the input callbacks go to the members
// in list order (the consuming ones up to the first member that consumes the
// event), and the members act on the composite's object. The composite owns
// its members.
class CGUICompositeBehaviour : public CGUIBehaviourDecorator, public CGUIDeleteNotification
{
public:
    CGUICompositeBehaviour();
    CGUICompositeBehaviour(const CGUICompositeBehaviour&) = delete;
    CGUICompositeBehaviour& operator=(const CGUICompositeBehaviour&) = delete;
    // Removes and deletes all members first.
    ~CGUICompositeBehaviour() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoLongClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    bool DoMouseMove(const float& fX, const float& fY) override;
    bool FocusPrevious(CGUIObject* pFromChild, const bool& bContinue) override;
    bool FocusNext(CGUIObject* pFromChild, const bool& bContinue) override;
    void GetFocus() override;
    void LoseFocus() override;
    // Every member gets it; the result is the last member's.
    bool DoDecrease() override;
    bool DoIncrease() override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override;
    bool DoMouseWheel(const float& fX, const float& fY, const float& fDelta, const bool& bHorizontal) override;
    bool DoUserEvent(const CGUIEvent& event) override;
    // DoScale and the lifecycle callbacks are not passed on to the members.

    // A composite of clones of the members, attached to nothing.
    CGUIBehaviourDecorator* Clone() override;
    bool IsCompositeBehaviour() const override;

    // Null, members and behaviours that would make the composite a member of
    // itself are ignored; otherwise the behaviour is taken from its holder.
    void AddBehaviour(CGUIBehaviourDecorator* pBehaviour, bool bAtFront);
    // Takes the member out, which deletes it unless it is attached to an
    // object meanwhile; behaviours that are not members are ignored.
    void RemoveBehaviour(CGUIBehaviourDecorator* pBehaviour);
    void RemoveAllBehaviours();

    unsigned GetNofBehaviours() const { return m_Behaviours.GetCount(); }
    // The member at the index in delivery order; null past the end.
    CGUIBehaviourDecorator* GetBehaviour(unsigned uiIndex) const;

private:
    // Calls the member callback on the members in list order; with
    // bStopAtConsumed it stops at the first that returns true. The result is
    // the last called member's result (false without members). Returns at
    // once, touching nothing, when a member's callback destroyed the
    // composite.
    template <class TCall>
    bool Forward(const TCall& call, bool bStopAtConsumed);

    Qo_TListDoubleLinked<CGUIBehaviourDecorator*> m_Behaviours;
};

#endif // CGUICOMPOSITEBEHAVIOUR_H
