/*
 * Ties the shared file-resource filter to the sounds dialog by handing the base its ID.
 */
#include "ManageSoundsFilterObserver.h"

#include "ManageSoundsDialog.h"

qev::ManageSoundsFilterObserver::ManageSoundsFilterObserver(Qo_Int32 listBoxID)
    : FileResourcesFilterObserver(listBoxID, ManageSoundsDialog::DIALOG_ID)
{
}

qev::ManageSoundsFilterObserver::~ManageSoundsFilterObserver() = default;
