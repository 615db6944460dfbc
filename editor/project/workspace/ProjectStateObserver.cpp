/*
 * Defines just the virtual destructor; the notifications are pure virtual, left to subclasses.
 */
#include "ProjectStateObserver.h"

namespace qev
{

ProjectStateObserver::~ProjectStateObserver() = default;

} // namespace qev
