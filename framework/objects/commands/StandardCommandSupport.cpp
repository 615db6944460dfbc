/*
 * Routes an error text to the trace object held by the component registry, passing the prefix as a
 * separate argument.
 */
#include "StandardCommandSupport.h"

#include "CGUIComponentRegistry.h"
#include "CGUITrace.h"

namespace StandardCommandSupport
{
void LogError(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log(Qo_String("ERROR: "), message, Qo_String(), Qo_String());
}
} // namespace StandardCommandSupport
