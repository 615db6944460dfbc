#include "PropertyIDManager.h"

namespace qev
{

PropertyIDManager::PropertyIDManager() : IDManager(-19, 58, KIND_PROPERTY) {}

PropertyIDManager::~PropertyIDManager() = default;

} // namespace qev
