#ifndef CGUILISTITEM_H
#define CGUILISTITEM_H

#include "CGUIRequestedImage.h"
#include "CGUITextField.h"
#include "ImageResource_t.h"

class CGUIListBox;

// One entry of a list box: a text field with a selected state, a selected
// colour (colour slot 1) that replaces the background while selected, and
// an optional icon per state. Items take the focus.
class CGUIListItem : public CGUITextField
{
  public:
    enum ColorSlot_t
    {
        SELECTED_COLOR = 1
    };

    // Built without parent; with a list box the item joins it as one of its
    // items, and the list box arranges them again.
    CGUIListItem(CGUIListBox* pListBox, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                 const Qo_String& text, bool bMultiLine, const float& fIconX, const float& fIconY,
                 ImageResource_t backgroundImage, const ObjectHandle_t& objectID);
    CGUIListItem(CGUIListBox* pListBox, const float& fX, const float& fY, const float& fWidth, const float& fHeight,
                 int iTextID, bool bMultiLine, const float& fIconX, const float& fIconY,
                 ImageResource_t backgroundImage, const ObjectHandle_t& objectID);
    // For streaming.
    CGUIListItem();
    CGUIListItem(const CGUIListItem&) = delete;
    // The text field's assignment, then icons, icon place, selected colour
    // (fixed) and the selected state.
    CGUIListItem& operator=(const CGUIListItem& other);

    ~CGUIListItem() override;

    // Gives both icons back first, reads versions 0 to 3 and requests the
    // icons read once the whole block was read.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    // Only a list box, or an object two levels inside one (its scrolled
    // container), takes the item, as one of its items; any other parent
    // leaves the item where it is.
    void SetParent(CGUICompositeObject* pParent) override;
    // As a text field, on the selected colour while selected; then the
    // icon of the state. False.
    bool DoDraw() override;

    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool bSelected);
    // Each changed icon is freed and the new one requested.
    void SetIcons(ImageResource_t normalIcon, ImageResource_t selectedIcon);
    ImageResource_t GetNormalIcon() const { return m_NormalIcon.Get(); }
    ImageResource_t GetSelectedIcon() const { return m_SelectedIcon.Get(); }
    float GetIconXPos() const { return m_fIconX; }
    float GetIconYPos() const { return m_fIconY; }
    // Where the icons are drawn, relative to the item.
    void SetIconPosition(float fX, float fY)
    {
        m_fIconX = fX;
        m_fIconY = fY;
    }
    void SetSelectedColor(Qo_UInt32 uiColor);
    Qo_UInt32 GetSelectedColor() const { return GetColor(SELECTED_COLOR); }

  private:
    void Init(CGUIListBox* pListBox, bool bMultiLine, float fIconX, float fIconY);

    bool m_bSelected;
    CGUIRequestedImage m_NormalIcon;
    CGUIRequestedImage m_SelectedIcon;
    float m_fIconX;
    float m_fIconY;
};

#endif // CGUILISTITEM_H
