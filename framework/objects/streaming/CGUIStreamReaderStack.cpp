#include "CGUIStreamReaderStack.h"

CGUIStreamReaderStack* CGUIStreamReaderStack::Get()
{
    return GetOrCreateRegisteredStack(&CGUIComponentRegistry::GetReaderStack, &CGUIComponentRegistry::SetReaderStack);
}
