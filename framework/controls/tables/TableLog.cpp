#ifndef VELTRA_PLAYER_BUILD
// Table views are an editor-side control; the player leaves them out.

#include "TableLog.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"

void LogTableError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, Qo_String(), Qo_String());
}

void LogTableError(const char* pMessage)
{
    LogTableError(Qo_String(pMessage));
}

#endif // VELTRA_PLAYER_BUILD
