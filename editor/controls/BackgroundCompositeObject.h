#ifndef BACKGROUNDCOMPOSITEOBJECT_H
#define BACKGROUNDCOMPOSITEOBJECT_H

#include "CGUICompositeObject.h"
#include "CGUINinePatch.h"
#include "CGUIRequestedImage.h"
#include "ImageResource_t.h"

namespace qev
{

// A composite of the editor's windows that paints a nine-patch background
// image under its children, so that the image takes any size.
class BackgroundCompositeObject : public CGUICompositeObject
{
public:
    // No background image, borders 0.
    BackgroundCompositeObject(CGUICompositeObject* pParent, const float& fX, const float& fY, const float& fWidth,
                              const float& fHeight, const ObjectHandle_t& objectID);
    BackgroundCompositeObject(CGUICompositeObject* pParent, const CGUIRect& rect, const ObjectHandle_t& objectID);
    // Frees the background image's request.
    ~BackgroundCompositeObject() override;

    // The background over the whole object; nothing without an image. True.
    bool DoDraw() override;

    // A new image takes the borders with it; the image already set keeps
    // the borders it has.
    void SetBackground(ImageResource_t image, const CGUINinePatch& borders);
    ImageResource_t GetBackgroundImage() const { return m_Background.Get(); }
    const CGUINinePatch& GetNinePatchBorders() const { return m_Borders; }

private:
    CGUIRequestedImage m_Background;
    CGUINinePatch m_Borders;
};

} // namespace qev

#endif // BACKGROUNDCOMPOSITEOBJECT_H
