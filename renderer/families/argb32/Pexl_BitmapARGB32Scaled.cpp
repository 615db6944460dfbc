/*
 * Stretches images onto 32-bit pixels with alpha. The four public methods forward their arguments
 * to one shared template, which is configured at compile time by a family struct naming the source
 * readers, the pixel operations and the masked loop. To change how a format is read or blended,
 * change the struct; the methods hold no logic of their own.
 */
#include "families/argb32/Pexl_BitmapARGB32.h"

#include "blit/Pexl_SourceSamplers.h"
#include "blit/Pexl_StretchBlits.h"
#include "blit/Pexl_StretchSetup.h"
#include "blit/Pexl_StretchWalk.h"
#include "families/argb32/Pexl_ARGB32BlitRules.h"
#include "families/argb32/Pexl_ARGB32ScaledOps.h"
#include "families/rgb32/Pexl_RGB32ScaledOps.h"

#include <type_traits>

// The scaled blits of the ARGB32 family: the shared set-up, walk and dispatch (Pexl_StretchBlits) and
// 32-bit pixel operations, with the ARGB32 source descriptions and blends of Pexl_ARGB32ScaledOps.h.

namespace {

// Holds only types and one static function, so it carries no state between blits. Each From alias
// names the reader for one source format, and void in that place means the format has no reader
// here.
struct ARGB32Family {
    using Rules = Pexl_ARGB32BlitRules;
    using RunLengthRules = Pexl_ARGB32RunLengthRules;

    using FromRGB32 = Pexl_ARGB32FromRGB32;
    using FromARGB32 = Pexl_ARGB32FromARGB32;
    using FromA8 = Pexl_ARGB32FromGrey<Pexl_SamplerA8>;
    using FromA5_2 = Pexl_ARGB32FromGrey<Pexl_SamplerA5_2>;
    // The RGB32 family's kernel: opaque widened colours, the keyed filter reading three neighbours.
    using FromRGB565 = Pexl_Into32FromRGB565;
    using FromARGB4444 = void;

    // Both switches are template arguments, so each combination is its own type and the choice is
    // settled at compile time, not for each pixel.
    template <class TFrom, bool kOpaque, bool kKeyed>
    using IntoOp = Pexl_Into32Op<TFrom, kOpaque, kKeyed>;

    // Coloured blits use a different paint policy from the masked ones below, so a change to one
    // does not carry over to the other.
    template <class TSampler, bool kOpaque>
    using ColoredOp = Pexl_Colored32Op<TSampler, Pexl_PaintOverColorAlpha, kOpaque>;

    // Runs the masked walk for one pair of source and mask readers. The caller supplies a finished
    // setup, and kRounded picks between the rounded and the truncated paint, which must not be
    // swapped if results are to stay the same.
    template <class TSource, class TMask, bool kRounded>
    static void Masked(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_Bitmap& mask,
        const Pexl_StretchSetup& setup, uint8_t alpha)
    {
        using Paint = std::conditional_t<kRounded, Pexl_PaintOver, Pexl_PaintOverTruncated>;
        // Turns the run-time alpha into the compile-time kOpaque, so the walk is built for both
        // cases. The walk takes each reader's nested Rules and the operation takes the readers
        // themselves, so the two must describe the same pixel format.
        Pexl_WithOpacity(alpha, [&]<bool kOpaque>() {
            Pexl_StretchWalk<Rules>::DrawMasked<typename TSource::Rules, typename TMask::Rules>(
                dest, source, mask, setup, Pexl_Masked32Op<TSource, TMask, Paint, kOpaque>{alpha});
        });
    }
};

using ARGB32Blits = Pexl_StretchBlits<ARGB32Family>;

} // namespace

// The scale is not an argument but follows from the two sizes: a sourceWidth of 16 with a
// destWidth of 32 doubles the image across.
void Pexl_BitmapARGB32::StretchBlit(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight, int32_t sourceX,
    int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY, uint32_t flags, uint8_t alpha,
    uint32_t key)
{
    ARGB32Blits::Plain(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX, destY,
        flags, alpha, key);
}

// One source rectangle serves both bitmaps: sourceX and sourceY address the mask as well as the
// source.
void Pexl_BitmapARGB32::StretchBlitMasked(Pexl_Bitmap* source, Pexl_Bitmap* mask, int32_t sourceWidth,
    int32_t sourceHeight, int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX,
    int32_t destY, uint32_t flags, uint8_t alpha)
{
    ARGB32Blits::Masked(*this, source, mask, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX,
        destY, flags, alpha);
}

void Pexl_BitmapARGB32::StretchBlitColored(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color, uint32_t flags, uint8_t alpha)
{
    ARGB32Blits::Colored(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX,
        destY, color, flags, alpha);
}

// ARGB32Family declares no operation for two colours, so this path rests on what the shared code
// builds from its other members.
void Pexl_BitmapARGB32::StretchBlitTwoColor(Pexl_Bitmap* source, int32_t sourceWidth, int32_t sourceHeight,
    int32_t sourceX, int32_t sourceY, int32_t destWidth, int32_t destHeight, int32_t destX, int32_t destY,
    uint32_t color1, uint32_t color2, uint32_t flags, uint8_t alpha)
{
    ARGB32Blits::TwoColor(*this, source, sourceWidth, sourceHeight, sourceX, sourceY, destWidth, destHeight, destX,
        destY, color1, color2, flags, alpha);
}
