#ifndef QEVMENUBARITEM_H
#define QEVMENUBARITEM_H

#include "CGUIMenuItem.h"
#include "ImageResource_t.h"

namespace qev
{

// An item of the editor's menu bar: as wide as its label with a margin on
// both sides, drawn with one state image as a nine-patch, and only its label
// while idle.
class QEVMenuBarItem : public CGUIMenuItem
{
public:
    // No icons; the label is centred.
    QEVMenuBarItem(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                   const float& fHeight, int iLabelTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                   const ObjectHandle_t& objectID);
    // The images are released by the button and menu-item bases.
    ~QEVMenuBarItem() override;

    // The image of the state as a nine-patch over the item, then the label.
    bool DoDraw() override;

    // The button's five images, then the width follows the label.
    void SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                   ImageResource_t grayedOut, ImageResource_t focused);
    // The label on one line, the margin on both sides and the nine-patch's
    // left and right borders; the label then spans the item. Nothing without
    // a label.
    void FitWidthToLabel();

    // Added on both sides of the label when the width is fitted; the
    // creator sets it.
    float m_fLabelMargin;

    // The bar's cap on the margin where its items need more room than the
    // window gives (infinite: none); the width is fitted again. False when
    // the cap is the one the item had.
    bool LimitLabelMargin(float fLimit);
    // The width without the margins on both sides of the label.
    float GetWidthWithoutMargins() const;

private:
    // The margin the width is fitted with.
    float LabelMargin() const;

    float m_fMarginLimit;
    // The image the item shows in its state; 0 while idle.
    ImageResource_t StateImage() const;
};

} // namespace qev

#endif // QEVMENUBARITEM_H
