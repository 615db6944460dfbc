#ifndef IDNOTFOUNDEXCEPTION_H
#define IDNOTFOUNDEXCEPTION_H

namespace qev
{

// An ID or a name that the ID manager was asked for is not held.
class IDNotFoundException
{
public:
    virtual ~IDNotFoundException();
};

} // namespace qev

#endif
