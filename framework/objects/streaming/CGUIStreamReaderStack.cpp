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

void CGUIStreamReaderStack::Push(CGUIStreamReader* p)
{
    Base::Push(p);
    PublishTop();
}

CGUIStreamReader* CGUIStreamReaderStack::Pop()
{
    CGUIStreamReader* p = Base::Pop();
    PublishTop();
    return p;
}

bool CGUIStreamReaderStack::PopOrRemove(CGUIStreamReader* p)
{
    const bool bWasTop = Base::PopOrRemove(p);
    PublishTop();
    return bWasTop;
}

void CGUIStreamReaderStack::Withdraw(CGUIStreamReader* p, const char* notOnTopMessage)
{
    if (!PopOrRemove(p))
        LogStreamError(Qo_String(notOnTopMessage));
}

void CGUIStreamReaderStack::PublishTop() const
{
    if (this == s_pRegistered)
        CGUIStreamReader::s_pCurrent = IsEmpty() ? nullptr : Top();
}
