#pragma once

class Qo_String;

// Base of the framework's exceptions. It carries no data: the message is in
// the "ERROR: " log line written just before the throw.
class CGUIException
{
public:
    CGUIException() = default;
    CGUIException(const CGUIException&) = default;
    CGUIException& operator=(const CGUIException&) = default;
    virtual ~CGUIException();

    virtual Qo_String GetDescription() const;
};
