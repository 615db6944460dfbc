/*
 * Paints the open project's export background under the first child of the canvas. DoDraw asks
 * GetExportBackground on each call and keeps no copy, so a changed configuration shows at the next
 * repaint.
 */
#include "DialogCanvas.h"

#include "CGUIServices.h"
#include "CGfxWrap.h"
#include "CommonHelpers.h"
#include "ExportConfiguration.h"
#include "Workspace.h"
#include "WorkspaceSettings.h"

qev::DialogCanvas::DialogCanvas(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                                const float& fHeight, const ObjectHandle_t& objectID)
    : CGUICompositeObject(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

// The colour is written only on the way to true; after false the caller's value is untouched.
bool qev::DialogCanvas::GetExportBackground(Qo_UInt32& ruiColor)
{
    Workspace* pWorkspace = Workspace::GetOpenWorkspace();
    if (pWorkspace == nullptr || pWorkspace->IsUninitialized())
        return false;
    const ExportConfiguration& config = pWorkspace->GetSettings()->GetActiveExportConfiguration();
    if (!config.GetBackgroundEnabled())
        return false;
    // Read as the player reads it from its configuration file.
    ruiColor = CommonHelpers::ParseColorText(config.GetBackgroundColor()).value;
    return true;
}

bool qev::DialogCanvas::DoDraw()
{
    Qo_UInt32 uiColor = 0;
    // The count test comes first because child 0 is used below; false means nothing was painted.
    if (GetChildCount() == 0 || !GetExportBackground(uiColor))
        return false;
    // Under the shown dialog only: the canvas around it is the workspace's.
    CGfxWrap* pGfx = Gfx();
    pGfx->SetForegroundColor(uiColor);
    pGfx->FilledRect(GetChild(0)->GetCurrentAbsRect());
    return true;
}
