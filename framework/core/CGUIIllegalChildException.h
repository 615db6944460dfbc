#pragma once

#include "CGUIException.h"

// Thrown when a composite refuses an object as its child (containers that take only certain kinds).
class CGUIIllegalChildException : public CGUIException
{
public:
    CGUIIllegalChildException() = default;
    CGUIIllegalChildException(const CGUIIllegalChildException&) = default;
    CGUIIllegalChildException& operator=(const CGUIIllegalChildException&) = default;
    ~CGUIIllegalChildException() override;
};
