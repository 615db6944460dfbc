#ifndef NOMOREATTRIBUTESEXCEPTION_H
#define NOMOREATTRIBUTESEXCEPTION_H

namespace qev
{

// An object read more values than its attribute vector holds.
class NoMoreAttributesException
{
};

} // namespace qev

#endif
