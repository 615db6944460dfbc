/*
 * Gives decoders bounds-checked access to a locked 32-bit bitmap. The constructor locks, Row and
 * Put check the position, and Finish or the destructor unlocks; an unusable bitmap leaves the
 * sizes 0 and the pixels null.
 */
#include "decoders/Rdec_PixelWriter.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"

#include <cstddef>

Rdec_PixelWriter::Rdec_PixelWriter(Pexl_Bitmap* bitmap)
    : m_bitmap(bitmap)
{
    if (bitmap == nullptr) {
        return;
    }
    uint8_t* pixels = bitmap->Lock();
    // Set before the checks, so a bitmap refused below is still unlocked.
    m_locked = true;
    // A row must hold its full width: 10 pixels need a stride of at least 40 bytes.
    if (pixels == nullptr || Pexl_PixelType::BytesPerPixel(bitmap->GetPixelType()) != 4 || bitmap->GetStride() / 4 < bitmap->GetWidth()) {
        return;
    }
    m_pixels = pixels;
    m_width = bitmap->GetWidth();
    m_height = bitmap->GetHeight();
    m_stride = bitmap->GetStride();
}

Rdec_PixelWriter::~Rdec_PixelWriter()
{
    Finish();
}

uint32_t Rdec_PixelWriter::Color(uint8_t red, uint8_t green, uint8_t blue) const
{
    return m_bitmap->ColorFromRGB(red, green, blue);
}

uint32_t Rdec_PixelWriter::ColorWithAlpha(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) const
{
    return m_bitmap->ColorFromARGB(alpha, red, green, blue);
}

uint32_t* Rdec_PixelWriter::Row(uint32_t y) const
{
    if (m_pixels == nullptr || y >= m_height) {
        return nullptr;
    }
    return reinterpret_cast<uint32_t*>(m_pixels + static_cast<size_t>(y) * m_stride);
}

void Rdec_PixelWriter::Put(uint32_t x, uint32_t y, uint32_t value) const
{
    uint32_t* row = Row(y);
    if (row != nullptr && x < m_width) {
        row[x] = value;
    }
}

void Rdec_PixelWriter::Finish()
{
    // The flag makes a second call, such as the destructor's after an explicit Finish, leave the
    // bitmap alone.
    if (m_locked) {
        m_bitmap->Unlock(0, 0, 0, 0);
        m_locked = false;
    }
    m_pixels = nullptr;
}
