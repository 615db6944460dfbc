/*
 * Builds and fills the dialogs that add or change a file-based resource, with one code path for
 * both kinds. A layout whose oldIDField is 0 means a new dialog, any other value a change dialog.
 * Both OnShow and Fill first call BuildControls, which makes the controls once, so either may come
 * first. The derived class takes part through virtual methods for file types, rows, commands and
 * registered values.
 */
#include "FileResourceIDDialog.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIInputField.h"
#include "ChooseResourceFromFileDialogActionCmd.h"
#include "FileResourceIDRows.h"
#include "HideModalDialogCmd.h"
#include "ResourceDialogAccess.h"
#include "ShowChooseFileDlgCmd.h"
#include "Workspace.h"

namespace file_resource_id_dialog
{
using Rows = qev::FileResourceIDRows;
constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
constexpr Qo_Int32 TEXT_ID = 593;
constexpr Qo_Int32 TEXT_NEW_ID = 709;
constexpr float ROW_STEP = 30.0f;
} // namespace file_resource_id_dialog

// Makes the window but no controls: BuildControls calls pure virtual methods, which cannot reach
// the derived class while this constructor runs. The layout is copied, but pPrefix stays a
// pointer, so its text must outlive the dialog.
qev::FileResourceIDDialog::FileResourceIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID, const Layout_t& layout)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_Layout(layout)
{
    using namespace file_resource_id_dialog;
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, layout.titleText, dialogID, WINDOW_FLAGS);
}

qev::FileResourceIDDialog::~FileResourceIDDialog() = default;

ControlHelpers::Command_t qev::FileResourceIDDialog::CreateCancelCmd()
{
    return ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID()));
}

// FileTypes is asked anew for each command made. That is once for a change dialog, when its
// controls are built, and on every show for a new dialog.
ControlHelpers::Command_t qev::FileResourceIDDialog::CreateChooser(const Qo_String& startFolder,
                                                                   bool bSingleSelection) const
{
    NSmartPtr::SharedPtr<FileDialogActionCmd> pAction(
        new ChooseResourceFromFileDialogActionCmd(m_Layout.fileField, m_Layout.idField, Qo_String(m_Layout.pPrefix)));
    return ControlHelpers::Command_t(
        new ShowChooseFileDlgCmd(pAction, FileTypes(), startFolder, bSingleSelection ? 1 : 0, 0));
}

float qev::FileResourceIDDialog::CreateFlagBoxes(CGUICompositeObject* pClient, float fX, float fY)
{
    return file_resource_id_dialog::Rows::CreateFlagBoxes(pClient, fX, fY, m_Layout.permanentBox, m_Layout.markedBox);
}

void qev::FileResourceIDDialog::CreateKindRows(CGUICompositeObject* pClient, float fY)
{
    CreateFlagBoxes(pClient, file_resource_id_dialog::Rows::CAPTION_X, fY);
}

void qev::FileResourceIDDialog::BuildControls()
{
    using namespace file_resource_id_dialog;
    // Null means either that there is no client area or that the file field already exists, so
    // repeated calls end here without making a second set.
    CGUICompositeObject* pClient = Rows::EmptyClientArea(GetMainObject(), m_Layout.fileField);
    if (pClient == nullptr)
        return;
    // The rows depend on this. A change dialog has the file at y 10, the current name at 40, the
    // new name at 70 and the kind's rows from 100; a new dialog lacks the current name, so its ID
    // is at 40 and the kind's rows start at 70.
    const bool bChange = m_Layout.oldIDField != 0;
    float fY = 10.0f;
    CGUIInputField* pFile = Rows::CreateLabelledField(pClient, fY, m_Layout.fileText, m_Layout.fileField,
                                                      m_Layout.fFieldWidth, Qo_String());
    // A new dialog's chooser is made when it is shown, for the project
    // open then.
    Rows::CreateChooserButton(pClient, *pFile, m_Layout.chooserButton,
                              bChange ? CreateChooser(Qo_String(), true) : ControlHelpers::Command_t());
    fY += ROW_STEP;
    if (bChange)
    {
        Rows::CreateLabelledField(pClient, fY, m_Layout.oldIDText, m_Layout.oldIDField, m_Layout.fFieldWidth,
                                  Qo_String())
            ->SetGrayedOut(true, true);
        fY += ROW_STEP;
    }
    Rows::CreateLabelledField(pClient, fY, bChange ? TEXT_NEW_ID : TEXT_ID, m_Layout.idField, m_Layout.fFieldWidth,
                              Qo_String())
        ->SetGrayedOut(false, false);
    CreateKindRows(pClient, fY + ROW_STEP);
    // Follows the kind's rows, so that the controls in the Tab order exist by then.
    Rows::FinishDialog(pClient, m_Layout.okButton, m_Layout.cancelButton, CreateOkCmd(), CreateCancelCmd(),
                       FocusOrder());
    if (!bChange)
        ControlHelpers::LinkFocus(m_Layout.idField, m_Layout.okButton);
}

void qev::FileResourceIDDialog::OnShow()
{
    BuildControls();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    // A change dialog got its chooser command in BuildControls and keeps it.
    if (m_Layout.oldIDField != 0 || pWindow == nullptr)
        return;
    auto* pButton = dynamic_cast<CGUIBaseButton*>(
        pWindow->GetAndCheckObjectByID(m_Layout.chooserButton, Qo_String("ellipsis button")));
    if (pButton == nullptr)
        return;
    // Stays empty when no workspace is found; the chooser is still made, just without a start
    // folder.
    Qo_String folder;
    if (Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace())
        pWorkspace->GetPath(folder, m_Layout.folderKind, true);
    // Replaces the command of the previous show, which may hold the folder of another project.
    pButton->SetCommand(CreateChooser(folder, IsChoosingOneFile()));
}

void qev::FileResourceIDDialog::Fill(const Qo_String& name, int id)
{
    // Fill may run before the dialog was ever shown, and the fields have to exist to be filled.
    BuildControls();
    auto* pWindow = dynamic_cast<CGUICompositeObject*>(GetMainObject());
    if (pWindow == nullptr)
        return;
    // The kind's fields come before the shared ones, so the shared values win if a kind writes to
    // the same control.
    FillKindFields(*pWindow, name, id);
    if (auto* pPermanent = dynamic_cast<CGUIBaseCheckBox*>(
            pWindow->GetAndCheckObjectByID(m_Layout.permanentBox, Qo_String("permanent checkbox"))))
        pPermanent->SetSelected(IsRegisteredPermanent(id));
    if (auto* pMarked = dynamic_cast<CGUIBaseCheckBox*>(
            pWindow->GetAndCheckObjectByID(m_Layout.markedBox, Qo_String("marked checkbox"))))
        pMarked->SetSelected(IsMarkedAsUsed(name));
    // Both ID fields start with the same name, so the name stays as it is unless the user edits
    // the new one.
    const struct
    {
        ObjectHandle_t id;
        Qo_String text;
    } fields[] = {{m_Layout.fileField, GetRegisteredPath(id)}, {m_Layout.oldIDField, name}, {m_Layout.idField, name}};
    // An ID of 0 stands for a field the layout does not have and is skipped without a lookup, as
    // are IDs that lead to no input field.
    for (const auto& field : fields)
        if (auto* pField =
                field.id != 0 ? dynamic_cast<CGUIBaseInputField*>(pWindow->GetObjectByID(field.id, false)) : nullptr)
            pField->SetText(field.text);
}
