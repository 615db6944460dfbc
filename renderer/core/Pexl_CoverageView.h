#pragma once

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"

#include <cstdint>

// An A8 bitmap over the coverage of one glyph of a run (Pexl_CoverageGlyph), so that the run's glyphs reach
// the same blits as an A8 source would. It owns nothing and is shown one glyph after another.
// Include from renderer sources only.
class Pexl_CoverageView final : public Pexl_Bitmap {
public:
    Pexl_CoverageView() : Pexl_Bitmap(0, 0, kForeignMemory) { m_pixelType = Pexl_PixelType::A8; }

    void Release() override {}
    uint8_t* Lock() override { return m_pixels; }
    void Unlock(uint32_t, uint32_t, uint32_t, uint32_t) override {}

    // False, showing nothing new, for a glyph without coverage or pixels: nothing of it is drawn.
    bool Show(const Pexl_CoverageGlyph& glyph)
    {
        if (glyph.coverage == nullptr || glyph.width <= 0 || glyph.height <= 0) {
            return false;
        }
        m_width = static_cast<uint32_t>(glyph.width);
        m_height = static_cast<uint32_t>(glyph.height);
        m_stride = m_width;
        m_pixels = const_cast<uint8_t*>(glyph.coverage);
        return true;
    }

private:
    static constexpr uint8_t kForeignMemory = 2;
};
