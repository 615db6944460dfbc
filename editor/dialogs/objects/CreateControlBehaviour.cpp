/*
 * Turns a click or a drag on the decorated object into the command that creates a control. A click
 * runs the command as it is; a drag looks for a composite under the pointer on each move, first in
 * the hierarchy view and then on the canvas, and the release passes the last move's target to the
 * command. DoButtonDown has to come first, because DoDrag measures from the press point it stores.
 * m_DropTarget links the steps: DoDrag sets it, FeedbackOn outlines it, DoDragEnd uses and clears
 * it.
 */
#include "CreateControlBehaviour.h"

#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIEventHandler.h"
#include "CGUIGeometryObject.h"
#include "CGUIImage.h"
#include "CGUIScrollView.h"
#include "CGUITableView.h"
#include "ControlParts.h"
#include "CreateControlCmd.h"
#include "DialogListController.h"
#include "HierarchyManager.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "QEVMouseCursorManager.h"
#include "SelectionPane.h"
#include "Window.h"
#include "Workspace.h"
#include "WorkspaceController.h"

#include <cmath>

namespace
{
constexpr int DROP_SEARCH_FLAGS = qev::SelectionPane::FIND_DESCEND_ALL | qev::SelectionPane::FIND_CLICK_THROUGH;

bool DropRectHolds(const CGUIRect& rect, float fX, float fY)
{
    // The right and bottom edges lie outside: with x1 = 0 and x2 = 10, 9.5 is in and 10 is not, so
    // that two rects sharing an edge do not both claim a point on it.
    return fX >= rect.x1 && fX < rect.x2 && fY >= rect.y1 && fY < rect.y2;
}

// Neither the object nor one of its ancestors is hidden.
bool DropIsShown(const CGUIObject* pObject)
{
    if (pObject == nullptr || pObject->IsInvisible())
        return false;
    CGUIRect rect = pObject->GetAbsRect();
    return !pObject->ClipRectToParents(rect);
}

CGUICompositeObject* HierarchyDropTarget(qev::Workspace& workspace, float fX, float fY, bool& bInView)
{
    // A null result has two meanings that this flag tells apart: false means the point is not over
    // a shown hierarchy view and the search may go on, true means it is over one that has no
    // target there.
    bInView = false;
    qev::HierarchyManager* pHierarchy = workspace.GetHierarchyManager();
    CGUITableView* pView = pHierarchy->GetHierarchyView();
    if (!DropIsShown(pView) || !DropRectHolds(pView->GetAbsRect(), fX, fY))
        return nullptr;
    bInView = true;
    const CGUIViewIndex index = pView->GetViewIndexAtPosition(fX, fY);
    if (index.row == CGUIViewIndex::INVALID)
        return nullptr;
    CGUIObject* pObject = pHierarchy->GetRowObject(index.row);
    // A row whose object is not a composite gives no target; the same check makes the static_cast
    // valid.
    return pObject != nullptr && pObject->IsComposite() ? static_cast<CGUICompositeObject*>(pObject) : nullptr;
}

CGUICompositeObject* CanvasDropTarget(CGUICompositeObject& workspaceWindow, qev::WorkspaceController& canvas, float fX,
                                      float fY)
{
    if (canvas.GetCurrentDialog() == nullptr)
        return nullptr;
    auto* pView = dynamic_cast<CGUIScrollView*>(
        workspaceWindow.GetObjectByID(qev::WorkspaceController::SCROLL_VIEW_ID, false));
    // The point is tested against the clipping container and not the area inside it, so that parts
    // of a dialog scrolled out of view take no drop.
    CGUICompositeObject* pClip = pView != nullptr ? pView->GetClippingContainer() : nullptr;
    if (pClip == nullptr || !DropRectHolds(pClip->GetAbsRect(), fX, fY))
        return nullptr;
    auto* pArea = dynamic_cast<CGUICompositeObject*>(
        pView->GetObjectByID(qev::WorkspaceController::DIALOG_PARENT_ID, false));
    if (pArea == nullptr || pArea->GetChildCount() == 0)
        return nullptr;
    // A control's parts take nothing; a list box or a scroll view takes the
    // control into what it shows.
    CGUIObject* pHit = qev::SelectionPane::FindObjectAt(pArea, fX, fY, DROP_SEARCH_FLAGS);
    return pHit != nullptr ? qev::ControlParts::DropTarget(pArea, pHit) : nullptr;
}

// Gives FeedbackOn the visible frame of the canvas. Any missing link in the chain gives null, and
// the highlight is then left unclipped.
CGUICompositeObject* CanvasClippingContainer(qev::MyGUI& application)
{
    CGUIObject* pWindow = application.GetObjectByID(qev::WorkspaceController::DIALOG_WINDOW_ID, false);
    auto* pComposite = dynamic_cast<CGUICompositeObject*>(pWindow);
    auto* pView = pComposite != nullptr ? dynamic_cast<CGUIScrollView*>(pComposite->GetObjectByID(
                                              qev::WorkspaceController::SCROLL_VIEW_ID, false))
                                        : nullptr;
    return pView != nullptr ? pView->GetClippingContainer() : nullptr;
}
} // namespace

qev::CreateControlBehaviour::CreateControlBehaviour(CGUIObject* pObject, Qo_Int32 iconID,
                                                    NSmartPtr::SharedPtr<CGUICommand> pCommand)
    : CGUIBehaviourDecorator(pObject),
      m_IconID(iconID),
      m_pCommand(pCommand),
      m_fPressX(0.0f),
      m_fPressY(0.0f),
      m_bDragging(false)
{
}

qev::CreateControlBehaviour::~CreateControlBehaviour()
{
    // Only a drag in progress shows anything.
    if (m_DragImage.Get() != nullptr)
        FeedbackOff();
}

CGUICompositeObject* qev::CreateControlBehaviour::GetDropTarget() const
{
    // The static_cast holds because the member is only given null or what FindDropTarget returns;
    // storing another kind of object would break it.
    return static_cast<CGUICompositeObject*>(m_DropTarget.Get());
}

CGUIImage* qev::CreateControlBehaviour::GetDragImage() const
{
    // Only FeedbackOn stores an object here, and it is a CGUIImage.
    return static_cast<CGUIImage*>(m_DragImage.Get());
}

bool qev::CreateControlBehaviour::DoClick(const float& /*fX*/, const float& /*fY*/)
{
    CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pCommand);
    return true;
}

bool qev::CreateControlBehaviour::DoButtonDown(const float& fX, const float& fY)
{
    m_fPressX = fX;
    m_fPressY = fY;
    // Each press starts afresh, so that a drag whose end never arrived does not carry over.
    m_bDragging = false;
    return false;
}

bool qev::CreateControlBehaviour::DoDrag(const float& /*fDx*/, const float& /*fDy*/, const float& fX, const float& fY)
{
    if (!m_bDragging)
    {
        // The event handler reports every move of a held button; a drag
        // begins where a click would no longer be one.
        const float fThreshold =
            static_cast<float>(CGUIComponentRegistry::GetInstance()->GetEventHandler()->GetDragThreshold());
        // Both distances must stay below the threshold: with 4 and a press at (100, 100), a move
        // to (103, 102) is still swallowed, one to (104, 100) starts the drag. Once started,
        // moving back to the press point does not end it.
        if (std::fabs(fX - m_fPressX) < fThreshold && std::fabs(fY - m_fPressY) < fThreshold)
            return true;
        m_bDragging = true;
    }
    // Stored before FeedbackOn, which reads the target from the member.
    m_DropTarget = FindDropTarget(fX, fY);
    if (m_DropTarget.Get() != nullptr)
    {
        QEVMouseCursorManager::SetEditorCursor(CURSOR_DROP);
        FeedbackOn(fX, fY);
    }
    else
    {
        QEVMouseCursorManager::SetEditorCursor(CURSOR_NO_DROP);
        FeedbackOff();
    }
    return true;
}

bool qev::CreateControlBehaviour::DoDragEnd(const float& /*fX*/, const float& /*fY*/)
{
    // The pointer never passed the threshold, so there is nothing to drop and the command is not
    // run here.
    if (!m_bDragging)
        return false;
    m_bDragging = false;
    QEVMouseCursorManager::SetEditorCursor(CURSOR_ARROW);
    // The release point is not searched again: the drop goes to the target of the last DoDrag, the
    // one outlined, or nowhere when that move found none.
    CGUICompositeObject* pTarget = GetDropTarget();
    // A command of another type cannot take a target, so a drop does nothing with it, while a
    // click still runs it.
    auto* pCreate = dynamic_cast<CreateControlCmd*>(m_pCommand.Get());
    if (pTarget != nullptr && pCreate != nullptr)
    {
        pCreate->SetDropTarget(pTarget);
        CGUIComponentRegistry::GetInstance()->GetCommandHandler()->Execute(m_pCommand);
    }
    m_DropTarget = nullptr;
    FeedbackOff();
    return true;
}

CGUICompositeObject* qev::CreateControlBehaviour::FindDropTarget(float fX, float fY)
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized())
        return nullptr;
    QEVController* pTop = pApplication->GetQEVController();
    auto* pWindow = dynamic_cast<Window*>(pApplication->GetObjectByID(WorkspaceController::DIALOG_WINDOW_ID, false));
    // DropIsShown answers false for null, so *pWindow below is not reached without a window. As
    // the test comes before both searches, a drop on a hierarchy row also needs a current dialog
    // and its window shown.
    if (pTop->GetDialogListController()->GetCurrentDialog() == nullptr || !DropIsShown(pWindow))
        return nullptr;
    bool bInHierarchy = false;
    CGUICompositeObject* pTarget = HierarchyDropTarget(*pWorkspace, fX, fY, bInHierarchy);
    // Over the hierarchy view its answer is final, null included; otherwise a drop on an empty
    // place there could land on a canvas at the same point.
    if (bInHierarchy)
        return pTarget;
    return CanvasDropTarget(*pWindow, *pTop->GetWorkspaceController(), fX, fY);
}

void qev::CreateControlBehaviour::FeedbackOn(float fX, float fY)
{
    auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
        return;
    auto* pImage = GetDragImage();
    if (pImage == nullptr)
    {
        // Made on the first move over a target and kept for the moves that follow; FeedbackOff
        // deletes it, so leaving the targets and coming back makes a new one.
        pImage = new CGUIImage(pApplication, 0.0f, 0.0f, ImageResource_t(m_IconID), 0);
        m_DragImage = pImage;
    }
    // Invalidated at the old place and again at the new one, so that the moving image leaves no
    // trail.
    pImage->InvalidateArea();
    // The pointer's position is absolute and the image's is relative to the application: 500 with
    // the application at 20 gives 480.
    pImage->SetXPos(fX - pApplication->GetAbsXPos());
    pImage->SetYPos(fY - pApplication->GetAbsYPos());
    pImage->InvalidateArea();

    CGUIGeometryObject* pHighlight = pApplication->GetDropHighlight();
    CGUICompositeObject* pTarget = GetDropTarget();
    if (pHighlight == nullptr || pTarget == nullptr)
        return;
    CGUIRect area = pTarget->GetAbsRect();
    // A target partly scrolled out of view is outlined only where the canvas shows it. If the area
    // is not valid afterwards, the highlight gets the size 0 by 0.
    if (CGUICompositeObject* pClip = CanvasClippingContainer(*pApplication))
        area.Intersect(pClip->GetAbsRect());
    pHighlight->InvalidateArea();
    pHighlight->SetXPos(area.x1 - pApplication->GetAbsXPos());
    pHighlight->SetYPos(area.y1 - pApplication->GetAbsYPos());
    pHighlight->SetWidth(area.valid ? area.GetWidth() : 0.0f);
    pHighlight->SetHeight(area.valid ? area.GetHeight() : 0.0f);
    pHighlight->SetInvisible(false);
    pHighlight->InvalidateArea();
}

void qev::CreateControlBehaviour::FeedbackOff()
{
    if (auto* pApplication = dynamic_cast<MyGUI*>(CGUI::GetInstance()))
    {
        if (CGUIGeometryObject* pHighlight = pApplication->GetDropHighlight())
        {
            // DoDrag calls this on each move without a target, so the highlight is invalidated
            // only when it was really showing.
            if (!pHighlight->IsInvisible())
            {
                pHighlight->SetInvisible(true);
                pHighlight->InvalidateArea();
            }
        }
    }
    // Deleting null does nothing, so this may run without an image. Clearing the member lets the
    // next FeedbackOn make a new image and keeps the destructor from cleaning up twice.
    delete m_DragImage.Get();
    m_DragImage = nullptr;
}
