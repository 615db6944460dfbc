#include "HierarchyManager.h"

namespace qev
{

HierarchyManager::HierarchyManager(ObjectIDManager* pObjectIDManager) : m_pObjectIDManager(pObjectIDManager) {}

HierarchyManager::~HierarchyManager() = default;

} // namespace qev
