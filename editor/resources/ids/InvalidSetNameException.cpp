/*
 * Defines the exception's virtual destructor outside the header, with default behaviour.
 */
#include "InvalidSetNameException.h"

namespace qev
{

InvalidSetNameException::~InvalidSetNameException() = default;

} // namespace qev
