#ifndef QEV_EXPORTLANGFILEDLGBUTTONBHVR_H
#define QEV_EXPORTLANGFILEDLGBUTTONBHVR_H

#include "CGUIBehaviourDecorator.h"

namespace qev
{

// The behaviour of the language export dialog's ellipsis button: before the
// button runs its command, it gets a new save-dialog command for the chosen
// mode. One language offers language files and proposes the chosen
// language's name with ".lng"; all languages offer tables and propose the
// name of the language files' description with ".csv". The chosen name
// goes into the file field.
class ExportLangFileDlgButtonBHVR : public CGUIBehaviourDecorator
{
public:
    explicit ExportLangFileDlgButtonBHVR(CGUIObject* pButton);
    ~ExportLangFileDlgButtonBHVR() override;

    bool DoClick(const float& fX, const float& fY) override;
};

} // namespace qev

#endif
