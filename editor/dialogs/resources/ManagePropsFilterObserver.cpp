/*
 * Passes the text of a filter field on to the property table. A notification is reduced to its
 * text and handed to ApplyFilter, which looks the dialog up by its ID on each call, so that no
 * pointer to it is kept here.
 */
#include "ManagePropsFilterObserver.h"

#include "CGUIValue.h"
#include "ManagePropertiesDialog.h"
#include "ResourceDialogAccess.h"

qev::ManagePropsFilterObserver::ManagePropsFilterObserver(Qo_Int32 tableID) : FilterResourcesObserver(tableID) {}

qev::ManagePropsFilterObserver::~ManagePropsFilterObserver() = default;

void qev::ManagePropsFilterObserver::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned /*x*/,
                                                    unsigned /*y*/)
{
    ApplyFilter(nullptr, value.GetType() == CGUIValue::STRING ? value.ToString() : Qo_String(), pSender);
}

void qev::ManagePropsFilterObserver::ApplyFilter(CGUIListBox* /*pList*/, const Qo_String& filter,
                                                 const CGUIObject* /*pSource*/)
{
    // Without a built dialog the lookup gives null and the text is dropped.
    if (auto* pDialog =
            ResourceDialogAccess::FindBuiltDialog<ManagePropertiesDialog>(ManagePropertiesDialog::DIALOG_ID))
        pDialog->FilterTable(filter);
}
