/*
 * Defines the virtual destructor out of line; the exception carries no data.
 */
#include "NoActiveDialogException.h"

namespace qev
{

NoActiveDialogException::~NoActiveDialogException() = default;

} // namespace qev
