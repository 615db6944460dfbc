#ifndef CGUIRADIOBUTTON_H
#define CGUIRADIOBUTTON_H

#include "CGUIBaseRadioButton.h"
#include "CGUINinePatch.h"
#include "CGUISelectableImages.h"
#include "ImageResource_t.h"

// A radio button drawn with ten state images into its icon area. The
// constructor applies the framework's standard radio-button images while
// the standard-images property is on; a streamed one starts without images.
class CGUIRadioButton : public CGUIBaseRadioButton
{
  public:
    CGUIRadioButton(CGUIRadioButtonGroup* pGroup, const float& fX, const float& fY, const float& fWidth,
                    const float& fHeight, bool bSelected = false, const ObjectHandle_t& objectID = 0);
    // For streaming.
    CGUIRadioButton();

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
    // The class's tag name: one text for every place that names the object by its class.
    static const Qo_String& SharedClassTagName();

    CGUISelectableImages m_Images;
};

#endif // CGUIRADIOBUTTON_H
