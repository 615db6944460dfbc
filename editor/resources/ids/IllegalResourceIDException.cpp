/*
 * Gives the exception class its virtual destructor, defined once, out of line.
 */
#include "IllegalResourceIDException.h"

namespace qev
{

IllegalResourceIDException::~IllegalResourceIDException() = default;

} // namespace qev
