/*
 * Holds the one definition of the class's virtual destructor, outside the header.
 */
#include "WorkspaceNotInitializedException.h"

namespace qev
{

WorkspaceNotInitializedException::~WorkspaceNotInitializedException() = default;

} // namespace qev
