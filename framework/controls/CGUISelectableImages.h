#ifndef CGUISELECTABLEIMAGES_H
#define CGUISELECTABLEIMAGES_H

#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

#include <cstdint>
#include <functional>

class CGUIObject;
class CGUIRect;

// The ten state images of an image-drawn check box or radio button, five
// for the selected and five for the unselected state, with the nine-patch
// borders they are drawn with. Every held image carries its request.
class CGUISelectableImages
{
  public:
    // The images by the order of their current stream tags.
    enum Slot_t
    {
        SELECTED_NORMAL = 0,
        SELECTED_HIGHLIGHTED,
        SELECTED_PRESSED,
        SELECTED_GRAYED_OUT,
        SELECTED_FOCUSSED,
        NOT_SELECTED_NORMAL,
        NOT_SELECTED_HIGHLIGHTED,
        NOT_SELECTED_PRESSED,
        NOT_SELECTED_GRAYED_OUT,
        NOT_SELECTED_FOCUSSED,
        SLOT_COUNT
    };

    // What one control class calls its images in streams: the group tag
    // around the current form and the ten image tags in slot order; the
    // old form (before the base block, no group) names them in the order
    // of SetInSetterOrder.
    struct StreamTags_t
    {
        const char* pGroupTag;
        const char* pEndTag;
        const char* const* ppTags;
        const char* const* ppOldTags;
    };

    // Every image is freed first and then each is requested, the unchanged
    // ones too. The order of the setters of the controls: per state focussed,
    // highlighted, pressed, normal, grayed out, the selected state first.
    void SetInSetterOrder(ImageResource_t selectedFocussed, ImageResource_t selectedHighlighted,
                          ImageResource_t selectedPressed, ImageResource_t selectedNormal,
                          ImageResource_t selectedGrayedOut, ImageResource_t notSelectedFocussed,
                          ImageResource_t notSelectedHighlighted, ImageResource_t notSelectedPressed,
                          ImageResource_t notSelectedNormal, ImageResource_t notSelectedGrayedOut);
    ImageResource_t Get(Slot_t slot) const { return m_Images[slot].Get(); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_NinePatch; }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_NinePatch = borders; }

    // The image of the owner's state in the set of the selection state:
    // pressed before highlighted before focussed before grayed out before
    // normal. Drawn as a nine-patch into the absolute area; no image, no
    // drawing.
    void Draw(const CGUIObject& owner, bool bSelected, const CGUIRect& area) const;

    // The group tag, the ten IDs, the borders and the end tag.
    void WriteToStream(const StreamTags_t& tags) const;
    // The images of a block of the given version; readBase reads the
    // control's base block where it stands. Versions 2 and later: base
    // block, group tag, the IDs, from version 3 the borders, end tag.
    // Versions 0 and 1: the IDs in the old order, then the base block.
    // The held images are freed before anything is read and the read ones
    // requested once the whole block was read.
    void ReadFromStream(uint32_t uiVersion, const StreamTags_t& tags, const std::function<void()>& readBase);

  private:
    void SetAll(const ImageResource_t (&ids)[SLOT_COUNT]);

    CGUIRequestedImage m_Images[SLOT_COUNT];
    CGUINinePatch m_NinePatch;
};

#endif // CGUISELECTABLEIMAGES_H
