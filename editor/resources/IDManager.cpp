#include "IDManager.h"

namespace qev
{

IDManager::IDManager(int lowestID, int userStartTagID, IDManagerKind_t kind)
    : m_Kind(kind), m_LowestID(lowestID), m_UserStartTagID(userStartTagID)
{
}

IDManager::~IDManager() = default;

} // namespace qev
