#ifndef RESOURCENAMELIST_H
#define RESOURCENAMELIST_H

#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{
class Dialog;
class ManageResourcesListBox;

// The selection list of a resource kind whose management dialog does not
// have its own controls yet: one entry per ID name of the kind's active
// set, made once in the dialog's window with the dialog's OK button (hidden)
// and its cancel button, which Escape presses too, and filled anew each
// time. The selectors that the attribute window opens pick from it. GUI
// thread only.
class ResourceNameList
{
public:
    ResourceNameList() = delete;

    // The kind as ResourceSetKinds names it. Null when the dialog has no
    // window with a client area; the list stays empty for a kind without
    // an ID manager.
    static ManageResourcesListBox* Refill(Dialog& dialog, Qo_Int32 kind, ObjectHandle_t listID, ObjectHandle_t okID,
                                          ObjectHandle_t cancelID);
};

} // namespace qev

#endif
