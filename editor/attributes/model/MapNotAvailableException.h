#ifndef MAPNOTAVAILABLEEXCEPTION_H
#define MAPNOTAVAILABLEEXCEPTION_H

namespace qev
{

// No enumeration is registered under the key asked for.
class MapNotAvailableException
{
};

} // namespace qev

#endif
