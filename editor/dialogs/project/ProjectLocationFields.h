#ifndef QEV_PROJECTLOCATIONFIELDS_H
#define QEV_PROJECTLOCATIONFIELDS_H

#include "CGUICommand.h"
#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "Qo_String.h"

#include <vector>

class CGUICompositeObject;
class CGUIObject;

namespace qev
{

// The content that the new-project and the save-as windows share: a base
// folder with its browse button, a project name, the OK and Cancel buttons
// and the keyboard of the window (Escape cancels, the action key confirms,
// Tab walks the given order). Both start from the user's default project
// path.
class ProjectLocationFields
{
public:
    struct Layout_t
    {
        ObjectHandle_t browseID;
        ObjectHandle_t folderID;
        ObjectHandle_t nameID;
        ObjectHandle_t nameLabelID;
        ObjectHandle_t okID;
        ObjectHandle_t cancelID;
        // The user may type into the folder field.
        bool bFolderTyped;
        std::vector<ObjectHandle_t> tabOrder;
    };

    // Into the window's client area; nothing when the window has none or the
    // folder field exists already.
    static void Create(CGUIObject* pWindow, const Layout_t& layout, NSmartPtr::SharedPtr<CGUICommand> pOkCommand,
                       NSmartPtr::SharedPtr<CGUICommand> pCancelCommand);

    // The text of a field of the open window; empty when it is missing.
    static Qo_String ReadField(ObjectHandle_t id, const char* pCheckName);
    // Queues an error box of the two texts.
    static void QueueError(int iTitleTextID, int iMessageTextID);
};

} // namespace qev

#endif
