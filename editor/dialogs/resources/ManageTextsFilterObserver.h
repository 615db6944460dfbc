#ifndef MANAGETEXTSFILTEROBSERVER_H
#define MANAGETEXTSFILTEROBSERVER_H

#include "FilterResourcesObserver.h"

namespace qev
{
// The filter of the translation table: a row shows when the filter text
// occurs, in either case, in its ID name, its active-language text or its
// reference text; an empty filter shows every row.
class ManageTextsFilterObserver : public FilterResourcesObserver
{
public:
    // The table is found by this object ID from the GUI root.
    explicit ManageTextsFilterObserver(Qo_Int32 tableID);
    ~ManageTextsFilterObserver() override;

    // The filter field's text changed; a value that is no text filters
    // with the empty text.
    using FilterResourcesObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;
    // The list argument is not used: the filter works on the table. Nothing
    // happens without it.
    void ApplyFilter(CGUIListBox* pList, const Qo_String& filter, const CGUIObject* pSource) override;

    // The text filtered with last, for the rebuilt table.
    const Qo_String& GetText() const { return m_Text; }

private:
    Qo_String m_Text;
};
} // namespace qev

#endif
