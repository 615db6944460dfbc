/*
 * Defines the exception's virtual destructor out of line, in one place.
 */
#include "MappingNotAvailableException.h"

namespace qev
{

MappingNotAvailableException::~MappingNotAvailableException() = default;

} // namespace qev
