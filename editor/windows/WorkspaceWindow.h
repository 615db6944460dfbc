#ifndef QEV_WORKSPACEWINDOW_H
#define QEV_WORKSPACEWINDOW_H

#include "Dialog.h"

namespace qev
{

// The tool window that holds the canvas with the edited dialog. So far it is its window frame,
// shown at once; the controls come with the window's own contents.
class WorkspaceWindow : public Dialog
{
public:
    WorkspaceWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~WorkspaceWindow() override;
};

} // namespace qev

#endif
