#pragma once

#include "CGUIException.h"

// Thrown when the top of an empty stream reader or writer stack was read or popped.
class CGUIStackUnderflowException : public CGUIException
{
public:
    CGUIStackUnderflowException() = default;
    CGUIStackUnderflowException(const CGUIStackUnderflowException&) = default;
    CGUIStackUnderflowException& operator=(const CGUIStackUnderflowException&) = default;
    ~CGUIStackUnderflowException() override;
};
