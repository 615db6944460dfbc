#ifndef QEV_DIALOGCANVAS_H
#define QEV_DIALOGCANVAS_H

#include "CGUICompositeObject.h"
#include "Qo_Types.h"

namespace qev
{

// The composite of the workspace window that holds the dialog being edited.
// Behind the dialog it paints what the player paints behind every dialog:
// the active export configuration's background colour, while that
// configuration has its background on. A dialog without a background of its
// own then looks on the canvas as it looks on the target.
class DialogCanvas : public CGUICompositeObject
{
public:
    DialogCanvas(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& objectID);

    bool DoDraw() override;

    // The colour the player clears its screen with for the open project, and
    // whether it does; false without an open project.
    static bool GetExportBackground(Qo_UInt32& ruiColor);
};

} // namespace qev

#endif
