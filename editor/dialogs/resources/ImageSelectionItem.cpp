/*
 * Lays out and draws one entry of the image list. The constructor sets up the label along the
 * bottom edge and takes a request on the marker image, which the destructor gives back. On each
 * draw DoDraw measures the label and passes its height to PlacePreview, which fits the preview
 * into the room left above it.
 */
#include "ImageSelectionItem.h"

#include "CGUIComponentRegistry.h"
#include "CGUIResourceManager.h"
#include "CGUIText.h"
#include "CGfxWrap.h"

#include <algorithm>

namespace image_selection_item
{
constexpr float LABEL_MARGIN = 5.0f;
} // namespace image_selection_item

qev::ImageSelectionItem::ImageSelectionItem(CGUIListBox* pListBox, const float& fX, const float& fY,
                                            const float& fWidth, const float& fHeight, const Qo_String& text,
                                            Qo_Int32 resourceID, bool bMultiLine, ImageResource_t previewImage,
                                            const ObjectHandle_t& objectID)
    : ManageResourcesListItem(pListBox, fX, fY, fWidth, fHeight, text, resourceID, bMultiLine, 0.0f, 0.0f,
                              previewImage, objectID)
{
    using namespace image_selection_item;
    // The marker is requested once more for as long as this entry lives,
    // as every entry of the image list does.
    if (MarkerImage() != 0)
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->RequestImageResource(MarkerImage());
    if (CGUIText* pLabel = GetLabel())
    {
        pLabel->SetAlignment(CGUIText::V_BOTTOM, CGUIText::H_CENTERED);
        // The margin is taken off both sides: an entry 100 wide gets a label 90 wide, from 5 to
        // 95.
        pLabel->SetTextWidth(fWidth - 2.0f * LABEL_MARGIN);
        pLabel->SetTextXPos(LABEL_MARGIN);
        // The name's last line ends above the entry's edge by what its
        // underscores and descenders draw below it, which the entry's own
        // clip would cut.
        pLabel->SetTextHeight(fHeight - CGUIText::GLYPH_OVERHANG);
        pLabel->SetFont(LABEL_FONT);
        pLabel->SetTextColorsProperty(LABEL_STANDARD_COLOR_PROPERTY, LABEL_HIGHLIGHTED_COLOR_PROPERTY,
                                      LABEL_GRAYED_OUT_COLOR_PROPERTY, LABEL_PRESSED_COLOR_PROPERTY);
    }
    SetSelectedColor(SELECTED_COLOR);
    SetBackgroundColorProperty(BACKGROUND_COLOR_PROPERTY);
    SetFocussable(true);
}

qev::ImageSelectionItem::~ImageSelectionItem()
{
    // Pairs with the request in the constructor under the same condition, so the marker's requests
    // stay balanced only while MarkerImage() gives the same handle in both places.
    if (MarkerImage() != 0)
        CGUIComponentRegistry::GetInstance()->GetResourceManager()->FreeImageResource(MarkerImage());
}

// An image that fits keeps its size and is centred in the room above the label: 40 x 40 in a 100 x
// 100 entry with a label 20 high goes to (30, 20). A larger one is shrunk by the smaller of the
// two side ratios, which keeps its proportions.
qev::ImageSelectionItem::PreviewPlace_t qev::ImageSelectionItem::PlacePreview(float fItemWidth, float fItemHeight,
                                                                            float fLabelHeight, float fImageWidth,
                                                                            float fImageHeight)
{
    const float fRoom = fItemHeight - fLabelHeight;
    if (fImageWidth <= fItemWidth && fImageHeight <= fRoom)
        return {(fItemWidth - fImageWidth) / 2.0f, (fItemHeight - fImageHeight - fLabelHeight) / 2.0f, fImageWidth,
                fImageHeight, false};
    // A side the image does not have does not limit the scale.
    const float fScaleX = fImageWidth > 0.0f ? fItemWidth / fImageWidth : 1.0f;
    const float fScaleY = fImageHeight > 0.0f ? fRoom / fImageHeight : 1.0f;
    const float fScale = std::min(fScaleX, fScaleY);
    // A very flat or narrow image would shrink to less than a pixel: 1000 x 2 in an entry 100 wide
    // scales by 0.1 to a height of 0.2, which is raised to 1.
    const float fWidth = std::max(fScale * fImageWidth, 1.0f);
    const float fHeight = std::max(fScale * fImageHeight, 1.0f);
    // In a 100 x 100 entry with a label 20 high, a 200 x 100 image becomes 100 x 50 and stays at y
    // = 25, as it ends at 75, above the label's 80. A 100 x 160 image becomes 50 x 80; at y = 10
    // it would end at 90, so it moves up by 10 to y = 0.
    float fY = (fItemHeight - fHeight) / 2.0f;
    // Centred over the whole entry it would reach into the label.
    if (fY + fHeight > fItemHeight - fLabelHeight)
        fY -= fLabelHeight / 2.0f;
    return {(fItemWidth - fWidth) / 2.0f, fY, fWidth, fHeight, true};
}

// The order of the calls is the stacking order: the background has to come first, and the icon and
// the marker last, so that the preview does not cover them.
bool qev::ImageSelectionItem::DoDraw()
{
    CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
    const float fAbsX = GetCurrentAbsXPos();
    const float fAbsY = GetCurrentAbsYPos();
    const float fWidth = GetCurrentWidth();
    const float fHeight = GetCurrentHeight();

    const Qo_UInt32 uiBackground = IsSelected() ? GetSelectedColor() : GetBackgroundColor();
    if (uiBackground != 0)
    {
        pGfx->SetForegroundColor(uiBackground);
        pGfx->FilledRect(GetCurrentAbsRect());
    }
    CGUIText* pLabel = GetLabel();
    if (pLabel != nullptr)
        pLabel->DoDraw();

    const ImageResource_t preview = GetBackgroundImage();
    if (preview != 0)
    {
        const Qo_UInt32 uiImageWidth = pGfx->GetImgWidth(preview);
        const Qo_UInt32 uiImageHeight = pGfx->GetImgHeight(preview);
        float fLabelHeight = 0.0f;
        if (pLabel != nullptr)
        {
            float fLabelWidth = 0.0f;
            pLabel->GetTextSize(fLabelWidth, fLabelHeight);
            // The same overhang that the constructor leaves free below the label counts as label
            // height here, so the preview ends above the text as it is really placed.
            fLabelHeight += CGUIText::GLYPH_OVERHANG;
        }
        const PreviewPlace_t place = PlacePreview(fWidth, fHeight, fLabelHeight, static_cast<float>(uiImageWidth),
                                                  static_cast<float>(uiImageHeight));
        if (place.bScaled)
            pGfx->BlitImgExt(preview, 0, 0, uiImageWidth, uiImageHeight, fAbsX + place.fX, fAbsY + place.fY,
                             place.fWidth, place.fHeight, 255, 0.0f, 0.5f, 0.5f);
        else
            pGfx->BlitImgExt(preview, fAbsX + place.fX, fAbsY + place.fY);
    }
    if (GetSelectedIcon() != 0)
        pGfx->BlitImgExt(GetSelectedIcon(), fAbsX + GetIconXPos(), fAbsY + GetIconYPos());
    // At the entry's top: the label takes its bottom.
    if (m_bMarked && MarkerImage() != 0)
        pGfx->BlitImgExt(MarkerImage(), fAbsX + fWidth - MARKER_RIGHT_DISTANCE, fAbsY);
    return true;
}
