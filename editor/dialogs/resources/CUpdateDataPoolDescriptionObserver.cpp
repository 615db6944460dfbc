/*
 * Queues a SET_DESCRIPTION command for each commit. Neither the committed value nor its sender is
 * read, and the entry ID handed over is 0, so the command receives no text and no entry from here.
 */
#include "CUpdateDataPoolDescriptionObserver.h"

#include "ManageDataPoolCmd.h"
#include "ResourceDialogAccess.h"

qev::CUpdateDataPoolDescriptionObserver::CUpdateDataPoolDescriptionObserver() = default;

qev::CUpdateDataPoolDescriptionObserver::~CUpdateDataPoolDescriptionObserver() = default;

void qev::CUpdateDataPoolDescriptionObserver::OnNotification(const CGUIValue& /*value*/,
                                                              const CGUIObject* /*pSender*/, unsigned /*x*/,
                                                              unsigned /*y*/)
{
    ResourceDialogAccess::Queue(new ManageDataPoolCmd(ManageDataPoolCmd::SET_DESCRIPTION, 0));
}
