#ifndef CGUIHEADERITEM_H
#define CGUIHEADERITEM_H

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIBaseTextField.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

class CGUITableView;

// One column header cell of a table view: the model column's name or
// image, a grip at the right edge that resizes the column while dragged,
// and a sort indicator. It streams as the plain text field it is built on.
class CGUIHeaderItem : public CGUIBaseTextField
{
public:
    CGUIHeaderItem(CGUICompositeObject* pParent, Qo_UInt32 uiViewColumn, CGUITableView* pTableView,
                   Qo_UInt32 uiModelColumn);
    ~CGUIHeaderItem() override;

    // Inside the grip a resize drag may follow. Handled.
    bool DoButtonDown(const float& fX, const float& fY) override;
    // Resizes the column while the pointer stays near the grip; never
    // handled, so the drag goes on to the parents.
    bool DoDrag(const float& fDx, const float& fDy, const float& fX, const float& fY) override;
    bool DoDragEnd(const float& fX, const float& fY) override;
    bool DoDraw() override;

    // Size, label and colours from the view and its model.
    void Update();
    void SetSortImages(ImageResource_t ascending, ImageResource_t descending);
    // True on an unsorted item starts ascending, on a sorted one turns the
    // direction; false keeps the direction for the next time.
    void SetSorted(bool bSorted);
    bool IsSorted() const { return m_bSorted; }
    bool IsAscending() const { return m_bAscending; }

    Qo_UInt32 GetViewColumn() const { return m_uiViewColumn; }
    Qo_UInt32 GetModelColumn() const { return m_uiModelColumn; }
    ImageResource_t GetHeaderImage() const { return m_HeaderImage.Get(); }
    ImageResource_t GetAscendingImage() const { return m_AscendingImage.Get(); }
    ImageResource_t GetDescendingImage() const { return m_DescendingImage.Get(); }
    float GetResizeAnchor() const { return m_fResizeAnchor; }

private:
    // The left edge of the grip, absolute.
    float GripStart() const;

    CGUITableView* m_pTableView;
    Qo_UInt32 m_uiViewColumn;
    Qo_UInt32 m_uiModelColumn;
    float m_fResizeAnchor;
    CGUIRequestedImage m_HeaderImage;
    bool m_bSorted;
    bool m_bAscending;
    CGUIRequestedImage m_AscendingImage;
    CGUIRequestedImage m_DescendingImage;
};

#endif // VELTRA_PLAYER_BUILD

#endif // CGUIHEADERITEM_H
