#ifndef INVALIDARGUMENTEXCEPTION_H
#define INVALIDARGUMENTEXCEPTION_H

#include "Qo_String.h"

// An operation was given an argument it cannot work with, for example an
// empty path or name.
class InvalidArgumentException
{
public:
    explicit InvalidArgumentException(const Qo_String& message);
    InvalidArgumentException(const InvalidArgumentException&) = default;
    InvalidArgumentException& operator=(const InvalidArgumentException&) = default;
    virtual ~InvalidArgumentException();

    const Qo_String& GetMessage() const { return m_Message; }

private:
    Qo_String m_Message;
};

#endif
