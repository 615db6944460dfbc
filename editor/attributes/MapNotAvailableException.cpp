/*
 * Defines the exception's virtual destructor out of line, in one place.
 */
#include "MapNotAvailableException.h"

namespace qev
{

MapNotAvailableException::~MapNotAvailableException() = default;

} // namespace qev
