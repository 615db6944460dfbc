#include "CGUIObjectSetter.h"

#include "CGUICompositeObject.h"
#include "CGUIObject.h"

namespace
{
// One of the four states, in the order they are changed: its current
// value, its setter on a plain object and its setter on a composite and its
// subtree. The focus state a toggle inverts is whether the object can take
// the focus now.
struct State_t
{
    bool (CGUIObject::*pIsSet)() const;
    void (CGUIObject::*pSetOwn)(const bool&);
    void (CGUICompositeObject::*pSetSubtree)(const bool&, const bool&);
};

const State_t States[] = {
    {&CGUIObject::CanGetFocus, &CGUIObject::SetFocussable, &CGUICompositeObject::SetFocussable},
    {&CGUIObject::IsInvisible, &CGUIObject::SetInvisible, &CGUICompositeObject::SetInvisible},
    {&CGUIObject::IsGrayedOut, &CGUIObject::SetGrayedOut, &CGUICompositeObject::SetGrayedOut},
    {&CGUIObject::IsDisabled, &CGUIObject::SetDisabled, &CGUICompositeObject::SetDisabled},
};
} // namespace

void CGUIObjectSetter::SetStates(CGUIObject& object, bool bToggle, bool bFocussable, bool bInvisible,
                                 bool bGrayedOut, bool bDisabled)
{
    const bool values[] = {bFocussable, bInvisible, bGrayedOut, bDisabled};
    auto* pComposite = object.IsComposite() ? static_cast<CGUICompositeObject*>(&object) : nullptr;
    for (unsigned i = 0; i < 4; ++i)
    {
        const State_t& state = States[i];
        // A toggle changes only the states it names, each against the
        // object's own state (for a composite its own, not its children's).
        if (bToggle && !values[i])
            continue;
        const bool bValue = bToggle ? !(object.*state.pIsSet)() : values[i];
        if (pComposite != nullptr)
            (pComposite->*state.pSetSubtree)(bValue, bValue);
        else
            (object.*state.pSetOwn)(bValue);
    }
}

void CGUIObjectSetter::MoveTo(CGUIObject& object, float fX, float fY)
{
    object.SetXPos(fX);
    object.SetYPos(fY);
    object.InvalidateArea();
}

void CGUIObjectSetter::ResizeTo(CGUIObject& object, float fWidth, float fHeight)
{
    object.SetWidth(fWidth);
    object.SetHeight(fHeight);
    object.InvalidateArea();
}

void CGUIObjectSetter::FadeTo(CGUIObject& object, Qo_UByte ubAlpha)
{
    object.SetAlpha(ubAlpha);
    object.InvalidateArea();
}
