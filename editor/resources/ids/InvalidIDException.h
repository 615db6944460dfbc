#ifndef INVALIDIDEXCEPTION_H
#define INVALIDIDEXCEPTION_H

namespace qev
{

// An ID name has no record in a resource set.
class InvalidIDException
{
public:
    virtual ~InvalidIDException();
};

} // namespace qev

#endif
