/*
 * Sets the number range of the project's property IDs, with 58 the last standard one.
 */
#include "PropertyIDManager.h"

namespace qev
{

PropertyIDManager::PropertyIDManager() : IDManager(-19, 58, KIND_PROPERTY) {}

PropertyIDManager::~PropertyIDManager() = default;

int PropertyIDManager::GetPropertiesClassVersion() const
{
    return 1;
}

} // namespace qev
