#ifndef ILLEGALRESOURCEIDEXCEPTION_H
#define ILLEGALRESOURCEIDEXCEPTION_H

namespace qev
{

// An ID number or name is in use already, or is not one the operation may
// change (a standard ID).
class IllegalResourceIDException
{
public:
    virtual ~IllegalResourceIDException();
};

} // namespace qev

#endif
