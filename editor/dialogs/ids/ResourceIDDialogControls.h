#ifndef RESOURCEIDDIALOGCONTROLS_H
#define RESOURCEIDDIALOGCONTROLS_H

#include "ControlHelpers.h"
#include "ObjectHandle_t.h"
#include "QEVFileDialog.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <vector>

class CGUICompositeObject;
class CGUIInputField;

namespace qev
{

// The rows that the dialogs adding or changing a file resource are made of:
// a caption with a field, a file field with its button for the file
// chooser, and the export options (format, permanent, marked as used) with
// their tool tips. Each row sits at x 10 with its caption 95 wide.
class ResourceIDDialogControls
{
public:
    ResourceIDDialogControls() = delete;

    // A caption and an input field beside it.
    static CGUIInputField* CreateLabelledField(CGUICompositeObject* pParent, float fY, Qo_Int32 iCaptionTextID,
                                               ObjectHandle_t fieldID, float fFieldWidth);
    // The same with the button that opens the file chooser after the field.
    static CGUIInputField* CreateFileRow(CGUICompositeObject* pParent, float fY, Qo_Int32 iCaptionTextID,
                                         ObjectHandle_t fieldID, float fFieldWidth, ObjectHandle_t buttonID,
                                         ControlHelpers::Command_t pChooser);
    // The export format's caption and combo (the names given, the selected
    // one chosen; none for an empty one), the permanent and the marked box.
    static void CreateExportRow(CGUICompositeObject* pParent, float fY, ObjectHandle_t formatID,
                                ObjectHandle_t permanentID, ObjectHandle_t markedID,
                                const std::vector<Qo_String>& formats, const Qo_String& selected);

    // The file types of the image chooser: every image format the framework
    // reads together, each of its patterns alone, and all files.
    static std::vector<QEVFileDialog::FileType_t> ImageFileTypes();
};

} // namespace qev

#endif
