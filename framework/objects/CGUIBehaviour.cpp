/*
 * Supplies a do-nothing default for each event callback, so a derived class overrides just those
 * it reacts to. The callbacks keep no state and look at none of their arguments, and they may be
 * called in any order. An override that falls back to the version here gets false, which means not
 * consumed.
 */
#include "CGUIBehaviour.h"

// The interface consumes nothing: every callback leaves the event to the
// next receiver.

bool CGUIBehaviour::DoClick(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoLongClick(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoDoubleClick(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoButtonDown(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoButtonUp(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoDrag(const float&, const float&, const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoDragEnd(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoMouseEnter(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoMouseLeave(const float&, const float&)
{
    return false;
}

bool CGUIBehaviour::DoMouseMove(const float&, const float&)
{
    return false;
}

// The child and the continue flag are ignored, since the base knows no children among which the
// focus could move.
bool CGUIBehaviour::FocusPrevious(CGUIObject*, const bool&)
{
    return false;
}

bool CGUIBehaviour::FocusNext(CGUIObject*, const bool&)
{
    return false;
}

// With no return value an override has no way to report the event as consumed; this is a plain
// notification.
void CGUIBehaviour::GetFocus()
{
}

void CGUIBehaviour::LoseFocus()
{
}

bool CGUIBehaviour::DoDecrease()
{
    return false;
}

bool CGUIBehaviour::DoIncrease()
{
    return false;
}

bool CGUIBehaviour::DoKeyDown(const int&, const int&)
{
    return false;
}

bool CGUIBehaviour::DoKeyUp(const int&, const int&)
{
    return false;
}

bool CGUIBehaviour::DoChar(const int&, const int&, const int&)
{
    return false;
}

bool CGUIBehaviour::DoMouseWheel(const float&, const float&, const float&, const bool&)
{
    return false;
}

bool CGUIBehaviour::DoUserEvent(const CGUIEvent&)
{
    return false;
}

bool CGUIBehaviour::DoScale(const float&)
{
    return false;
}

// Empty, not pure, so a class without work at this point need not override it.
void CGUIBehaviour::OnCreate()
{
}

void CGUIBehaviour::OnDelete()
{
}

void CGUIBehaviour::OnShow()
{
}

void CGUIBehaviour::OnHide()
{
}

void CGUIBehaviour::OnDataPoolChange(const DataPoolResource_t&)
{
}
