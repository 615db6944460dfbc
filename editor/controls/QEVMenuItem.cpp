/*
 * Draws a drop-down menu entry from its icon button, two optional texts and a mark at the sub-menu
 * icon's place. The shortcut text is settled in the constructor, while the scrolling text comes
 * into being with the first SetScrollingText; DoDraw skips whichever is null.
 */
#include "QEVMenuItem.h"

#include "CGUIScrollingText.h"
#include "CGUIText.h"

namespace qev
{

namespace
{
// The editor image drawn in place of the sub-menu icon of a selected item.
constexpr ImageResource_t SELECTED_SUB_MENU_MARKER = 27;
constexpr Qo_Int32 SCROLLING_STEP_PIXELS = 2;
} // namespace

QEVMenuItem::QEVMenuItem(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                         const float& fHeight, const float& fIconX, const float& fIconY,
                         const float& fSubMenuIconX, const float& fSubMenuIconY, int iLabelTextID,
                         const Qo_String& shortcut, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                         const ObjectHandle_t& objectID)
    : CGUIMenuItem(pParent, fX, fY, fWidth, fHeight, fIconX, fIconY, fSubMenuIconX, fSubMenuIconY, iLabelTextID,
                   pCommand, objectID)
{
    // The text is owned here through the unique_ptr and gets this item as its parent.
    if (!shortcut.IsEmpty())
        m_pShortcutText = std::make_unique<CGUIText>(this, shortcut, 0.0f, 0.0f, true);
    m_SelectedMarker.Set(SELECTED_SUB_MENU_MARKER);
}

QEVMenuItem::~QEVMenuItem() = default;

void QEVMenuItem::SetScrollingText(const Qo_String& text)
{
    if (m_pScrollingText == nullptr)
    {
        m_pScrollingText = std::make_unique<CGUIScrollingText>(this, text, 0.0f, 0.0f, true);
        m_pScrollingText->SetScrollingCondition(CGUIScrollingText::SCROLL_CUT_TEXT_FOCUSED);
        m_pScrollingText->SetAnimationStepSize(SCROLLING_STEP_PIXELS);
    }
    else if (m_pScrollingText->GetText() != text)
    {
        // The existing object is kept, and with it the scrolling condition and step size set when
        // it was created.
        m_pScrollingText->SetText(text);
    }
    else
    {
        // Leaves before InvalidateArea, so setting the same text repeatedly causes no redraw.
        return;
    }
    InvalidateArea();
}

bool QEVMenuItem::DoDraw()
{
    // Calls the icon button's drawing directly, past CGUIMenuItem, because the sub-menu icon is
    // chosen further down.
    CGUIIconButton::DoDraw();
    if (m_pShortcutText != nullptr)
        m_pShortcutText->DoDraw();
    if (m_pScrollingText != nullptr)
        m_pScrollingText->DoDraw();
    // An item without a sub-menu icon shows no marker either, even while selected.
    if (GetSubMenuIcon() != 0)
        DrawAtSubMenuIconPosition(IsSelected() ? m_SelectedMarker.Get() : GetSubMenuIcon());
    return true;
}

} // namespace qev
