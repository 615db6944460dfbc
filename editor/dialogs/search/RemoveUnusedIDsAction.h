#ifndef REMOVEUNUSEDIDSACTION_H
#define REMOVEUNUSEDIDSACTION_H

#include "Qo_String.h"
#include "Qo_Types.h"
#include "UndoAction.h"

#include <functional>
#include <vector>

namespace qev
{

// The removal of unused IDs of one kind from the find-unused-resources
// window, as one step of the undo history. Undo brings every ID back under
// its name with what each of the kind's sets held for it; redo removes them
// again. Object IDs come back with their numbers; the other kinds' numbers
// are the ones their managers give (an unused ID is named by no dialog).
// The kinds are the window's kind indices (FindUnusedResourcesCmd); after
// each step the kind's management dialog, when it is open, shows the change.
class RemoveUnusedIDsAction : public UndoAction
{
public:
    // What an ID of the kind was before its removal: what brings it back,
    // false when its manager refused (a name taken since). Empty for a name
    // that the kind's manager does not hold.
    using Restore_t = std::function<bool()>;
    static Restore_t Capture(Qo_Int32 iKind, const Qo_String& name);
    // Removes the ID of the name from the kind's manager; a refusal is
    // logged by the manager, another kind by this class.
    static bool Remove(Qo_Int32 iKind, const Qo_String& name);
    // The kind's management dialog, when there is one, refreshes its set
    // combo and its list.
    static void RefreshManager(Qo_Int32 iKind);

    struct Removed_t
    {
        Qo_String name;
        Restore_t restore;
    };
    // The IDs as they were removed, in that order.
    RemoveUnusedIDsAction(Qo_Int32 iKind, std::vector<Removed_t> removed);
    ~RemoveUnusedIDsAction() override;

    // The IDs come back in the reverse order of their removal.
    bool Undo() override;
    bool Redo() override;

private:
    Qo_Int32 m_iKind;
    std::vector<Removed_t> m_Removed;
};

} // namespace qev

#endif
