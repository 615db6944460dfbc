/*
 * Ties the shared ID bookkeeping to colours; passing 201 makes 202 the first project ID.
 */
#include "ColorIDManager.h"

namespace qev
{

ColorIDManager::ColorIDManager() : IDManager(-1, 201, KIND_COLOR) {}

ColorIDManager::~ColorIDManager() = default;

int ColorIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

} // namespace qev
