#ifndef QEV_PROGRESSDIALOG_H
#define QEV_PROGRESSDIALOG_H

#include "Dialog.h"

namespace qev
{

// The modal dialog that shows the progress of long operations; it exists before any project is opened. So far it is its
// window frame, invisible until shown; the controls come with the window's own contents.
class ProgressDialog : public Dialog
{
public:
    ProgressDialog(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, const ObjectHandle_t& dialogID);
    ~ProgressDialog() override;
};

} // namespace qev

#endif
