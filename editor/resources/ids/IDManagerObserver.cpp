/*
 * Defines the observers' virtual destructor once, outside the header, for derived classes to link
 * against.
 */
#include "IDManagerObserver.h"

namespace qev
{

IDManagerObserver::~IDManagerObserver() = default;

} // namespace qev
