/*
 * Imports texts from a file into the text ID manager, for one language or for a whole table of
 * them. Do() stores the path in m_FilePath and both readers work from it: ReadTable() has
 * CheckFile() load the bytes into m_Buffer and parses them, while ReadLanguageFile() hands the
 * path to a localisation table and leaves m_Buffer alone. Selecting the language, refreshing the
 * table and hiding the dialog come last, so an early return leaves the dialog open.
 */
#include "ImportLanguageSetCmd.h"

#include "ApplicationObjects.h"
#include "CGUIBaseCheckBox.h"
#include "CGUIBaseInputField.h"
#include "CGUICommandHandler.h"
#include "CGUIComboBox.h"
#include "CGUIException.h"
#include "CGUILocalisationTable.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "LanguageTableParser.h"
#include "MessageBoxCmd.h"
#include "Qo_File.h"
#include "TextIDManager.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

#include <algorithm>

namespace qev
{

namespace
{
// The editor's texts of the import.
enum ImportLanguageText_t
{
    IMPORT_LANGUAGE_BUTTON = 6,
    IMPORT_LANGUAGE_EXISTS_TITLE = 156,
    IMPORT_LANGUAGE_NOT_ALLOWED = 163,
    IMPORT_LANGUAGE_EXISTS_BEFORE = 164,
    IMPORT_LANGUAGE_EXISTS_AFTER = 165,
    IMPORT_LANGUAGE_NO_PATH = 166,
    IMPORT_LANGUAGE_NO_LANGUAGE = 597,
    IMPORT_LANGUAGE_FAILED = 674,
    IMPORT_LANGUAGE_LOAD_TITLE = 676,
    IMPORT_LANGUAGE_LOAD_BEFORE = 677,
    IMPORT_LANGUAGE_LOAD_AFTER = 678
};
// Resource files are opened for reading in this mode.
constexpr int IMPORT_LANGUAGE_READ_MODE = 2;

Qo_String ImportText(int iTextID)
{
    return MessageBoxCmd::Text(iTextID);
}

void ImportBox(Qo_Int32 iIcon, const Qo_String& title, const Qo_String& message)
{
    MessageBoxCmd::Queue(iIcon, title, message);
}
} // namespace

ImportLanguageSetCmd::ImportLanguageSetCmd(Qo_Int32 comboBoxID) : HideModalDialogCmd(DIALOG_ID), m_ComboBoxID(comboBoxID)
{
}

ImportLanguageSetCmd::~ImportLanguageSetCmd() = default;

void ImportLanguageSetCmd::CheckFile()
{
    m_Buffer.clear();
    const CGUIOpenResourceFile file(m_FilePath, IMPORT_LANGUAGE_READ_MODE);
    if (file.Get() == nullptr)
    {
        LogError("ImportLanguageSetCmd::CheckFile: Could not open language file: '" + m_FilePath + "'.\n");
        throw CGUIException();
    }
    const unsigned uiSize = file.Get()->GetFileSize();
    m_Buffer.resize(uiSize);
    file.Get()->Seek(0, Qo_File::SEEK_FROM_BEGIN);
    // A short read keeps only the bytes that came.
    m_Buffer.resize(uiSize > 0 ? file.Get()->Read(m_Buffer.data(), uiSize) : 0);
    // The buffer is never empty after this: an empty file becomes just CR LF, and one that ends in
    // "abc" gains two bytes. Data that already ends in a line feed is left as it is.
    if (m_Buffer.empty() || m_Buffer.back() != '\n')
    {
        m_Buffer.push_back('\r');
        m_Buffer.push_back('\n');
    }
}

void ImportLanguageSetCmd::Do()
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    CGUIComboBox* pLanguages = ApplicationObjects::FindAs<CGUIComboBox>(m_ComboBoxID);
    const CGUIBaseInputField* pPath = ApplicationObjects::FindAs<CGUIBaseInputField>(PATH_FIELD_ID);
    const CGUIBaseCheckBox* pAll = ApplicationObjects::FindAs<CGUIBaseCheckBox>(ALL_LANGUAGES_BUTTON_ID);
    if (pWorkspace == nullptr || pLanguages == nullptr || pPath == nullptr || pAll == nullptr)
        return;
    const Qo_String languageName = pLanguages->GetSelectedItemString();
    m_FilePath = pPath->GetText();
    if (m_FilePath.IsEmpty())
    {
        ImportBox(MessageBoxCmd::WARNING_ICON, Qo_String(), ImportText(IMPORT_LANGUAGE_NO_PATH));
        return;
    }
    TextIDManager& texts = *pWorkspace->GetTextIDM();
    Qo_String imported;
    if (pAll->IsSelected())
    {
        // An empty name stands for failure here, so the box below covers both a table that could
        // not be parsed and a language that could not be added.
        imported = ReadTable(texts);
        if (imported.IsEmpty())
        {
            ImportBox(MessageBoxCmd::WARNING_ICON, Qo_String(), ImportText(IMPORT_LANGUAGE_FAILED));
            return;
        }
    }
    else
    {
        if (languageName.IsEmpty())
        {
            ImportBox(MessageBoxCmd::WARNING_ICON, Qo_String(), ImportText(IMPORT_LANGUAGE_NO_LANGUAGE));
            return;
        }
        m_bImportAllowed = true;
        // This must be set before ReadLanguageFile() runs, which uses it to decide whether a
        // failed load removes the set again. It is taken before AddSet, after which the set would
        // exist in either case.
        m_bSetExisted = texts.HasSet(languageName);
        if (m_bSetExisted)
        {
            // The project setting matters only for a language that is already there; a new one is
            // allowed without it.
            m_bImportAllowed = pWorkspace->GetSettings()->GetOverwriteLanguages();
        }
        else if (!texts.AddSet(languageName, Qo_String()))
        {
            ImportBox(MessageBoxCmd::ERROR_ICON, Qo_String(), ImportText(IMPORT_LANGUAGE_FAILED));
            return;
        }
        if (!m_bImportAllowed)
        {
            ImportBox(MessageBoxCmd::ERROR_ICON, Qo_String(), ImportText(IMPORT_LANGUAGE_NOT_ALLOWED));
            return;
        }
        if (!ReadLanguageFile(texts, languageName))
            return;
        imported = languageName;
    }
    texts.SelectSet(imported);
    // What the text management dialog's refresh does: its table shows the
    // imported texts.
    texts.UpdateTranslationTable();
    HideModalDialogCmd::Do();
}

bool ImportLanguageSetCmd::ReadLanguageFile(TextIDManager& texts, const Qo_String& setName)
{
    // SetText below takes no language, so the target set has to be selected before any text is
    // written.
    texts.SelectSet(setName);
    CGUILocalisationTable table;
    try
    {
        table.LoadLocalisationFile(m_FilePath);
    }
    catch (CGUIException&)
    {
        const Qo_String message =
            ImportText(IMPORT_LANGUAGE_LOAD_BEFORE) + " '" + m_FilePath + "' " + ImportText(IMPORT_LANGUAGE_LOAD_AFTER);
        // Only a set that Do() added for this import is removed; one that was there before keeps
        // its texts.
        if (!m_bSetExisted)
            texts.RemoveSet(setName);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(NSmartPtr::SharedPtr<CGUICommand>(
            new MessageBoxCmd(MessageBoxCmd::ERROR_ICON, ImportText(IMPORT_LANGUAGE_LOAD_TITLE), message,
                              ImportText(IMPORT_LANGUAGE_BUTTON), NSmartPtr::SharedPtr<CGUICommand>())));
        // True for a language that existed before, so Do() then goes on to refresh the table and
        // close the dialog; false for a new one, which keeps the dialog open.
        return m_bSetExisted;
    }
    // The range counts the IDs from the first user ID to the highest one, both included: with 927
    // and 930 it is 4. When the highest ID lies below the first, the test gives 0 and keeps a
    // negative difference from turning into a huge unsigned count.
    const int iFirstUserID = texts.GetFirstUserID();
    const unsigned uiUserRange =
        texts.GetHighestID() >= iFirstUserID ? static_cast<unsigned>(texts.GetHighestID() - iFirstUserID + 1) : 0;
    // Surplus lines are ignored: a file with 10 texts and a range of 4 imports 4.
    const unsigned uiCount = std::min(table.GetLoadedTextCount(), uiUserRange);
    for (unsigned k = 1; k <= uiCount; ++k)
    {
        const int id = iFirstUserID - 1 + static_cast<int>(k);
        const Qo_String name = texts.GetIDName(id);
        if (name.IsEmpty())
        {
            LogError("ImportLanguageSetCmd::Do: Text ID " + Qo_String(id) + " is not in use; lines from " +
                      Qo_String(k) + " on were not imported.\n");
            // The first unused ID ends the import instead of being skipped. Texts written so far
            // stay, and the method still returns true.
            break;
        }
        const Qo_String* pText = table.GetText(k);
        // A line without a text writes an empty string, which replaces what the set held for that
        // ID.
        texts.SetText(name, pText != nullptr ? *pText : Qo_String());
    }
    return true;
}

Qo_String ImportLanguageSetCmd::ReadTable(TextIDManager& texts)
{
    // Parse reads m_Buffer, so the file has to be loaded first.
    CheckFile();
    LanguageTableParser::Table_t table;
    const Workspace& workspace = *Workspace::GetOpenWorkspace();
    if (!LanguageTableParser::Parse(m_Buffer.data(), static_cast<unsigned>(m_Buffer.size()),
                                    workspace.GetSettings()->GetLanguageSeparator(), table))
        return Qo_String();
    const bool bOverwrite = workspace.GetSettings()->GetOverwriteLanguages();
    for (std::size_t l = 0; l < table.languages.size(); ++l)
    {
        const Qo_String& language = table.languages[l];
        if (!texts.HasSet(language))
        {
            // Giving up here leaves the languages before this one in the header imported.
            if (!texts.AddSet(language, Qo_String()))
                return Qo_String();
        }
        else if (!bOverwrite)
        {
            ImportBox(MessageBoxCmd::WARNING_ICON, ImportText(IMPORT_LANGUAGE_EXISTS_TITLE),
                      ImportText(IMPORT_LANGUAGE_EXISTS_BEFORE) + "'" + language + "'" +
                          ImportText(IMPORT_LANGUAGE_EXISTS_AFTER));
            // Only this language is left out; the loop goes on with the next one, so one table can
            // bring up several of these boxes.
            continue;
        }
        texts.SelectSet(language);
        for (std::size_t i = 0; i < table.idNames.size(); ++i)
        {
            const Qo_String& name = table.idNames[i];
            // The texts are indexed by language first and then by the row of idNames.
            const Qo_String& text = table.texts[l][i];
            if (!texts.HasName(name))
            {
                // A name the manager does not know is added together with its text, so SetText
                // below is reached only for names it already holds.
                texts.AddText(text, name);
                continue;
            }
            bool bSet = false;
            // An exception is caught for each text on its own, so that one refused text is logged
            // and the rest of the table is still imported.
            try
            {
                bSet = texts.SetText(name, text);
            }
            catch (...)
            {
                // The manager has logged why.
                bSet = false;
            }
            if (!bSet)
                LogError(Qo_String("It is not possible add the new item.\n"));
        }
    }
    return table.languages.front();
}

} // namespace qev
