/*
 * Passes the message to the registry's trace behind a fixed prefix, with empty trailing arguments.
 */
#include "CGUIStreamLog.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"
#include "Qo_String.h"

void LogStreamError(const Qo_String& message)
{
    const Qo_String none;
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, none, none);
}
