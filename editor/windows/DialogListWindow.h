#ifndef QEV_DIALOGLISTWINDOW_H
#define QEV_DIALOGLISTWINDOW_H

#include "Dialog.h"

namespace qev
{

// The tool window that lists the project's dialogs. So far it is its window frame,
// shown at once; the controls come with the window's own contents.
class DialogListWindow : public Dialog
{
public:
    DialogListWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                     const float& fHeight, const ObjectHandle_t& dialogID);
    ~DialogListWindow() override;
};

} // namespace qev

#endif
