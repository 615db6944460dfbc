#ifndef RESOURCENAMELIST_H
#define RESOURCENAMELIST_H

#include "ObjectHandle_t.h"
#include "Qo_Types.h"

namespace qev
{
class Dialog;
class ManageResourcesListBox;
class PropertyView;

// The selection control of a resource kind whose management dialog does not
// have its own controls yet, in the dialog's window with the dialog's OK
// button (hidden) and its cancel button, which Escape presses too: a list
// with one entry per ID name of the kind's active set (the built-in ones
// first), or the property table of the open project. The list is made
// once and filled anew each time; the table is made anew each time, for the
// project open then. The selectors that the attribute window opens pick
// from them. GUI thread only.
class ResourceNameList
{
public:
    ResourceNameList() = delete;

    // The kind as ResourceSetKinds names it. Null when the dialog has no
    // window with a client area; the list stays empty for a kind without
    // an ID manager.
    static ManageResourcesListBox* Refill(Dialog& dialog, Qo_Int32 kind, ObjectHandle_t listID, ObjectHandle_t okID,
                                          ObjectHandle_t cancelID);
    // Null also without an open project. The cells select their row and
    // take no edits.
    static PropertyView* RefillProperties(Dialog& dialog, ObjectHandle_t viewID, ObjectHandle_t okID,
                                          ObjectHandle_t cancelID);
};

} // namespace qev

#endif
