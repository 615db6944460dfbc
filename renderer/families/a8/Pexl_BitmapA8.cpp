#include "families/a8/Pexl_BitmapA8.h"

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_CopyKernel.h"
#include "blit/Pexl_StretchFilters.h"
#include "blit/Pexl_StretchKernel.h"
#include "blit/Pexl_StretchSetup.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"

namespace {

using Rules = Pexl_A8Rules;

// A keyed filtered sample is blended even at global alpha 255.
template <class TSource, class TFilter>
using StretchInto = Pexl_StretchKernel<Rules, TSource, TFilter, true>;

} // namespace

Pexl_BitmapA8::Pexl_BitmapA8(Pexl_Screen* screen, uint32_t width, uint32_t height, uint8_t externalMemory,
    void* pixels)
    : Pexl_FamilyBitmap(screen, width, height, externalMemory, pixels)
{
}

Pexl_BitmapA8::~Pexl_BitmapA8() = default;

void Pexl_BitmapA8::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY,
    int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(*this, source, flags)) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB32:
    case Pexl_PixelType::ARGB32:
        Pexl_CopyKernel<Rules, Pexl_RGB32Rules>::Run(*this, *source, rect, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB565:
        Pexl_CopyKernel<Rules, Pexl_RGB565Rules>::Run(*this, *source, rect, flags, alpha, key);
        break;
    default:
        break;
    }
}

void Pexl_BitmapA8::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags,
    uint8_t alpha, uint32_t key)
{
    if (source == nullptr || source->GetPixels() == nullptr || m_pixels == nullptr) {
        return;
    }
    // Negative sizes become too large to be set up.
    Pexl_StretchSetup setup;
    if (!Pexl_PrepareStretchBlit(*source, nullptr, *this, static_cast<uint32_t>(sourceWidth),
            static_cast<uint32_t>(sourceHeight), sourceX, sourceY, static_cast<uint32_t>(destWidth),
            static_cast<uint32_t>(destHeight), destX, destY, flags, setup)) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB32:
    case Pexl_PixelType::ARGB32:
        StretchInto<Pexl_RGB32Rules, Pexl_FilterRGB32>::Run(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::A8:
        StretchInto<Pexl_A8Rules, Pexl_FilterBytes>::Run(*this, *source, setup, flags, alpha, key);
        break;
    case Pexl_PixelType::RGB565:
        StretchInto<Pexl_RGB565Rules, Pexl_FilterRGB565>::Run(*this, *source, setup, flags, alpha, key);
        break;
    default:
        break;
    }
}
