/*
 * Holds the members shared by both run-length bitmap types. Construction takes the size from the
 * block's header before the base class is set up, and HasAlpha later reads the same header through
 * the base's pixel pointer. The three blit entry points drop their colours, alpha and key and meet
 * in ClipOnly, which changes no pixel.
 */
#include "families/rle/Pexl_RunLengthBitmap.h"

#include "core/Pexl_DrawFlags.h"
#include "families/rle/Pexl_RunLengthLayout.h"
#include "pixel/Pexl_LittleEndian.h"

namespace {

// Needs a non-null block to reach at least four bytes past the offset; the fallback is used only
// when there is no block, not when the header holds an odd value.
uint32_t HeaderWord(const void* block, size_t offset, uint32_t fallback)
{
    return block != nullptr ? Pexl_LittleEndian::Read32(static_cast<const uint8_t*>(block) + offset) : fallback;
}

} // namespace

// The header is read inside the initialiser list because the base must be given the final size:
// with a block, the width and height passed in are ignored.
template <class TRules>
Pexl_RunLengthBitmap<TRules>::Pexl_RunLengthBitmap(Pexl_Screen* screen, uint32_t width, uint32_t height,
    uint8_t externalMemory, void* block)
    : Pexl_FamilyBitmap<TRules>(screen, HeaderWord(block, Pexl_RunLengthLayout::kWidth, width),
          HeaderWord(block, Pexl_RunLengthLayout::kHeight, height), externalMemory, block)
{
}

template <class TRules>
Pexl_RunLengthBitmap<TRules>::~Pexl_RunLengthBitmap() = default;

template <class TRules>
void Pexl_RunLengthBitmap<TRules>::Blit(Pexl_Bitmap* source, int32_t width, int32_t height, int32_t sourceX,
    int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags, uint8_t, uint32_t)
{
    ClipOnly(source, width, height, sourceX, sourceY, destX, destY, flags);
}

template <class TRules>
void Pexl_RunLengthBitmap<TRules>::BlitColored(Pexl_Bitmap* source, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t, uint32_t flags, uint8_t)
{
    ClipOnly(source, width, height, sourceX, sourceY, destX, destY, flags);
}

template <class TRules>
void Pexl_RunLengthBitmap<TRules>::BlitTwoColor(Pexl_Bitmap* source, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t, uint32_t, uint32_t flags, uint8_t)
{
    ClipOnly(source, width, height, sourceX, sourceY, destX, destY, flags);
}

// Red 0x12, green 0x34 and blue 0x56 give 0x00123456.
template <class TRules>
uint32_t Pexl_RunLengthBitmap<TRules>::ColorFromRGB(uint8_t red, uint8_t green, uint8_t blue) const
{
    return (static_cast<uint32_t>(red) << 16) | (static_cast<uint32_t>(green) << 8) | blue;
}

template <class TRules>
bool Pexl_RunLengthBitmap<TRules>::ColorToRGB(uint32_t color, uint8_t& red, uint8_t& green, uint8_t& blue) const
{
    // The casts keep the low eight bits of each shift, so a set top byte in the colour has no
    // effect.
    red = static_cast<uint8_t>(color >> 16);
    green = static_cast<uint8_t>(color >> 8);
    blue = static_cast<uint8_t>(color);
    return true;
}

template <class TRules>
bool Pexl_RunLengthBitmap<TRules>::HasAlpha() const
{
    return this->m_pixels != nullptr && this->m_pixels[Pexl_RunLengthLayout::kAlphaFlag] != 0;
}

template <class TRules>
void Pexl_RunLengthBitmap<TRules>::ClipOnly(const Pexl_Bitmap* source, int32_t width, int32_t height,
    int32_t sourceX, int32_t sourceY, int32_t destX, int32_t destY, uint32_t flags) const
{
    // The coded block cannot be written into; the clip is all a blit into it does.
    if ((flags & Pexl_DrawFlags::Preclipped) == 0) {
        // The rectangle was passed by value, so nothing the clip does to these numbers reaches the
        // caller.
        this->ClipBlit(source, width, height, sourceX, sourceY, destX, destY);
    }
}

// The member definitions live in this source file and the header declares these two instantiations
// extern, so a further rules type needs a line in both places.
template class Pexl_RunLengthBitmap<Pexl_RLE8Rules>;
template class Pexl_RunLengthBitmap<Pexl_RLE16Rules>;
