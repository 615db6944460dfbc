#ifndef ZOOMDIALOGACTION_H
#define ZOOMDIALOGACTION_H

#include "DialogUndoAction.h"
#include "UUID_t.h"

namespace qev
{

// The workspace view zoomed from one object of the current dialog into
// another (each a container of it, or the dialog). It does not modify the
// project.
class ZoomDialogAction : public DialogUndoAction
{
public:
    ZoomDialogAction(const UUID_t& fromUUID, const UUID_t& toUUID);
    ~ZoomDialogAction() override;

    // Each shows its object; an object that is no container leaves the view
    // on the dialog. False without a current dialog or when the object is
    // gone.
    bool Undo() override;
    bool Redo() override;

private:
    static bool ZoomTo(const UUID_t& uuid);

    UUID_t m_FromUUID;
    UUID_t m_ToUUID;
};

} // namespace qev

#endif
