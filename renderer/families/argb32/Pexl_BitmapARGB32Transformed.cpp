#include "families/argb32/Pexl_BitmapARGB32.h"

#include "blit/Pexl_SampleBounds.h"
#include "blit/Pexl_ScaledPrologue.h"
#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_TransformSetup.h"
#include "blit/Pexl_TransformWalk.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "families/argb32/Pexl_ARGB32BlitRules.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"

// The rotated and scaled blits of the ARGB32 family: the shared set-up (Pexl_PrepareTransformedBlit), row
// walk (Pexl_TransformWalk) and 32-bit pixel operations. Samples are stored with their own alpha at global
// alpha 255; coverages and alpha planes lay their colour over by the plain blend. A source rectangle is
// cut to the source and the alpha plane, so nothing outside them is read.

namespace {

using BlitRules = Pexl_ARGB32BlitRules;
using Walk = Pexl_TransformWalk<BlitRules>;

struct Placement {
    int32_t sourceWidth;
    int32_t sourceHeight;
    int32_t sourceX;
    int32_t sourceY;
    float destX;
    float destY;
    float angle;
    uint32_t flags;
    float scaleX;
    float scaleY;
    float pivotX;
    float pivotY;
};

// One call's set-up with its sample bounds, and its drawing with a pixel operation.
class Rotated {
public:
    Rotated(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap* mask, const Placement& p, uint8_t alpha)
        : m_dest(dest)
        , m_source(source)
        , m_alpha(alpha)
    {
        if (source.GetPixels() == nullptr || dest.GetPixels() == nullptr ||
            (mask != nullptr && mask->GetPixels() == nullptr) || p.sourceWidth <= 0 || p.sourceHeight <= 0) {
            return;
        }
        const auto width = static_cast<uint32_t>(p.sourceWidth);
        const auto height = static_cast<uint32_t>(p.sourceHeight);
        m_ready = Pexl_PrepareTransformedBlit(dest, width, height, p.sourceX, p.sourceY, p.destX, p.destY, p.angle,
                      p.flags, p.scaleX, p.scaleY, p.pivotX, p.pivotY, m_setup) &&
            m_bounds.Fit(p.sourceX, p.sourceY, width, height, source, mask);
    }

    bool Ready() const { return m_ready; }

    // A source description for Pexl_Into32Op, or a keyed operation.
    template <class TFrom> void Plain() const
    {
        Pexl_WithOpacity(m_alpha, [this]<bool kOpaque>() {
            Draw<typename TFrom::Sampler::Rules>(Pexl_Into32Op<TFrom, kOpaque, false>{m_alpha, 0});
        });
    }

    void Keyed(uint32_t key) const
    {
        Pexl_WithOpacity(m_alpha, [this, key]<bool kOpaque>() {
            Draw<Pexl_RGB32Rules>(Pexl_ARGB32RotatedKeyedOp<kOpaque>{m_alpha, key});
        });
    }

    // A colour source through an alpha plane of type ARGB32, A8 or A5_2; other planes draw nothing.
    template <class TSource> void Masked(const Pexl_Bitmap& mask) const
    {
        switch (mask.GetPixelType()) {
        case Pexl_PixelType::ARGB32:
            MaskedBy<TSource, Pexl_SamplerARGB32>(mask);
            break;
        case Pexl_PixelType::A8:
            MaskedBy<TSource, Pexl_SamplerA8>(mask);
            break;
        case Pexl_PixelType::A5_2:
            MaskedBy<TSource, Pexl_SamplerA5_2>(mask);
            break;
        default:
            break;
        }
    }

    template <class TSource> void Colored(uint32_t color) const
    {
        Pexl_WithOpacity(m_alpha, [this, color]<bool kOpaque>() {
            Draw<typename TSource::Rules>(Pexl_Colored32Op<TSource, Pexl_PaintOver, kOpaque>{color, m_alpha});
        });
    }

    void TwoColor(uint32_t color1, uint32_t color2) const
    {
        Pexl_WithOpacity(m_alpha, [this, color1, color2]<bool kOpaque>() {
            Draw<Pexl_A5_2Rules>(Pexl_ARGB32TwoColorOp<kOpaque>{color1, color2, m_alpha});
        });
    }

private:
    template <class TSource, class TMask> void MaskedBy(const Pexl_Bitmap& mask) const
    {
        Pexl_WithOpacity(m_alpha, [this, &mask]<bool kOpaque>() {
            Walk::DrawMasked<typename TSource::Rules, typename TMask::Rules>(m_dest, m_source, mask, m_setup,
                m_bounds, Pexl_Masked32Op<TSource, TMask, Pexl_PaintOver, kOpaque>{m_alpha});
        });
    }

    template <class TSource, class TOp> void Draw(const TOp& op) const
    {
        Walk::Draw<TSource>(m_dest, m_source, m_setup, m_bounds, op);
    }

    Pexl_Bitmap& m_dest;
    const Pexl_Bitmap& m_source;
    uint8_t m_alpha;
    Pexl_TransformSetup m_setup = {};
    Pexl_SampleBounds m_bounds = {};
    bool m_ready = false;
};

} // namespace

void Pexl_BitmapARGB32::TransformedBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags, float scaleX,
    float scaleY, float pivotX, float pivotY, uint8_t alpha, uint32_t key)
{
    if (source == nullptr) {
        return;
    }
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    const Rotated rotated(*this, *source, nullptr, placement, alpha);
    if (!rotated.Ready()) {
        return;
    }
    // Only an RGB32 source has a keyed form.
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB32:
        if ((flags & Pexl_DrawFlags::ColorKey) != 0) {
            rotated.Keyed(key);
        } else {
            rotated.Plain<Pexl_ARGB32RotatedFromWord<Pexl_SamplerRGB32>>();
        }
        break;
    case Pexl_PixelType::ARGB32:
        rotated.Plain<Pexl_ARGB32RotatedFromWord<Pexl_SamplerARGB32>>();
        break;
    case Pexl_PixelType::A8:
        rotated.Plain<Pexl_ARGB32RotatedFromGrey<Pexl_SamplerA8>>();
        break;
    case Pexl_PixelType::A5_2:
        rotated.Plain<Pexl_ARGB32RotatedFromGrey<Pexl_SamplerA5_2>>();
        break;
    default:
        break;
    }
}

void Pexl_BitmapARGB32::TransformedBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, float destX, float destY, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    // Without a mask the source is its own alpha plane (RGB32 and RGB565 sources then draw nothing).
    const Pexl_Bitmap* plane = mask != nullptr ? mask : source;
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    const Rotated rotated(*this, *source, plane, placement, alpha);
    if (!rotated.Ready()) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::RGB32:
    case Pexl_PixelType::ARGB32:
        // The colour's alpha byte is not used; filtered, red, green and blue are interpolated.
        rotated.Masked<Pexl_SamplerRGB32>(*plane);
        break;
    case Pexl_PixelType::A8:
        rotated.Masked<Pexl_SamplerA8>(*plane);
        break;
    case Pexl_PixelType::A5_2:
        rotated.Masked<Pexl_SamplerA5_2>(*plane);
        break;
    case Pexl_PixelType::RGB565:
        rotated.Masked<Pexl_SamplerRGB565>(*plane);
        break;
    default:
        break;
    }
}

void Pexl_BitmapARGB32::TransformedBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color, float angle, uint32_t flags,
    float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    if (source == nullptr) {
        return;
    }
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    const Rotated rotated(*this, *source, nullptr, placement, alpha);
    if (!rotated.Ready()) {
        return;
    }
    switch (source->GetPixelType()) {
    case Pexl_PixelType::ARGB32:
        rotated.Colored<Pexl_SamplerARGB32>(color);
        break;
    case Pexl_PixelType::A8:
        rotated.Colored<Pexl_SamplerA8>(color);
        break;
    case Pexl_PixelType::A5_2:
        rotated.Colored<Pexl_SamplerA5_2>(color);
        break;
    default:
        break;
    }
}

void Pexl_BitmapARGB32::TransformedBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, float destX, float destY, uint32_t color1, uint32_t color2, float angle,
    uint32_t flags, float scaleX, float scaleY, float pivotX, float pivotY, uint8_t alpha)
{
    // The source's bytes are read as A5_2 whatever its type.
    if (source == nullptr || !Pexl_HoldsBytePixels(*source)) {
        return;
    }
    const Placement placement{
        sourceWidth, sourceHeight, sourceX, sourceY, destX, destY, angle, flags, scaleX, scaleY, pivotX, pivotY};
    const Rotated rotated(*this, *source, nullptr, placement, alpha);
    if (rotated.Ready()) {
        rotated.TwoColor(color1, color2);
    }
}
