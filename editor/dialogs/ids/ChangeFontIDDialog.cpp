/*
 * Supplies the font-specific parts of a dialog whose common work is done by FileResourceIDDialog:
 * the layout, the rows for size and export format, the OK command and the queries about a font's
 * present state. That state comes from two places. Path, permanence and size are read from the
 * GUI's resource manager by numeric ID, while the used mark and the export format are read from
 * the active workspace's font ID manager by name.
 */
#include "ChangeFontIDDialog.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "ChangeFontCmd.h"
#include "ExportConfiguration.h"
#include "FileResourceIDRows.h"
#include "FontIDManager.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace change_font_id_dialog
{
using Self = qev::ChangeFontIDDialog;
// The entries are matched by position. The first eight are control IDs of one type, so two that
// changed places would still compile and tie the dialog to the wrong controls.
constexpr Self::Layout_t LAYOUT = {Self::FILE_FIELD,
                                   Self::CHOOSER_BUTTON,
                                   Self::NEW_ID_FIELD,
                                   Self::OLD_ID_FIELD,
                                   Self::PERMANENT_BOX,
                                   Self::MARKED_BOX,
                                   Self::OK_BUTTON,
                                   Self::CANCEL_BUTTON,
                                   695, // title
                                   694, // font file
                                   410.0f,
                                   qev::WORKSPACE_FONTS_FOLDER,
                                   "FNT_"};

CGUIResourceManager* Resources()
{
    return CGUIComponentRegistry::GetInstance()->GetResourceManager();
}

// The active set's record of the name; false without one.
bool FindRecord(const Qo_String& name, qev::FontResourceProperties& record)
{
    qev::Workspace* pWorkspace = qev::ResourceDialogAccess::FindWorkspace();
    // The tests run from left to right: the properties are asked for only when a workspace is
    // there and its manager knows the name.
    return pWorkspace != nullptr && pWorkspace->GetFontIDM()->HasName(name) &&
           pWorkspace->GetFontIDM()->GetFontProperties(name, record);
}
} // namespace change_font_id_dialog

qev::ChangeFontIDDialog::ChangeFontIDDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : FileResourceIDDialog(pParent, fX, fY, fWidth, fHeight, dialogID, change_font_id_dialog::LAYOUT)
{
}

qev::ChangeFontIDDialog::~ChangeFontIDDialog() = default;

std::vector<qev::QEVFileDialog::FileType_t> qev::ChangeFontIDDialog::FileTypes() const
{
    return FileResourceIDRows::FontFileTypes();
}

void qev::ChangeFontIDDialog::CreateKindRows(CGUICompositeObject* pClient, float fY)
{
    // The size field is made first, because the value it returns plus the gap gives the place of
    // the flag boxes in the same row. With fY at 100 the format row follows at 130.
    CreateFlagBoxes(pClient, FileResourceIDRows::CreateSizeField(pClient, fY, SIZE_FIELD) + FileResourceIDRows::GAP,
                    fY);
    FileResourceIDRows::CreateFontFormatRow(pClient, fY + 30.0f, FORMAT_COMBO, Qo_String());
}

ControlHelpers::Command_t qev::ChangeFontIDDialog::CreateOkCmd()
{
    return ControlHelpers::Command_t(new ChangeFontCmd(false, false));
}

// The old name, the marked box and the two buttons are not in this list. A control added in
// CreateKindRows has to be entered here too if it is to take part.
std::vector<ObjectHandle_t> qev::ChangeFontIDDialog::FocusOrder() const
{
    return {FILE_FIELD, CHOOSER_BUTTON, NEW_ID_FIELD, SIZE_FIELD, PERMANENT_BOX, FORMAT_COMBO};
}

Qo_String qev::ChangeFontIDDialog::GetRegisteredPath(int id) const
{
    return change_font_id_dialog::Resources()->GetFontPath(static_cast<FontResource_t>(id));
}

bool qev::ChangeFontIDDialog::IsRegisteredPermanent(int id) const
{
    return change_font_id_dialog::Resources()->IsFontPermanent(static_cast<FontResource_t>(id));
}

// Passes only the getter of the font ID manager; the shared helper applies it to the active set.
bool qev::ChangeFontIDDialog::IsMarkedAsUsed(const Qo_String& name) const
{
    return IsMarkedInActiveSet(&Workspace::GetFontIDM, name);
}

void qev::ChangeFontIDDialog::FillKindFields(CGUICompositeObject& window, const Qo_String& name, int id)
{
    using namespace change_font_id_dialog;
    if (auto* pFormats = dynamic_cast<CGUIComboBox*>(
            window.GetAndCheckObjectByID(FORMAT_COMBO, Qo_String("export-format checkbox"))))
    {
        // Entry 0 is chosen first, so a font without a record does not keep the selection left by
        // the font shown before.
        pFormats->SetSelection(0);
        // The stored format: a font that follows the configuration's
        // default shows "default", not the format that stands for it now.
        FontResourceProperties record;
        // The entry is found by its text, so the strings from FontExportFormatToString and the
        // items of the combo box have to agree.
        if (FindRecord(name, record))
            pFormats->SetSelection(
                pFormats->GetItemIndex(ExportConfiguration::FontExportFormatToString(record.GetOwnExportFormat())));
    }
    // The size is the one registered under the ID, not taken from the record, so it is filled in
    // even when FindRecord finds nothing. A missing field is passed over.
    if (auto* pSize = dynamic_cast<CGUIBaseInputField*>(window.GetObjectByID(SIZE_FIELD, false)))
        pSize->SetText(Qo_String(static_cast<unsigned>(Resources()->GetFontSize(static_cast<FontResource_t>(id)))));
}
