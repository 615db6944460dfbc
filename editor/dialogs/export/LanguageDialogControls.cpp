/*
 * Creates the language combo box, switches it on and off by ID, and supplies the file patterns for
 * a mode. The functions share no state; the combo box ID passed in links creation and later
 * switching.
 */
#include "LanguageDialogControls.h"

#include "ApplicationObjects.h"
#include "CGUIComboBox.h"
#include "CGUIComboBoxHeader.h"
#include "CGUIListBox.h"
#include "ControlHelpers.h"
#include "MyGUI.h"
#include "SelectUserLanguageCmd.h"
#include "Workspace.h"

namespace
{
// The gap is the width of 130 plus a margin of 10: in a client area 400 wide the box spans 260 to
// 390.
constexpr float LANGUAGE_COMBO_RIGHT_GAP = 140.0f;
constexpr float LANGUAGE_COMBO_Y = 10.0f;
constexpr float LANGUAGE_COMBO_WIDTH = 130.0f;
constexpr Qo_UInt32 LANGUAGE_LIST_SELECTED_COLOR = 0xFF363636u;
} // namespace

CGUIComboBox* qev::LanguageDialogControls::CreateLanguageComboBox(CGUICompositeObject* pClient,
                                                                  ObjectHandle_t comboBoxID)
{
    CGUIComboBox* pBox =
        ControlHelpers::CreateComboBox(pClient, pClient->GetWidth() - LANGUAGE_COMBO_RIGHT_GAP, LANGUAGE_COMBO_Y,
                                       LANGUAGE_COMBO_WIDTH, comboBoxID, true);
    if (CGUIListBox* pList = pBox->GetListBox())
        pList->SetSelectedColor(LANGUAGE_LIST_SELECTED_COLOR);
    if (CGUIComboBoxHeader* pHeader = pBox->GetComboBoxHeader())
        pHeader->SetObjectID(HEADER_ID);
    // The one workspace lives as long as the editor, and so do its managers.
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    // Without a workspace there is no text ID manager to act on, so the box stays without a
    // command.
    if (pWorkspace != nullptr)
        pBox->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(
            new SelectUserLanguageCmd(SelectUserLanguageCmd::KIND_ACTIVE, pWorkspace->GetTextIDM(), comboBoxID)));
    return pBox;
}

void qev::LanguageDialogControls::EnableLanguageComboBox(ObjectHandle_t comboBoxID, bool bEnabled)
{
    CGUIObject* pBox = ApplicationObjects::Find(comboBoxID);
    if (pBox == nullptr)
        return;
    // Both flags change together, so that the box never looks usable while it is disabled or the
    // reverse.
    pBox->SetDisabled(!bEnabled);
    pBox->SetGrayedOut(!bEnabled);
}

std::vector<Qo_String> qev::LanguageDialogControls::FilePatterns(bool bOneLanguage)
{
    if (bOneLanguage)
        return {Qo_String("*.lng"), Qo_String("*.txt")};
    return {Qo_String("*.csv")};
}
