/*
 * Keeps the observer list and creates the enumeration manager together with the object, so
 * GetEnumValueManager finds one from construction onwards.
 */
#include "AttributeManager.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUITrace.h"
#include "EnumValueManager.h"

#include <algorithm>

qev::AttributeManager::AttributeManager() : m_pEnumValueManager(std::make_unique<EnumValueManager>()) {}

qev::AttributeManager::~AttributeManager() = default;

// A null or already listed pointer is ignored without a message, so adding the same observer twice
// leaves one entry at its first position.
void qev::AttributeManager::AddAttributeObserver(AttributeObserver* pObserver)
{
    if (pObserver == nullptr || std::find(m_Observers.begin(), m_Observers.end(), pObserver) != m_Observers.end())
        return;
    m_Observers.push_back(pObserver);
}

qev::EnumValueManager* qev::AttributeManager::GetEnumValueManager() const
{
    if (m_pEnumValueManager == nullptr)
    {
        const Qo_String none;
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log(
            Qo_String("ERROR: "), Qo_String("AttributeManager::GetEnumValueManager: NULL.\n"), none, none);
        throw CGUIException();
    }
    return m_pEnumValueManager.get();
}
