#ifndef QEV_CUSTOMEXTENSIONDIALOG_H
#define QEV_CUSTOMEXTENSIONDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that generates the sources of custom extensions. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class CustomExtensionDialog : public Dialog
{
public:
    CustomExtensionDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                          const float& fHeight, const ObjectHandle_t& dialogID);
    ~CustomExtensionDialog() override;
};

} // namespace qev

#endif
