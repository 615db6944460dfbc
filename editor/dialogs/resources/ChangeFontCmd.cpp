/*
 * Supplies the font part of the shared change sequence: the layout of the dialog, the font
 * manager, the size and export format, and the question about a file conflict. ReadKindFields
 * stores size and format in members, and ApplyChange passes them on later in the same run, so the
 * base class has to call them in that order. A conflict is answered by a new command, which reads
 * the fields anew and takes over nothing but the two flags.
 */
#include "ChangeFontCmd.h"

#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "ChangeFontIDDialog.h"
#include "CommonHelpers.h"
#include "ExportConfiguration.h"
#include "FontIDManager.h"
#include "ManageFontsDialog.h"
#include "MessageBoxCmd.h"
#include "QEVFixedNames.h"
#include "ResourceDialogAccess.h"
#include "Workspace.h"

namespace change_font_cmd
{
using Change = qev::ChangeFontIDDialog;
// Filled by position, so the order must follow the members of Layout_t; two swapped object IDs
// would still compile.
constexpr qev::ChangeFileResourceCmd::Layout_t LAYOUT = {Change::DIALOG_ID,
                                                         "change font dialog",
                                                         Change::OLD_ID_FIELD,
                                                         Change::NEW_ID_FIELD,
                                                         Change::FILE_FIELD,
                                                         Change::PERMANENT_BOX,
                                                         Change::MARKED_BOX,
                                                         qev::ManageFontsDialog::DIALOG_ID,
                                                         qev::WORKSPACE_FONTS_FOLDER,
                                                         "ChangeFontCmd",
                                                         "Font"};

enum TextID_t : Qo_Int32
{
    TEXT_CANCEL = 3,
    TEXT_FILES_EXIST_TITLE = 712,
    TEXT_FILES_EXIST = 786,
    TEXT_KEEP = 787,
    TEXT_OVERWRITE = 788,
};
} // namespace change_font_cmd

// Size and format are placeholders until ReadKindFields succeeds.
qev::ChangeFontCmd::ChangeFontCmd(bool bOverwrite, bool bKeepExisting)
    : ChangeFileResourceCmd(change_font_cmd::LAYOUT, bOverwrite, bKeepExisting), m_uiSize(0), m_iExportFormat(0)
{
}

qev::ChangeFontCmd::~ChangeFontCmd() = default;

qev::IDManager* qev::ChangeFontCmd::FindManager() const
{
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr ? pWorkspace->GetFontIDM() : nullptr;
}

bool qev::ChangeFontCmd::ReadKindFields(CGUICompositeObject& window)
{
    using Change = ChangeFontIDDialog;
    auto* pSize = dynamic_cast<CGUIBaseInputField*>(
        window.GetAndCheckObjectByID(Change::SIZE_FIELD, Qo_String("size input field")));
    auto* pFormat = dynamic_cast<CGUIComboBox*>(
        window.GetAndCheckObjectByID(Change::FORMAT_COMBO, Qo_String("export-format checkbox")));
    // Only an empty size is refused here; other text goes to StringToInt as typed.
    if (pSize == nullptr || pFormat == nullptr || pSize->GetText().IsEmpty())
        return false;
    m_uiSize = static_cast<unsigned>(CommonHelpers::StringToInt(pSize->GetText()));
    m_iExportFormat = ExportConfiguration::FontExportFormatFromString(pFormat->GetSelectionString());
    return true;
}

bool qev::ChangeFontCmd::ApplyChange(const Qo_String& name, const Qo_String& path, bool bPermanent, bool bMarked)
{
    // The workspace is looked up again rather than kept from FindManager; without one the change
    // counts as refused.
    Workspace* pWorkspace = ResourceDialogAccess::FindWorkspace();
    return pWorkspace != nullptr &&
           pWorkspace->GetFontIDM()->ChangeFont(name, path, 0, m_uiSize, bPermanent, bMarked, m_iExportFormat, true);
}

CGUICommand* qev::ChangeFontCmd::CreateConflictQuestion() const
{
    using namespace change_font_cmd;
    using Command_t = NSmartPtr::SharedPtr<CGUICommand>;
    // Keep runs the command again with (false, true), Overwrite with (true, false), so the two
    // flags are never both set by an answer. Cancel holds an empty pointer: no command follows,
    // and the record stays unchanged because the conflict is reported before ApplyChange.
    return new MessageBoxCmd(MessageBoxCmd::QUESTION_ICON, TEXT_FILES_EXIST_TITLE, TEXT_FILES_EXIST,
                             {{TEXT_KEEP, Command_t(new ChangeFontCmd(false, true))},
                              {TEXT_OVERWRITE, Command_t(new ChangeFontCmd(true, false))},
                              {TEXT_CANCEL, Command_t()}});
}
