#ifndef QEV_EXPORTLANGUAGESETCMD_H
#define QEV_EXPORTLANGUAGESETCMD_H

#include "HideModalDialogCmd.h"
#include "Qo_String.h"

#include <vector>

namespace qev
{

// The OK of the language export dialog (297): one language as a language
// file (".lng" or ".txt"), or all languages as a table for translators
// (".csv"), into the file of the dialog's path field (302). An empty path or
// no chosen language is a message box and the dialog stays open; after the
// file is written the dialog closes. A file that cannot be created leaves
// the command as FileException (logged), the dialog open.
class ExportLanguageSetCmd : public HideModalDialogCmd
{
public:
    static constexpr Qo_Int32 DIALOG_ID = 297;
    static constexpr Qo_Int32 ONE_LANGUAGE_BUTTON_ID = 298;
    static constexpr Qo_Int32 LANGUAGE_COMBO_BOX_ID = 301;
    static constexpr Qo_Int32 PATH_FIELD_ID = 302;

    ExportLanguageSetCmd();
    ~ExportLanguageSetCmd() override;

    void Do() override;

    // The path, unless the text from the "." found from its fourth-last
    // character on is one of the accepted extensions (compared exactly),
    // with the default extension appended.
    static Qo_String CorrectExtension(const Qo_String& path, const char* pDefault,
                                      const std::vector<const char*>& accepted);

    const Qo_String& GetLanguageName() const { return m_LanguageName; }
    const Qo_String& GetFilePath() const { return m_FilePath; }

private:
    Qo_String m_LanguageName;
    Qo_String m_FilePath;
};

} // namespace qev

#endif
