#include "CGUIStreamReaderStack.h"

#include "CGUIStreamReader.h"

namespace
{
// The registry keeps the stack it was given for the rest of the process.
CGUIStreamReaderStack* s_pRegistered = nullptr;
}

CGUIStreamReaderStack* CGUIStreamReaderStack::Get()
{
    if (s_pRegistered == nullptr)
        s_pRegistered = GetOrCreateRegisteredStack(&CGUIComponentRegistry::GetReaderStack,
                                                   &CGUIComponentRegistry::SetReaderStack);
    return s_pRegistered;
}

void CGUIStreamReaderStack::TopChanged()
{
    if (this == s_pRegistered)
        CGUIStreamReader::s_pCurrent = IsEmpty() ? nullptr : Top();
}
