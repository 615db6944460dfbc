#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitWalk.h"
#include "blit/Pexl_MaskedKernel.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_RunLengthZoom.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/a5_2/Pexl_A5_2Rules.h"
#include "families/a8/Pexl_A8Rules.h"
#include "families/argb32/Pexl_ARGB32Rules.h"
#include "families/rgb32/Pexl_RGB32Rules.h"
#include "families/rgb565/Pexl_RGB565Rules.h"

#include <cstdint>

// The unscaled masked blit of a family with an alpha channel that draws in 32-bit form (ARGB32, and
// ARGB4444 on widened pixels): the shared kernels chosen by the source's and the plane's types, over the
// family's blit rules TRules (which supply FromARGB32 for the colour a composed pixel stores). Include from
// renderer sources only.
template <class TRules>
class Pexl_MaskedBlits {
public:
    // The rectangle is prepared (clipped) already. A run-length source carries its alpha in its colour
    // table and reads no mask. Without a mask the source is its own alpha plane, read at the source's
    // coordinates, so the plane must hold the whole rectangle. Sources of other types, and planes other
    // than ARGB32, A8 and A5_2, draw nothing.
    static void Draw(Pexl_Bitmap& dest, Pexl_Bitmap& source, const Pexl_Bitmap* mask, const Pexl_BlitRect& rect,
        uint32_t flags, uint8_t alpha)
    {
        const uint32_t type = source.GetPixelType();
        if (Pexl_IsRunLengthType(type)) {
            Pexl_RunLengthBlit<TRules, Pexl_RunLengthWeight::Direct>::Draw(dest, source, rect, alpha);
            return;
        }
        const Pexl_Bitmap* plane = mask != nullptr ? mask : &source;
        if (!rect.FitsInside(*plane)) {
            return;
        }
        const uint32_t planeType = plane->GetPixelType();
        const bool compose = (flags & Pexl_DrawFlags::OpaqueFill) != 0;
        WithPlaneRules(planeType, [&]<class TPlane>() {
            switch (type) {
            case Pexl_PixelType::RGB32:
            case Pexl_PixelType::ARGB32:
                Pexl_MaskedKernel<TRules, WordSource, TPlane>::Blend(dest, source, *plane, rect, alpha);
                break;
            case Pexl_PixelType::A8:
                Pexl_MaskedKernel<TRules, Pexl_A8Rules, TPlane>::Copy(dest, source, *plane, rect, alpha);
                break;
            case Pexl_PixelType::RGB565:
                if (planeType == Pexl_PixelType::A5_2) {
                    Pexl_MaskedKernel<TRules, Pexl_RGB565Rules, TPlane>::Copy(dest, source, *plane, rect, alpha);
                } else if (planeType == Pexl_PixelType::A8 && compose) {
                    ComposeFromRGB565WithA8(dest, source, *plane, rect, alpha);
                } else {
                    Pexl_MaskedKernel<TRules, Pexl_RGB565Rules, TPlane>::Blend(dest, source, *plane, rect, alpha);
                }
                break;
            case Pexl_PixelType::A5_2:
                if (planeType == Pexl_PixelType::A5_2) {
                    Pexl_MaskedKernel<TRules, Pexl_A5_2Rules, TPlane>::Copy(dest, source, *plane, rect, alpha);
                } else {
                    Pexl_MaskedKernel<TRules, Pexl_A5_2Rules, TPlane>::Blend(dest, source, *plane, rect, alpha);
                }
                break;
            default:
                // RGB555, A1 and ARGB4444 colour sources have no loop here.
                break;
            }
        });
    }

private:
    // RGB32 and ARGB32 sources are read alike: the word, keyed by its low 24 bits.
    using WordSource = Pexl_RGB32Rules;

    // A plane that stands for the alpha: the alpha byte of an ARGB32 plane, the byte of an A8 plane, the
    // decoded value of an A5_2 plane; other planes give no kernel.
    template <class TVisit>
    static void WithPlaneRules(uint32_t planeType, TVisit visit)
    {
        switch (planeType) {
        case Pexl_PixelType::ARGB32:
            visit.template operator()<Pexl_ARGB32Rules>();
            break;
        case Pexl_PixelType::A8:
            visit.template operator()<Pexl_A8Rules>();
            break;
        case Pexl_PixelType::A5_2:
            visit.template operator()<Pexl_A5_2Rules>();
            break;
        default:
            break;
        }
    }

    // An RGB565 colour with an A8 plane written without blending: the plane's coverage (times the global
    // alpha over 256) becomes the pixel's alpha; coverage 0 leaves the pixel.
    static void ComposeFromRGB565WithA8(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& plane,
        const Pexl_BlitRect& rect, uint8_t alpha)
    {
        using Walk = Pexl_BlitWalk<TRules, Pexl_RGB565Rules>;
        const uint32_t global = alpha;
        Walk::template MaskedPixels<Pexl_A8Rules>(dest, source, plane, rect,
            [global](const typename TRules::Cursor& d, Pexl_RGB565Rules::Pixel pixel, Pexl_A8Rules::Pixel coverage) {
                const uint32_t level = global == 255 ? coverage : (coverage * global) >> 8;
                if (level != 0) {
                    d.Store(TRules::FromARGB32((level << 24) | Pexl_RGB565Rules::Sample(pixel).rgb));
                }
            });
    }
};
