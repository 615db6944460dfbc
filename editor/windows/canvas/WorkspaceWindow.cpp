/*
 * Builds the canvas tool window and connects it to the editor's controllers. The constructor takes
 * the client area of the main object, fills it with background, scroll view, canvas, rulers,
 * selection pane, status bar and overlay, and then registers the observers between the pane and
 * the controllers. The window itself observes only the reference image's box and slider, whose
 * changes arrive in OnNotification. A private layouter shares the status bar between the status
 * text and the image controls. The destructor takes the pane back from objects that can live
 * longer than the window.
 */
#include "WorkspaceWindow.h"

#include "AnimationView.h"
#include "AttributeManager.h"
#include "CGUI.h"
#include "CGUIBaseTextField.h"
#include "CGUICheckBox.h"
#include "CGUICompositeObject.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUILayouterAnchor.h"
#include "CGUIProperties.h"
#include "CGUIRange.h"
#include "CGUIServices.h"
#include "CGUISlider.h"
#include "CGUIValue.h"
#include "CDataPoolConnector.h"
#include "CGUIScrollBar.h"
#include "ControlHelpers.h"
#include "DialogCanvas.h"
#include "HelpLinkMap.h"
#include "HierarchyManager.h"
#include "MenuStateManager.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "Ruler.h"
#include "SelectionPane.h"
#include "UserSettings.h"
#include "Window.h"
#include "WindowBar.h"
#include "Workspace.h"
#include "WorkspaceController.h"
#include "WorkspaceView.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr float WORKSPACE_WINDOW_RULER_TICKS = 10.0f;
constexpr float WORKSPACE_WINDOW_SCROLLING_INERTIA = 3.0f;
constexpr int WORKSPACE_WINDOW_IMAGE_BLIT_TYPE = 2;
constexpr int WORKSPACE_WINDOW_STATUS_COLOR_PROPERTY = 1;
constexpr float WORKSPACE_WINDOW_DROP_FRAME_THICKNESS = 3.0f;
// Below the view: the gap above the status line, and the drop frame's reach
// below the view.
constexpr float WORKSPACE_WINDOW_STATUS_GAP = 2.0f;
constexpr float WORKSPACE_WINDOW_DROP_FRAME_EXTRA = 28.0f;
// The reference image's controls at the status line's right end.
constexpr float WORKSPACE_WINDOW_IMAGE_CONTROLS_WIDTH = 300.0f;
// Label, box and slider fill the controls' width exactly: 95 + 40 + 165 = 300. A label that needs
// more room widens the whole group.
constexpr float WORKSPACE_WINDOW_IMAGE_LABEL_WIDTH = 95.0f;
constexpr float WORKSPACE_WINDOW_IMAGE_BOX_WIDTH = 40.0f;
constexpr float WORKSPACE_WINDOW_IMAGE_BOX_Y = 2.0f;
constexpr float WORKSPACE_WINDOW_IMAGE_SLIDER_WIDTH = 165.0f;
constexpr Qo_Int32 WORKSPACE_WINDOW_IMAGE_LABEL_TEXT = 652;
// The largest value of an alpha byte, so the slider's value is used as the alpha without scaling.
constexpr Qo_Int32 WORKSPACE_WINDOW_IMAGE_MAXIMUM = 255;
constexpr float WORKSPACE_WINDOW_STATUS_TEXT_X = 2.0f;
// What the status text keeps at the least beside the reference image's
// controls, and what their slider keeps at the least.
constexpr float WORKSPACE_WINDOW_STATUS_TEXT_LEAST = 100.0f;
constexpr float WORKSPACE_WINDOW_IMAGE_SLIDER_LEAST = 60.0f;

// The reference image's controls at the status bar's right end: as wide as
// they are made where the status text beside them keeps its least room,
// else narrower down to the least the slider needs, the slider giving up
// the difference. The status text takes the rest of the bar. It is written
// to a stream as the anchor it otherwise is.
class ImageControlsLayouter : public CGUILayouterAnchor
{
public:
    // Takes the current widths as the full ones, so the controls and the slider must have their
    // final size before this runs.
    ImageControlsLayouter(CGUIObject* pControls, CGUIObject* pStatusText, CGUIObject* pSlider)
        : CGUILayouterAnchor(pControls), m_pStatusText(pStatusText), m_pSlider(pSlider),
          m_fFullWidth(pControls->GetWidth()), m_fFullSliderWidth(pSlider->GetWidth())
    {
        SetAnchors(true, true, false, true);
    }
    // The least width of the status bar's content.
    float GetLeastWidth() const
    {
        // With full widths of 300 and 165 this is 2 + 100 + 300 - 165 + 60 = 297.
        return WORKSPACE_WINDOW_STATUS_TEXT_X + WORKSPACE_WINDOW_STATUS_TEXT_LEAST + m_fFullWidth - m_fFullSliderWidth +
               WORKSPACE_WINDOW_IMAGE_SLIDER_LEAST;
    }
    void DoLayout(const int& iReason) override
    {
        // The anchor's own layout goes first, because the position and widths set below have to
        // replace its result.
        CGUILayouterAnchor::DoLayout(iReason);
        CGUIObject* pControls = GetAssociatedObject();
        const CGUIObject* pBar = pControls != nullptr ? pControls->GetParent() : nullptr;
        if (pBar == nullptr)
            return;
        // Label and box never shrink; only the slider does. With 300 and 165 the least is 195. The
        // clamp needs this to be no more than the full width, which holds while the full slider is
        // at least 60 wide.
        const float fLeast = m_fFullWidth - m_fFullSliderWidth + WORKSPACE_WINDOW_IMAGE_SLIDER_LEAST;
        // A bar of 350 leaves 350 - 2 - 100 = 248 for the controls: they start at 102, the slider
        // shrinks by 52 to 113 and the text keeps 100. From 402 upwards the controls have their
        // full 300.
        const float fWidth = std::clamp(
            pBar->GetWidth() - WORKSPACE_WINDOW_STATUS_TEXT_X - WORKSPACE_WINDOW_STATUS_TEXT_LEAST, fLeast, m_fFullWidth);
        pControls->SetXPos(pBar->GetWidth() - fWidth);
        pControls->SetWidth(fWidth);
        m_pSlider->SetWidth(m_fFullSliderWidth - (m_fFullWidth - fWidth));
        // Below the least bar width the controls stay at their least and the text gives way, but
        // its width stops at zero instead of turning negative.
        m_pStatusText->SetWidth(std::max(0.0f, pControls->GetXPos() - WORKSPACE_WINDOW_STATUS_TEXT_X));
    }

private:
    // Neither is owned, and DoLayout uses both without a check, so they must live as long as
    // layouts can run.
    CGUIObject* m_pStatusText;
    CGUIObject* m_pSlider;
    // Fixed at construction. Each layout starts from these and not from the current widths, so
    // narrowing and widening the bar repeatedly loses nothing.
    float m_fFullWidth;
    float m_fFullSliderWidth;
};

// Makes a coloured area with zero line thickness, used behind the canvas and behind the status
// line. The drop frame is made directly because it needs a line thickness.
CGUIGeometryObject* WorkspaceWindowRectangle(CGUICompositeObject* pParent, float fX, float fY, float fWidth,
                                             float fHeight, Qo_UInt32 uiFillColor, ObjectHandle_t id)
{
    auto* pRectangle = new CGUIGeometryObject(pParent, fX, fY, fWidth, fHeight, uiFillColor,
                                              CGUIGeometryObject::RECTANGLE, 0.0f, true, id);
    pRectangle->SetFillColor(uiFillColor);
    return pRectangle;
}
} // namespace

// Works in two stages: first the controls, then the links to the controllers. The members start as
// null because either stage can end early, and the destructor and OnNotification test them.
qev::WorkspaceWindow::WorkspaceWindow(CGUICompositeObject* const& pParent, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& dialogID)
    : Dialog(pParent, fX, fY, fWidth, fHeight, dialogID), m_pWorkspaceView(nullptr), m_pReferenceImage(nullptr),
      m_pPane(nullptr)
{
    CreateDockableMainObject(false);
    HelpLinkMap::SetLink(dialogID, Qo_String("qev-manual/windows/workspace"));
    // Without a client area there is nothing to build in; the window then has no view, image or
    // pane.
    CGUICompositeObject* pClient = ControlHelpers::SizedClientArea(GetMainObject(), MIN_SIZE, MIN_SIZE);
    if (pClient == nullptr)
        return;
    if (WindowBar* pBar = static_cast<Window*>(GetMainObject())->GetWindowBar())
        pBar->SetObjectID(TITLE_BAR_ID);
    const float fClientWidth = pClient->GetWidth();
    const float fViewWidth = fClientWidth - RULER_THICKNESS;
    // STATUS_SPACE covers the ruler above the view as well as the status line: 24 + 2 + 28 leaves
    // 2 of the 56 free at the bottom. A client area of 800 by 600 gives a view of 776 by 544 and a
    // status line from y 570 to 598.
    const float fViewHeight = pClient->GetHeight() - STATUS_SPACE;

    // Read once while building; without the user settings the colour is 0.
    const Qo_UInt32 uiBackground =
        UserSettings::HasInstance() ? UserSettings::GetInstance()->GetWorkspaceBackgroundColor() : 0;
    // Behind the canvas, as large as it and following it.
    CGUIGeometryObject* pBackground = WorkspaceWindowRectangle(
        pClient, RULER_THICKNESS, RULER_THICKNESS, fViewWidth, fViewHeight, uiBackground, WorkspaceController::BACKGROUND_ID);
    ControlHelpers::AnchorObject(pBackground, true, true, true, true);

    m_pWorkspaceView = new WorkspaceView(pClient, RULER_THICKNESS, RULER_THICKNESS, fViewWidth, fViewHeight,
                                         WorkspaceController::SCROLL_VIEW_ID);
    if (ControlHelpers::HasControlSkins())
        ControlHelpers::SkinScrollView(m_pWorkspaceView);
    m_pWorkspaceView->SetScrollingInertia(WORKSPACE_WINDOW_SCROLLING_INERTIA);
    ControlHelpers::AnchorObject(m_pWorkspaceView, true, true, true, true);
    // The canvas and the selection pane both become children of this container, so they scroll
    // together and share one coordinate origin.
    CGUICompositeObject* pScrolled = m_pWorkspaceView->GetScrolledContainer();
    auto* pCanvas = new DialogCanvas(pScrolled, 0.0f, 0.0f, pScrolled->GetWidth(), pScrolled->GetHeight(),
                                     WorkspaceController::DIALOG_PARENT_ID);

    // The rulers begin where the view begins, past the corner square they leave free, so their
    // scales line up with the canvas.
    auto* pHorizontal = new Ruler(pClient, RULER_THICKNESS, 0.0f, fViewWidth, RULER_THICKNESS, true,
                                  WORKSPACE_WINDOW_RULER_TICKS, HORIZONTAL_RULER_ID);
    ControlHelpers::AnchorObject(pHorizontal, true, false, true, true);
    auto* pVertical = new Ruler(pClient, 0.0f, RULER_THICKNESS, RULER_THICKNESS, fViewHeight, false,
                                WORKSPACE_WINDOW_RULER_TICKS, VERTICAL_RULER_ID);
    ControlHelpers::AnchorObject(pVertical, true, true, true, false);
    // The scales follow the canvas's scroll positions.
    for (const auto& [pBar, pRuler] : {std::pair<CGUIScrollBar*, Ruler*>(m_pWorkspaceView->GetHorizontalScrollBar(), pHorizontal),
                                       std::pair<CGUIScrollBar*, Ruler*>(m_pWorkspaceView->GetVerticalScrollBar(), pVertical)})
        if (pBar != nullptr && pBar->GetSlider() != nullptr)
            pBar->GetSlider()->GetDataPoolConnector()->AddObserver(pRuler);

    // Made after the canvas so that it lies over it, and after the rulers, which it is given
    // below.
    auto* pPane = new SelectionPane(pScrolled, 0.0f, 0.0f, pScrolled->GetWidth(), pScrolled->GetHeight(), pCanvas,
                                    WorkspaceController::SELECTION_PANE_ID);
    ControlHelpers::AnchorObject(pPane, true, true, true, true);
    m_pPane = pPane;
    pPane->SetRulers(pHorizontal, pVertical);

    // This is the client width again, as the bar also runs under the vertical ruler.
    const float fStatusWidth = fViewWidth + RULER_THICKNESS;
    auto* pStatus = new CGUICompositeObject(pClient, 0.0f, fViewHeight + RULER_THICKNESS + WORKSPACE_WINDOW_STATUS_GAP,
                                            fStatusWidth, STATUS_HEIGHT, 0);
    ControlHelpers::AnchorObject(pStatus, false, true, true, true);
    CGUIProperties* pProperties = Properties();
    const auto uiStatusColor = static_cast<Qo_UInt32>(
        pProperties != nullptr ? pProperties->GetGlobalPropertyInt(WORKSPACE_WINDOW_STATUS_COLOR_PROPERTY) : 0);
    // The first child of the bar, so the text and the image controls made later lie on top of it.
    auto* pStatusBackground =
        WorkspaceWindowRectangle(pStatus, 0.0f, 0.0f, fStatusWidth, STATUS_HEIGHT, uiStatusColor, 0);
    ControlHelpers::AnchorObject(pStatusBackground, true, true, true, true);

    // Plain objects take the click-through flag only from a composite: the
    // reference image and the drop frame lie in a layer over the whole
    // client area that lets every click through to the canvas.
    auto* pOverlay = new CGUICompositeObject(pClient, 0.0f, 0.0f, fClientWidth, pClient->GetHeight(), 0);
    ControlHelpers::AnchorObject(pOverlay, true, true, true, true);
    // Covers the same rectangle as the scroll view but is not inside it, so the image stays in
    // place while the canvas scrolls.
    m_pReferenceImage = new CGUIImage(pOverlay, RULER_THICKNESS, RULER_THICKNESS, fViewWidth, fViewHeight, 0,
                                      false, WorkspaceController::OVERLAY_IMAGE_ID);
    ControlHelpers::AnchorObject(m_pReferenceImage, true, true, true, true);
    m_pReferenceImage->SetBlitType(WORKSPACE_WINDOW_IMAGE_BLIT_TYPE);
    m_pReferenceImage->SetAlpha(REFERENCE_IMAGE_ALPHA);

    // Starts hidden and is handed to the pane; this window does not touch it afterwards. With a
    // view height of 544 it is 544 + 24 + 28 = 596 high.
    auto* pDropFrame = new CGUIGeometryObject(pOverlay, 0.0f, 0.0f, fStatusWidth,
                                              fViewHeight + RULER_THICKNESS + WORKSPACE_WINDOW_DROP_FRAME_EXTRA, 0,
                                              CGUIGeometryObject::RECTANGLE, WORKSPACE_WINDOW_DROP_FRAME_THICKNESS,
                                              false, 0);
    pDropFrame->SetDisabled(true);
    pDropFrame->SetInvisible(true);
    ControlHelpers::AnchorObject(pDropFrame, true, true, true, true);
    // Set once the image and the drop frame are in the layer, since the flag has to reach them
    // too.
    pOverlay->SetClickThrough(true, true);
    pPane->SetModeBorder(pDropFrame);

    // Spans the whole bar for now; the layouter's first run shortens it to make room for the image
    // controls.
    CGUIBaseTextField* pStatusText = ControlHelpers::CreateTextField(
        pStatus, WORKSPACE_WINDOW_STATUS_TEXT_X, 0.0f, fStatusWidth - WORKSPACE_WINDOW_STATUS_TEXT_X, STATUS_HEIGHT,
        Qo_String(), false);
    pPane->SetStatusText(pStatusText);

    // The label as wide as its text needs, the box and the slider beside it.
    auto* pImageControls = new CGUICompositeObject(pStatus, 0.0f, 0.0f, WORKSPACE_WINDOW_IMAGE_CONTROLS_WIDTH,
                                                   STATUS_HEIGHT, 0);
    CGUIBaseTextField* pImageLabel = ControlHelpers::CreateTextField(
        pImageControls, 0.0f, 0.0f, WORKSPACE_WINDOW_IMAGE_LABEL_WIDTH, STATUS_HEIGHT, WORKSPACE_WINDOW_IMAGE_LABEL_TEXT,
        false);
    // A text that needs 120 gets 120, a shorter one still gets 95, and the box and slider move
    // along.
    const float fLabelWidth = std::max(WORKSPACE_WINDOW_IMAGE_LABEL_WIDTH, ControlHelpers::LabelWidth(pImageLabel));
    pImageLabel->SetWidth(fLabelWidth);
    // Both variants of the box and the slider carry the same IDs, by which OnNotification
    // recognises them, so the skin makes no difference there.
    const bool bSkinned = ControlHelpers::HasControlSkins();
    CGUICheckBox* pShowImage =
        bSkinned ? ControlHelpers::CreateCheckBox(pImageControls, fLabelWidth, WORKSPACE_WINDOW_IMAGE_BOX_Y,
                                                  WORKSPACE_WINDOW_IMAGE_BOX_WIDTH, 0,
                                                  WorkspaceController::OVERLAY_SWITCH_ID, true)
                 : new CGUICheckBox(pImageControls, fLabelWidth, WORKSPACE_WINDOW_IMAGE_BOX_Y,
                                    WORKSPACE_WINDOW_IMAGE_BOX_WIDTH, STATUS_HEIGHT - 2.0f * WORKSPACE_WINDOW_IMAGE_BOX_Y,
                                    true, WorkspaceController::OVERLAY_SWITCH_ID);
    pShowImage->AddSelectionObserver(this);
    // Read back from the box rather than added up from the constants, so the slider follows the
    // box at its real width.
    const float fSliderX = pShowImage->GetXPos() + pShowImage->GetWidth();
    CGUISlider* pOpacity =
        bSkinned ? ControlHelpers::CreateSlider(pImageControls, fSliderX, 0.0f, WORKSPACE_WINDOW_IMAGE_SLIDER_WIDTH,
                                                STATUS_HEIGHT, WORKSPACE_WINDOW_IMAGE_MAXIMUM, IMAGE_OPACITY_SLIDER_ID)
                 : new CGUISlider(pImageControls, fSliderX, 0.0f, WORKSPACE_WINDOW_IMAGE_SLIDER_WIDTH, STATUS_HEIGHT, 0,
                                  0, WORKSPACE_WINDOW_IMAGE_MAXIMUM, 1, CGUIRange::BASE_AT_MINIMUM,
                                  CGUIBaseSlider::HORIZONTAL, IMAGE_OPACITY_SLIDER_ID);
    // Matches the alpha already given to the image. It is set before the window observes the
    // slider, so this change does not come back as a notification.
    pOpacity->SetValue(CGUIValue(static_cast<int>(REFERENCE_IMAGE_ALPHA)));
    pOpacity->GetDataPoolConnector()->AddObserver(this);
    // Replaces the provisional width with the real sum. This must happen before the layouter is
    // made, which keeps it as the full width.
    pImageControls->SetWidth(fSliderX + pOpacity->GetWidth());
    auto* pLayouter = new ImageControlsLayouter(pImageControls, pStatusText, pOpacity);
    // Run once by hand, as the controls still sit at the bar's left end, on top of the status
    // text.
    pLayouter->DoLayout(CGUILayouter::REASON_ALL);
    // Never narrower than the status bar's content at its least.
    if (auto* pWindow = dynamic_cast<Window*>(GetMainObject()))
        pWindow->SetMinWidth(
            std::max(pWindow->GetMinWidth(), pLayouter->GetLeastWidth() + pWindow->GetWidth() - fClientWidth));

    // The canvas's selection reaches the attribute model first, then the
    // hierarchy, the menu states and the workspace controller.
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    // Without the application, its controller or a workspace the window is complete but stays
    // unconnected.
    QEVController* pTop = pApplication != nullptr ? pApplication->GetQEVController() : nullptr;
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    if (pTop == nullptr || pWorkspace == nullptr)
        return;
    AttributeManager* pAttributes = pTop->GetAttributeManager();
    HierarchyManager* pHierarchy = pWorkspace->GetHierarchyManager();
    WorkspaceController* pCanvasController = pTop->GetWorkspaceController();
    pPane->AddSelectionObserver(pAttributes);
    pPane->AddSelectionObserver(pHierarchy);
    pPane->AddSelectionObserver(pWorkspace->GetMenuStateManager());
    pPane->AddSelectionObserver(pCanvasController);
    // The controller is given plain pointers to the canvas and the pane; the destructor resets
    // both.
    pCanvasController->SetDialogParent(pCanvas);
    pCanvasController->SetSelectionPane(pPane);
    // The links run both ways: the pane also follows changes of attributes and of the hierarchy's
    // selection. These two registrations are undone in the destructor.
    pAttributes->AddAttributeObserver(pPane);
    pHierarchy->AddSelectionObserver(pPane);
}

qev::WorkspaceWindow::~WorkspaceWindow()
{
    // The controllers and the animation view may outlive the window and must
    // not keep its pane.
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    SelectionPane* pPane = m_pPane;
    // There is no pane when the constructor found no client area, and then nothing was registered.
    if (pApplication == nullptr || pPane == nullptr)
        return;
    if (auto* pView = dynamic_cast<AnimationView*>(pApplication->GetObjectByID(AnimationView::VIEW_ID, false)))
        pView->RemoveSelectionObserver(pPane);
    // An exception leaving a destructor would end the program, so whatever the lookups throw stops
    // here.
    try
    {
        if (Workspace* pWorkspace = pApplication->FindWorkspace())
            pWorkspace->GetHierarchyManager()->RemoveSelectionObserver(pPane);
        QEVController* pTop = pApplication->GetQEVController();
        pTop->GetAttributeManager()->RemoveAttributeObserver(pPane);
        WorkspaceController* pCanvasController = pTop->GetWorkspaceController();
        // The controller may hold another window's pane by now, and that one must stay.
        if (pCanvasController->GetSelectionPane() == pPane)
        {
            pCanvasController->SetSelectionPane(nullptr);
            pCanvasController->SetDialogParent(nullptr);
        }
    }
    catch (...)
    {
        // Without a controller or a hierarchy nothing holds the pane.
    }
}

// The box reports as a selection observer and the slider through its data pool connector; both end
// up here and are told apart by object ID.
void qev::WorkspaceWindow::OnNotification(const CGUIValue& value, const CGUIObject* pSender, unsigned /*x*/,
                                          unsigned /*y*/)
{
    if (pSender == nullptr || m_pReferenceImage == nullptr)
        return;
    if (pSender->GetObjectID() == WorkspaceController::OVERLAY_SWITCH_ID)
    {
        m_pReferenceImage->SetInvisible(!value.ToBool());
        m_pReferenceImage->InvalidateArea();
    }
    else if (pSender->GetObjectID() == IMAGE_OPACITY_SLIDER_ID)
        m_pReferenceImage->SetAlpha(static_cast<Qo_UByte>(std::clamp(value.ToInt(), 0, 255)));
}
