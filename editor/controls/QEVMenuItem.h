#ifndef QEVMENUITEM_H
#define QEVMENUITEM_H

#include "CGUIMenuItem.h"
#include "CGUIRequestedImage.h"
#include "Qo_String.h"

#include <memory>

class CGUIScrollingText;
class CGUIText;

namespace qev
{

// An entry of the editor's drop-down menus: an icon button with a shortcut
// text and a second, scrolling text line, and a marker in place of its
// sub-menu icon while it is selected.
class QEVMenuItem : public CGUIMenuItem
{
public:
    // An empty shortcut gives no shortcut text; the creator places a
    // shortcut text that there is.
    QEVMenuItem(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                const float& fHeight, const float& fIconX, const float& fIconY, const float& fSubMenuIconX,
                const float& fSubMenuIconY, int iLabelTextID, const Qo_String& shortcut,
                NSmartPtr::SharedPtr<CGUICommand> pCommand, const ObjectHandle_t& objectID);
    ~QEVMenuItem() override;

    // As an icon button, then the two texts and the sub-menu icon or, while
    // selected, the marker.
    bool DoDraw() override;

    // Null when there is none.
    CGUIText* GetShortcutText() const { return m_pShortcutText.get(); }
    CGUIScrollingText* GetScrollingText() const { return m_pScrollingText.get(); }
    // Creates the scrolling text line (scrolling while cut and focussed, 2
    // pixels a step) or gives it the text; an unchanged text changes
    // nothing.
    void SetScrollingText(const Qo_String& text);

private:
    std::unique_ptr<CGUIText> m_pShortcutText;
    std::unique_ptr<CGUIScrollingText> m_pScrollingText;
    // Held while the item lives, so that drawing the marker never loads it.
    CGUIRequestedImage m_SelectedMarker;
};

} // namespace qev

#endif // QEVMENUITEM_H
