#ifndef QEV_ABOUTDIALOG_H
#define QEV_ABOUTDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that shows the editor's version and credits. So far it is its window frame,
// invisible until shown; the controls come with the window's own contents.
class AboutDialog : public Dialog
{
public:
    AboutDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const ObjectHandle_t& dialogID);
    ~AboutDialog() override;
};

} // namespace qev

#endif
