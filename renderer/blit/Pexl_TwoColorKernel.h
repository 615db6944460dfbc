#pragma once

#include "blit/Pexl_BlitRect.h"
#include "blit/Pexl_BlitWalk.h"
#include "core/Pexl_Bitmap.h"
#include "families/a5_2/Pexl_A5_2Rules.h"

#include <cstdint>

// The unscaled two-colour blit of an A5_2 source, whose tags choose per pixel: 00 leaves the destination,
// 10 lays colour 1 over it with the byte's level v, 01 writes the edge between colour 1 and colour 2 at v
// (whatever the destination and the global alpha), 11 writes colour 2. Below global alpha 255 tag 10 uses
// (v x alpha) >> 8 and tag 11 lays colour 2 over the destination with (255 x alpha) >> 8. TDest supplies
//   static Pixel FromARGB32(uint32_t color);
//   static Pixel FillBlend(Pixel, uint32_t color, uint32_t weight);   over 256
//   static Pixel TwoColorEdge(uint32_t color1, uint32_t color2, uint32_t level);
// Include from renderer sources only.
template <class TDest>
class Pexl_TwoColorKernel {
public:
    using Source = Pexl_A5_2Rules;
    using Walk = Pexl_BlitWalk<TDest, Source>;
    using DestCursor = typename TDest::Cursor;
    using DestPixel = typename TDest::Pixel;

    static void Run(Pexl_Bitmap& dest, const Pexl_Bitmap& source, const Pexl_BlitRect& rect, uint32_t color1,
        uint32_t color2, uint8_t alpha)
    {
        const DestPixel full1 = TDest::FromARGB32(color1);
        const DestPixel full2 = TDest::FromARGB32(color2);
        // The edge does not depend on the destination; v = 255 is colour 2 itself.
        const auto edge = [color1, color2, full2](uint32_t level) {
            return level == 255 ? full2 : TDest::TwoColorEdge(color1, color2, level);
        };
        const auto over = [color1, full1](const DestCursor& d, uint32_t weight) {
            d.Store(weight == 255 ? full1 : TDest::FillBlend(d.Load(), color1, weight));
        };
        if (alpha == 255) {
            Walk::Pixels(dest, source, rect, [edge, over, full2](const DestCursor& d, uint8_t byte) {
                switch (byte & Source::kTagMask) {
                case Source::kTag01:
                    d.Store(edge(Source::Level(byte)));
                    break;
                case Source::kTag10:
                    over(d, Source::Level(byte));
                    break;
                case Source::kTag11:
                    d.Store(full2);
                    break;
                default:
                    break;
                }
            });
            return;
        }
        const uint32_t global = alpha;
        const uint32_t weight2 = (global * 255) >> 8;
        Walk::Pixels(dest, source, rect, [edge, over, color2, global, weight2](const DestCursor& d, uint8_t byte) {
            switch (byte & Source::kTagMask) {
            case Source::kTag01:
                d.Store(edge(Source::Level(byte)));
                break;
            case Source::kTag10:
                over(d, (Source::Level(byte) * global) >> 8);
                break;
            case Source::kTag11:
                d.Store(TDest::FillBlend(d.Load(), color2, weight2));
                break;
            default:
                break;
            }
        });
    }
};
