#ifndef FINDUNUSEDRESOURCESCMD_H
#define FINDUNUSEDRESOURCESCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{
class FindUnusedResourcesTableView;
class IDManager;
class Workspace;

// The search of the find-unused-resources window: it counts the uses of
// every ID in all dialogs of the project, one dialog per main-loop turn
// behind the progress window, and then lists the IDs of the kind chosen in
// the window that nothing uses and that are not marked as used. It stays
// queued until the listing is done or a step fails; the search button
// queues it again for the next search, which starts anew.
class FindUnusedResourcesCmd : public CGUICommand
{
public:
    enum Step_t
    {
        STEP_START = 0,
        STEP_COUNTING = 1,
        STEP_LISTING = 2
    };
    // The kinds in the order of the window's combo box.
    enum Kind_t
    {
        KIND_OBJECT_IDS = 0,
        KIND_IMAGES = 1,
        KIND_TEXTS = 2,
        KIND_FONTS = 3,
        KIND_SOUNDS = 4,
        KIND_GENERAL_RESOURCES = 5,
        KIND_PROPERTIES = 6
    };

    FindUnusedResourcesCmd();
    ~FindUnusedResourcesCmd() override;

    void Do() override;

    Qo_Int32 GetStep() const { return m_iStep; }
    Qo_Int32 GetKind() const { return m_iKind; }

    // The project's ID manager of a kind of the combo box; null for any
    // other index.
    static IDManager* ManagerOfKind(const Workspace& workspace, Qo_Int32 iKind);

private:
    void Start(Workspace& workspace);
    void List(Workspace& workspace);
    // Ends the search: the next run starts anew.
    void Finish();
    // The table rows: the unused IDs of the kind in ascending order.
    void FillTable(const Workspace& workspace, FindUnusedResourcesTableView& table, const IDManager& manager) const;
    // Whether the user marked the resource as used in the kind's active
    // set; kinds without that mark never are.
    bool IsMarkedAsUsed(const Workspace& workspace, int id) const;

    Qo_Int32 m_iStep = STEP_START;
    Qo_Int32 m_iKind = KIND_OBJECT_IDS;
};

} // namespace qev

#endif
