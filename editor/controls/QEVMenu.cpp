/*
 * Draws the menu's background as a nine-patch over its current rectangle; the drawing of CGUIMenu
 * is not called, so nothing else is painted here.
 */
#include "QEVMenu.h"

#include "CGUIComponentRegistry.h"
#include "CGUIRect.h"
#include "CGfxWrap.h"

namespace qev
{

QEVMenu::QEVMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const ObjectHandle_t& objectID)
    : CGUIMenu(pParent, fX, fY, fWidth, fHeight, objectID)
{
}

QEVMenu::~QEVMenu() = default;

bool QEVMenu::DoDraw()
{
    const ImageResource_t background = GetBackgroundImage();
    if (background == 0)
        return true;
    const float fX = GetCurrentAbsXPos();
    const float fY = GetCurrentAbsYPos();
    // The rectangle takes its right and bottom edges, not a size, hence the sums.
    CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(
        background, CGUIRect(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight()), m_NinePatchBorders, 255);
    return true;
}

} // namespace qev
