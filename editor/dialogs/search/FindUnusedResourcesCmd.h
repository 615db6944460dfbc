#ifndef FINDUNUSEDRESOURCESCMD_H
#define FINDUNUSEDRESOURCESCMD_H

#include "CGUICommand.h"

namespace qev
{
class IDManager;

// Searches the project for the IDs of one kind that nothing uses and lists
// them in the find-unused-resources window; the kind is that of the given
// ID manager, or without one the kind chosen in the window. The manager is
// not owned.
class FindUnusedResourcesCmd : public CGUICommand
{
public:
    explicit FindUnusedResourcesCmd(IDManager* pIDManager = nullptr);
    ~FindUnusedResourcesCmd() override;

    // Nothing yet: counting the uses of every ID in the project is still to
    // come, and an empty list would claim that nothing is unused.
    void Do() override;

    IDManager* GetIDManager() const { return m_pIDManager; }

private:
    IDManager* m_pIDManager;
};

} // namespace qev

#endif
