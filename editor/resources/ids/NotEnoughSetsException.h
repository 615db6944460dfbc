#ifndef NOTENOUGHSETSEXCEPTION_H
#define NOTENOUGHSETSEXCEPTION_H

namespace qev
{

// The last resource set of a kind cannot be removed.
class NotEnoughSetsException
{
public:
    virtual ~NotEnoughSetsException();
};

} // namespace qev

#endif
