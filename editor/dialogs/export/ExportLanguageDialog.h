#ifndef QEV_EXPORTLANGUAGEDIALOG_H
#define QEV_EXPORTLANGUAGEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that exports the project's texts as a language file. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ExportLanguageDialog : public Dialog
{
public:
    ExportLanguageDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ExportLanguageDialog() override;
};

} // namespace qev

#endif
