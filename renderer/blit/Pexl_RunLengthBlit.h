#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_RunLengthDecoded.h"
#include "blit/Pexl_RunLengthKernel.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"

#include <cstdint>
#include <type_traits>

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
        if (alpha == 255 && hf == 1 && vf == 1 && data != nullptr && DrawDecoded(dest, source, data, wide, rect)) {
            source.Unlock(0, 0, 0, 0);
            return;
        }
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
    // Images of more pixels are always drawn by their runs, so no decoded form grows beyond some megabytes.
    static constexpr uint64_t kMostDecodedPixels = uint64_t{1} << 20;
    // Images whose runs are this long on average are drawn faster by them, filled and skipped whole.
    static constexpr uint64_t kLongRun = 12;

    // Draws an unscaled blit at 255 from the source's decoded form, made first where none is kept for this
    // destination family and rule; false where the image is drawn by its runs. The form is made only by a
    // blit whose rectangle reaches the image's last pixel, which reads the whole stream anyway: a block
    // without end code is read no further than before.
    static bool DrawDecoded(
        Pexl_Bitmap& dest, Pexl_Bitmap& source, const uint8_t* data, bool wide, const Pexl_BlitRect& rect)
    {
        if constexpr (!Pexl_WeighSpans<TDest>::kWeigh) {
            return false;
        } else {
            auto* holder = dynamic_cast<Pexl_RunLengthSource*>(&source);
            if (holder == nullptr) {
                return false;
            }
            Pexl_RunLengthDecoded& form = holder->DecodedForm();
            const Pexl_RunLengthImage image(data);
            const Pexl_RunLengthDecoded::Key key{TDest::kPixelType, kWeightRule, data, image.Width(), image.Height()};
            const auto state = form.StateFor(key);
            if (state == Pexl_RunLengthDecoded::State::ByRuns) {
                return false;
            }
            const uint64_t pixels = static_cast<uint64_t>(key.width) * key.height;
            if (state == Pexl_RunLengthDecoded::State::None) {
                if (pixels == 0 || pixels > kMostDecodedPixels) {
                    form.DrawByRuns(key);
                    return false;
                }
                if (!ReachesLastPixel(dest, key, rect)) {
                    return false;
                }
                typename TDest::Pixel* values = nullptr;
                uint16_t* weights = nullptr;
                form.Prepare(key, values, weights);
                const uint64_t runs = wide
                    ? Pexl_RunLengthKernel<TDest, uint16_t, TOpaque>::Decode(data, 255, values, weights)
                    : Pexl_RunLengthKernel<TDest, uint8_t, TOpaque>::Decode(data, 255, values, weights);
                if (runs * kLongRun <= pixels) {
                    form.DrawByRuns(key);
                    return false;
                }
                form.Keep();
            }
            // The code width does not matter to the decoded form.
            Pexl_RunLengthKernel<TDest, uint8_t, TOpaque>::RunDecoded(form.Values<typename TDest::Pixel>(),
                form.Weights(), key.width, key.height, dest, rect.width, rect.height, rect.sourceX, rect.sourceY,
                rect.destX, rect.destY);
            return true;
        }
    }

    // Whether the blit's rectangle, cut at the destination's clip rectangle, holds the image's last pixel.
    static bool ReachesLastPixel(const Pexl_Bitmap& dest, const Pexl_RunLengthDecoded::Key& key,
        const Pexl_BlitRect& rect)
    {
        const Pexl_ClipRectangle& clip = dest.GetClipRectangle();
        const int64_t lastX = static_cast<int64_t>(rect.destX) + (key.width - 1 - static_cast<int64_t>(rect.sourceX));
        const int64_t lastY =
            static_cast<int64_t>(rect.destY) + (key.height - 1 - static_cast<int64_t>(rect.sourceY));
        return rect.sourceX >= 0 && rect.sourceY >= 0 &&
            static_cast<int64_t>(rect.sourceX) + rect.width == key.width &&
            static_cast<int64_t>(rect.sourceY) + rect.height == key.height && lastX >= clip.x1 &&
            lastX <= clip.x2 && lastY >= clip.y1 && lastY <= clip.y2;
    }

    static constexpr uint32_t kWeightRule = std::is_same_v<TOpaque, Pexl_RunLengthWeight::Direct> ? 2 : 1;

    template <class TElement, class TWeight>
    static void Runs(const uint8_t* data, Pexl_Bitmap& dest, const Pexl_BlitRect& rect, uint8_t alpha, uint16_t hf,
        uint16_t vf)
    {
        Pexl_RunLengthKernel<TDest, TElement, TWeight>::Run(data, dest, rect.width, rect.height, rect.sourceX,
            rect.sourceY, rect.destX, rect.destY, alpha, hf, vf);
    }
};
