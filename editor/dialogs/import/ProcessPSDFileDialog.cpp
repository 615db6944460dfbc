/*
 * Lets the user pick which entries of a read Photoshop document to import, and how. The dialog
 * owns the table model from construction on, while the table that displays it is made at the first
 * show; the rows come from outside through GetTableModel. Changes of the observed check boxes
 * arrive in OnNotification, which grays out dependent controls and the OK button. Hiding resets
 * the importer and empties model and file field, so they must be filled again for every import.
 * Controls are found by ID, and a failed look-up raises a CGUIException that OnShow and
 * OnNotification catch.
 */
#include "ProcessPSDFileDialog.h"

#include "CGUIBaseTextField.h"
#include "CGUIButton.h"
#include "CGUICheckBox.h"
#include "CGUIException.h"
#include "CGUIGeometryObject.h"
#include "CGUICompositeObject.h"
#include "CGUIInputField.h"
#include "CGUITableModel.h"
#include "CGUITableView.h"
#include "CGUIValue.h"
#include "CPSDImporter.h"
#include "ControlHelpers.h"
#include "HideModalDialogCmd.h"
#include "QEVTableView.h"
#include "TabFocusingBHVR.h"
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
// BuildControls walks this array, so its order is the order on the screen: the first box at y =
// 40, each next one 30 lower, the seventh at 220. Overwriting dialogs is the only option that
// starts unchecked.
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

qev::ProcessPSDFileDialog::SetDialogSelectionBhv::SetDialogSelectionBhv(CGUITableView* pTableView, bool bValue)
    : m_pTableView(pTableView), m_bValue(bValue)
{
}

qev::ProcessPSDFileDialog::SetDialogSelectionBhv::~SetDialogSelectionBhv() = default;

// The click position does not matter, and the result is true even when nothing was changed.
bool qev::ProcessPSDFileDialog::SetDialogSelectionBhv::DoClick(const float&, const float&)
{
    // The safe pointer holds a general GUI object, so the table type has to be recovered at each
    // click. If that yields null, the click does nothing.
    auto* pTable = dynamic_cast<CGUITableView*>(m_pTableView.Get());
    if (pTable == nullptr || pTable->IsGrayedOut())
        return true;
    CGUITableModel* pModel = pTable->GetModel();
    if (pModel == nullptr)
        return true;
    // The values go into the model, not the table. With three rows, select-none writes false into
    // column 0 of rows 0, 1 and 2; an empty model skips the loop.
    for (Qo_UInt32 row = 0; row < pModel->GetRowCount(); ++row)
        pModel->SetValue(row, SELECTED_COLUMN, CGUIValue(m_bValue));
    return true;
}

qev::ProcessPSDFileDialog::ProcessPSDFileDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                                const float& fWidth, const float& fHeight,
                                                const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pTableModel(std::make_unique<CGUITableModel>())
{
    m_pMainObject = ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, TITLE_TEXT, dialogID, WINDOW_FLAGS);
    // The order has to match SELECTED_COLUMN (0) and NAME_COLUMN (1). The model is ready before
    // the first show, so rows can be added while there is no table yet.
    m_pTableModel->AddColumn(CGUITableModel::TextID_t(IMPORT_COLUMN_TEXT));
    m_pTableModel->AddColumn(CGUITableModel::TextID_t(LAYER_COLUMN_TEXT));
}

qev::ProcessPSDFileDialog::~ProcessPSDFileDialog()
{
    // The window goes with the record's base; its table must not keep the
    // model, which goes first.
    CGUICompositeObject* pClient = ClientArea();
    // A window that was never shown has no table, and then there is nothing to detach.
    if (auto* pTable = pClient != nullptr ? dynamic_cast<CGUITableView*>(pClient->GetObjectByID(TABLE_ID, false))
                                          : nullptr)
        pTable->SetModel(nullptr);
}

// Null when the main object is missing or is not a Window; each caller has to test for it.
CGUICompositeObject* qev::ProcessPSDFileDialog::ClientArea() const
{
    auto* pWindow = dynamic_cast<Window*>(GetMainObject());
    return pWindow != nullptr ? pWindow->GetClientArea() : nullptr;
}

// The strict look-up: without a client area it throws instead of returning null, so a caller can
// use the reference directly but has to be ready for the exception. The name only serves the
// check.
CGUIObject& qev::ProcessPSDFileDialog::Control(ObjectHandle_t objectID, const char* pName) const
{
    CGUICompositeObject* pClient = ClientArea();
    if (pClient == nullptr)
        throw CGUIException();
    return *pClient->GetAndCheckObjectByID(objectID, Qo_String(pName));
}

// A control that is not a check box counts as unchecked, whereas a missing client area throws.
bool qev::ProcessPSDFileDialog::IsChecked(ObjectHandle_t objectID, const char* pName) const
{
    auto* pBox = dynamic_cast<CGUIBaseCheckBox*>(&Control(objectID, pName));
    return pBox != nullptr && pBox->IsSelected();
}

void qev::ProcessPSDFileDialog::BuildControls()
{
    CGUICompositeObject* pClient = ClientArea();
    if (pClient == nullptr || pClient->GetObjectByID(FILE_FIELD_ID, false) != nullptr)
        return;
    const float fW = pClient->GetWidth();
    const float fH = pClient->GetHeight();

    ControlHelpers::CreateTextField(pClient, 10.0f, 10.0f, 95.0f, 22.0f, FILE_TEXT, false)->SetObjectID(LABEL_ID);
    CGUIBaseInputField* pFile =
        ControlHelpers::CreateInputField(pClient, 115.0f, 10.0f, 305.0f, FILE_FIELD_ID, Qo_String());
    // The field only displays the name of the file already read, so it takes no input.
    pFile->SetGrayedOut(true);

    const float fTableX = 10.0f;
    const float fTableY = 40.0f;
    // In a client area of 800 by 500 the table is 440 wide and ends at 450, 10 before the options
    // that start at 800 - 340 = 460. It is 390 high and ends at 430, which leaves 70 below it for
    // the buttons.
    const float fTableWidth = fW - 360.0f;
    const float fTableHeight = fH - 110.0f;
    // Covers exactly the table's area. Its border takes the same colour, so no frame stands out.
    auto* pBackground = new CGUIGeometryObject(pClient, fTableX, fTableY, fTableWidth, fTableHeight, TABLE_BACKGROUND,
                                               CGUIGeometryObject::RECTANGLE, 1.0f, true, 0);
    pBackground->SetBorderColor(TABLE_BACKGROUND);
    auto* pTable = new QEVTableView(pClient, fTableX, fTableY, fTableWidth, fTableHeight, TABLE_ID);
    pTable->SetHeaderFont(TABLE_FONT);
    pTable->AddColumn(SELECTED_COLUMN, SELECTED_COLUMN_WIDTH, COLUMN_MIN_WIDTH, CGUITableView::TRIGGER_CLICK,
                      CGUITableView::TRIGGER_DOUBLE_CLICK);
    // The plain 0 here and the 1 below stand for the check-box and name columns. Inserting a
    // column in front means changing these numbers too.
    pTable->SetColumnViewItemGenerator(0, new ViewItemGeneratorCheckBox());
    // The name column takes what the check boxes leave: 440 - 60 = 380 for a table 440 wide.
    pTable->AddColumn(NAME_COLUMN, fTableWidth - SELECTED_COLUMN_WIDTH, COLUMN_MIN_WIDTH, CGUITableView::TRIGGER_CLICK,
                      CGUITableView::TRIGGER_DOUBLE_CLICK);
    auto* pNames = new ViewItemGeneratorText();
    pNames->SetFont(TABLE_FONT);
    pTable->SetColumnViewItemGenerator(1, pNames);
    pTable->AddAutoResizeColumn(1);
    // The table gets a plain pointer and the dialog stays the owner, which is why the destructor
    // has to take the model away from the table again.
    pTable->SetModel(m_pTableModel.get());
    ControlHelpers::SkinScrollView(pTable);

    const float fButtonsY = fTableY + fTableHeight + 10.0f;
    // The two buttons stand around the table's middle with 10 on either side: for a middle of 230
    // they run from 125 to 220 and from 240 to 335. They are made after the table because their
    // behaviours need it.
    const float fMiddle = fTableX + fTableWidth / 2.0f;
    ControlHelpers::CreateButton(pClient, fMiddle - 105.0f, fButtonsY, 95.0f, 22.0f, SELECT_ALL_TEXT, SELECT_ALL_ID,
                                 Qo_String(), ControlHelpers::Command_t())
        ->SetBehaviour(new SetDialogSelectionBhv(pTable, true));
    ControlHelpers::CreateButton(pClient, fMiddle + 10.0f, fButtonsY, 95.0f, 22.0f, SELECT_NONE_TEXT, SELECT_NONE_ID,
                                 Qo_String(), ControlHelpers::Command_t())
        ->SetBehaviour(new SetDialogSelectionBhv(pTable, false));

    float fY = 40.0f;
    for (const process_psd_file_dialog::Option_t& option : process_psd_file_dialog::OPTIONS)
    {
        CGUICheckBox* pBox = ControlHelpers::CreateCheckBox(pClient, fW - OPTIONS_WIDTH, fY, OPTIONS_WIDTH,
                                                            option.iTextID, option.id, option.bSelected);
        // Observed only once it holds its first state.
        if (option.id == IMPORT_IMAGES_ID || option.id == IMPORT_DIALOGS_ID || option.id == OVERWRITE_DIALOGS_ID)
            pBox->AddSelectionObserver(this);
        fY += 30.0f;
    }
    ControlHelpers::CreateDialogButtons(pClient, OK_BUTTON_ID, CANCEL_BUTTON_ID, ControlHelpers::Command_t(),
                                        ControlHelpers::Command_t(new HideModalDialogCmd(GetDialogID())), OK_TEXT,
                                        CANCEL_TEXT);

    auto* pKeys = new TabFocusingBHVR(CANCEL_BUTTON_ID, 0);
    for (ObjectHandle_t id : {OVERWRITE_IMAGES_ID, IMPORT_DIALOGS_ID, TEXT_CORRECTION_ID, CREATE_TEXT_IDS_ID,
                              CREATE_CONTROLS_ID, OVERWRITE_DIALOGS_ID, OK_BUTTON_ID, CANCEL_BUTTON_ID})
        pKeys->AddObjectID(id);
    pClient->SetBehaviour(pKeys);
}

void qev::ProcessPSDFileDialog::GrayOutDialogParts(bool bGrayedOut) const
{
    // The cast gives access to the call with two arguments, which covers the table's contents as
    // well. Should a later look-up throw, the controls already changed keep their new state.
    if (auto* pTable = dynamic_cast<CGUICompositeObject*>(&Control(TABLE_ID, "tableview")))
        pTable->SetGrayedOut(bGrayedOut, bGrayedOut);
    Control(OVERWRITE_DIALOGS_ID, "overwrite dialogs").SetGrayedOut(bGrayedOut);
    Control(CREATE_CONTROLS_ID, "create controls").SetGrayedOut(bGrayedOut);
    Control(CREATE_TEXT_IDS_ID, "create textresources").SetGrayedOut(bGrayedOut);
    Control(TEXT_CORRECTION_ID, "apply textcorrection").SetGrayedOut(bGrayedOut);
}

void qev::ProcessPSDFileDialog::OnShow()
{
    BuildControls();
    try
    {
        // The boxes keep their state between showings, so the table follows whatever was last
        // chosen. At the first show the box is checked and the table is active.
        const bool bDialogs = IsChecked(IMPORT_DIALOGS_ID, "import dialogs");
        if (auto* pTable = dynamic_cast<CGUICompositeObject*>(&Control(TABLE_ID, "tableview")))
            pTable->SetGrayedOut(!bDialogs, !bDialogs);
    }
    catch (const CGUIException&)
    {
        // The look-up has logged the missing control; the window shows as
        // it is.
    }
}

// Columns and option boxes are left alone, so the chosen options carry over to the next import.
void qev::ProcessPSDFileDialog::OnHide()
{
    CPSDImporter::GetInstance()->Reset();
    // The window shows what the importer holds: no document.
    m_pTableModel->RemoveAllRows();
    // The plain look-up is used here because a window hidden before its controls were built has no
    // field to clear.
    CGUICompositeObject* pClient = ClientArea();
    CGUIObject* pFile = pClient != nullptr ? pClient->GetObjectByID(FILE_FIELD_ID, false) : nullptr;
    if (auto* pField = dynamic_cast<CGUIBaseInputField*>(pFile))
        pField->SetText(Qo_String());
}

void qev::ProcessPSDFileDialog::OnNotification(const CGUIValue&, const CGUIObject* pSender, unsigned, unsigned)
{
    if (pSender == nullptr)
        return;
    try
    {
        // Both states are read from the boxes, not from the notified value, because the OK button
        // depends on both, whichever box has changed.
        const bool bDialogs = IsChecked(IMPORT_DIALOGS_ID, "import dialogs");
        const bool bImages = IsChecked(IMPORT_IMAGES_ID, "import images");
        if (pSender->GetObjectID() == IMPORT_DIALOGS_ID)
            GrayOutDialogParts(!bDialogs);
        if (pSender->GetObjectID() == IMPORT_IMAGES_ID)
            Control(OVERWRITE_IMAGES_ID, "overwrite images").SetGrayedOut(!bImages);
        // OK is grayed out only when neither images nor dialogs are imported. With images
        // unchecked and dialogs checked, the overwrite-images box is gray but OK stays active.
        Control(OK_BUTTON_ID, "ok button").SetGrayedOut(!bDialogs && !bImages);
    }
    catch (const CGUIException&)
    {
        // Logged by the look-up; the box's change stands.
    }
}
