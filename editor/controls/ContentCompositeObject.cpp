/*
 * Turns a wish for another content size into a resize of the window above it. The content's own
 * size is never set here, because it follows from the window's layout.
 */
#include "ContentCompositeObject.h"

#include "CGUIRect.h"

namespace qev
{

ContentCompositeObject::ContentCompositeObject(CGUICompositeObject* pParent, const float& fX, const float& fY,
                                               const float& fWidth, const float& fHeight,
                                               const ObjectHandle_t& objectID)
    : BackgroundCompositeObject(pParent, CGUIRect(fX, fY, fX + fWidth, fY + fHeight), objectID)
{
}

ContentCompositeObject::~ContentCompositeObject() = default;

CGUIObject* ContentCompositeObject::Window() const
{
    CGUIObject* pAncestor = GetParent();
    // GetParent() is already level one, so four more steps reach level five; a shorter chain of
    // parents gives null.
    for (int i = 1; i < WINDOW_LEVELS_UP && pAncestor != nullptr; ++i)
        pAncestor = pAncestor->GetParent();
    return pAncestor;
}

void ContentCompositeObject::SetContentWidth(float fWidth)
{
    if (fWidth == GetWidth())
        return;
    // With the content 300 wide in a window of 340, a wish for 350 makes the window 390.
    if (CGUIObject* pWindow = Window())
        pWindow->SetWidth(pWindow->GetWidth() + fWidth - GetWidth());
}

void ContentCompositeObject::SetContentHeight(float fHeight)
{
    if (fHeight == GetHeight())
        return;
    if (CGUIObject* pWindow = Window())
        pWindow->SetHeight(pWindow->GetHeight() + fHeight - GetHeight());
}

} // namespace qev
