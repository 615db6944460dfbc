#pragma once

#include <cstdint>

class Pexl_Bitmap;

// The decoders' way into a 32-bit bitmap: locks it while it lives and drops every write that falls
// outside the bitmap, so no header can make a decoder write past the pixel block.
class Rdec_PixelWriter {
public:
    explicit Rdec_PixelWriter(Pexl_Bitmap* bitmap);
    ~Rdec_PixelWriter();
    Rdec_PixelWriter(const Rdec_PixelWriter&) = delete;
    Rdec_PixelWriter& operator=(const Rdec_PixelWriter&) = delete;

    // False for a missing bitmap, one without pixels, or one that is not 32 bits a pixel.
    bool IsValid() const { return m_pixels != nullptr; }
    uint32_t GetWidth() const { return m_width; }
    uint32_t GetHeight() const { return m_height; }
    // The bitmap's own packing of an opaque colour.
    uint32_t Color(uint8_t red, uint8_t green, uint8_t blue) const;
    // The bitmap's own packing of a colour with its alpha (a bitmap without alpha drops it).
    uint32_t ColorWithAlpha(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const;
    // Row y's first pixel; null outside the bitmap.
    uint32_t* Row(uint32_t y) const;
    void Put(uint32_t x, uint32_t y, uint32_t value) const;
    // Unlocks now rather than at the end of the writer's life; no more writes reach the bitmap.
    void Finish();

private:
    Pexl_Bitmap* m_bitmap;
    bool m_locked = false;
    uint8_t* m_pixels = nullptr;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_stride = 0;
};
