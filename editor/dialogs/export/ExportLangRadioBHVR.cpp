/*
 * Couples the two mode buttons to the language combo box, which is found by its ID at click time,
 * while the click itself stays unhandled.
 */
#include "ExportLangRadioBHVR.h"

#include "ExportLanguageDialog.h"
#include "LanguageDialogControls.h"

qev::ExportLangRadioBHVR::ExportLangRadioBHVR(CGUIObject* pRadioButton, bool bOneLanguage)
    : CGUIBehaviourDecorator(pRadioButton), m_bOneLanguage(bOneLanguage)
{
}

qev::ExportLangRadioBHVR::~ExportLangRadioBHVR() = default;

bool qev::ExportLangRadioBHVR::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    LanguageDialogControls::EnableLanguageComboBox(ExportLanguageDialog::LANGUAGE_COMBO_BOX_ID, m_bOneLanguage);
    return false;
}
