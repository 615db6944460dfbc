#ifndef CGUIREQUESTEDIMAGE_H
#define CGUIREQUESTEDIMAGE_H

#include "ImageResource_t.h"
#include "Qo_Types.h"

// An image ID that a control holds, together with the one request at the
// resource manager that every held non-zero ID carries: requested when set,
// freed when replaced, released and destroyed.
//
// The rule for reading a control's images: release every held image before
// the block is read, so that the IDs are 0 at once, read the new IDs into
// locals and Set them once the whole block was read. A read that fails part
// way then leaves no ID that a later free would free a second time.
class CGUIRequestedImage
{
public:
    CGUIRequestedImage() = default;
    // Frees the request.
    ~CGUIRequestedImage();
    // A copy would free the request twice.
    CGUIRequestedImage(const CGUIRequestedImage&) = delete;
    CGUIRequestedImage& operator=(const CGUIRequestedImage&) = delete;

    // The same ID changes nothing; otherwise the held one is freed and the
    // new one stored and requested.
    void Set(ImageResource_t id);
    // Frees the request; the ID becomes 0.
    void Release();
    ImageResource_t Get() const { return m_ID; }

    // The image's size in the graphics back end; 0 without a loaded image.
    Qo_UInt32 GetWidth() const;
    Qo_UInt32 GetHeight() const;

private:
    ImageResource_t m_ID = 0;
};

#endif // CGUIREQUESTEDIMAGE_H
