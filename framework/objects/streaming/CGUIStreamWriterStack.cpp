/*
 * Hands the registry's writer-stack getter and setter to the shared get-or-create helper.
 */
#include "CGUIStreamWriterStack.h"

CGUIStreamWriterStack* CGUIStreamWriterStack::Get()
{
    return GetOrCreateRegisteredStack(&CGUIComponentRegistry::GetWriterStack, &CGUIComponentRegistry::SetWriterStack);
}
