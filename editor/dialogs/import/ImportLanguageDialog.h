#ifndef QEV_IMPORTLANGUAGEDIALOG_H
#define QEV_IMPORTLANGUAGEDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that imports texts from a language file. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ImportLanguageDialog : public Dialog
{
public:
    ImportLanguageDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const ObjectHandle_t& dialogID);
    ~ImportLanguageDialog() override;
};

} // namespace qev

#endif
