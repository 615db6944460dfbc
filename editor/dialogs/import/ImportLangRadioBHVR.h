#ifndef QEV_IMPORTLANGRADIOBHVR_H
#define QEV_IMPORTLANGRADIOBHVR_H

#include "CGUIBehaviourDecorator.h"

namespace qev
{

// The behaviour of the language import dialog's kind buttons: a click on
// the one-language button (flag true) enables the language combo box and
// gives the ellipsis button a chooser of language files; one on the
// all-languages button disables and grays the combo box and gives the
// button a chooser of tables. Both choosers start in the project's import
// folder and write the chosen path into the file field. The click goes on
// to the radio button, which selects itself.
class ImportLangRadioBHVR : public CGUIBehaviourDecorator
{
public:
    ImportLangRadioBHVR(CGUIObject* pRadioButton, bool bOneLanguage);
    ~ImportLangRadioBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;

private:
    bool m_bOneLanguage;
};

} // namespace qev

#endif
