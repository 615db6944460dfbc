#ifndef FILEDIALOGCMDSUPPORT_H
#define FILEDIALOGCMDSUPPORT_H

#include "NSmartPtrSharedPtr.h"
#include "ObjectHandle_t.h"
#include "QEVFileDialog.h"
#include "Qo_String.h"

namespace qev
{
class QEVFileDialogActionCmd;
}

// What the commands that open the editor's file dialog share.
namespace FileDialogCmdSupport
{
// The text of the input field of that ID in the application object, looked
// up under the name; a missing object throws CGUIException after its log
// line, an object that is no input field gives an empty text.
Qo_String GetFieldText(ObjectHandle_t fieldID, const char* pName);
// The directory part of the field's text; the fallback when the field is
// empty.
Qo_String StartDirectoryOf(ObjectHandle_t fieldID, const Qo_String& fallback);
// A new file dialog in the tool-window area of the main window, centred in
// it (whole pixels when asked), holding the action command.
qev::QEVFileDialog* OpenDialog(int mode, const Qo_String& text,
                               const std::vector<qev::QEVFileDialog::FileType_t>& fileTypes,
                               const Qo_String& startDirectory, bool bWholePixels,
                               NSmartPtr::SharedPtr<qev::QEVFileDialogActionCmd> pActionCmd);
} // namespace FileDialogCmdSupport

#endif
