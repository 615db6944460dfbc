#ifndef QEV_APPLICATIONOBJECTS_H
#define QEV_APPLICATIONOBJECTS_H

#include "ObjectHandle_t.h"

class CGUIObject;

namespace qev
{

// The controls of the editor's windows by object ID, searched from the
// application's root: the commands of a dialog read its controls this way,
// so that they need nothing of the dialog but its object IDs.
class ApplicationObjects
{
public:
    ApplicationObjects() = delete;

    // Null without an application or when no object has the ID.
    static CGUIObject* Find(ObjectHandle_t objectID);
    // Null also when the object is not a T.
    template <class T>
    static T* FindAs(ObjectHandle_t objectID)
    {
        return dynamic_cast<T*>(Find(objectID));
    }
};

} // namespace qev

#endif
