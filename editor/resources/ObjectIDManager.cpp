#include "ObjectIDManager.h"

namespace qev
{

ObjectIDManager::ObjectIDManager() : IDManager(-9, 904, KIND_OBJECT) {}

ObjectIDManager::~ObjectIDManager() = default;

} // namespace qev
