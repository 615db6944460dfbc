#include "CGUIStreamReaderStack.h"

CGUIStreamReaderStack* CGUIStreamReaderStack::Get()
{
    // The registry keeps the stack it was given for the rest of the process,
    // so it is looked up once: every streamed value asks for the current
    // reader.
    static CGUIStreamReaderStack* const s_pStack =
        GetOrCreateRegisteredStack(&CGUIComponentRegistry::GetReaderStack, &CGUIComponentRegistry::SetReaderStack);
    return s_pStack;
}
