/*
 * Sizes the scrolled canvas of a scroll view to the dialog that the workspace controller currently
 * shows. The dialog is reached through the application singleton, its rectangle is merged with
 * those of its direct children, and the result is written to the dialog container and the scrolled
 * container alike. The focus hooks are overridden with empty bodies, so focus changes leave the
 * bars alone.
 */
#include "WorkspaceView.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIRect.h"
#include "CGUIScrollBar.h"
#include "CGUITrace.h"
#include "CGUIValue.h"
#include "MyGUI.h"
#include "QEVController.h"
#include "WorkspaceController.h"

#include <algorithm>

namespace
{
CGUIObject* WorkspaceShownDialog()
{
    // The cast gives null both for a missing application and for one of another type, so one test
    // covers the two. A null result of this function therefore means only that no dialog is shown.
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    if (pApplication == nullptr)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", "MyGUI::GetQEVController: NULL.\n", "", "");
        throw CGUIException();
    }
    return pApplication->GetQEVController()->GetWorkspaceController()->GetCurrentDialog();
}

CGUIRect WorkspaceAreaOf(const CGUIObject& object)
{
    return CGUIRect(object.GetXPos(), object.GetYPos(), object.GetXPos() + object.GetWidth(),
                    object.GetYPos() + object.GetHeight());
}
} // namespace

namespace qev
{

WorkspaceView::WorkspaceView(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                             const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIScrollView(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

WorkspaceView::~WorkspaceView() = default;

void WorkspaceView::GetFocus()
{
}

void WorkspaceView::ScrollToFocussed()
{
}

void WorkspaceView::GrowScrolledContainer()
{
    CGUIObject* pDialog = WorkspaceShownDialog();
    CGUIObject* pContainer = GetObjectByID(DIALOG_CONTAINER_ID, false);
    CGUICompositeObject* pScrolled = GetScrolledContainer();
    if (pDialog == nullptr || pContainer == nullptr)
        return;
    // Reached only when there is something to size: without a dialog or container the bars keep
    // their values.
    if (CGUIScrollBar* pVertical = GetVerticalScrollBar())
        pVertical->SetValue(CGUIValue(0));
    if (CGUIScrollBar* pHorizontal = GetHorizontalScrollBar())
        pHorizontal->SetValue(CGUIValue(0));

    // The dialog in its parent's coordinates, grown by its children in its
    // own: a child sticking out enlarges the canvas.
    CGUIRect area = WorkspaceAreaOf(*pDialog);
    if (pDialog->IsComposite())
    {
        const auto* pComposite = static_cast<const CGUICompositeObject*>(pDialog);
        for (Qo_UInt32 i = 0; i < pComposite->GetChildCount(); ++i)
            if (const CGUIObject* pChild = pComposite->GetChild(i))
                area.Union(WorkspaceAreaOf(*pChild));
    }
    // A dialog left of or above the origin is shifted into sight; one right
    // of or below it keeps its distance as a margin.
    const float fWidth = area.x2 + std::max(0.0f, -area.x1);
    const float fHeight = area.y2 + std::max(0.0f, -area.y1);
    for (CGUIObject* pTarget : {pContainer, static_cast<CGUIObject*>(pScrolled)})
    {
        // Only the scrolled container can be null here, as the dialog container was tested above.
        if (pTarget == nullptr)
            continue;
        pTarget->SetXPos(0.0f);
        pTarget->SetYPos(0.0f);
        pTarget->SetWidth(fWidth);
        pTarget->SetHeight(fHeight);
    }
}

} // namespace qev
