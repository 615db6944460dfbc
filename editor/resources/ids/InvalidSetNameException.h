#ifndef INVALIDSETNAMEEXCEPTION_H
#define INVALIDSETNAMEEXCEPTION_H

namespace qev
{

// A resource set name is empty, in use already, or names no set.
class InvalidSetNameException
{
public:
    virtual ~InvalidSetNameException();
};

} // namespace qev

#endif
