#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_StretchSetup.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"

#include <cstdint>

// The plain and keyed blits of a family whose sources are named by a list of kernels (Pexl_SourceCases):
// the shared prologue, then the kernel of the source's type; a type the list does not name draws nothing.
// Include from renderer sources only.

// Unscaled: the rectangle is prepared (clipped) and the kernel sees the flags without the Preclipped bit,
// as Run(dest, source, rect, flags, alpha, key).
template <class TSources>
void Pexl_BlitBySource(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(dest, source, flags)) {
        return;
    }
    flags &= ~Pexl_DrawFlags::Preclipped;
    TSources::Visit(source->GetPixelType(),
        [&]<class TKernel>() { TKernel::Run(dest, *source, rect, flags, alpha, key); });
}

// Scaled: the stretch is set up by Pexl_PrepareScaledBlit and the kernel run as
// Run(dest, source, setup, flags, alpha, key).
template <class TSources>
void Pexl_StretchBlitBySource(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t flags, uint8_t alpha, uint32_t key)
{
    Pexl_StretchSetup setup;
    if (!Pexl_PrepareScaledBlit(dest, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    TSources::Visit(source->GetPixelType(),
        [&]<class TKernel>() { TKernel::Run(dest, *source, setup, flags, alpha, key); });
}
