#ifndef LOCKOBJECTACTION_H
#define LOCKOBJECTACTION_H

#include "UUID_t.h"
#include "UndoAction.h"

namespace qev
{

// An object of the project locked or unlocked. Undo sets the opposite of the
// stored state, whatever the object's state is then.
class LockObjectAction : public UndoAction
{
public:
    LockObjectAction(const UUID_t& uuid, bool bLocked);
    ~LockObjectAction() override;

    bool Undo() override;
    bool Redo() override;

private:
    void Lock(bool bLocked) const;

    UUID_t m_UUID;
    bool m_bLocked;
};

} // namespace qev

#endif
