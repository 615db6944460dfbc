/*
 * Binds the shared file resource filter to a given list in the fonts dialog.
 */
#include "ManageFontsFilterObserver.h"

#include "ManageFontsDialog.h"

qev::ManageFontsFilterObserver::ManageFontsFilterObserver(Qo_Int32 listBoxID)
    : FileResourcesFilterObserver(listBoxID, ManageFontsDialog::DIALOG_ID)
{
}

qev::ManageFontsFilterObserver::~ManageFontsFilterObserver() = default;
