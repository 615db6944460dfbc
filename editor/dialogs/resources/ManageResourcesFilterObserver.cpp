/*
 * Ties the shared file-resource filter to one dialog: the base gets the general resources dialog's
 * ID beside the list's.
 */
#include "ManageResourcesFilterObserver.h"

#include "ManageGeneralResourcesDialog.h"

qev::ManageResourcesFilterObserver::ManageResourcesFilterObserver(Qo_Int32 listBoxID)
    : FileResourcesFilterObserver(listBoxID, ManageGeneralResourcesDialog::DIALOG_ID)
{
}

qev::ManageResourcesFilterObserver::~ManageResourcesFilterObserver() = default;
