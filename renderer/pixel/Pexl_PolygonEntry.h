/*
 * Turns a caller's list of float points into one call of a polygon filler. The pointer, count and
 * stride are replaced along the way, first by a widened scratch copy and then by the clipper's
 * output, so each stage reads what the one before it left. Widening has to come before clipping,
 * since moved points could otherwise leave the range that the antialiased filler requires.
 */
#pragma once

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_Screen.h"
#include "geometry/Pexl_Clipping.h"
#include "geometry/Pexl_PolygonShape.h"
#include "geometry/Pexl_Scratch.h"
#include "pixel/Pexl_PolygonFiller.h"
#include "pixel/Pexl_TexturedPolygon.h"

#include <cstdint>
#include <cstring>

// The polygon entry of every pixel family over its rules: the drawing state's alpha and texture switch,
// the one-unit widening, clipping to the clip rectangle's pixel area, and the choice of filler.
// Include from renderer sources only.
template <class R>
class Pexl_PolygonEntry {
public:
    static void Fill(Pexl_Bitmap& bitmap, const float* points, uint32_t count, uint32_t stride, uint32_t flags,
        uint32_t color)
    {
        // The stride is in bytes, and 8 of them hold the two floats x and y.
        if (points == nullptr || count < 3 || stride < 8) {
            return;
        }
        uint32_t alpha = 255;
        bool textured = false;
        // Without this flag no attribute is read, and the polygon is drawn opaque and untextured.
        if ((flags & Pexl_DrawFlags::ColorKey) != 0) {
            const Pexl_AttributeCell* enabled = bitmap.GetAttribute(Pexl_AttributeSet::AlphaEnabled);
            if (enabled != nullptr && enabled->Byte() != 0) {
                alpha = bitmap.GetAttribute(Pexl_AttributeSet::Alpha)->Byte();
            }
            const Pexl_Bitmap* target = bitmap.GetDrawTarget();
            // The switch comes from the draw target, not from the bitmap; no target means no
            // texture.
            const Pexl_AttributeCell* texture =
                target != nullptr ? target->GetAttribute(Pexl_AttributeSet::TextureOn) : nullptr;
            textured = texture != nullptr && texture->Byte() != 0;
        }
        if ((flags & Pexl_DrawFlags::OffsetPolygon) != 0) {
            // The caller's points stay as they are: the widening works on a copy.
            const size_t floats = static_cast<size_t>(count) * stride / sizeof(float);
            float* copy = Pexl_Scratch::PolygonCopy(floats);
            std::memcpy(copy, points, static_cast<size_t>(count) * stride);
            Pexl_OffsetPolygon(copy, stride, count, flags & Pexl_DrawFlags::OffsetSide);
            points = copy;
        }
        // A caller that sets this flag vouches for the points, widening included.
        if ((flags & Pexl_DrawFlags::Preclipped) == 0) {
            const Pexl_ClipRectangle& clip = bitmap.GetClipRectangle();
            // Clip bounds are inclusive pixel indices, so x1 = 0 and x2 = 99 give a window from 0
            // to 100, which takes in the whole of pixel 99.
            Pexl_SetClipWindow(static_cast<float>(clip.x1), static_cast<float>(clip.y1),
                static_cast<float>(clip.x2 + 1), static_cast<float>(clip.y2 + 1), 0.0001f);
            uint32_t clippedCount = 0;
            const Pexl_Point2* clipped = Pexl_ClipPolygon(points, count, stride, clippedCount);
            if (clipped == nullptr || clippedCount == 0) {
                return;
            }
            points = &clipped->x;
            count = clippedCount;
            stride = sizeof(Pexl_Point2);
        }
        // Texture wins over the antialiased flag, and neither colour nor alpha is passed on.
        if (textured) {
            Pexl_TexturedPolygon<R>::Fill(bitmap, points, count, stride);
            return;
        }
        const typename R::Pixel native = R::FromNative(color);
        if ((flags & Pexl_DrawFlags::Antialiased) != 0) {
            Pexl_PolygonFiller<R>::FillAntialiased(bitmap, points, count, stride, native, alpha);
        } else {
            Pexl_PolygonFiller<R>::FillPlain(bitmap, points, count, stride, native, alpha);
        }
    }
};
