#ifndef CGUICMDBEHAVIOUR_H
#define CGUICMDBEHAVIOUR_H

#include "BehaviourType_t.h"
#include "CGUIBehaviourDecorator.h"
#include "NSmartPtrSharedPtr.h"

class CGUICommand;

// The base of the command behaviours: every event callback becomes its
// behaviour type, and the subclass decides which command that runs. A
// command behaviour never consumes an event, so the object still handles it;
// the event's arguments do not reach the commands.
class CGUICmdBehaviour : public CGUIBehaviourDecorator
{
public:
    CGUICmdBehaviour() = default;
    ~CGUICmdBehaviour() override = default;

    bool DoClick(const float& fX, const float& fY) override;
    bool DoLongClick(const float& fX, const float& fY) override;
    bool DoDoubleClick(const float& fX, const float& fY) override;
    bool DoButtonDown(const float& fX, const float& fY) override;
    bool DoButtonUp(const float& fX, const float& fY) override;
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoMouseEnter(const float& fX, const float& fY) override;
    bool DoMouseLeave(const float& fX, const float& fY) override;
    // Pointer moves and user events run no command.
    bool DoMouseMove(const float& fX, const float& fY) override;
    bool FocusPrevious(CGUIObject* pFromChild, const bool& bContinue) override;
    bool FocusNext(CGUIObject* pFromChild, const bool& bContinue) override;
    void GetFocus() override;
    void LoseFocus() override;
    bool DoDecrease() override;
    bool DoIncrease() override;
    bool DoKeyDown(const int& iKey, const int& iModifiers) override;
    bool DoKeyUp(const int& iKey, const int& iModifiers) override;
    bool DoChar(const int& iChar, const int& iKey, const int& iModifiers) override;
    // A delta below 0 is BT_WHEEL_UP, any other BT_WHEEL_DOWN.
    bool DoMouseWheel(const float& fX, const float& fY, const float& fDelta, const bool& bHorizontal) override;
    bool DoUserEvent(const CGUIEvent& event) override;
    bool DoScale(const float& fScaleDelta) override;
    void OnCreate() override;
    void OnDelete() override;
    void OnShow() override;
    void OnHide() override;
    // The ID of the changed entry is not passed on.
    void OnDataPoolChange(const DataPoolResource_t& dataPoolID) override;

    // Runs the command(s) that belong to the event kind.
    virtual void ExecuteCmd(const BehaviourType_t& type) = 0;

protected:
    // Queues the command with the command handler, which runs it later in the
    // main loop, as the associated object's; nothing for a null command.
    void HandOver(const NSmartPtr::SharedPtr<CGUICommand>& pCommand) const;
};

#endif // CGUICMDBEHAVIOUR_H
