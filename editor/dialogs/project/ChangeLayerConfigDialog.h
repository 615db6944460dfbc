#ifndef QEV_CHANGELAYERCONFIGDIALOG_H
#define QEV_CHANGELAYERCONFIGDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that changes the layer configuration of a dialog. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class ChangeLayerConfigDialog : public Dialog
{
public:
    ChangeLayerConfigDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                            const float& fHeight, const ObjectHandle_t& dialogID);
    ~ChangeLayerConfigDialog() override;
};

} // namespace qev

#endif
