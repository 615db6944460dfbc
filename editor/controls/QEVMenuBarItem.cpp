/*
 * Sizes a menu bar item to its label and paints it with the image of its state. FitWidthToLabel
 * sets the width from the label, the margin and the nine-patch borders; it runs when the images
 * are set and when the bar changes its cap through LimitLabelMargin. LabelMargin is the one place
 * where the creator's margin and the bar's cap meet, so fitting and measuring agree. DoDraw asks
 * StateImage what to paint behind the label.
 */
#include "QEVMenuBarItem.h"

#include "CGUIComponentRegistry.h"
#include "CGUIRect.h"
#include "CGUIText.h"
#include "CGfxWrap.h"

#include <algorithm>
#include <limits>

namespace qev
{

QEVMenuBarItem::QEVMenuBarItem(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                               const float& fHeight, int iLabelTextID, NSmartPtr::SharedPtr<CGUICommand> pCommand,
                               const ObjectHandle_t& objectID)
    : CGUIMenuItem(pParent, fX, fY, fWidth, fHeight, 0.0f, 0.0f, 0.0f, 0.0f, iLabelTextID, pCommand, objectID),
      m_fLabelMargin(0.0f), m_fMarginLimit(std::numeric_limits<float>::infinity())
{
    if (GetLabel() != nullptr)
        GetLabel()->SetAlignment(CGUIText::V_CENTERED, CGUIText::H_CENTERED);
}

QEVMenuBarItem::~QEVMenuBarItem() = default;

void QEVMenuBarItem::SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                               ImageResource_t grayedOut, ImageResource_t focused)
{
    CGUIButton::SetImages(normal, pressed, highlighted, grayedOut, focused);
    FitWidthToLabel();
}

void QEVMenuBarItem::FitWidthToLabel()
{
    CGUIText* pLabel = GetLabel();
    if (pLabel == nullptr)
        return;
    // Measured on one line: the label of a narrow item is cut, and the item
    // is fitted to the whole label.
    float fLabelWidth = 0.0f;
    float fLabelHeight = 0.0f;
    pLabel->GetSingleLineSize(fLabelWidth, fLabelHeight);
    const CGUINinePatch& borders = GetNinePatchBorders();
    // A label 50 wide with a margin of 12 and borders of 3 on each side gives 24 + 50 + 6 = 80.
    SetWidth(2.0f * LabelMargin() + fLabelWidth + static_cast<float>(borders.left) +
             static_cast<float>(borders.right));
    pLabel->SetTextWidth(GetWidth());
}

float QEVMenuBarItem::LabelMargin() const
{
    return std::min(m_fLabelMargin, m_fMarginLimit);
}

bool QEVMenuBarItem::LimitLabelMargin(float fLimit)
{
    // Infinity equals itself, so an item without a cap also reports no change when it is given
    // none.
    if (fLimit == m_fMarginLimit)
        return false;
    // Stored before the fit, which reads the cap through LabelMargin.
    m_fMarginLimit = fLimit;
    FitWidthToLabel();
    return true;
}

float QEVMenuBarItem::GetWidthWithoutMargins() const
{
    // Right only while the width comes from a fit with the present margin: 80 fitted with 12 gives
    // 56. Setting m_fLabelMargin alone does not fit the width again.
    return GetLabel() != nullptr ? GetWidth() - 2.0f * LabelMargin() : GetWidth();
}

ImageResource_t QEVMenuBarItem::StateImage() const
{
    ImageResource_t normal = 0;
    ImageResource_t pressed = 0;
    ImageResource_t highlighted = 0;
    ImageResource_t grayedOut = 0;
    ImageResource_t focused = 0;
    GetImages(normal, pressed, highlighted, grayedOut, focused);
    // The order decides when several states hold at once: pressed comes before selected, and
    // selected before highlighted. A selected item shows the normal image, which an idle one does
    // not.
    if (IsPressed())
        return pressed;
    if (IsSelected())
        return normal;
    if (IsHighlighted())
        return highlighted;
    if (IsFocussed())
        return focused;
    if (IsGrayedOut())
        return grayedOut;
    return 0;
}

bool QEVMenuBarItem::DoDraw()
{
    const ImageResource_t image = StateImage();
    if (image != 0)
    {
        const float fX = GetCurrentAbsXPos();
        const float fY = GetCurrentAbsYPos();
        CGUIComponentRegistry::GetInstance()->GetGfxWrap()->BlitImgNinePatch(
            image, CGUIRect(fX, fY, fX + GetCurrentWidth(), fY + GetCurrentHeight()), GetNinePatchBorders(), 255);
    }
    DrawLabel();
    return true;
}

} // namespace qev
