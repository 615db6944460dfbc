#ifndef CGUICHECKBOX_H
#define CGUICHECKBOX_H

#include "CGUIBaseCheckBox.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

// A check box with an image for each state, selected and not selected;
// every image it holds carries one request.
class CGUICheckBox : public CGUIBaseCheckBox
{
public:
    CGUICheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, const bool& bSelected, const ObjectHandle_t& objectID);
    CGUICheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, const bool& bSelected,
                 const ObjectHandle_t& objectID);
    // For streaming: not selected, no images.
    CGUICheckBox();
    ~CGUICheckBox() override;

    // The images are given back before the block is read and requested
    // once it was read whole.
    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;

    // All ten are freed and requested again, unchanged ones too.
    void SetImages(ImageResource_t selectedFocussed, ImageResource_t selectedHighlighted,
                   ImageResource_t selectedPressed, ImageResource_t selectedNormal,
                   ImageResource_t selectedGrayedOut, ImageResource_t notSelectedFocussed,
                   ImageResource_t notSelectedHighlighted, ImageResource_t notSelectedPressed,
                   ImageResource_t notSelectedNormal, ImageResource_t notSelectedGrayedOut);

private:
    // In the order of the stream block: selected normal, highlighted,
    // pressed, grayed out, focussed, then the same not selected.
    static constexpr unsigned IMAGE_COUNT = 10;

    CGUIRequestedImage m_Images[IMAGE_COUNT];
    CGUINinePatch m_NinePatch;
};

#endif // CGUICHECKBOX_H
