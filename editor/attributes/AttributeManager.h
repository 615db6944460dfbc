#ifndef ATTRIBUTEMANAGER_H
#define ATTRIBUTEMANAGER_H

#include <vector>

namespace qev
{
class AttributeObserver;

// The attribute model of the selected object. So far it holds the list of
// its observers, which the application registers at start-up.
class AttributeManager
{
public:
    AttributeManager() = default;
    AttributeManager(const AttributeManager&) = delete;
    AttributeManager& operator=(const AttributeManager&) = delete;
    // The observers are not deleted.
    virtual ~AttributeManager();

    // Appends the observer unless it is null or listed already.
    void AddAttributeObserver(AttributeObserver* pObserver);

    // In registration order; not owned.
    const std::vector<AttributeObserver*>& GetAttributeObservers() const { return m_Observers; }

private:
    std::vector<AttributeObserver*> m_Observers;
};

} // namespace qev

#endif
