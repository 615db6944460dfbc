#ifndef CGUICHECKBOX_H
#define CGUICHECKBOX_H

#include "CGUIBaseCheckBox.h"
#include "CGUINinePatch.h"
#include "CGUISelectableImages.h"
#include "ImageResource_t.h"

// A check box drawn with ten state images into its icon area. The
// constructors apply the framework's standard check-box images while the
// standard-images property is on.
class CGUICheckBox : public CGUIBaseCheckBox
{
  public:
    CGUICheckBox(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                 const float& fHeight, bool bSelected, const ObjectHandle_t& objectID);
    CGUICheckBox(CGUICompositeObject* pParent, const CGUIRect& rect, bool bSelected, const ObjectHandle_t& objectID);
    // For streaming.
    CGUICheckBox();

    void ReadFromStream() override;
    void WriteToStream(const bool& bWriteClassID) override;
    bool DoDraw() override;

    // All ten old images are freed, then the ten given ones requested.
    void SetImages(ImageResource_t selectedFocussed, ImageResource_t selectedHighlighted,
                   ImageResource_t selectedPressed, ImageResource_t selectedNormal, ImageResource_t selectedGrayedOut,
                   ImageResource_t notSelectedFocussed, ImageResource_t notSelectedHighlighted,
                   ImageResource_t notSelectedPressed, ImageResource_t notSelectedNormal,
                   ImageResource_t notSelectedGrayedOut);
    void SetStandardImages();
    ImageResource_t GetImage(CGUISelectableImages::Slot_t slot) const { return m_Images.Get(slot); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_Images.GetNinePatchBorders(); }
    void SetNinePatchBorders(const CGUINinePatch& borders) { m_Images.SetNinePatchBorders(borders); }

  private:
    void InitImages();

    CGUISelectableImages m_Images;
};

#endif // CGUICHECKBOX_H
