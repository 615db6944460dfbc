/*
 * Defines the exception's virtual destructor once; code that throws it must link this definition.
 */
#include "IDNotFoundException.h"

namespace qev
{

IDNotFoundException::~IDNotFoundException() = default;

} // namespace qev
