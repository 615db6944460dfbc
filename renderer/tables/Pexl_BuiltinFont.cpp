/*
 * Keeps a process-wide copy of a glyph index and its bitmap bytes, which Load replaces, Release
 * drops and the lookups read; before a Load every lookup fails.
 */
#include "tables/Pexl_BuiltinFont.h"

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<Pexl_GlyphEntry[]> g_index;
std::unique_ptr<uint8_t[]> g_data;

} // namespace

bool Pexl_BuiltinFont::Load(const Pexl_GlyphEntry (&index)[kCharacters], const uint8_t* data, size_t size)
{
    for (const Pexl_GlyphEntry& entry : index) {
        // Summed in 64 bits so that a large offset cannot wrap around and pass the size check.
        const uint64_t end = static_cast<uint64_t>(entry.offset) + static_cast<uint64_t>(entry.width) * kHeight;
        if (entry.width != 0 && (data == nullptr || end > size)) {
            return false;
        }
    }
    // Both copies are complete before either global changes, so a failed load leaves the previous
    // font usable.
    auto newIndex = std::make_unique<Pexl_GlyphEntry[]>(kCharacters);
    std::copy(index, index + kCharacters, newIndex.get());
    auto newData = std::make_unique<uint8_t[]>(size);
    if (size != 0) {
        std::copy(data, data + size, newData.get());
    }
    g_index = std::move(newIndex);
    g_data = std::move(newData);
    return true;
}

void Pexl_BuiltinFont::Release()
{
    g_index.reset();
    g_data.reset();
}

bool Pexl_BuiltinFont::GetGlyph(uint32_t code, const uint8_t** bytes, uint32_t* width, uint32_t* height)
{
    if (g_index == nullptr || code >= kCharacters) {
        return false;
    }
    // The bytes handed out point into g_data, so they last only until the next successful Load or
    // Release.
    const Pexl_GlyphEntry& entry = g_index[code];
    if (entry.width == 0) {
        *bytes = nullptr;
        return false;
    }
    *bytes = g_data.get() + entry.offset;
    *width = entry.width;
    *height = kHeight;
    return true;
}

bool Pexl_GetBuiltinGlyph(uint32_t code, const uint8_t** bytes, uint32_t* width, uint32_t* height)
{
    return Pexl_BuiltinFont::GetGlyph(code, bytes, width, height);
}

uint32_t Pexl_GetBuiltinFontHeight()
{
    return Pexl_BuiltinFont::kHeight;
}
