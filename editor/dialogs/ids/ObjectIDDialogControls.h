#ifndef QEV_OBJECTIDDIALOGCONTROLS_H
#define QEV_OBJECTIDDIALOGCONTROLS_H

#include "ObjectHandle_t.h"
#include "Qo_Types.h"

#include <initializer_list>

class CGUICompositeObject;
class CGUIInputField;

namespace qev
{

class DialogControlBuilder;
class Window;

// What the windows that create and rename an object ID share: their frame,
// the rows of a label and a name field, and the OK and Cancel bar with the
// keys that walk and end the window.
namespace ObjectIDDialogControls
{

constexpr float MARGIN = 10.0f;
constexpr float SECOND_ROW = 40.0f;

// The window of the dialog's ID, made the dialog's main object by the
// caller.
Window* CreateFrame(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight,
                    Qo_Int32 iTitleTextID, ObjectHandle_t dialogID);
// A label of the text at the left margin and the name field right of it.
CGUIInputField* AddNameRow(CGUICompositeObject* pClient, float fY, Qo_Int32 iLabelTextID, ObjectHandle_t fieldID,
                           const DialogControlBuilder& build);
// OK without a command (the show command gives it one), Cancel hiding the
// window; the down arrow goes from the field to OK; Escape presses Cancel
// and Return OK; Tab walks the objects in the order given.
void AddButtons(CGUICompositeObject* pClient, ObjectHandle_t dialogID, ObjectHandle_t fieldID, ObjectHandle_t okID,
                ObjectHandle_t cancelID, std::initializer_list<ObjectHandle_t> focusOrder);

} // namespace ObjectIDDialogControls

} // namespace qev

#endif
