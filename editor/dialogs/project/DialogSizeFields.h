#ifndef DIALOGSIZEFIELDS_H
#define DIALOGSIZEFIELDS_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"

class CGUICompositeObject;

namespace qev
{

// The row of the new-dialog and the resize window that takes a dialog size:
// a label, the width field, an "x" and the height field, both fields taking
// whole numbers from 1 to 4096: a field left puts what it holds into that
// range (0 becomes 1, 5000 4096), and stays empty when it was.
class DialogSizeFields
{
public:
    static constexpr int MINIMUM = 1;
    static constexpr int MAXIMUM = 4096;

    // The row at the height y of the window's client area.
    static void Create(CGUICompositeObject* pClient, float fY, ObjectHandle_t widthID, ObjectHandle_t heightID,
                       const Qo_String& width, const Qo_String& height);
    // The size of the dialog shown in the workspace, cut to whole numbers,
    // goes into the fields; nothing when none is shown.
    static void ShowCurrentDialogSize(CGUICompositeObject* pWindow, ObjectHandle_t widthID, ObjectHandle_t heightID);
    // Sets the text of the input field found in the window; nothing when it
    // is missing.
    static void SetFieldText(CGUICompositeObject* pWindow, ObjectHandle_t fieldID, const Qo_String& text);
};

} // namespace qev

#endif
