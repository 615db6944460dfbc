/*
 * Reads and writes the controls of a settings page by object ID, and builds the file chooser
 * command and the text columns that such pages use. The page helpers find their control through
 * Control, with the name passed along to tell which one is meant. The read functions share one
 * parameter list of page, ID and name; the row tables of SaveSettingsCmd take them as function
 * pointers, so a changed parameter list breaks those rows.
 */
#include "SettingsControls.h"

#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIProperties.h"
#include "CGUIServices.h"
#include "CGUITableView.h"
#include "CGUIViewItemGeneratorText.h"
#include "FileDialogActionCmd.h"
#include "MessageBoxCmd.h"
#include "ShowChooseFileDlgCmd.h"

namespace
{
constexpr ObjectHandle_t SETTINGS_WINDOW_ID = 379;
constexpr FontResource_t TABLE_FONT = 5;
// The cell colours of the editor's tables (global colour properties).
constexpr int TABLE_COLOR_SELECTED = 26;
constexpr int TABLE_COLOR_STANDARD = 27;
constexpr int TABLE_COLOR_GRAYED_OUT = 29;
constexpr int TABLE_COLOR_PRESSED = 30;
} // namespace

void qev::SettingsControls::SetFieldText(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName,
                                         const Qo_String& text)
{
    auto& field = Control<CGUIBaseInputField>(page, objectID, pName);
    field.SetText(text);
    field.InvalidateArea();
}

void qev::SettingsControls::SetBox(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName,
                                   bool bSelected)
{
    Control<CGUIBaseCheckBox>(page, objectID, pName).SetSelected(bSelected);
}

// Goes through SetFieldText, so the field is redrawn as for any other text.
void qev::SettingsControls::SetNumber(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName,
                                      Qo_UInt32 uiNumber)
{
    SetFieldText(page, objectID, pName, Qo_String(static_cast<unsigned>(uiNumber)));
}

Qo_String qev::SettingsControls::FieldText(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName)
{
    return Control<CGUIBaseInputField>(page, objectID, pName).GetText();
}

Qo_Int32 qev::SettingsControls::SignedNumber(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName)
{
    // The conversion's result is not looked at, so the 0 set here is what the caller gets when
    // ToInt writes no value.
    int iValue = 0;
    FieldText(page, objectID, pName).ToInt(iValue);
    return iValue;
}

Qo_UInt32 qev::SettingsControls::UnsignedNumber(CGUICompositeObject& page, ObjectHandle_t objectID,
                                                const char* pName)
{
    // Starts at 0 for the same reason as in SignedNumber.
    unsigned uiValue = 0;
    FieldText(page, objectID, pName).ToUInt(uiValue);
    return uiValue;
}

bool qev::SettingsControls::IsChecked(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName)
{
    return Control<CGUIBaseCheckBox>(page, objectID, pName).IsSelected();
}

Qo_String qev::SettingsControls::ComboText(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName)
{
    return Control<CGUIComboBox>(page, objectID, pName).GetSelectionString();
}

Qo_Int32 qev::SettingsControls::ComboIndex(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName)
{
    return Control<CGUIComboBox>(page, objectID, pName).GetSelection();
}

Qo_UInt32 qev::SettingsControls::SwatchColor(CGUICompositeObject& page, ObjectHandle_t objectID, const char* pName)
{
    return Control<CGUIGeometryObject>(page, objectID, pName).GetFillColor();
}

// The patterns all go into a single file type with one description, so two patterns give one entry
// that matches both. The action gets the IDs of the field and the window, not pointers to them.
ControlHelpers::Command_t qev::SettingsControls::ChooseFileCommand(ObjectHandle_t fieldID,
                                                                      std::initializer_list<const char*> patterns)
{
    QEVFileDialog::FileType_t type;
    type.description = MessageBoxCmd::Text(TEXT_ALL_FILES);
    for (const char* pPattern : patterns)
        type.patterns.push_back(Qo_String(pPattern));
    NSmartPtr::SharedPtr<FileDialogActionCmd> pAction(
        new FileDialogActionCmd(fieldID, SETTINGS_WINDOW_ID, ControlHelpers::Command_t()));
    return ControlHelpers::Command_t(new ShowChooseFileDlgCmd(pAction, {type}, Qo_String(), 1, 0));
}

// Adds one text column per width, numbered from 0: widths of 120 and 80 give columns 0 and 1. An
// empty list adds none, though the header font is still set.
void qev::SettingsControls::AddTextColumns(CGUITableView& table, const std::vector<float>& widths,
                                           const DialogControlBuilder& build)
{
    if (build.IsSkinned())
        ControlHelpers::SkinScrollView(&table);
    table.SetHeaderFont(TABLE_FONT);
    CGUIProperties* pProperties = Properties();
    // Without a properties object each colour is 0. The property is a signed int, and the cast
    // keeps its bits, so a colour with the top bit set, such as -1, becomes 0xFFFFFFFF.
    const auto color = [pProperties](int id) {
        return static_cast<Qo_UInt32>(pProperties != nullptr ? pProperties->GetGlobalPropertyInt(id) : 0);
    };
    for (Qo_UInt32 column = 0; column < widths.size(); ++column)
    {
        table.AddColumn(column, widths[column], widths[column], CGUITableView::TRIGGER_CLICK, 0);
        // Each column gets a generator of its own, set after AddColumn because it is attached by
        // the column's index.
        auto* pCells = new CGUIViewItemGeneratorText();
        pCells->SetBackgroundColor(0);
        pCells->SetFont(TABLE_FONT);
        pCells->SetTextColors(color(TABLE_COLOR_STANDARD), color(TABLE_COLOR_STANDARD), color(TABLE_COLOR_GRAYED_OUT),
                              color(TABLE_COLOR_PRESSED));
        pCells->SetSelectedStyle(0, color(TABLE_COLOR_SELECTED), TABLE_FONT);
        table.SetColumnViewItemGenerator(column, pCells);
    }
}
