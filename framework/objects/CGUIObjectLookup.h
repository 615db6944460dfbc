#ifndef CGUIOBJECTLOOKUP_H
#define CGUIOBJECTLOOKUP_H

#include "ObjectHandle_t.h"

class CGUIObject;

// Finds objects that dialog data names by ID anywhere in the running GUI,
// for the parts (behaviours) that act on objects other than their own.
class CGUIObjectLookup
{
public:
    // The object with the ID in the application object's tree, invisible
    // objects included; null for ID 0, when nothing matches and before the
    // application object exists.
    static CGUIObject* InApplication(const ObjectHandle_t& objectID);
};

#endif // CGUIOBJECTLOOKUP_H
