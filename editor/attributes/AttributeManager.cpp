#include "AttributeManager.h"

#include <algorithm>

qev::AttributeManager::~AttributeManager() = default;

void qev::AttributeManager::AddAttributeObserver(AttributeObserver* pObserver)
{
    if (pObserver == nullptr || std::find(m_Observers.begin(), m_Observers.end(), pObserver) != m_Observers.end())
        return;
    m_Observers.push_back(pObserver);
}
