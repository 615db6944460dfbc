#include "HierarchyManager.h"

namespace qev
{

HierarchyManager::HierarchyManager(ObjectIDManager* pObjectIDManager)
    : m_pObjectIDManager(pObjectIDManager),
      m_pRootObject(nullptr)
{
}

HierarchyManager::~HierarchyManager() = default;

void HierarchyManager::RebuildHierarchy() {}

void HierarchyManager::TriggerRebuild() {}

} // namespace qev
