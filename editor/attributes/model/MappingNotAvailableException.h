#ifndef MAPPINGNOTAVAILABLEEXCEPTION_H
#define MAPPINGNOTAVAILABLEEXCEPTION_H

namespace qev
{

// The enumeration has no entry for the value or name asked for.
class MappingNotAvailableException
{
};

} // namespace qev

#endif
