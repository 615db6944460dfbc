#ifndef FILTERRESOURCESOBSERVER_H
#define FILTERRESOURCESOBSERVER_H

#include "CGUIObserver.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"
#include "Qo_Types.h"

class CGUIListBox;

namespace qev
{

// Connects the filter controls of a resource management dialog (its filter
// field and, in the image dialog, its two check boxes) to the dialog's
// list: it keeps what they were last set to and has the kind filter the
// list again after every change. One per dialog, for the dialog's life.
class FilterResourcesObserver : public CGUIObserver
{
public:
    // The same in every management dialog.
    static constexpr ObjectHandle_t FILTER_FIELD_ID = 589;
    static constexpr ObjectHandle_t SHOW_STANDARD_ID = 590;
    static constexpr ObjectHandle_t MARK_UNREFERENCED_ID = 591;

    // The list is found by this object ID whenever a control changed.
    explicit FilterResourcesObserver(Qo_Int32 listBoxID);
    ~FilterResourcesObserver() override;

    // A change of one of the controls (the sender). Ticking the
    // unreferenced box first counts every resource's use by the dialogs
    // again, so that the filter reads current counts. Nothing happens
    // without the list.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    // Shows the entries of the list that the filter text and the flags let
    // through and hides the others; the source is the control that changed
    // (may be null).
    virtual void ApplyFilter(CGUIListBox* pList, const Qo_String& filter, const CGUIObject* pSource) = 0;

    const Qo_String& GetFilterText() const { return m_FilterText; }
    bool IsShowStandardResources() const { return m_bShowStandardResources; }
    bool IsMarkUnreferenced() const { return m_bMarkUnreferenced; }
    Qo_Int32 GetListBoxID() const { return m_ListBoxID; }

private:
    Qo_String m_FilterText;
    bool m_bShowStandardResources;
    bool m_bMarkUnreferenced;
    Qo_Int32 m_ListBoxID;
};

} // namespace qev

#endif
