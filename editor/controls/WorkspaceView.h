#ifndef WORKSPACEVIEW_H
#define WORKSPACEVIEW_H

#include "CGUIScrollView.h"

namespace qev
{

// The scroll view of the workspace window. Its scrolled content is sized
// to the dialog being edited, not to its own children, and the focus does
// not scroll it: the canvas stays where the user put it.
class WorkspaceView : public CGUIScrollView
{
public:
    // The object ID of the dialog container that the workspace window puts
    // into the scrolled container.
    static constexpr ObjectHandle_t DIALOG_CONTAINER_ID = 71;

    WorkspaceView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                  const float& fHeight, const ObjectHandle_t& objectID);
    ~WorkspaceView() override;

    void GetFocus() override;
    void ScrollToFocussed() override;
    // Both bars go back to 0; the dialog container and the scrolled
    // container take the area of the shown dialog and its children, with
    // room for a dialog placed right of or below the origin. Nothing without
    // a shown dialog or without the container. Logs and throws
    // CGUIException when the editor's controllers are missing.
    void GrowScrolledContainer() override;
};

} // namespace qev

#endif // WORKSPACEVIEW_H
