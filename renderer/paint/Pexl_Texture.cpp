/*
 * Creates the level bitmaps of a texture through its screen, hands one of them at a time out for
 * drawing, and releases them at the end. Locking records the level and the keep mark, and the
 * matching unlock reads both to find the bitmap again and to decide whether the next level is
 * built. The lock mark covers the whole texture, so while one level is locked a lock on another
 * gives null.
 */
#include "paint/Pexl_Texture.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Screen.h"

namespace {

// A power of two; 0 is none, though the usual bit test lets it through.
bool IsPowerOfTwo(uint32_t side)
{
    return side != 0 && (side & (side - 1)) == 0;
}

// The number of halvings down to 1.
uint32_t Log2(uint32_t side)
{
    uint32_t log = 0;
    while (side > 1) {
        side >>= 1;
        ++log;
    }
    return log;
}

} // namespace

Pexl_Texture::Pexl_Texture(Pexl_Screen* screen, uint32_t pixelType, uint32_t width, uint32_t height,
    uint32_t extraLevels)
    : m_screen(screen)
{
    if (screen == nullptr || extraLevels >= kMaxLevels || !IsPowerOfTwo(width) || !IsPowerOfTwo(height)) {
        return;
    }
    m_levelCount = extraLevels + 1;
    for (uint32_t i = 0; i < m_levelCount; ++i) {
        // When a level fails, the ones already made stay in the array for the destructor to
        // release, and the masks and m_valid stay 0.
        m_levels[i] = screen->CreateBitmap(pixelType, width, height, 0, nullptr);
        if (m_levels[i] == nullptr) {
            return;
        }
    }
    // A width of 256 gives the mask 255 and the logarithm 8.
    m_widthMask = width - 1;
    m_heightMask = height - 1;
    m_widthLog2 = Log2(width);
    m_heightLog2 = Log2(height);
    m_valid = 1;
}

Pexl_Texture::~Pexl_Texture()
{
    for (Pexl_Bitmap*& level : m_levels) {
        if (level != nullptr) {
            level->Release();
            level = nullptr;
        }
    }
}

Pexl_Bitmap* Pexl_Texture::Lock(uint32_t level, bool keep)
{
    Pexl_Bitmap* bitmap = GetLevel(level);
    if (m_locked != 0 || bitmap == nullptr) {
        return nullptr;
    }
    m_locked = 1;
    m_level = level;
    m_keep = keep ? 1 : 0;
    bitmap->Lock();
    return bitmap;
}

void Pexl_Texture::Unlock(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    if (Pexl_Bitmap* bitmap = GetLevel(m_level)) {
        bitmap->Unlock(a, b, c, d);
    }
    if (m_keep == 0 && m_level + 1 < m_levelCount) {
        BuildLevel(m_level + 1);
    }
    m_locked = 0;
    m_keep = 0;
}

Pexl_Bitmap* Pexl_Texture::GetLevel(uint32_t level) const
{
    return level < m_levelCount ? m_levels[level] : nullptr;
}

void Pexl_Texture::BuildLevel(uint32_t)
{
}
