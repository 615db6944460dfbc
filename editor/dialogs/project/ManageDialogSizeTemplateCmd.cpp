/*
 * Changes the list of dialog sizes in the user settings and then rebuilds the new-dialog window's
 * combo box from it. The settings hold the list and the box just displays it, so the change has to
 * come before the refill. The window and its controls are looked up anew on each run.
 */
#include "ManageDialogSizeTemplateCmd.h"

#include "CGUI.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "DialogManager.h"
#include "MyGUI.h"
#include "NewDialogDialog.h"
#include "UserSettings.h"

namespace
{
constexpr Qo_Int32 NEW_DIALOG_WINDOW_ID = 210;
} // namespace

qev::ManageDialogSizeTemplateCmd::ManageDialogSizeTemplateCmd(Qo_Int32 iAction)
    : CGUICommand(0, 0, true), m_iAction(iAction)
{
}

qev::ManageDialogSizeTemplateCmd::~ManageDialogSizeTemplateCmd() = default;

void qev::ManageDialogSizeTemplateCmd::Do()
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    DialogManager* pDialogs = pApplication != nullptr ? pApplication->GetDialogManager() : nullptr;
    auto* pWindow = pDialogs != nullptr
                        ? dynamic_cast<CGUICompositeObject*>(pDialogs->GetDialogWindow(NEW_DIALOG_WINDOW_ID))
                        : nullptr;
    auto* pTemplates = pWindow != nullptr ? dynamic_cast<CGUIComboBox*>(
                                                pWindow->GetObjectByID(NewDialogDialog::TEMPLATES_ID, false))
                                          : nullptr;
    // Each lookup above gives null when the one before it did, so this test covers the whole
    // chain, and pWindow can be used below without another check.
    if (pTemplates == nullptr || !UserSettings::HasInstance())
        return;
    UserSettings* pSettings = UserSettings::GetInstance();
    if (m_iAction == ADD)
    {
        auto* pWidth = dynamic_cast<CGUIBaseInputField*>(
            pWindow->GetObjectByID(NewDialogDialog::WIDTH_FIELD_ID, false));
        auto* pHeight = dynamic_cast<CGUIBaseInputField*>(
            pWindow->GetObjectByID(NewDialogDialog::HEIGHT_FIELD_ID, false));
        if (pWidth == nullptr || pHeight == nullptr)
            return;
        // Fields with 240 and 320 give "240x320", the form that NewDialogDialog::OnNotification
        // splits at the "x" again.
        const Qo_String size = pWidth->GetText() + "x" + pHeight->GetText();
        pSettings->AddDialogSize(size);
        NewDialogDialog::FillTemplates(*pWindow, size);
    }
    else if (m_iAction == REMOVE)
    {
        const Qo_String selected = pTemplates->GetSelectedItemString();
        if (selected.IsEmpty())
            return;
        pSettings->RemoveDialogSize(selected);
        // The removed size can't be selected any more, so the list is refilled without a selection
        // and its first entry, if one is left, is chosen.
        NewDialogDialog::FillTemplates(*pWindow, Qo_String());
        if (pTemplates->GetNumberOfItems() > 0)
            pTemplates->SetSelection(0);
    }
}
