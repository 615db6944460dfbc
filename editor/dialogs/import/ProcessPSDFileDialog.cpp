#include "ProcessPSDFileDialog.h"

#include "CGUICheckBox.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CPSDImporter.h"
#include "ControlHelpers.h"
#include "HideModalDialogCmd.h"
#include "ViewItemGeneratorCheckBox.h"
#include "ViewItemGeneratorText.h"
#include "Window.h"

namespace process_psd_file_dialog
{
// The options top down: the box, its label and whether it starts checked.
struct Option_t
{
    ObjectHandle_t id;
    Qo_Int32 iTextID;
    bool bSelected;
};
constexpr Option_t OPTIONS[] = {
    {qev::ProcessPSDFileDialog::IMPORT_IMAGES_ID, 476, true},
    {qev::ProcessPSDFileDialog::OVERWRITE_IMAGES_ID, 477, true},
    {qev::ProcessPSDFileDialog::IMPORT_DIALOGS_ID, 478, true},
    {qev::ProcessPSDFileDialog::OVERWRITE_DIALOGS_ID, 482, false},
    {qev::ProcessPSDFileDialog::CREATE_CONTROLS_ID, 481, true},
    {qev::ProcessPSDFileDialog::CREATE_TEXT_IDS_ID, 480, true},
    {qev::ProcessPSDFileDialog::TEXT_CORRECTION_ID, 479, true},
};
} // namespace process_psd_file_dialog

qev::ProcessPSDFileDialog::ProcessPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pTableModel(std::make_unique<CGUITableModel>())
{
    CreateMainObject(true, TITLE_TEXT);
    m_pTableModel->AddColumn(CGUITableModel::TextID_t(IMPORT_COLUMN_TEXT));
    m_pTableModel->AddColumn(CGUITableModel::TextID_t(LAYER_COLUMN_TEXT));
}

qev::ProcessPSDFileDialog::~ProcessPSDFileDialog()
{
    // The window goes with the record's base; its table must not keep the
    // model, which goes first.
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (auto* pTable = pClient != nullptr ? dynamic_cast<CGUITableView*>(pClient->GetObjectByID(TABLE_ID, false))
                                          : nullptr)
        pTable->SetModel(nullptr);
}

void qev::ProcessPSDFileDialog::BuildControls()
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    CGUICompositeObject* pClient = pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
    if (pClient == nullptr || pClient->GetObjectByID(FILE_FIELD_ID, false) != nullptr)
        return;
    const float fW = pClient->GetWidth();
    const float fH = pClient->GetHeight();

    CGUIBaseInputField* pFile =
        ControlHelpers::CreateInputField(pClient, 115.0f, 10.0f, 305.0f, FILE_FIELD_ID, Qo_String());
    pFile->SetGrayedOut(true);

    const float fTableWidth = fW - 360.0f;
    auto* pTable = new CGUITableView(pClient, 10.0f, 40.0f, fTableWidth, fH - 110.0f, TABLE_ID);
    pTable->SetHeaderFont(TABLE_FONT);
    pTable->AddColumn(SELECTED_COLUMN, SELECTED_COLUMN_WIDTH, COLUMN_MIN_WIDTH, CGUITableView::TRIGGER_CLICK,
                      CGUITableView::TRIGGER_DOUBLE_CLICK);
    pTable->SetColumnViewItemGenerator(0, new ViewItemGeneratorCheckBox());
    pTable->AddColumn(NAME_COLUMN, fTableWidth - SELECTED_COLUMN_WIDTH, COLUMN_MIN_WIDTH, CGUITableView::TRIGGER_CLICK,
                      CGUITableView::TRIGGER_DOUBLE_CLICK);
    auto* pNames = new ViewItemGeneratorText();
    pNames->SetFont(TABLE_FONT);
    pTable->SetColumnViewItemGenerator(1, pNames);
    pTable->AddAutoResizeColumn(1);
    pTable->SetModel(m_pTableModel.get());

    float fY = 40.0f;
    for (const process_psd_file_dialog::Option_t& option : process_psd_file_dialog::OPTIONS)
    {
        ControlHelpers::CreateCheckBox(pClient, fW - OPTIONS_WIDTH, fY, OPTIONS_WIDTH, option.iTextID, option.id,
                                       option.bSelected);
        fY += 30.0f;
    }
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), OK_TEXT,
                                        CANCEL_TEXT);
}

void qev::ProcessPSDFileDialog::OnShow()
{
    BuildControls();
}

void qev::ProcessPSDFileDialog::OnHide()
{
    CPSDImporter::GetInstance()->Reset();
}
