/*
 * Gives the exception base its destructor and a fixed description text.
 */
#include "CGUIException.h"

#include "Qo_String.h"

CGUIException::~CGUIException() = default;

Qo_String CGUIException::GetDescription() const
{
    return Qo_String("A CGUIException is thrown: ");
}
