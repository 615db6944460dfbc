/*
 * Supplies the defaulted virtual destructor that the exception's header only declares.
 */
#include "NotEnoughSetsException.h"

namespace qev
{

NotEnoughSetsException::~NotEnoughSetsException() = default;

} // namespace qev
