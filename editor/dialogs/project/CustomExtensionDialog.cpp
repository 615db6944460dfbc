/*
 * Builds and refreshes the dialog that creates custom extensions. The constructor makes only the
 * window; BuildControls fills it at the first OnShow and leaves it alone at later ones. Each entry
 * of Pages() becomes a hidden page with a name field and an ID field, and an observer derives the
 * ID from each edit of the name. Every OnShow then renews the folder text and grays out OK while
 * no simulator source path is set.
 */
#include "CustomExtensionDialog.h"

#include "CGUIBaseButton.h"
#include "CGUIBaseInputField.h"
#include "CGUIBaseTextField.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "CGUIListBox.h"
#include "CGUIValue.h"
#include "CommonHelpers.h"
#include "ControlHelpers.h"
#include "CustomExtensionEventHdlCmd.h"
#include "HelpLinkMap.h"
#include "HideModalDialogCmd.h"
#include "MessageBoxCmd.h"
#include "MyGUI.h"
#include "TabFocusingBHVR.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace custom_extension_dialog
{
// LEFT, PAGE_Y and FOLDER_Y count from the client area's corner, FIELD_X and SECOND_ROW_Y from the
// corner of a page.
constexpr float LEFT = 10.0f;
constexpr float PAGE_Y = 48.0f;
constexpr float PAGE_HEIGHT = 60.0f;
constexpr float FIELD_X = 140.0f;
constexpr float LABEL_WIDTH = 130.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float SECOND_ROW_Y = 30.0f;
// Equals PAGE_Y + PAGE_HEIGHT (48 + 60), so the folder text begins right where the pages end and
// has to move with them.
constexpr float FOLDER_Y = 108.0f;
constexpr float FOLDER_HEIGHT = 44.0f;
} // namespace custom_extension_dialog

qev::CreateIpf2CstringObserver::CreateIpf2CstringObserver(CGUIBaseInputField* pTarget) : m_pTarget(pTarget) {}

qev::CreateIpf2CstringObserver::~CreateIpf2CstringObserver() = default;

void qev::CreateIpf2CstringObserver::OnNotification(const CGUIValue& value, const CGUIObject*, unsigned, unsigned)
{
    if (m_pTarget == nullptr)
        return;
    // Replaces the whole ID at each notification, so an ID typed by hand lasts only until the name
    // is edited again.
    m_pTarget->SetText(CommonHelpers::CreateValidIDName(Qo_String(), value.ToString()));
    m_pTarget->InvalidateArea();
}

const std::vector<qev::CustomExtensionDialog::Page_t>& qev::CustomExtensionDialog::Pages()
{
    using Cmd = CustomExtensionEventHdlCmd;
    // Built at the first call and kept for the rest of the run, so the returned reference stays
    // valid. BuildControls makes one page for each row.
    static const std::vector<Page_t> s_Pages = {
        {620, 812, 813, 621, 814, 622, Cmd::ADD_COMMAND},   {623, 815, 816, 624, 817, 625, Cmd::ADD_LAYOUTER},
        {626, 818, 819, 627, 820, 628, Cmd::ADD_BEHAVIOUR}, {629, 821, 822, 630, 823, 631, Cmd::ADD_CONTROL},
        {632, 824, 825, 633, 826, 634, Cmd::ADD_TEXT_TYPE},
    };
    return s_Pages;
}

qev::CustomExtensionDialog::CustomExtensionDialog(CGUICompositeObject* const& pParent, const float& fX,
                                                  const float& fY, const float& fWidth, const float& fHeight,
                                                  const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID)
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/menu/custom_extensions#create-custom-extension"));
}

qev::CustomExtensionDialog::~CustomExtensionDialog() = default;

void qev::CustomExtensionDialog::BuildControls()
{
    namespace local = custom_extension_dialog;
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    // The kind combo box is the first control created below, so finding it means the dialog is
    // already built; going on would add a second set of controls and observers.
    if (pClient == nullptr || pClient->GetObjectByID(KIND_COMBO_ID, false) != nullptr)
        return;
    const float fW = pClient->GetWidth();

    CGUIComboBox* pKinds = ControlHelpers::CreateComboBox(pClient, local::LEFT, local::LEFT, 165.0f, KIND_COMBO_ID, true);
    if (CGUIListBox* pList = pKinds->GetListBox())
        pList->SetBackgroundColor(LIST_BACKGROUND);
    pKinds->SetCommand(NSmartPtr::SharedPtr<CGUICommand>(
        new CustomExtensionEventHdlCmd(GetDialogID(), CustomExtensionEventHdlCmd::PAGE_SELECTED)));

    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, OK_BUTTON_ID);
    pKeys->AddObjectID(KIND_COMBO_ID);
    // A client area 400 wide gives pages of 380, and fields of 380 - 140 = 240.
    const float fPageWidth = fW - 2.0f * local::LEFT;
    for (const Page_t& page : Pages())
    {
        auto* pPage = new CGUICompositeObject(pClient, local::LEFT, local::PAGE_Y, fPageWidth, local::PAGE_HEIGHT,
                                              page.page);
        // All pages lie at the same place, so they start hidden; shown together they would cover
        // one another.
        pPage->SetInvisible(true);
        ControlHelpers::CreateTextField(pPage, 0.0f, 0.0f, local::LABEL_WIDTH, local::ROW_HEIGHT, page.nameLabel,
                                        false);
        CGUIInputField* pName =
            ControlHelpers::CreateInputField(pPage, local::FIELD_X, 0.0f, fPageWidth - local::FIELD_X, page.nameField,
                                             Qo_String());
        ControlHelpers::CreateTextField(pPage, 0.0f, local::SECOND_ROW_Y, local::LABEL_WIDTH, local::ROW_HEIGHT,
                                        page.idLabel, false);
        CGUIInputField* pID = ControlHelpers::CreateInputField(pPage, local::FIELD_X, local::SECOND_ROW_Y,
                                                               fPageWidth - local::FIELD_X, page.idField, Qo_String());
        // The dialog owns the observers and the name field gets a plain pointer. Each observer is
        // allocated on its own, so that pointer stays good when the vector grows.
        m_Observers.push_back(std::make_unique<CreateIpf2CstringObserver>(pID));
        pName->AddEditObserver(m_Observers.back().get());
        pKeys->AddObjectID(page.nameField);
        pKeys->AddObjectID(page.idField);
    }

    // The text is a placeholder that OnShow replaces in the same call; OnShow finds the field by
    // the ID set here.
    ControlHelpers::CreateTextField(pClient, local::LEFT, local::FOLDER_Y, fW - 2.0f * local::LEFT,
                                    local::FOLDER_HEIGHT, Qo_String("tmp"), true)
        ->SetObjectID(FOLDER_TEXT_ID);
    // OK starts with an empty command, while Cancel can hide the dialog at once. The command type
    // differs from page to page and stands in the last column of Pages().
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), OK_TEXT,
                                        CANCEL_TEXT);
    pKeys->AddObjectID(OK_BUTTON_ID);
    pKeys->AddObjectID(CANCEL_BUTTON_ID);
    pClient->SetBehaviour(pKeys);
}

void qev::CustomExtensionDialog::OnShow()
{
    // Has to come first, since the lookups below find the folder text and the OK button only once
    // they are built.
    BuildControls();
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (pClient == nullptr)
        return;
    auto* pFolder = dynamic_cast<CGUIBaseTextField*>(pClient->GetObjectByID(FOLDER_TEXT_ID, false));
    auto* pOk = dynamic_cast<CGUIBaseButton*>(pClient->GetObjectByID(OK_BUTTON_ID, false));
    if (pFolder == nullptr || pOk == nullptr)
        return;
    auto* pEditor = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    const Workspace* pWorkspace = pEditor != nullptr ? pEditor->FindWorkspace() : nullptr;
    // Without an open workspace the path is empty, which is treated like a path that was not set:
    // the text shows <NOT SET> and OK is grayed out.
    const Qo_String path = pWorkspace != nullptr ? pWorkspace->GetSettings()->GetSimulatorSourcePath() : Qo_String();
    pFolder->SetLabel(MessageBoxCmd::Text(FOLDER_TEXT) + "\n" + (path.IsEmpty() ? Qo_String("<NOT SET>") : path));
    // Decided anew at each show, so a path set since the last one enables the button again.
    pOk->SetGrayedOut(path.IsEmpty());
}
