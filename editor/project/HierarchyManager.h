#ifndef HIERARCHYMANAGER_H
#define HIERARCHYMANAGER_H

#include "UUID_t.h"

class CGUIObject;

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
    // The root object of the dialog that the hierarchy shows (not owned);
    // null while it shows none.
    CGUIObject* GetRootObject() const { return m_pRootObject; }
    void SetRootObject(CGUIObject* pRootObject) { m_pRootObject = pRootObject; }
    // Shows no dialog any more.
    void Clear() { m_pRootObject = nullptr; }
    // Notes the expanded rows, the filter text and the selection for the
    // next rebuild; so far there is no tree to note them of.
    void RebuildHierarchy();
    // Asks for one rebuild of the tree in the next main-loop turn; so far
    // there is no tree to rebuild.
    void TriggerRebuild();
    // Records the object's lock in the open project; the rows that would
    // show it do not exist yet, so the update flag changes nothing more.
    void SetObjectLocked(const UUID_t& uuid, bool bLocked, bool bUpdateRow);

private:
    ObjectIDManager* m_pObjectIDManager;
    CGUIObject* m_pRootObject;
};

} // namespace qev

#endif
