#ifndef IMAGESELECTIONITEM_H
#define IMAGESELECTIONITEM_H

#include "CFntWrap.h"
#include "ManageResourcesListItem.h"

namespace qev
{

// An entry of the image list: the image itself as a preview, scaled down to
// fit above the entry's label (never up), with the label at the bottom and
// the used-resource marker at the top right. The preview is the entry's
// background image, so the entry holds a request on it while it lives.
class ImageSelectionItem : public ManageResourcesListItem
{
public:
    // The editor font of the labels.
    static constexpr FontResource_t LABEL_FONT = 4;

    ImageSelectionItem(CGUIListBox* pListBox, const float& fX, const float& fY, const float& fWidth,
                       const float& fHeight, const Qo_String& text, Qo_Int32 resourceID, bool bMultiLine,
                       ImageResource_t previewImage, const ObjectHandle_t& objectID);
    ~ImageSelectionItem() override;

    // The background (the selected colour while selected; none for colour
    // 0), the label, the preview, the selected-state icon and the marker.
    bool DoDraw() override;

private:
    // Where the preview of an image of that size goes (relative to the
    // entry), with a label of that height below it; scaled tells whether it
    // is stretched into the rectangle.
    struct PreviewPlace_t
    {
        float fX;
        float fY;
        float fWidth;
        float fHeight;
        bool bScaled;
    };
    static PreviewPlace_t PlacePreview(float fItemWidth, float fItemHeight, float fLabelHeight, float fImageWidth,
                                       float fImageHeight);
};

} // namespace qev

#endif
