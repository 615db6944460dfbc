/*
 * Finds objects of the running application and builds file dialogs on them for the commands that
 * choose or save files. StartDirectoryOf reads a field through GetFieldText and turns its text
 * into a directory, which a command can then hand to OpenDialog. The lookups go through
 * FileDialogApplication, so without an application object they end in a CGUIException.
 */
#include "FileDialogCmdSupport.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUICompositeObject.h"
#include "CGUIException.h"
#include "CGUIFileSysWrapWin.h"
#include "QEVFileDialogActionCmd.h"

#include <cmath>

namespace
{
// The tool-window area of the main window, parent of every file dialog.
constexpr ObjectHandle_t TOOL_WINDOW_AREA_ID = 866;

CGUICompositeObject& FileDialogApplication()
{
    CGUICompositeObject* pApplication = CGUI::GetInstance();
    if (pApplication == nullptr)
        throw CGUIException();
    return *pApplication;
}
} // namespace

Qo_String FileDialogCmdSupport::GetFieldText(ObjectHandle_t fieldID, const char* pName)
{
    // The cast gives null for an object of another type, which then counts as an empty text and
    // not as an error.
    auto* pField =
        dynamic_cast<CGUIBaseInputField*>(FileDialogApplication().GetAndCheckObjectByID(fieldID, Qo_String(pName)));
    return pField != nullptr ? pField->GetText() : Qo_String();
}

Qo_String FileDialogCmdSupport::StartDirectoryOf(ObjectHandle_t fieldID, const Qo_String& fallback)
{
    // ID 0 stands for no field, so it must skip the lookup, which throws for a missing object.
    if (fieldID == 0)
        return fallback;
    const Qo_String text = GetFieldText(fieldID, "filename input field");
    return text.IsEmpty() ? fallback : FileSysWrap()->GetDirectoryPart(text);
}

qev::QEVFileDialog* FileDialogCmdSupport::OpenDialog(int mode, const Qo_String& text,
                                                     const std::vector<qev::QEVFileDialog::FileType_t>& fileTypes,
                                                     const Qo_String& startDirectory, bool bWholePixels,
                                                     NSmartPtr::SharedPtr<qev::QEVFileDialogActionCmd> pActionCmd)
{
    auto* pArea = dynamic_cast<CGUICompositeObject*>(
        FileDialogApplication().GetAndCheckObjectByID(TOOL_WINDOW_AREA_ID, Qo_String("tool window area")));
    if (pArea == nullptr)
        throw CGUIException();
    auto* pDialog = new qev::QEVFileDialog(pArea, mode, text, fileTypes, startDirectory, true);
    // Half of the free space goes on each side: an area 801 wide and a dialog 400 wide give 200.5,
    // which floor makes 200. A dialog larger than the area gets a negative position.
    float fX = (pArea->GetWidth() - pDialog->GetWidth()) * 0.5f;
    float fY = (pArea->GetHeight() - pDialog->GetHeight()) * 0.5f;
    if (bWholePixels)
    {
        fX = std::floor(fX);
        fY = std::floor(fY);
    }
    pDialog->SetXPos(fX);
    pDialog->SetYPos(fY);
    pDialog->SetActionCommand(pActionCmd);
    return pDialog;
}
