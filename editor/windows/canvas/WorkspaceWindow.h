#ifndef QEV_WORKSPACEWINDOW_H
#define QEV_WORKSPACEWINDOW_H

#include "CGUIObserver.h"
#include "Dialog.h"

class CGUIImage;

namespace qev
{

class SelectionPane;
class WorkspaceView;

// The tool window that holds the canvas: the scroll view in which the
// workspace controller shows the edited dialog, the rulers along its top and
// left edges, the selection pane over the dialog, the background and the
// project's reference image behind and over it, and the status line with
// the reference image's visibility box and opacity slider. It wires the
// selection pane to the attribute manager, the hierarchy manager, the menu
// states and the workspace controller.
class WorkspaceWindow : public Dialog, public CGUIObserver
{
public:
    // The rulers' thickness and the status line's share of the height.
    static constexpr float RULER_THICKNESS = 24.0f;
    static constexpr float STATUS_SPACE = 56.0f;
    static constexpr float STATUS_HEIGHT = 28.0f;
    static constexpr float MIN_SIZE = 100.0f;
    static constexpr ObjectHandle_t TITLE_BAR_ID = 343;
    static constexpr ObjectHandle_t HORIZONTAL_RULER_ID = 346;
    static constexpr ObjectHandle_t VERTICAL_RULER_ID = 347;
    static constexpr ObjectHandle_t IMAGE_OPACITY_SLIDER_ID = 351;
    static constexpr Qo_UByte REFERENCE_IMAGE_ALPHA = 128;

    WorkspaceWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, const ObjectHandle_t& dialogID);
    ~WorkspaceWindow() override;

    // The check box shows or hides the reference image, the slider sets its
    // opacity; other senders are ignored.
    using CGUIObserver::OnNotification;
    void OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned x, unsigned y) override;

    WorkspaceView* GetWorkspaceView() const { return m_pWorkspaceView; }
    CGUIImage* GetReferenceImage() const { return m_pReferenceImage; }
    SelectionPane* GetSelectionPane() const { return m_pPane; }

private:
    // All owned by the object tree.
    WorkspaceView* m_pWorkspaceView;
    CGUIImage* m_pReferenceImage;
    SelectionPane* m_pPane;
};

} // namespace qev

#endif
