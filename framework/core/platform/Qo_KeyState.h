#ifndef QO_KEYSTATE_H
#define QO_KEYSTATE_H

// Which keys are held, by virtual-key code, as the window layer has seen them
// in its key messages. Read when a key message is translated, the way the
// framework always read the key state at translation time. Tests hold keys
// through SetKeyDown as if the window layer had seen them.

#include "Qo_Types.h"

class Qo_KeyState
{
public:
    // True while the key is held; codes beyond 255 are never held.
    static bool IsKeyDown(Qo_UInt32 uiVirtualKey);
    // A side-specific shift, control or alt key also sets or clears the
    // generic code of its kind.
    static void SetKeyDown(Qo_UInt32 uiVirtualKey, bool bDown);
    // The generic code of a side-specific shift, control or alt key (key
    // messages name these keys by it); any other code itself.
    static Qo_UInt32 GenericKeyOf(Qo_UInt32 uiVirtualKey);
    // Nothing held (the window lost the keyboard, or a test starts).
    static void ReleaseAll();
};

#endif
