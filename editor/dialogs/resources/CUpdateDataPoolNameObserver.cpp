/*
 * Queues a RENAME command for each commit, with 0 as the entry ID. The committed value is not
 * handed on, so the command gets no new name from this observer.
 */
#include "CUpdateDataPoolNameObserver.h"

#include "ManageDataPoolCmd.h"
#include "ResourceDialogAccess.h"

qev::CUpdateDataPoolNameObserver::CUpdateDataPoolNameObserver() = default;

qev::CUpdateDataPoolNameObserver::~CUpdateDataPoolNameObserver() = default;

void qev::CUpdateDataPoolNameObserver::OnNotification(const CGUIValue& /*value*/, const CGUIObject* /*pSender*/,
                                                       unsigned /*x*/, unsigned /*y*/)
{
    ResourceDialogAccess::Queue(new ManageDataPoolCmd(ManageDataPoolCmd::RENAME, 0));
}
