/*
 * Chooses what the base view scrolls to. WindowOf climbs from the object to the direct child of
 * the scrolled container, and ScrollToObject swaps the object for that window's bar when both
 * cannot be in sight together.
 */
#include "WorkAreaScrollView.h"

#include "CGUIRect.h"
#include "Window.h"
#include "WindowBar.h"

qev::WorkAreaScrollView::~WorkAreaScrollView() = default;

CGUIObject* qev::WorkAreaScrollView::WindowOf(CGUIObject* pObject) const
{
    const CGUICompositeObject* pContainer = GetScrolledContainer();
    // The container itself and objects outside it reach the root without a match and give null.
    for (CGUIObject* pAt = pObject; pAt != nullptr && pContainer != nullptr; pAt = pAt->GetParent())
    {
        if (pAt->GetParent() == pContainer)
            return pAt;
    }
    return nullptr;
}

void qev::WorkAreaScrollView::ScrollToObject(CGUIObject* pObject)
{
    CGUIObject* pTarget = pObject;
    CGUIObject* pWindow = WindowOf(pObject);
    const CGUIObject* pClip = GetClippingContainer();
    if (pWindow != nullptr && pClip != nullptr)
    {
        const CGUIRect window = pWindow->GetAbsRect();
        // With 600 visible pixels and a window top at 0, an object ending at 700 leads to the
        // title bar, one ending at 500 is scrolled to itself.
        const CGUIRect object = pObject->GetAbsRect();
        // Beyond one visible part from the window's corner, the object and
        // the title bar cannot be seen together: the title bar wins.
        if (object.valid && window.valid &&
            (object.y2 - window.y1 > pClip->GetHeight() || object.x2 - window.x1 > pClip->GetWidth()))
        {
            // A child of the container that is no Window, or has no bar, is scrolled to as a
            // whole.
            auto* pEditorWindow = dynamic_cast<Window*>(pWindow);
            WindowBar* pBar = pEditorWindow != nullptr ? pEditorWindow->GetWindowBar() : nullptr;
            pTarget = pBar != nullptr ? static_cast<CGUIObject*>(pBar) : pWindow;
        }
    }
    CGUIScrollView::ScrollToObject(pTarget);
}
