/*
 * Defines the constructor and destructor of the controls pack holder.
 */
#include "ControlsPackManager.h"

namespace qev
{

ControlsPackManager::ControlsPackManager() = default;

ControlsPackManager::~ControlsPackManager() = default;

} // namespace qev
