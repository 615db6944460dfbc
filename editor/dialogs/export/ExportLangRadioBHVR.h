#ifndef QEV_EXPORTLANGRADIOBHVR_H
#define QEV_EXPORTLANGRADIOBHVR_H

#include "CGUIBehaviourDecorator.h"

namespace qev
{

// The behaviour of the language export dialog's mode buttons: a click on
// the one-language button (flag true) enables the language combo box, one
// on the all-languages button disables and grays it. The click goes on to
// the radio button, which selects itself.
class ExportLangRadioBHVR : public CGUIBehaviourDecorator
{
public:
    ExportLangRadioBHVR(CGUIObject* pRadioButton, bool bOneLanguage);
    ~ExportLangRadioBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;

private:
    bool m_bOneLanguage;
};

} // namespace qev

#endif
