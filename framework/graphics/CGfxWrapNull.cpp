/*
 * A back end that draws nothing but keeps the state callers can read back: screen size, clip,
 * foreground colour and a table of decoded images. An image ID is turned into a slot by IndexOf,
 * the load methods fill that slot, and UnloadImg empties it. The size queries go through FindImage
 * and answer 0 for a slot without an image. SetImageCount has to enlarge the table before an ID
 * beyond its end can be loaded.
 */
#include "CGfxWrapNull.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageLoader.h"
#include "CGUIServices.h"
#include "CGUITrace.h"


// The table starts with m_uiImageCount empty slots, so that count must have its value before
// m_Images is constructed.
CGfxWrapNull::CGfxWrapNull() : m_Images(m_uiImageCount)
{
    // LoadImgImpl hands this format to the loader; images from caller memory bring their own.
    m_uiImageColorFormat = COLOR_FORMAT_ARGB32;
}

// Defined in this file because destroying the owned images needs the full CGUIImageData type.
CGfxWrapNull::~CGfxWrapNull() = default;

// The virtual size equals the physical one: nothing is scaled here.
Qo_UInt32 CGfxWrapNull::GetVirtualScreenWidth() { return m_uiPhysicalWidth; }
Qo_UInt32 CGfxWrapNull::GetVirtualScreenHeight() { return m_uiPhysicalHeight; }

void CGfxWrapNull::SetScreenSize(int iWidth, int iHeight)
{
    CGfxWrap::SetScreenSize(iWidth, iHeight);
    // Negative sizes become 0; a bare cast would turn -1 into 4294967295.
    m_uiPhysicalWidth = iWidth > 0 ? static_cast<Qo_UInt32>(iWidth) : 0;
    m_uiPhysicalHeight = iHeight > 0 ? static_cast<Qo_UInt32>(iHeight) : 0;
}

Qo_UInt32 CGfxWrapNull::GetPhysicalScreenWidth() { return m_uiPhysicalWidth; }
Qo_UInt32 CGfxWrapNull::GetPhysicalScreenHeight() { return m_uiPhysicalHeight; }

void CGfxWrapNull::LineImpl(const float&, const float&, const float&, const float&) {}
void CGfxWrapNull::RectImpl(const float&, const float&, const float&, const float&) {}
void CGfxWrapNull::FilledRectImpl(const float&, const float&, const float&, const float&) {}
void CGfxWrapNull::EllipseImpl(const float&, const float&, const float&, const float&, const bool&) {}

void CGfxWrapNull::ArcImpl(const float&, const float&, const float&, const float&, const float&, const float&,
                           const float&, const bool&)
{
}

void CGfxWrapNull::RingImpl(const float&, const float&, const float&, const float&, const float&, const float&,
                            const float&, const float&, const bool&)
{
}

void CGfxWrapNull::PolygonImpl(const float*, Qo_UInt32, const bool&) {}

void CGfxWrapNull::SetCliprect(const CGUIRect& clip) { StoreCliprect(clip); }

void CGfxWrapNull::PresentArea(int) {}

void CGfxWrapNull::DrawGlyph(const CGUIImageData&, const float&, const float&) {}

void CGfxWrapNull::BlitImgExtImpl(const ImageResource_t&, const Qo_UInt32&, const Qo_UInt32&, const Qo_UInt32&,
                                  const Qo_UInt32&, const float&, const float&, const float&, const float&,
                                  const Qo_UByte&, const float&, const float&, const float&)
{
}

void CGfxWrapNull::SetForegroundColorImpl(const Qo_UByte& ubRed, const Qo_UByte& ubGreen, const Qo_UByte& ubBlue,
                                          const Qo_UByte& ubAlpha)
{
    // Packs the colour as ARGB: red 0x12, green 0x34, blue 0x56 and alpha 0xFF give 0xFF123456.
    // The casts come before the shifts because a byte is promoted to a signed int, which an alpha
    // of 128 or more would overflow when shifted by 24.
    m_uiForegroundColor = static_cast<Qo_UInt32>(ubAlpha) << 24 | static_cast<Qo_UInt32>(ubRed) << 16 |
                          static_cast<Qo_UInt32>(ubGreen) << 8 | static_cast<Qo_UInt32>(ubBlue);
}

// --- the image table ------------------------------------------------------------------

Qo_Int64 CGfxWrapNull::IndexOf(const ImageResource_t& id) const
{
    // In 64 bits, so that no ID can wrap into the table.
    const Qo_Int64 index = static_cast<Qo_Int64>(id) + IMAGE_ID_OFFSET;
    // With 10 slots, indices 0 to 9 pass and 10 gives -1. An empty slot still has a valid index.
    if (index < 0 || index >= static_cast<Qo_Int64>(m_Images.size()))
        return -1;
    return index;
}

// Null means either an ID outside the table or an empty slot. The table keeps ownership, so the
// pointer is good only until the slot is loaded again or unloaded.
CGUIImageData* CGfxWrapNull::FindImage(const ImageResource_t& id) const
{
    const Qo_Int64 index = IndexOf(id);
    return index < 0 ? nullptr : m_Images[static_cast<size_t>(index)].get();
}

Qo_UInt32 CGfxWrapNull::GetImageCount() { return static_cast<Qo_UInt32>(m_Images.size()); }

bool CGfxWrapNull::ImageExists(ImageResource_t id) { return FindImage(id) != nullptr; }

bool CGfxWrapNull::SetImageCount(Qo_UInt32 uiCount)
{
    // The table only grows: with 10 slots, a count of 10 or less returns false and changes
    // nothing, while 12 adds two empty slots. Existing images keep their IDs and their addresses,
    // since only the owning pointers move.
    if (uiCount <= m_Images.size())
        return false;
    // The caller holds the image-table lock (a loader thread may be storing
    // an image while the table moves); it is not recursive, so it is not
    // taken again here.
    m_Images.resize(uiCount);
    m_uiImageCount = uiCount;
    return true;
}

void CGfxWrapNull::LoadImgFromMemoryImpl(void* pPixels, const Qo_UInt32& uiWidth, const Qo_UInt32& uiHeight,
                                         const Qo_UInt32& uiColorFormat, const ImageResource_t& id)
{
    const Qo_Int64 index = IndexOf(id);
    if (index < 0)
        return;
    std::unique_ptr<CGUIImageData> pImage(new CGUIImageData());
    pImage->SetFormat(uiColorFormat);
    pImage->SetWidth(uiWidth);
    pImage->SetHeight(uiHeight);
    // The caller has to keep these pixels alive while the image is in the table.
    pImage->SetData(static_cast<Qo_UByte*>(pPixels));
    // The pixels stay the caller's: unloading must not free them.
    pImage->SetDataNotOwned(CGUIImageData::DATA_NOT_OWNED);
    // Destroys the image that was in the slot before, if there was one.
    m_Images[static_cast<size_t>(index)] = std::move(pImage);
}

bool CGfxWrapNull::LoadImgImpl(const Qo_String& path, const ImageResource_t& id)
{
    const Qo_Int64 index = IndexOf(id);
    if (index < 0)
        return false;
    std::unique_ptr<CGUIImageData> pImage(new CGUIImageData());
    pImage->SetFormat(m_uiImageColorFormat);
    // Loads into a separate object, so a failure leaves the slot's former image in place.
    if (!CGUIComponentRegistry::GetInstance()->GetImageLoader()->LoadImg(*pImage, path))
    {
        // The message names the OpenGL back end: the export's log reads the
        // same whichever back end loaded the image.
        LogError(Qo_String("CGfxWrapGL::LoadImgImpl: Problem loading the image from file:\nFilename: '") + path +
                 "'.\n");
        return false;
    }
    m_Images[static_cast<size_t>(index)] = std::move(pImage);
    return true;
}

void CGfxWrapNull::UnloadImg(const ImageResource_t& id)
{
    const Qo_Int64 index = IndexOf(id);
    // Empties the slot but keeps it, so the image count and the other IDs stay as they are. An
    // empty slot or an ID outside the table is no error.
    if (index >= 0)
        m_Images[static_cast<size_t>(index)].reset();
}

Qo_UInt32 CGfxWrapNull::GetImageSize(const ImageResource_t& id)
{
    // An ID outside the table is logged, whereas an empty slot gives 0 silently. FindImage returns
    // null for both, hence the separate check.
    if (IndexOf(id) < 0)
    {
        LogError(Qo_String("CGfxWrapNULL::GetImageSize: Illegal image ID (") + Qo_String(static_cast<int>(id)) +
                 ") supplied.\n");
        return 0;
    }
    const CGUIImageData* pImage = FindImage(id);
    if (pImage == nullptr)
        return 0;
    return static_cast<Qo_UInt32>(pImage->GetDataSize());
}

Qo_UInt32 CGfxWrapNull::GetImgWidthImpl(const ImageResource_t& id)
{
    // Unlike GetImageSize, the width and height queries log nothing for an ID outside the table.
    const CGUIImageData* pImage = FindImage(id);
    return pImage == nullptr ? 0 : pImage->GetWidth();
}

Qo_UInt32 CGfxWrapNull::GetImgHeightImpl(const ImageResource_t& id)
{
    const CGUIImageData* pImage = FindImage(id);
    return pImage == nullptr ? 0 : pImage->GetHeight();
}

#endif // VELTRA_PLAYER_BUILD
