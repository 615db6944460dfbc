/*
 * Builds the window in which a property's name, value and type are entered, either for a new
 * property or for a change to an existing one. The constructor makes only the frame, and
 * BuildControls() later fills its client area. The layout stored by the constructor supplies the
 * control IDs, and its oldIDField decides between the two forms: which rows appear, where they sit
 * and which command OK runs.
 */
#include "PropertyIDDialog.h"

#include "CGUIComboBox.h"
#include "CGUIInputField.h"
#include "ChangePropertyCmd.h"
#include "ControlHelpers.h"
#include "CreatePropertyIDCmd.h"
#include "FileResourceIDRows.h"
#include "HideModalDialogCmd.h"
#include "ShowColorSelectionForObjectCmd.h"

namespace property_id_dialog
{
using Command_t = ControlHelpers::Command_t;

constexpr Qo_UInt32 WINDOW_FLAGS = 0x211;
constexpr float X = 10.0f;
constexpr float ROW_HEIGHT = 22.0f;
constexpr float LABEL_WIDTH = 165.0f;
constexpr float OLD_LABEL_WIDTH = 130.0f;
constexpr float FIELD_WIDTH = 375.0f;
// The right column starts at 10 + 375 + 20 = 405 and ends at 500, so the window's client area must
// be at least that wide.
constexpr float RIGHT_X = X + FIELD_WIDTH + 20.0f;
constexpr float RIGHT_WIDTH = 95.0f;
// A caption and its field below it; the caption takes the room down to the
// field, so the two do not overlap.
constexpr float FIELD_BELOW = 20.0f;
// The next caption starts where a field ends.
constexpr float ROW_STEP = FIELD_BELOW + ROW_HEIGHT;

enum TextID_t : Qo_Int32
{
    TEXT_VALUE = 128,
    TEXT_TYPE = 502,
    TEXT_ID = 593,
    TEXT_CURRENT_ID = 613,
    TEXT_NEW_ID = 709,
    TEXT_SELECT_COLOR = 891,
};

// The caption at (10, y), its field 20 below it; the field.
CGUIInputField* CreateRow(CGUICompositeObject* pClient, float fY, Qo_Int32 iTextID, float fLabelWidth,
                          ObjectHandle_t fieldID)
{
    ControlHelpers::CreateTextField(pClient, X, fY, fLabelWidth, FIELD_BELOW, iTextID, false);
    return ControlHelpers::CreateInputField(pClient, X, fY + FIELD_BELOW, FIELD_WIDTH, fieldID, Qo_String());
}
} // namespace property_id_dialog

qev::PropertyIDDialog::PropertyIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                        const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID,
                                        const Layout_t& layout)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_Layout(layout)
{
    using namespace property_id_dialog;
    m_pMainObject =
        ControlHelpers::CreateWindow(pParent, fX, fY, fWidth, fHeight, layout.titleText, dialogID, WINDOW_FLAGS);
}

qev::PropertyIDDialog::~PropertyIDDialog() = default;

std::vector<Qo_String> qev::PropertyIDDialog::TypeNames()
{
    // The order here is the order in the combo box, and the first entry, BOOL, is the one that
    // bSelectFirstType selects.
    std::vector<Qo_String> names;
    for (const char* pName : {"BOOL", "BYTE", "UBYTE", "SHORT", "USHORT", "INT", "UINT", "FLOAT", "STRING", "HEX"})
        names.emplace_back(pName);
    return names;
}

void qev::PropertyIDDialog::BuildControls()
{
    using namespace property_id_dialog;
    // Without a client area the method leaves before it creates a control or a command.
    CGUICompositeObject* pClient = FileResourceIDRows::EmptyClientArea(GetMainObject(), m_Layout.idField);
    if (pClient == nullptr)
        return;
    // With ROW_STEP = 20 + 22 = 42, the change form has captions at y 10, 52 and 94, while the new
    // form has them only at 10 and 52.
    const bool bChange = m_Layout.oldIDField != 0;
    float fY = 10.0f;
    if (bChange)
    {
        // Display only.
        CreateRow(pClient, fY, TEXT_CURRENT_ID, OLD_LABEL_WIDTH, m_Layout.oldIDField)->SetGrayedOut(true, true);
        fY += ROW_STEP;
    }
    CreateRow(pClient, fY, bChange ? TEXT_NEW_ID : TEXT_ID, LABEL_WIDTH, m_Layout.idField)->SetGrayedOut(false, false);
    fY += ROW_STEP;
    const CGUIInputField* pValue = CreateRow(pClient, fY, TEXT_VALUE, LABEL_WIDTH, m_Layout.valueField);

    // As wide as the column it heads, inside the window.
    ControlHelpers::CreateTextField(pClient, RIGHT_X, 10.0f, RIGHT_WIDTH, FIELD_BELOW, TEXT_TYPE, false);
    CGUIComboBox* pTypes =
        ControlHelpers::CreateComboBox(pClient, RIGHT_X, 10.0f + FIELD_BELOW, RIGHT_WIDTH, m_Layout.typeCombo, true);
    const std::vector<Qo_String> names = TypeNames();
    // front() needs a list that is not empty, which the fixed names of TypeNames() guarantee.
    ControlHelpers::FillComboBox(pTypes, names, m_Layout.bSelectFirstType ? names.front() : Qo_String());
    // Beside the field whose colour it chooses, in a new property's dialog.
    const float fColorY = bChange ? 70.0f : pValue->GetYPos();
    // The command is given the value field's ID, so the same button code works for each layout. In
    // the change form the button sits at the fixed y 70, below the type combo box that starts at
    // 30.
    ControlHelpers::CreateButton(pClient, RIGHT_X, fColorY, RIGHT_WIDTH, ROW_HEIGHT, TEXT_SELECT_COLOR, 0, Qo_String(),
                                 Command_t(new ShowColorSelectionForObjectCmd(m_Layout.valueField)));

    // Both branches are wrapped in Command_t because pointers to two different command classes
    // have no common type for the conditional operator.
    const Command_t pOk = bChange ? Command_t(new ChangePropertyCmd()) : Command_t(new CreatePropertyIDCmd());
    // The current name's field is left out of this list, as it is for display only.
    FileResourceIDRows::FinishDialog(pClient, m_Layout.okButton, m_Layout.cancelButton, pOk,
                                     Command_t(new HideModalDialogCmd(GetDialogID())),
                                     {m_Layout.idField, m_Layout.valueField, m_Layout.typeCombo});
    if (!bChange)
        ControlHelpers::LinkFocus(m_Layout.idField, m_Layout.okButton);
}
