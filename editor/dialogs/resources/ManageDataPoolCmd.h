#ifndef MANAGEDATAPOOLCMD_H
#define MANAGEDATAPOOLCMD_H

#include "CGUICommand.h"
#include "Qo_Types.h"

namespace qev
{

// Carries out one action of the data-pool manager on one data-pool entry.
// So far no action changes anything: the manager's window has no controls
// yet, so the command only lets what is chained behind it run (the main
// menu shows the manager after it).
class ManageDataPoolCmd : public CGUICommand
{
public:
    ManageDataPoolCmd(const Qo_Int32& iAction, const Qo_Int32& iEntryID);
    ~ManageDataPoolCmd() override;

    void Do() override;

    Qo_Int32 GetAction() const { return m_iAction; }
    Qo_Int32 GetEntryID() const { return m_iEntryID; }

private:
    Qo_Int32 m_iAction;
    Qo_Int32 m_iEntryID;
};

} // namespace qev

#endif
