/*
 * Passes the filtering on to the file-resource dialog: the base class keeps the filter text and
 * calls ApplyFilter, which finds the dialog by its ID and has it filter the list.
 */
#include "FileResourcesFilterObserver.h"

#include "ManageFileResourcesDialog.h"
#include "ResourceDialogAccess.h"

qev::FileResourcesFilterObserver::FileResourcesFilterObserver(Qo_Int32 listBoxID, Qo_Int32 dialogID)
    : FilterResourcesObserver(listBoxID), m_DialogID(dialogID)
{
}

qev::FileResourcesFilterObserver::~FileResourcesFilterObserver() = default;

void qev::FileResourcesFilterObserver::ApplyFilter(CGUIListBox* pList, const Qo_String& filter,
                                                   const CGUIObject* /*pSource*/)
{
    if (auto* pDialog = ResourceDialogAccess::FindBuiltDialog<ManageFileResourcesDialog>(m_DialogID))
        pDialog->FilterList(pList, filter);
}
