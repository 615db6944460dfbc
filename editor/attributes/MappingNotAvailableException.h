#ifndef MAPPINGNOTAVAILABLEEXCEPTION_H
#define MAPPINGNOTAVAILABLEEXCEPTION_H

namespace qev
{

// The enumeration has no entry of that value or name.
class MappingNotAvailableException
{
public:
    virtual ~MappingNotAvailableException();
};

} // namespace qev

#endif
