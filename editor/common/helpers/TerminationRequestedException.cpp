#include "TerminationRequestedException.h"

#include "Qo_String.h"
#include "Qo_Termination.h"

TerminationRequestedException::~TerminationRequestedException() = default;

Qo_String TerminationRequestedException::GetDescription() const
{
    return Qo_String("The system asked the editor to end.");
}

void TerminationRequestedException::ThrowIfRequested()
{
    if (Qo_IsTerminationRequested())
        throw TerminationRequestedException();
}
