/*
 * Gives the class's virtual destructor its one definition outside the header.
 */
#include "WorkspaceNotEmptyException.h"

namespace qev
{

WorkspaceNotEmptyException::~WorkspaceNotEmptyException() = default;

} // namespace qev
