#include "GeneralResourceIDManager.h"

namespace qev
{

GeneralResourceIDManager::GeneralResourceIDManager() : IDManager(-5, 13, KIND_GENERAL_RESOURCE) {}

GeneralResourceIDManager::~GeneralResourceIDManager() = default;

int GeneralResourceIDManager::GetPropertiesClassVersion() const
{
    return 2;
}

} // namespace qev
