/*
 * Registers the fonts entered in the new font dialog by giving the base command the dialog's
 * layout, the font manager and the two values of its own, size and export format. The base's Do
 * calls ReadKindFields before the first AddResource, and the values stay in the members for the
 * whole run, so fonts entered together share one size and one format.
 */
#include "RegisterNewFontCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "CommonHelpers.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "IllegalResourceIDException.h"
#include "ManageFontsDialog.h"
#include "NewFontIDDialog.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace register_new_font_cmd
{
using New = qev::NewFontIDDialog;
// The values fill Layout_t by position, so they must follow the order of its fields; two swapped
// control IDs would still compile and make Do read the wrong controls.
constexpr qev::RegisterNewFileResourceCmd::Layout_t LAYOUT = {New::DIALOG_ID,
                                                              "new Font dialog",
                                                              New::ID_FIELD,
                                                              New::FILE_FIELD,
                                                              New::PERMANENT_BOX,
                                                              New::MARKED_BOX,
                                                              qev::ManageFontsDialog::DIALOG_ID,
                                                              qev::ManageFontsDialog::NO_FONT,
                                                              qev::WORKSPACE_FONTS_FOLDER,
                                                              "RegisterNewFontCmd",
                                                              true};
} // namespace register_new_font_cmd

// Size and format are placeholders until ReadKindFields sets them.
qev::RegisterNewFontCmd::RegisterNewFontCmd(bool bOverwrite, bool bKeepExisting)
    : RegisterNewFileResourceCmd(register_new_font_cmd::LAYOUT, bOverwrite, bKeepExisting), m_uiSize(0),
      m_iExportFormat(0)
{
}

qev::RegisterNewFontCmd::~RegisterNewFontCmd() = default;

qev::IDManager* qev::RegisterNewFontCmd::FindManager() const
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    // Null makes Do return before it looks up the dialog.
    return pWorkspace != nullptr ? pWorkspace->GetFontIDM() : nullptr;
}

void qev::RegisterNewFontCmd::ReadKindFields(CGUICompositeObject& window)
{
    using New = NewFontIDDialog;
    auto* pSize =
        dynamic_cast<CGUIBaseInputField*>(window.GetAndCheckObjectByID(New::SIZE_FIELD, Qo_String("size field")));
    auto* pFormat = dynamic_cast<CGUIComboBox*>(
        window.GetAndCheckObjectByID(New::FORMAT_COMBO, Qo_String("export-format checkbox")));
    // The fallbacks, size 0 and format 1, apply when a control is not of the expected type.
    m_uiSize = pSize != nullptr ? static_cast<unsigned>(CommonHelpers::StringToInt(pSize->GetText())) : 0;
    m_iExportFormat =
        pFormat != nullptr ? ExportConfiguration::FontExportFormatFromString(pFormat->GetSelectionString()) : 1;
}

int qev::RegisterNewFontCmd::AddResource(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked)
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    if (pWorkspace == nullptr)
        return 0;
    // The refusal exception becomes 0, which makes Do show its warning and end the run; exceptions
    // of other types pass through to the caller.
    try
    {
        return pWorkspace->GetFontIDM()->AddFont(name, path, 0, m_uiSize, bPermanent, bMarked, m_iExportFormat);
    }
    catch (const IllegalResourceIDException&)
    {
        // The manager has logged why it refused the font.
        return 0;
    }
}

qev::RegisterNewFileResourceCmd* qev::RegisterNewFontCmd::CreateAnswer(bool bOverwrite, bool bKeepExisting) const
{
    // Size and format are not handed over, as the new command reads them from the dialog in its
    // own Do. The caller takes ownership; Do puts the result into a shared pointer.
    return new RegisterNewFontCmd(bOverwrite, bKeepExisting);
}
