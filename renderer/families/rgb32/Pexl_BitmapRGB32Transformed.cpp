/*
 * Draws a source bitmap rotated and scaled about a pivot into this 32-bit bitmap: plain or keyed,
 * masked, as one colour or as two. Each entry point packs its geometry into a Placement and builds
 * a RotatedRGB32, whose constructor prepares the transform and the sample bounds. Only if Ready()
 * holds may a drawing method be called; it settles the opacity once and runs the shared row walk
 * with the operation for the source's format. Source and mask types are checked by the entry
 * points, since the drawing methods trust the samplers they are given.
 */
#include "families/rgb32/Pexl_BitmapRGB32.h"

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_SamplerSwitch.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_TransformPlacement.h"
#include "blit/Pexl_TransformSetup.h"
#include "blit/Pexl_TransformWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"

// The rotated and scaled blits of the RGB32 family: one set-up (Pexl_PrepareTransformedBlit), one row walk
// (Pexl_TransformWalk) and per source format the pixel operations of Pexl_RGB32ScaledOps.h. Below global
// alpha 255 every coverage is multiplied in by the product rule.

namespace {

using RGB32Rules = Pexl_RGB32Rules;
using RGB32TransformWalk = Pexl_TransformWalk<RGB32Rules>;

using Placement = Pexl_TransformPlacement;

// One call's set-up and its drawing with the pixel operation of each source format.
class RotatedRGB32 {
public:
    // Runs the whole set-up, so a constructed object is either ready to draw or must be dropped.
    // The bitmaps are held by reference and have to outlive it; placement is needed only during
    // construction.
    RotatedRGB32(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap* mask, const Placement& placement,
        uint8_t alpha)
        : m_dest(dest)
        , m_source(source)
        , m_alpha(alpha)
        , m_ready(placement.Prepare(dest, source, mask, m_setup, m_bounds))
    {
    }

    // Whether there is anything to draw.
    bool Ready() const { return m_ready; }

    // The unkeyed blit of one source format (a Pexl_Into32Op rule).
    template <class TFrom> void Plain() const
    {
        // The key is passed as 0 because the unkeyed operation never reads it.
        Pexl_WithOpacity(m_alpha, [this]<bool kOpaque>() {
            Draw<typename TFrom::Sampler::Rules>(Pexl_Into32Op<TFrom, kOpaque, false>{m_alpha, 0});
        });
    }

    // The key is compared with the finished sample, not with the source pixels around it as in the
    // scaled blit. Filtered halfway between a key of 0x0000FF and black, a sample is near
    // 0x00007F, differs from the key and is drawn.
    void Keyed(uint32_t key) const
    {
        Pexl_WithOpacity(m_alpha, [this, key]<bool kOpaque>() {
            Draw<Pexl_RGB32Rules>(Pexl_RotatedKeyed32Op<kOpaque>{m_alpha, key});
        });
    }

    // The mask must be the one given to the constructor, because m_setup and m_bounds were
    // prepared with it.
    template <class TSource, class TMask, class TPaint> void Masked(const Pexl_Bitmap& mask) const
    {
        Pexl_WithOpacity(m_alpha, [this, &mask]<bool kOpaque>() {
            RGB32TransformWalk::DrawMasked<typename TSource::Rules, typename TMask::Rules>(
                m_dest, m_source, mask, m_setup, m_bounds, Pexl_Masked32Op<TSource, TMask, TPaint, kOpaque>{m_alpha});
        });
    }

    // A 32-bit source through a mask of type ARGB32, A8 or A5_2; other masks draw nothing.
    template <class TSource> void MaskedBy32BitRow(const Pexl_Bitmap& mask) const
    {
        // Turns the run-time mask type into the sampler type TMask. The product rule serves every
        // source here, while the scaled blit uses the truncated product for ARGB32.
        Pexl_SamplerSwitch<Pexl_SamplerARGB32, Pexl_SamplerA8, Pexl_SamplerA5_2>::For(mask.GetPixelType(),
            [this, &mask]<class TMask>() { Masked<TSource, TMask, Pexl_PaintProduct>(mask); });
    }

    // Where the coverage comes to 0 the operation mostly skips the store, which keeps the
    // destination's top byte; mixing with weight 0 would keep the colour but clear that byte.
    // Coverage 1 at alpha 100 is 100 / 255, which comes to 0, so such a pixel is left alone unless
    // the walk treats it as the first of a filtered span.
    template <class TSource> void Colored(uint32_t color) const
    {
        Pexl_WithOpacity(m_alpha, [this, color]<bool kOpaque>() {
            Draw<typename TSource::Rules>(Pexl_RotatedColored32Op<TSource, kOpaque>{color, m_alpha});
        });
    }

    // Reads the source as A5_2 bytes without checking it, so the caller must have made sure that
    // its pixels are bytes.
    void TwoColor(uint32_t color1, uint32_t color2) const
    {
        Pexl_WithOpacity(m_alpha, [this, color1, color2]<bool kOpaque>() {
            Draw<Pexl_A5_2Rules>(Pexl_TwoColor32Op<kOpaque>{color1, color2, m_alpha});
        });
    }

private:
    // TSource is a rules type here, not a sampler as in the public templates. The method can be
    // const and still draw, because m_dest is a reference.
    template <class TSource, class TOp> void Draw(const TOp& op) const
    {
        RGB32TransformWalk::Draw<TSource>(m_dest, m_source, m_setup, m_bounds, op);
    }

    Pexl_Bitmap& m_dest;
    const Pexl_Bitmap& m_source;
    uint8_t m_alpha;
    Pexl_TransformSetup m_setup = {};
    Pexl_SampleBounds m_bounds = {};
    // Must stay declared after m_setup and m_bounds. Members are initialised in declaration order,
    // and Prepare, called to initialise this one, writes into those two; declared earlier, its
    // results would be overwritten by their empty initialisers.
    bool m_ready;
};

} // namespace

void Pexl_BitmapRGB32::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX, float scaleY, float pivotX,
    float pivotY, uint8_t alpha, uint32_t key)
{
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    if (source == nullptr) {
        return;
    }
    // Built only after the null test, since the source is dereferenced here. The null mask makes
    // the set-up consider the source alone.
    const RotatedRGB32 rotated(*this, *source, nullptr, placement, alpha);
    if (!rotated.Ready()) {
        return;
    }
    const bool keyed = (flags & Pexl_DrawFlags::ColorKey) != 0;
    // A source is drawn opaque whatever its own alpha; only an RGB32 source has a keyed form.
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB32:
        // The flag matters for two formats only: RGB32 switches to the keyed operation and
        // ARGB4444 draws nothing, while ARGB32, A8 and A5_2 are drawn as if it were not set.
        if (keyed) {
            rotated.Keyed(key);
        } else {
            rotated.Plain<Pexl_Into32FromRGB32>();
        }
        break;
    case Pexl_PixelType::ARGB32:
        rotated.Plain<Pexl_Into32FromARGB32>();
        break;
    case Pexl_PixelType::A8:
        rotated.Plain<Pexl_Into32FromGrey<Pexl_SamplerA8>>();
        break;
    case Pexl_PixelType::A5_2:
        rotated.Plain<Pexl_Into32FromGrey<Pexl_SamplerA5_2>>();
        break;
    case Pexl_PixelType::ARGB4444:
        if (!keyed) {
            // Unlike the scaled blit's rule for this format, this one keeps the alpha of a nearest
            // pixel as well: stored at 255, multiplied into the global alpha below it.
            rotated.Plain<Pexl_Into32FromARGB4444Rotated>();
        }
        break;
    default:
        break;
    }
}

void Pexl_BitmapRGB32::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    const uint32_t type = source->GetPixelType();
    // Sources with an alpha of their own stand in for a missing mask; the others draw nothing without one.
    const bool ownAlpha = type == Pexl_PixelType::ARGB32 || type == Pexl_PixelType::ARGB4444;
    // A given mask always wins over the source's own alpha. Without one, an ARGB32 source becomes
    // its own plane, so planeType is ARGB32 too and the matching sampler is picked below.
    const Pexl_Bitmap* plane = mask != nullptr ? mask : (ownAlpha ? source : nullptr);
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    // Has to precede the constructor, which would take a null plane as an unmasked blit and could
    // report ready, after which *plane would be dereferenced.
    if (plane == nullptr) {
        return;
    }
    const RotatedRGB32 rotated(*this, *source, plane, placement, alpha);
    if (!rotated.Ready()) {
        return;
    }
    const uint32_t planeType = plane->GetPixelType();
    switch (type) {
    case Pexl_PixelType::RGB32:
        rotated.MaskedBy32BitRow<Pexl_SamplerRGB32>(*plane);
        break;
    case Pexl_PixelType::ARGB32:
        rotated.MaskedBy32BitRow<Pexl_SamplerARGB32>(*plane);
        break;
    case Pexl_PixelType::A8:
        // Any byte mask will do, and its whole byte is the coverage, even for an A5_2 mask.
        if (Pexl_HoldsBytePixels(*plane)) {
            rotated.Masked<Pexl_SamplerA8, Pexl_SamplerA8, Pexl_PaintProduct>(*plane);
        }
        break;
    case Pexl_PixelType::A5_2:
        if (Pexl_HoldsBytePixels(*plane)) {
            rotated.Masked<Pexl_SamplerA5_2, Pexl_SamplerA8, Pexl_PaintProduct>(*plane);
        }
        break;
    case Pexl_PixelType::RGB565:
        if (planeType == Pexl_PixelType::A8) {
            rotated.Masked<Pexl_SamplerRGB565, Pexl_SamplerA8, Pexl_PaintProduct>(*plane);
        }
        break;
    case Pexl_PixelType::ARGB4444:
        // The mask is read as ARGB4444, which only a mask of 16-bit pixels holds row for row.
        if (Pexl_PixelType::BytesPerPixel(planeType) == 2) {
            // Pexl_PaintOver uses the full 8-bit coverage and accumulates over the destination's
            // alpha byte, while the other cases halve the coverage and leave the top byte 0. A
            // byte mask, which the scaled blit accepts for this format, draws nothing here.
            rotated.Masked<Pexl_SamplerARGB4444, Pexl_SamplerARGB4444, Pexl_PaintOver>(*plane);
        }
        break;
    default:
        break;
    }
}

void Pexl_BitmapRGB32::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // The fields are filled by position. This signature has color between destY and angle, so the
    // list is not a plain copy of the parameter order.
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    if (source == nullptr) {
        return;
    }
    const RotatedRGB32 rotated(*this, *source, nullptr, placement, alpha);
    if (!rotated.Ready()) {
        return;
    }
    // The source's type selects the sampler that yields the coverage. ARGB4444 is not in the list,
    // although the scaled one-colour blit has a case for it.
    Pexl_SamplerSwitch<Pexl_SamplerARGB32, Pexl_SamplerA8, Pexl_SamplerA5_2>::For(
        source->GetPixelType(), [&]<class TSource>() { rotated.Colored<TSource>(color); });
}

void Pexl_BitmapRGB32::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    // The source's bytes are read as A5_2 whatever its type.
    if (source == nullptr || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    const RotatedRGB32 rotated(*this, *source, nullptr, placement, alpha);
    // The byte test above has already met the precondition of TwoColor, so only the result of the
    // set-up is left to check.
    if (rotated.Ready()) {
        rotated.TwoColor(color1, color2);
    }
}
