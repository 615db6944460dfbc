#ifndef CONTROLHELPERS_H
#define CONTROLHELPERS_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"

class CGUIListItem;

// Makes the controls of the editor's own user interface. So far it makes the
// rows of the editor's list boxes.
class ControlHelpers
{
public:
    ControlHelpers() = delete;

    // A row at (0, y), 16 high, not selected, without icons and without list
    // box: the caller adds it to one.
    static CGUIListItem* CreateListItem(float fY, const Qo_String& text, ObjectHandle_t objectID, float fWidth);
};

#endif
