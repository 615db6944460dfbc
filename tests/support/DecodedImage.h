/*
 * Copies a decoded picture into a plain vector that outlives the library objects, which are all
 * released before the result is returned. If decoding fails, bDecoded stays false and the pixels
 * stay empty, so the flag has to be checked before At.
 */
#ifndef DECODEDIMAGE_H
#define DECODEDIMAGE_H

// An image file's bytes decoded by the renderer's own decoders into 32-bit
// ARGB words (0xAARRGGBB), top row first: what the player would see of a
// file it wrote.

#include "core/Pexl.h"
#include "core/Pexl_Bitmap.h"
#include "core/Pexl_PixelType.h"
#include "core/Pexl_Screen.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageLoader.h"
#include "decoders/Pexl_MemoryFile.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct DecodedImage
{
    bool bDecoded = false;
    uint32_t uiWidth = 0;
    uint32_t uiHeight = 0;
    std::vector<uint32_t> pixels;

    // Row-major with no bounds check: at width 4, At(1, 2) reads pixels[9].
    uint32_t At(uint32_t uiX, uint32_t uiY) const { return pixels[uiY * uiWidth + uiX]; }
};

inline DecodedImage DecodeImageBytes(const std::string& bytes)
{
    DecodedImage image;
    Pexl* pLibrary = Pexl_Acquire();
    Pexl_CreateDecoders();
    // The screen is laid over this local word, which must stay alive until pScreen is released.
    uint32_t screenPixel = 0;
    void* pScreenBlock = &screenPixel;
    Pexl_Screen* pScreen = pLibrary->CreateScreenOnMemory(Pexl_PixelType::ARGB32, 1, 1, 1, &pScreenBlock, 1);
    Pexl_MemoryFile file(bytes.data(), bytes.size());
    Pexl_Bitmap* pColor = nullptr;
    Pexl_Bitmap* pAlpha = nullptr;
    if (pScreen != nullptr &&
        Pexl_DecodeImage(&file, pScreen, &pColor, &pAlpha, Pexl_PixelType::ARGB32, 0, 0, 0, 0) &&
        pColor != nullptr)
    {
        image.bDecoded = true;
        image.uiWidth = pColor->GetWidth();
        image.uiHeight = pColor->GetHeight();
        image.pixels.resize(static_cast<size_t>(image.uiWidth) * image.uiHeight);
        const uint8_t* pRows = pColor->Lock();
        // Copied by row because the stride, in bytes, may exceed the packed row: width 3 takes 12
        // bytes.
        for (uint32_t y = 0; y < image.uiHeight; ++y)
            std::memcpy(&image.pixels[static_cast<size_t>(y) * image.uiWidth],
                        pRows + static_cast<size_t>(y) * pColor->GetStride(), image.uiWidth * 4u);
        pColor->Unlock(0, 0, 0, 0);
    }
    // Outside the success branch, so bitmaps set by a failed decode are released too, before the
    // library.
    if (pColor != nullptr)
        pColor->Release();
    if (pAlpha != nullptr)
        pAlpha->Release();
    if (pScreen != nullptr)
        pScreen->Release();
    Pexl_Release();
    return image;
}

#endif
