/*
 * Maps input, focus, visibility and data-pool events to commands: a callback passes the BT_ value
 * of its event to ExecuteCmd, and HandOver is the step that gives a command to the command
 * handler. Mouse moves and user events run no command. The callbacks that return a value return
 * false, so running a command never consumes the event and later receivers still get it.
 */
#include "CGUICmdBehaviour.h"

#include "CGUICommand.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"

// A null command is skipped, so an event without one has no effect. The command runs for the
// associated object, which for a member of a composite is the object of the outermost composite.
void CGUICmdBehaviour::HandOver(const NSmartPtr::SharedPtr<CGUICommand>& pCommand) const
{
    if (!pCommand.IsNull())
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->ExecuteFor(GetAssociatedObject(), pCommand);
}

bool CGUICmdBehaviour::DoClick(const float&, const float&)
{
    ExecuteCmd(BT_CLICK);
    return false;
}

bool CGUICmdBehaviour::DoLongClick(const float&, const float&)
{
    ExecuteCmd(BT_LONG_CLICK);
    return false;
}

bool CGUICmdBehaviour::DoDoubleClick(const float&, const float&)
{
    ExecuteCmd(BT_DOUBLE_CLICK);
    return false;
}

bool CGUICmdBehaviour::DoButtonDown(const float&, const float&)
{
    ExecuteCmd(BT_BUTTON_DOWN);
    return false;
}

bool CGUICmdBehaviour::DoButtonUp(const float&, const float&)
{
    ExecuteCmd(BT_BUTTON_UP);
    return false;
}

bool CGUICmdBehaviour::DoDrag(const float&, const float&, const float&, const float&)
{
    // Runs once per drag callback, not once per gesture, and the distances are not passed on.
    ExecuteCmd(BT_DRAG);
    return false;
}

bool CGUICmdBehaviour::DoDragEnd(const float&, const float&)
{
    ExecuteCmd(BT_DRAGEND);
    return false;
}

bool CGUICmdBehaviour::DoMouseEnter(const float&, const float&)
{
    ExecuteCmd(BT_MOUSE_ENTER);
    return false;
}

bool CGUICmdBehaviour::DoMouseLeave(const float&, const float&)
{
    ExecuteCmd(BT_MOUSE_LEAVE);
    return false;
}

// Overrides the base with the same result, so moving the pointer runs nothing.
bool CGUICmdBehaviour::DoMouseMove(const float&, const float&)
{
    return false;
}

bool CGUICmdBehaviour::FocusPrevious(CGUIObject*, const bool&)
{
    // Returning false after the command leaves the focus change itself to the next receiver.
    ExecuteCmd(BT_FOCUS_PREVIOUS);
    return false;
}

bool CGUICmdBehaviour::FocusNext(CGUIObject*, const bool&)
{
    ExecuteCmd(BT_FOCUS_NEXT);
    return false;
}

void CGUICmdBehaviour::GetFocus()
{
    ExecuteCmd(BT_GETFOCUS);
}

void CGUICmdBehaviour::LoseFocus()
{
    ExecuteCmd(BT_LOSEFOCUS);
}

bool CGUICmdBehaviour::DoDecrease()
{
    ExecuteCmd(BT_DECREASE);
    return false;
}

bool CGUICmdBehaviour::DoIncrease()
{
    ExecuteCmd(BT_INCREASE);
    return false;
}

bool CGUICmdBehaviour::DoKeyDown(const int&, const int&)
{
    ExecuteCmd(BT_KEY_DOWN);
    return false;
}

bool CGUICmdBehaviour::DoKeyUp(const int&, const int&)
{
    ExecuteCmd(BT_KEY_UP);
    return false;
}

bool CGUICmdBehaviour::DoChar(const int&, const int&, const int&)
{
    ExecuteCmd(BT_CHAR);
    return false;
}

bool CGUICmdBehaviour::DoMouseWheel(const float&, const float&, const float& fDelta, const bool&)
{
    // Only the sign of the delta counts: -1 picks BT_WHEEL_UP, while 1 and also 0 pick
    // BT_WHEEL_DOWN. Horizontal and vertical wheels are treated alike.
    ExecuteCmd(fDelta < 0.0f ? BT_WHEEL_UP : BT_WHEEL_DOWN);
    return false;
}

bool CGUICmdBehaviour::DoUserEvent(const CGUIEvent&)
{
    return false;
}

bool CGUICmdBehaviour::DoScale(const float&)
{
    ExecuteCmd(BT_SCALE);
    return false;
}

void CGUICmdBehaviour::OnCreate()
{
    ExecuteCmd(BT_ONCREATE);
}

void CGUICmdBehaviour::OnDelete()
{
    ExecuteCmd(BT_ONDELETE);
}

void CGUICmdBehaviour::OnShow()
{
    ExecuteCmd(BT_ONSHOW);
}

void CGUICmdBehaviour::OnHide()
{
    ExecuteCmd(BT_ONHIDE);
}

void CGUICmdBehaviour::OnDataPoolChange(const DataPoolResource_t&)
{
    // The resource is dropped, so the same BT_ value stands for a change of any data-pool entry.
    ExecuteCmd(BT_ONDATAPOOL);
}
