#pragma once

#include <cstdint>

class Pexl_Bitmap;
class Pexl_Screen;

// A stack of equally sized bitmaps of one pixel type with power-of-two sides, the levels of a mip-mapped
// texture. The player's bitmap planes draw into level 0 and hand the texture to the textured polygon
// fillers through the drawing state. Made by a screen (CreateTexture), which gives null for a texture
// that is not valid.
class Pexl_Texture {
public:
    static constexpr uint32_t kMaxLevels = 11;

    // Valid when the level count (extra levels + 1) is at most 11, both sides are non-zero powers of two
    // and the screen made every level at the full size.
    Pexl_Texture(Pexl_Screen* screen, uint32_t pixelType, uint32_t width, uint32_t height, uint32_t extraLevels);
    Pexl_Texture(const Pexl_Texture&) = delete;
    Pexl_Texture& operator=(const Pexl_Texture&) = delete;
    // Releases every level bitmap.
    virtual ~Pexl_Texture();

    // Locks the level's bitmap and returns it; null when the texture is locked already or has no such
    // level. With `keep` the next Unlock leaves the level below as it is.
    Pexl_Bitmap* Lock(uint32_t level, bool keep);
    // Unlocks the level that Lock took (the four values go to the bitmap's Unlock) and, unless Lock was
    // told to keep it, builds the next level from it.
    void Unlock(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // Null for a level the texture does not have.
    Pexl_Bitmap* GetLevel(uint32_t level) const;
    // Building a level from the one above it: the levels are not reduced, so this does nothing.
    void BuildLevel(uint32_t level);

    bool IsValid() const { return m_valid != 0; }
    bool IsLocked() const { return m_locked != 0; }
    uint32_t GetLevelCount() const { return m_levelCount; }
    uint32_t GetWidthLog2() const { return m_widthLog2; }
    uint32_t GetHeightLog2() const { return m_heightLog2; }
    // width - 1 and height - 1: the masks that wrap texture coordinates.
    uint32_t GetWidthMask() const { return m_widthMask; }
    uint32_t GetHeightMask() const { return m_heightMask; }
    Pexl_Screen* GetScreen() const { return m_screen; }

private:
    uint8_t m_locked = 0;
    uint32_t m_level = 0;
    uint8_t m_keep = 0;
    uint8_t m_valid = 0;
    uint32_t m_widthLog2 = 0;
    uint32_t m_heightLog2 = 0;
    uint32_t m_widthMask = 0;
    uint32_t m_heightMask = 0;
    Pexl_Screen* m_screen;
    Pexl_Bitmap* m_levels[kMaxLevels + 1] = {};
    uint32_t m_levelCount = 0;
};
