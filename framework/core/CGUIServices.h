#ifndef CGUISERVICES_H
#define CGUISERVICES_H

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "Qo_String.h"

// The registry's services as the framework's sources reach them, and the one
// way they put an error line into the trace. Shared by the sources so that
// those compiled together as one unit do not carry clashing copies. For
// sources only: the names are short and global.

inline CGUIComponentRegistry* Registry()
{
    return CGUIComponentRegistry::GetInstance();
}

inline CGfxWrap* Gfx()
{
    return Registry()->GetGfxWrap();
}

inline CGUITimer* Timer()
{
    return Registry()->GetTimer();
}

inline CGUIProperties* Properties()
{
    return Registry()->GetProperties();
}

inline void LogError(const Qo_String& message)
{
    Registry()->GetTrace()->Log("ERROR: ", message, "", "");
}

#endif // CGUISERVICES_H
