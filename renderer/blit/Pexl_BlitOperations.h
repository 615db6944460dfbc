#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_ColoredBlits.h"
#include "blit/Pexl_RunLengthBlit.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "blit/Pexl_RunLengthZoom.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_ScaledTwoColorKernel.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_TwoColorKernel.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_CoverageView.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"

#include <cstdint>

// Whole blit operations of the families: the shared prologue (Pexl_BlitRect::Prepare unscaled,
// Pexl_PrepareScaledBlit scaled) and the kernel the source is drawn by. Include from renderer sources only.

// The plain and keyed blits of a family whose sources are named by a list of kernels (Pexl_SourceCases): the
// kernel of the source's type; a type the list does not name draws nothing.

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

// The one-colour blits of a family whose colour sources are chosen by Pexl_ColoredBlits: unscaled with the
// 0xAARRGGBB colour (an ARGB4444 source drawn by TARGB4444Rules), scaled with the colour as a value of the
// family (Rules::FromNative).
template <class TRules, bool kWithARGB4444, class TARGB4444Rules = TRules>
void Pexl_BlitColored(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(dest, source, flags)) {
        return;
    }
    Pexl_ColoredBlits<TRules, kWithARGB4444, TARGB4444Rules>::Unscaled(dest, *source, rect, color, alpha);
}

// A run of glyphs in one colour, each drawn as Pexl_BlitColored draws an A8 source of its coverage. A glyph
// wholly inside the clip rectangle (most of a text's) goes to the kernel without being cut.
template <class TRules>
void Pexl_BlitGlyphRun(Pexl_Bitmap& dest, const Pexl_CoverageGlyph* glyphs, uint32_t count, uint32_t color,
    uint32_t flags, uint8_t alpha)
{
    if (dest.GetPixels() == nullptr) {
        return;
    }
    const Pexl_ClipRectangle clip = dest.GetClipRectangle();
    Pexl_CoverageView view;
    for (uint32_t i = 0; i < count; ++i) {
        const Pexl_CoverageGlyph& glyph = glyphs[i];
        if (!view.Show(glyph)) {
            continue;
        }
        Pexl_BlitRect rect{glyph.width, glyph.height, 0, 0, glyph.x, glyph.y};
        // Wide arithmetic: a corner plus a size cannot overflow.
        const bool inside = glyph.x >= clip.x1 && glyph.y >= clip.y1 &&
            static_cast<int64_t>(glyph.x) + glyph.width - 1 <= clip.x2 &&
            static_cast<int64_t>(glyph.y) + glyph.height - 1 <= clip.y2;
        if (!inside && !rect.Prepare(dest, &view, flags)) {
            continue;
        }
        Pexl_ColoredKernel<TRules, Pexl_A8Rules>::Run(dest, view, rect, color, alpha);
    }
}

template <class TRules, bool kWithARGB4444>
void Pexl_StretchBlitColored(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    Pexl_StretchSetup setup;
    if (!Pexl_PrepareScaledBlit(dest, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    Pexl_ColoredBlits<TRules, kWithARGB4444>::Scaled(dest, *source, setup, TRules::FromNative(color), alpha);
}

// Which sources a two-colour blit reads ramp codes from; by default any whose rows hold one byte a pixel.
using Pexl_TwoColorSourceTest = bool (*)(const Pexl_Bitmap& source);

// The two-colour blits: unscaled with 0xAARRGGBB colours (Pexl_TwoColorKernel), scaled with colours of the
// family (Rules::FromNative) and the family's filter (Pexl_ScaledTwoColorKernel). A source the test refuses
// draws nothing.
template <class TRules>
void Pexl_BlitTwoColor(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha,
    Pexl_TwoColorSourceTest accepts = Pexl_HoldsBytePixels)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(dest, source, flags) || !accepts(*source)) {
        return;
    }
    Pexl_TwoColorKernel<TRules>::Run(dest, *source, rect, color1, color2, alpha);
}

template <class TRules, class TFilter>
void Pexl_StretchBlitTwoColor(Pexl_Bitmap& dest, Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha,
    Pexl_TwoColorSourceTest accepts = Pexl_HoldsBytePixels)
{
    Pexl_StretchSetup setup;
    if (source == nullptr || !accepts(*source) ||
        !Pexl_PrepareScaledBlit(dest, source, nullptr, sourceWidth, sourceHeight, sourceX, sourceY, destWidth,
            destHeight, destX, destY, flags, setup)) {
        return;
    }
    Pexl_ScaledTwoColorKernel<TRules, TFilter>::Run(
        dest, *source, setup, TRules::FromNative(color1), TRules::FromNative(color2), alpha);
}

// The alpha plane of a masked blit where sources with an alpha of their own (ARGB32, ARGB4444) stand in for a
// missing mask: the mask, else such a source itself; null for other sources without a mask.
inline const Pexl_Bitmap* Pexl_MaskOrOwnAlpha(const Pexl_Bitmap& source, const Pexl_Bitmap* mask)
{
    if (mask != nullptr) {
        return mask;
    }
    const uint32_t type = source.GetPixelType();
    return type == Pexl_PixelType::ARGB32 || type == Pexl_PixelType::ARGB4444 ? &source : nullptr;
}

// The unscaled masked blit of a family whose run-length sources are weighed by their colour table's alpha
// (the mask is not read) and whose other sources are read through Pexl_MaskOrOwnAlpha's plane; without a
// plane nothing is drawn. The plane is read at the source's coordinates, so it must hold the whole
// rectangle. draw(dest, source, plane, rect, alpha) draws through it.
template <class TRules, class TDraw>
void Pexl_BlitMaskedByPlane(Pexl_Bitmap& dest, Pexl_Bitmap* source, const Pexl_Bitmap* mask, int32_t width,
    int32_t height, int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha,
    TDraw draw)
{
    Pexl_BlitRect rect{width, height, sourceX, sourceY, destX, destY};
    if (!rect.Prepare(dest, source, flags)) {
        return;
    }
    if (Pexl_IsRunLengthType(source->GetPixelType())) {
        Pexl_RunLengthBlit<TRules, Pexl_RunLengthWeight::Direct>::Draw(dest, *source, rect, alpha);
        return;
    }
    const Pexl_Bitmap* plane = Pexl_MaskOrOwnAlpha(*source, mask);
    if (plane == nullptr || !rect.FitsInside(*plane)) {
        return;
    }
    draw(dest, *source, *plane, rect, alpha);
}
