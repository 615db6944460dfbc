#ifndef ATTRIBUTEMANAGER_H
#define ATTRIBUTEMANAGER_H

#include <memory>
#include <vector>

namespace qev
{
class AttributeObserver;
class EnumValueManager;

// The attribute model of the selected object. So far it holds the list of
// its observers, which the application registers at start-up, and the
// attribute vocabulary's enumerations.
class AttributeManager
{
public:
    AttributeManager();
    AttributeManager(const AttributeManager&) = delete;
    AttributeManager& operator=(const AttributeManager&) = delete;
    // The observers are not deleted.
    virtual ~AttributeManager();

    // Appends the observer unless it is null or listed already.
    void AddAttributeObserver(AttributeObserver* pObserver);

    // In registration order; not owned.
    const std::vector<AttributeObserver*>& GetAttributeObservers() const { return m_Observers; }

    // Logs "ERROR: AttributeManager::GetEnumValueManager: NULL.\n" and throws
    // CGUIException when it is missing.
    EnumValueManager* GetEnumValueManager() const;

private:
    std::vector<AttributeObserver*> m_Observers;
    std::unique_ptr<EnumValueManager> m_pEnumValueManager;
};

} // namespace qev

#endif
