#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"

#include <cstdint>

// An unscaled blit of a run-length source (pixel type 2 or 3) into a TDest destination: the source is
// locked around the kernel of its code width, TOpaque weighs the colour table at global alpha 255 and
// Pexl_RunLengthWeight::Faded below it. Include from renderer sources only.
template <class TDest, class TOpaque>
class Pexl_RunLengthBlit {
public:
    static void Draw(Pexl_Bitmap& dest, Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint8_t alpha)
    {
        DrawScaled(dest, source, rect, alpha, 1, 1);
    }

    // The same with every source pixel drawn as a block of hf x vf destination pixels; the rectangle is
    // the source's and its destination corner, not clipped.
    static void DrawScaled(Pexl_Bitmap& dest, Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint8_t alpha,
        uint16_t hf, uint16_t vf)
    {
        const uint8_t* data = source.Lock();
        const bool wide = source.GetPixelType() == Pexl_PixelType::RGB32RLE16;
        if (alpha == 255) {
            if (wide) {
                Runs<uint16_t, TOpaque>(data, dest, rect, alpha, hf, vf);
            } else {
                Runs<uint8_t, TOpaque>(data, dest, rect, alpha, hf, vf);
            }
        } else if (wide) {
            Runs<uint16_t, Pexl_RunLengthWeight::Faded>(data, dest, rect, alpha, hf, vf);
        } else {
            Runs<uint8_t, Pexl_RunLengthWeight::Faded>(data, dest, rect, alpha, hf, vf);
        }
        source.Unlock(0, 0, 0, 0);
    }

private:
    template <class TElement, class TWeight>
    static void Runs(const uint8_t* data, Pexl_Bitmap& dest, const Pexl_BlitRect& rect, uint8_t alpha, uint16_t hf,
        uint16_t vf)
    {
        Pexl_RunLengthKernel<TDest, TElement, TWeight>::Run(data, dest, rect.width, rect.height, rect.sourceX,
            rect.sourceY, rect.destX, rect.destY, alpha, hf, vf);
    }
};
