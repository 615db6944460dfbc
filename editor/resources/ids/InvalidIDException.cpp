/*
 * Holds the single out-of-line definition of the exception's defaulted virtual destructor.
 */
#include "InvalidIDException.h"

namespace qev
{

InvalidIDException::~InvalidIDException() = default;

} // namespace qev
