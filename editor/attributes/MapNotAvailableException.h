#ifndef MAPNOTAVAILABLEEXCEPTION_H
#define MAPNOTAVAILABLEEXCEPTION_H

namespace qev
{

// No enumeration is registered under the key.
class MapNotAvailableException
{
public:
    virtual ~MapNotAvailableException();
};

} // namespace qev

#endif
