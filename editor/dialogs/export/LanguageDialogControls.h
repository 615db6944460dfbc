#ifndef QEV_LANGUAGEDIALOGCONTROLS_H
#define QEV_LANGUAGEDIALOGCONTROLS_H

#include "ObjectHandle_t.h"
#include "Qo_String.h"

#include <vector>

class CGUIComboBox;
class CGUICompositeObject;

namespace qev
{

// What the language export and language import windows share: their
// language combo box and the file patterns of their two modes.
class LanguageDialogControls
{
public:
    // The object ID of the drop-down header of both windows' combo boxes,
    // the stop of their tab order.
    static constexpr ObjectHandle_t HEADER_ID = 213;

    LanguageDialogControls() = delete;

    // The plain combo box of the project's languages, 130 wide at the right
    // of the first row of the client area, its header carrying HEADER_ID;
    // a chosen language becomes the active one of the text ID manager.
    static CGUIComboBox* CreateLanguageComboBox(CGUICompositeObject* pClient, ObjectHandle_t comboBoxID);
    // Enables the combo box of the ID anywhere in the application, or
    // disables and grays it out; nothing when it is missing.
    static void EnableLanguageComboBox(ObjectHandle_t comboBoxID, bool bEnabled);
    // One language is a language file, all languages are a table.
    static std::vector<Qo_String> FilePatterns(bool bOneLanguage);
};

} // namespace qev

#endif
