#ifndef QEV_IMPORTLANGUAGESETCMD_H
#define QEV_IMPORTLANGUAGESETCMD_H

#include "HideModalDialogCmd.h"
#include "Qo_String.h"

#include <vector>

namespace qev
{

class TextIDManager;

// The OK of the language import dialog (288): the file of its path field
// (292) into one language, the one chosen in the language combo box, read
// as a language file (line k is the text of text ID 926 + k); or, with the
// all-languages button (290), a table for translators into the languages
// its header names, creating those that are missing. A language that exists
// changes only with the project setting "OverwriteLanguages". Afterwards the
// imported language is the active one and the dialog closes; an empty path,
// no language or a refused import is a message box and the dialog stays
// open. Texts imported before a failure stay.
class ImportLanguageSetCmd : public HideModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 288;
    static constexpr Qo_Int32 ALL_LANGUAGES_BUTTON_ID = 290;
    static constexpr Qo_Int32 LANGUAGE_COMBO_BOX_ID = 291;
    static constexpr Qo_Int32 PATH_FIELD_ID = 292;

    explicit ImportLanguageSetCmd(Qo_Int32 comboBoxID = LANGUAGE_COMBO_BOX_ID);
    ~ImportLanguageSetCmd() override;

    void Do() override;

    // Loads the file of the command's path, with CR LF put behind data whose
    // last byte is no line feed. A file that cannot be opened is logged and
    // throws CGUIException.
    void CheckFile();
    const std::vector<char>& GetBuffer() const { return m_Buffer; }
    const Qo_String& GetFilePath() const { return m_FilePath; }

private:
    // The table into its languages; the first language of its header, or
    // empty when nothing could be imported.
    Qo_String ReadTable(TextIDManager& texts);
    // The language file into the set; false when the file could not be
    // loaded into a set made for this import (which is removed again).
    bool ReadLanguageFile(TextIDManager& texts, const Qo_String& setName);

    Qo_Int32 m_ComboBoxID;
    Qo_String m_FilePath;
    std::vector<char> m_Buffer;
    bool m_bImportAllowed = false;
    bool m_bSetExisted = false;
};

} // namespace qev

#endif
