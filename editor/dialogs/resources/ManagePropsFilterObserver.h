#ifndef QEV_MANAGEPROPSFILTEROBSERVER_H
#define QEV_MANAGEPROPSFILTEROBSERVER_H

#include "FilterResourcesObserver.h"

namespace qev
{

// The filter of the property table (655) of its management dialog (645): a
// row is shown when its property name holds the filter text, in any case;
// values and types are not searched, and an empty text shows every row.
class ManagePropsFilterObserver : public FilterResourcesObserver
{
public:
    explicit ManagePropsFilterObserver(Qo_Int32 tableID);
    ~ManagePropsFilterObserver() override;

    // The filter field's text (empty for a value that holds no text) goes
    // to the table.
    using FilterResourcesObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    // The list is not used: the table of the management dialog is filtered;
    // nothing happens while the dialog has no table.
    void ApplyFilter(CGUIListBox* pList, const Qo_String& filter, const CGUIObject* pSource) override;
};

} // namespace qev

#endif
