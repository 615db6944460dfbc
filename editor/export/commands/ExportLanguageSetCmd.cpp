/*
 * Reads the controls of the language export dialog and hands the project's texts to
 * LanguageFileWriter, as one language or as the whole table. The dialog is closed by the base's Do
 * at the very end, so every early return, and an exception from the writer, leaves it open for
 * another try.
 */
#include "ExportLanguageSetCmd.h"

#include "ApplicationObjects.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUIComboBox.h"
#include "LanguageFileWriter.h"
#include "MessageBoxCmd.h"
#include "TextIDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

namespace qev
{

namespace
{
// The editor's texts of the export.
constexpr int EXPORT_LANGUAGE_NO_LANGUAGE_TEXT = 173;
constexpr int EXPORT_LANGUAGE_NO_PATH_TEXT = 174;
constexpr int EXPORT_LANGUAGE_ID_COLUMN_TEXT = 175;
} // namespace

ExportLanguageSetCmd::ExportLanguageSetCmd() : HideModalDialogCmd(DIALOG_ID) {}

ExportLanguageSetCmd::~ExportLanguageSetCmd() = default;

Qo_String ExportLanguageSetCmd::CorrectExtension(const Qo_String& path, const char* pDefault,
                                                  const std::vector<const char*>& accepted)
{
    const unsigned uiLength = path.GetLength();
    // For a shorter path the unsigned uiLength - 4 would wrap round to a huge start index; such a
    // path just gets the default extension.
    if (uiLength >= 4)
    {
        // Only four-character extensions can match. "texts.lng" has nine characters, so the search
        // starts at 5, finds the dot there and accepts ".lng". "texts.LNG" differs in case and
        // becomes "texts.LNG.lng".
        const unsigned uiDot = path.Find(Qo_String("."), uiLength - 4, false);
        if (uiDot != 0xFFFFFFFFu)
        {
            const Qo_String extension = path.GetSubString(uiDot, uiLength - uiDot);
            for (const char* pAccepted : accepted)
            {
                if (extension == Qo_String(pAccepted))
                    return path;
            }
        }
    }
    return path + pDefault;
}

void ExportLanguageSetCmd::Do()
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr)
        return;
    const CGUIBaseInputField* pPath = ApplicationObjects::FindAs<CGUIBaseInputField>(PATH_FIELD_ID);
    // Stored before the checks: after a refused run GetFilePath gives the text as typed, and the
    // corrected path only once the extension has been handled.
    m_FilePath = pPath != nullptr ? pPath->GetText() : Qo_String();
    if (m_FilePath.IsEmpty())
    {
        MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String(), MessageBoxCmd::Text(EXPORT_LANGUAGE_NO_PATH_TEXT));
        return;
    }
    TextIDManager& texts = *pWorkspace->GetTextIDM();
    const CGUIBaseCheckBox* pOneLanguage = ApplicationObjects::FindAs<CGUIBaseCheckBox>(ONE_LANGUAGE_BUTTON_ID);
    // A check box that is not found counts as not selected, which means the table of all
    // languages.
    if (pOneLanguage != nullptr && pOneLanguage->IsSelected())
    {
        CGUIComboBox* pLanguages = ApplicationObjects::FindAs<CGUIComboBox>(LANGUAGE_COMBO_BOX_ID);
        m_LanguageName = pLanguages != nullptr ? pLanguages->GetSelectedItemString() : Qo_String();
        if (m_LanguageName.IsEmpty())
        {
            MessageBoxCmd::Queue(MessageBoxCmd::WARNING_ICON, Qo_String(),
                                 MessageBoxCmd::Text(EXPORT_LANGUAGE_NO_LANGUAGE_TEXT));
            return;
        }
        m_FilePath = CorrectExtension(m_FilePath, ".lng", {".lng", ".txt"});
        LanguageFileWriter::WriteLanguage(m_FilePath, texts, m_LanguageName, "ExportLanguageSetCmd::Do");
    }
    else
    {
        m_FilePath = CorrectExtension(m_FilePath, ".csv", {".csv"});
        LanguageFileWriter::WriteTable(m_FilePath, texts, pWorkspace->GetSettings()->GetLanguageSeparator(),
                                       MessageBoxCmd::Text(EXPORT_LANGUAGE_ID_COLUMN_TEXT), "ExportLanguageSetCmd::Do");
    }
    HideModalDialogCmd::Do();
}

} // namespace qev
