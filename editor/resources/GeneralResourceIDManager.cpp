#include "GeneralResourceIDManager.h"

namespace qev
{

GeneralResourceIDManager::GeneralResourceIDManager() : IDManager(-5, 13, KIND_GENERAL_RESOURCE) {}

GeneralResourceIDManager::~GeneralResourceIDManager() = default;

} // namespace qev
