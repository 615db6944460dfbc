#ifndef CGUIREQUESTEDIMAGE_H
#define CGUIREQUESTEDIMAGE_H

#include "CGUIRequestedResource.h"
#include "ImageResource_t.h"
#include "Qo_Types.h"

// An image ID that a control holds with its one request (see
// CGUIRequestedResource for the rule of reading).
class CGUIRequestedImage : public CGUIRequestedResource
{
public:
    CGUIRequestedImage() : CGUIRequestedResource(KIND_IMAGE) {}

    // The image's size in the graphics back end; 0 without a loaded image.
    Qo_UInt32 GetWidth() const;
    Qo_UInt32 GetHeight() const;
};

#endif // CGUIREQUESTEDIMAGE_H
