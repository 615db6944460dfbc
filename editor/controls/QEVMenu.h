#ifndef QEVMENU_H
#define QEVMENU_H

#include "CGUIMenu.h"
#include "CGUINinePatch.h"

namespace qev
{

// A drop-down menu of the editor: its background is a nine-patch image, so
// that it takes any size.
class QEVMenu : public CGUIMenu
{
public:
    // Borders and background image 0.
    QEVMenu(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
            const float& fHeight, const ObjectHandle_t& objectID);
    // The background image is released by the menu base.
    ~QEVMenu() override;

    // The background over the menu as a nine-patch with the borders; nothing
    // without an image.
    bool DoDraw() override;

    // The borders of the background image; the creator sets them.
    CGUINinePatch m_NinePatchBorders;
};

} // namespace qev

#endif // QEVMENU_H
