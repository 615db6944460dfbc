#include "BitmapPlaneView.h"

#include "CGUI.h"
#include "CGUIBitmapPlane.h"
#include "CGUIRect.h"
#include "CGUIServices.h"
#include "CGfxWrap.h"
#include "CommonHelpers.h"
#include "MyGUI.h"
#include "QEVDialogManager.h"
#include "Workspace.h"

namespace
{
// The project's dialog list, which holds the previews; null outside the
// editor or without a project model.
const qev::QEVDialogManager* BitmapPlaneViewDialogs()
{
    auto* pApplication = dynamic_cast<qev::MyGUI*>(CGUI::GetInstance());
    qev::Workspace* pWorkspace = pApplication != nullptr ? pApplication->FindWorkspace() : nullptr;
    return pWorkspace != nullptr ? pWorkspace->GetDialogManager() : nullptr;
}
} // namespace

qev::BitmapPlaneView::BitmapPlaneView(CGUIRadioButtonGroup* pGroup, const float& fX, const float& fY,
                                      const float& fWidth, const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIRadioButton(pGroup, fX, fY, fWidth, fHeight, false, objectID)
{
}

qev::BitmapPlaneView::~BitmapPlaneView() = default;

bool qev::BitmapPlaneView::DoDraw()
{
    const float fBoxWidth = GetCurrentWidth() - PREVIEW_WIDTH_MARGIN;
    const float fBoxHeight = GetCurrentHeight() - PREVIEW_HEIGHT_MARGIN;
    CGfxWrap* pGfx = Gfx();
    if (IsSelected())
    {
        const auto ubAlpha = static_cast<Qo_UByte>(pGfx->GetCurrentAlphaFactor() * 255.0f);
        pGfx->SetForegroundColorImpl(SHADING_GREY, SHADING_GREY, SHADING_GREY, ubAlpha);
        const CGUIRect entry = GetCurrentAbsRect();
        pGfx->FilledRect(CGUIRect(entry.x1 + PREVIEW_OFFSET_X, entry.y1 + PREVIEW_OFFSET_Y,
                                  entry.x2 + PREVIEW_OFFSET_X, entry.y2 + PREVIEW_OFFSET_Y));
    }
    const bool bResult = CGUIRadioButton::DoDraw();
    if (m_DialogName.IsEmpty())
        return false;
    DrawPreview(fBoxWidth, fBoxHeight);
    return bResult;
}

void qev::BitmapPlaneView::DrawPreview(float fBoxWidth, float fBoxHeight) const
{
    const QEVDialogManager* pDialogs = BitmapPlaneViewDialogs();
    const Qo_UInt32 uiPlaneID = pDialogs != nullptr ? pDialogs->GetDialogPreview(m_DialogName) : 0;
    // An empty box, or an empty plane that the scaling would divide by,
    // leaves no room for a picture.
    if (uiPlaneID == 0 || fBoxWidth <= 0.0f || fBoxHeight <= 0.0f)
        return;
    CGUIBitmapPlane* pPlane = Gfx()->GetBitmapPlane(uiPlaneID);
    const CGUIObject* pOwner = pPlane->GetObject();
    const float fPlaneWidth = pPlane->GetWidth();
    const float fPlaneHeight = pPlane->GetHeight();
    if (pOwner == nullptr || fPlaneWidth <= 0.0f || fPlaneHeight <= 0.0f)
        return;
    const float fA = fPlaneHeight / fPlaneWidth * fBoxWidth;
    const float fB = fPlaneWidth / fPlaneHeight * fBoxWidth;
    const float fDrawWidth = fB > fA ? fBoxWidth : fB;
    const float fDrawHeight = fB > fA ? fA : fBoxHeight;
    // The owner's own absolute position: a copy of the owner would join its
    // parent and invalidate it, changing the tree during the redraw.
    CommonHelpers::DrawBitmapPlaneScaled(
        *pPlane, GetCurrentAbsXPos() - pOwner->GetCurrentAbsXPos() + (fBoxWidth - fDrawWidth) * 0.5f + PREVIEW_OFFSET_X,
        GetCurrentAbsYPos() - pOwner->GetCurrentAbsYPos() + (fBoxHeight - fDrawHeight) * 0.5f + PREVIEW_OFFSET_Y,
        fDrawWidth, fDrawHeight);
}
