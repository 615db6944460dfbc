#ifndef CGUIMENUITEM_H
#define CGUIMENUITEM_H

#include "CGUIIconButton.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// An entry of a menu or menu bar: an icon button that runs its command when
// clicked and lets the click reach its menu. While its menu shows it as
// selected (its sub-menu open) it draws a background and an icon of its own;
// an entry that opens a sub-menu may show a marker for it.
class CGUIMenuItem : public CGUIIconButton
{
public:
    // While the standard-images property is on the item takes the standard
    // menu-item images. The label sits left, centred vertically.
    CGUIMenuItem(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const float& fIconX, const float& fIconY, const float& fSubMenuIconX,
                 const float& fSubMenuIconY, int iLabelTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                 const ObjectHandle_t& objectID);
    // For streaming.
    CGUIMenuItem();
    // Frees the three images of its own.
    ~CGUIMenuItem() override;

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Runs the command; false, so that the menu sees the click.
    bool DoClick(const float& fX, const float& fY) override;
    // Selected (and not held down) with the selected background and icon,
    // else as an icon button; the sub-menu icon in both cases.
    bool DoDraw() override;

    // Ignored while the item is grayed out.
    void SetSelected(bool bSelected);
    // The menu that holds the item ends its selection, grayed out or not:
    // an item grayed out while its menu was open shows no stale selection
    // once it is usable again.
    void Deselect();
    bool IsSelected() const { return m_bSelected; }
    void SetSubMenuIcon(ImageResource_t id);
    ImageResource_t GetSubMenuIcon() const { return m_SubMenuIcon.Get(); }
    float GetSubMenuIconX() const { return m_fSubMenuIconX; }
    float GetSubMenuIconY() const { return m_fSubMenuIconY; }
    // The five-image forms of the button stay at hand.
    using CGUIIconButton::SetIcons;
    using CGUIIconButton::SetImages;
    // The five button images and the background of the selected item.
    void SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                   ImageResource_t grayedOut, ImageResource_t focused, ImageResource_t selectedBackground);
    // The five button icons and the icon of the selected item.
    void SetIcons(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                  ImageResource_t grayedOut, ImageResource_t focussed, ImageResource_t selectedIcon);
    ImageResource_t GetSelectedBackground() const { return m_SelectedBackground.Get(); }
    ImageResource_t GetSelectedFunctionIcon() const { return m_SelectedFunctionIcon.Get(); }

    bool IsToOpenMenu() const { return m_bIsToOpenMenu; }
    void SetIsToOpenMenu(bool bOpensMenu) { m_bIsToOpenMenu = bOpensMenu; }
    bool HasSeparator() const { return m_bHasSeparator; }
    void SetHasSeparator(bool bHasSeparator) { m_bHasSeparator = bHasSeparator; }

protected:
    // The image unscaled at the sub-menu icon position.
    void DrawAtSubMenuIconPosition(ImageResource_t id);

private:
    void InitMenuItem(float fSubMenuIconX, float fSubMenuIconY);

    CGUIRequestedImage m_SubMenuIcon;
    CGUIRequestedImage m_SelectedFunctionIcon;
    CGUIRequestedImage m_SelectedBackground;
    float m_fSubMenuIconX;
    float m_fSubMenuIconY;
    bool m_bSelected;
    bool m_bIsToOpenMenu;
    bool m_bHasSeparator;
};

#endif // CGUIMENUITEM_H
