#ifndef QEV_OBJECTIDDIALOGCONTROLS_H
#define QEV_OBJECTIDDIALOGCONTROLS_H

#include "ObjectHandle_t.h"
#include "Qo_Types.h"

#include <vector>

class CGUICompositeObject;
class CGUIInputField;

namespace qev
{
class Window;

// What the new and the rename object-ID windows share: their frame, their
// rows of a label and a name field, and their OK and Cancel bar with keys.
class ObjectIDDialogControls
{
public:
    ObjectIDDialogControls() = delete;

    // The movable window with its close button, registered under its
    // DialogID as the editor's other windows.
    static Window* CreateWindow(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                                Qo_Int32 iTitleTextID, ObjectHandle_t dialogID);
    // A 95 wide label at (10, y) and an empty name field 10 right of it.
    static CGUIInputField* CreateNameRow(CGUICompositeObject* pClient, float fY, Qo_Int32 iLabelTextID,
                                         ObjectHandle_t fieldID);
    // OK without command and Cancel, which hides the window; the focus goes
    // from the field down to OK; Escape clicks Cancel, Return OK, and Tab
    // walks the order.
    static void CreateButtons(CGUICompositeObject* pClient, ObjectHandle_t dialogID, ObjectHandle_t fieldID,
                              ObjectHandle_t okID, ObjectHandle_t cancelID,
                              const std::vector<ObjectHandle_t>& tabOrder);
};

} // namespace qev

#endif
