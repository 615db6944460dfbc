#ifndef HIERARCHYMANAGER_H
#define HIERARCHYMANAGER_H

namespace qev
{

class ObjectIDManager;

// The object tree of the shown dialog as the hierarchy window lists it. It
// finds object names through the project's object ID manager (not owned).
// So far it holds no tree.
class HierarchyManager
{
public:
    explicit HierarchyManager(ObjectIDManager* pObjectIDManager);
    HierarchyManager(const HierarchyManager&) = delete;
    HierarchyManager& operator=(const HierarchyManager&) = delete;
    virtual ~HierarchyManager();

    ObjectIDManager* GetObjectIDManager() const { return m_pObjectIDManager; }

private:
    ObjectIDManager* m_pObjectIDManager;
};

} // namespace qev

#endif
