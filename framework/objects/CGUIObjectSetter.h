#ifndef CGUIOBJECTSETTER_H
#define CGUIOBJECTSETTER_H

#include "Qo_Types.h"

class CGUIObject;

// What the behaviours and commands that act on another object do to it,
// so that a click and a command change an object in the same way.
class CGUIObjectSetter
{
public:
    // Without toggle the focussable, invisible, grayed-out and disabled
    // states take the given values; with toggle only the states given as
    // true turn to the opposite of the object's own current state. A
    // composite passes each value on to its whole subtree.
    static void SetStates(CGUIObject& object, bool bToggle, bool bFocussable, bool bInvisible, bool bGrayedOut,
                          bool bDisabled);

    // Each sets its values at once and has the object repainted.
    static void MoveTo(CGUIObject& object, float fX, float fY);
    static void ResizeTo(CGUIObject& object, float fWidth, float fHeight);
    static void FadeTo(CGUIObject& object, Qo_UByte ubAlpha);
};

#endif // CGUIOBJECTSETTER_H
