/*
 * Decodes PNG data through libpng into the pixel format the image asks for, or into a format
 * matching the file if none is requested. LoadImg checks the signature, creates the library
 * structures and calls ReadPng, which looks up the transformations for the format and colour type,
 * reads all rows into one block and reports an outcome. Library errors jump back into ReadPng, so
 * the block and the row table are handed out through pointers and LoadImg frees or passes them on.
 * The 16-bit formats take an extra path: pixels are packed within each row, the rows are closed
 * up, and the result is copied into a block of the exact size.
 */
#include "CGUIImageDecoderPNG.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

namespace
{
// Used for reading the signature, comparing it and telling libpng how much was already consumed;
// the three must agree.
const unsigned SIGNATURE_SIZE = 8;

void LogText(const std::string& text) { LogError(text.c_str()); }

void ReadFromFile(png_structp pPng, png_bytep pData, png_size_t size)
{
    Qo_File* pFile = static_cast<Qo_File*>(png_get_io_ptr(pPng));
    // A short read is a truncated file: the library's error path frees all.
    if (size > 0xFFFFFFFFu || pFile->Read(pData, static_cast<unsigned>(size)) != size)
    {
        png_error(pPng, "Read Error");
    }
}

// Warnings are the library's business; the decoder reports failures itself.
void IgnoreWarning(png_structp, png_const_charp) {}

// Back to the decoder's error path, which logs one line of its own.
[[noreturn]] void JumpBack(png_structp pPng, png_const_charp) { png_longjmp(pPng, 1); }

// 3-byte pixels into 16-bit values, low byte first, packed from the start.
void PngPack565(png_structp, png_row_infop pRow, png_bytep pData)
{
    // The stride comes from the row itself, so a fourth byte per pixel would be stepped over. Rows
    // with fewer than 3 bytes a pixel are left untouched.
    const unsigned uiStride = pRow->pixel_depth / 8;
    if (uiStride < 3)
    {
        return;
    }
    for (png_uint_32 x = 0; x < pRow->width; ++x)
    {
        const png_bytep p = pData + x * uiStride;
        // Keeps the top 5, 6 and 5 bits. Bytes 255, 128, 0 give 31 << 11 | 32 << 5 | 0 = 0xFC00,
        // stored as 00 FC. Working in place is possible because v is complete before the write,
        // and the write position 2x never overtakes the next pixel to be read.
        const unsigned v = ((p[0] >> 3u) << 11) | ((p[1] >> 2u) << 5) | (p[2] >> 3u);
        pData[x * 2] = static_cast<png_byte>(v);
        pData[x * 2 + 1] = static_cast<png_byte>(v >> 8);
    }
}

// 4-byte pixels into two bytes of two nibbles each, packed from the start.
void Pack4444(png_structp, png_row_infop pRow, png_bytep pData)
{
    // Both nibble pairs need a fourth byte, which the 4444 entries of the table get from the
    // filler.
    if (pRow->pixel_depth != 32)
    {
        return;
    }
    for (png_uint_32 x = 0; x < pRow->width; ++x)
    {
        const png_bytep p = pData + x * 4;
        // Each channel keeps its high nibble. Bytes 12 34 56 78 (hex) become 57 13: the third and
        // fourth share the first output byte, the first and second share the other. Which channel
        // sits where was settled earlier by the BGR and filler transformations.
        const png_byte b0 = static_cast<png_byte>((p[2] & 0xF0) + p[3] / 16);
        const png_byte b1 = static_cast<png_byte>((p[0] & 0xF0) + p[1] / 16);
        pData[x * 2] = b0;
        pData[x * 2 + 1] = b1;
    }
}

// Bits that are combined into one table entry. T_ERROR marks a conversion that is not offered,
// while an entry of 0 means the library's rows already have the right layout.
enum Transform_t : unsigned
{
    T_ERROR = 1u << 0,
    T_STRIP_ALPHA = 1u << 1,
    T_RGB_TO_GRAY = 1u << 2,
    T_PALETTE_TO_RGB = 1u << 3,
    T_GRAY_TO_RGB = 1u << 4,
    T_BGR = 1u << 5,
    T_565 = 1u << 6,
    T_4444 = 1u << 7,
    T_FILLER_BEFORE = 1u << 8,
    T_FILLER_AFTER = 1u << 9,
    T_SWAP_ALPHA = 1u << 10
};

// One destination format with its transformation sets, indexed by the column that ColorTypeColumn
// returns; the two orders must stay in step.
struct TransformRow_t
{
    Qo_UInt32 uiFormat;
    // Grey, RGB, palette, grey with alpha, RGB with alpha.
    unsigned aTransforms[5];
};

// Shorthands for the table: P occurs in the palette column, G in the two grey columns, where the
// source has to be expanded to RGB first.
const unsigned P = T_PALETTE_TO_RGB;
const unsigned G = T_GRAY_TO_RGB;
// Example: BGR24 from a palette image gives P | T_BGR, so indices are expanded to RGB and then red
// and blue are swapped. ARGB32 from RGB needs only a filler byte in front. A new 16-bit format
// also needs its unpacked width in RowBytesFor.
const TransformRow_t TRANSFORMS[] = {
    {COLOR_FORMAT_A8,
     {T_STRIP_ALPHA, T_STRIP_ALPHA | T_RGB_TO_GRAY, P | T_STRIP_ALPHA | T_RGB_TO_GRAY, T_STRIP_ALPHA,
      T_STRIP_ALPHA | T_RGB_TO_GRAY}},
    {COLOR_FORMAT_RGB565, {G | T_565, T_565, T_ERROR, G | T_565, T_STRIP_ALPHA | T_565}},
    {COLOR_FORMAT_BGR565,
     {G | T_BGR | T_565, T_BGR | T_565, T_ERROR, G | T_BGR | T_565, T_STRIP_ALPHA | T_BGR | T_565}},
    {COLOR_FORMAT_GRAB4444,
     {T_ERROR, T_FILLER_BEFORE | T_BGR | T_4444, P | T_FILLER_BEFORE | T_BGR | T_4444, T_ERROR, T_ERROR}},
    {COLOR_FORMAT_4444,
     {T_ERROR, T_FILLER_AFTER | T_BGR | T_4444, P | T_FILLER_AFTER | T_BGR | T_4444, T_ERROR, T_ERROR}},
    {COLOR_FORMAT_ARGB4444, {T_ERROR, T_FILLER_BEFORE | T_4444, P | T_FILLER_BEFORE | T_4444, T_ERROR, T_ERROR}},
    {COLOR_FORMAT_RGBA4444, {T_ERROR, T_FILLER_AFTER | T_4444, P | T_FILLER_AFTER | T_4444, T_ERROR, T_ERROR}},
    {COLOR_FORMAT_RGB24, {G, 0, P, G, T_STRIP_ALPHA}},
    {COLOR_FORMAT_BGR24, {G | T_BGR, T_BGR, P | T_BGR, G | T_BGR, T_STRIP_ALPHA | T_BGR}},
    {COLOR_FORMAT_ARGB32,
     {G | T_FILLER_BEFORE, T_FILLER_BEFORE, P | T_FILLER_BEFORE, G | T_FILLER_BEFORE, T_SWAP_ALPHA}},
    {COLOR_FORMAT_ABGR32,
     {G | T_FILLER_BEFORE | T_BGR, T_FILLER_BEFORE | T_BGR, P | T_FILLER_BEFORE | T_BGR, G | T_FILLER_BEFORE | T_BGR,
      T_SWAP_ALPHA | T_BGR}},
    {COLOR_FORMAT_RGBA32, {G | T_FILLER_AFTER, T_FILLER_AFTER, P | T_FILLER_AFTER, G | T_FILLER_AFTER, 0}},
    {COLOR_FORMAT_BGRA32,
     {G | T_FILLER_AFTER | T_BGR, T_FILLER_AFTER | T_BGR, P | T_FILLER_AFTER | T_BGR, G | T_FILLER_AFTER | T_BGR,
      T_BGR}},
};

// The column of the table; -1 for a colour type outside the five.
int ColorTypeColumn(int iColorType)
{
    switch (iColorType)
    {
    case PNG_COLOR_TYPE_GRAY:
        return 0;
    case PNG_COLOR_TYPE_RGB:
        return 1;
    case PNG_COLOR_TYPE_PALETTE:
        return 2;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return -1;
    }
}

unsigned TransformsFor(Qo_UInt32 uiFormat, int iColumn)
{
    // iColumn must be 0 to 4; ReadPng turns away -1 before calling. A format without a row yields
    // T_ERROR, just like a conversion marked as not offered.
    for (const TransformRow_t& row : TRANSFORMS)
    {
        if (row.uiFormat == uiFormat)
        {
            return row.aTransforms[iColumn];
        }
    }
    return T_ERROR;
}

void ApplyTransforms(png_structp pPng, unsigned uiTransforms, Qo_UByte ubGlobalAlpha)
{
    // The order of these calls does not set the order of the work: libpng applies its
    // transformations in a fixed sequence, with the user transform last. The packing functions
    // therefore see pixels that are already expanded, swapped and filled.
    if ((uiTransforms & T_PALETTE_TO_RGB) != 0)
    {
        png_set_palette_to_rgb(pPng);
    }
    if ((uiTransforms & T_GRAY_TO_RGB) != 0)
    {
        png_set_gray_to_rgb(pPng);
    }
    if ((uiTransforms & T_STRIP_ALPHA) != 0)
    {
        png_set_strip_alpha(pPng);
    }
    if ((uiTransforms & T_RGB_TO_GRAY) != 0)
    {
        // The weights are in units of 1/100000: red 0.21268, green 0.71514, and blue gets the
        // remaining 0.07218. The 1 lets coloured pixels be converted without a warning or an
        // error.
        png_set_rgb_to_gray_fixed(pPng, 1, 21268, 71514);
    }
    if ((uiTransforms & T_FILLER_BEFORE) != 0)
    {
        // The global alpha becomes the added byte, in front of the colour here and behind it
        // below.
        png_set_filler(pPng, ubGlobalAlpha, PNG_FILLER_BEFORE);
    }
    if ((uiTransforms & T_FILLER_AFTER) != 0)
    {
        png_set_filler(pPng, ubGlobalAlpha, PNG_FILLER_AFTER);
    }
    if ((uiTransforms & T_SWAP_ALPHA) != 0)
    {
        png_set_swap_alpha(pPng);
    }
    if ((uiTransforms & T_BGR) != 0)
    {
        png_set_bgr(pPng);
    }
    if ((uiTransforms & T_565) != 0)
    {
        png_set_read_user_transform_fn(pPng, &PngPack565);
    }
    if ((uiTransforms & T_4444) != 0)
    {
        png_set_read_user_transform_fn(pPng, &Pack4444);
    }
}

// Tests the top byte of the format code. ReadPng and LoadImg both rely on it to decide whether
// rows are closed up and copied.
bool IsSixteenBit(Qo_UInt32 uiFormat) { return (uiFormat >> 24) == 2; }

// The bytes a row holds before the 16-bit packing.
Qo_UInt64 RowBytesFor(Qo_UInt32 uiFormat, Qo_UInt64 width, unsigned uiBytesPerPixel)
{
    // The packing runs inside the library's row buffer, so the rows must first have room for 3 or
    // 4 bytes a pixel. A 565 image 10 pixels wide needs 30 bytes a row here, although only 20
    // remain after packing.
    switch (uiFormat)
    {
    case COLOR_FORMAT_RGB565:
    case COLOR_FORMAT_BGR565:
        return width * 3;
    case COLOR_FORMAT_GRAB4444:
    case COLOR_FORMAT_4444:
    case COLOR_FORMAT_ARGB4444:
    case COLOR_FORMAT_RGBA4444:
        return width * 4;
    default:
        return width * uiBytesPerPixel;
    }
}

// The libpng structures; destroyed however the load ends.
struct PngStructs
{
    png_structp pPng = nullptr;
    png_infop pInfo = nullptr;
    ~PngStructs() { Destroy(); }
    // Can be called twice: the pointers are cleared, so the destructor does nothing after the
    // explicit call in LoadImg.
    void Destroy()
    {
        if (pPng != nullptr)
        {
            png_destroy_read_struct(&pPng, pInfo != nullptr ? &pInfo : nullptr, nullptr);
        }
        pPng = nullptr;
        pInfo = nullptr;
    }
};

// Tells LoadImg how to end: OUTCOME_UNKNOWN_FORMAT becomes an exception, the other failures return
// false, and OUTCOME_LIBRARY_ERROR is logged there because the jump itself logs nothing.
enum Outcome_t
{
    OUTCOME_DONE,
    OUTCOME_FAILED,
    OUTCOME_LIBRARY_ERROR,
    OUTCOME_UNKNOWN_FORMAT
};

// The part of the load the library may jump out of. It owns no object with
// a destructor: what it allocates is handed back through the pointers, so
// that the caller frees it on every path.
Outcome_t ReadPng(PngStructs& png, CGUIImageData& image, Qo_File& file, Qo_UByte** ppBlock, png_bytep** ppRows)
{
    // Must come before the first library call in this function, since JumpBack returns to this
    // point. The error path reads no local that was changed later.
    if (setjmp(png_jmpbuf(png.pPng)) != 0)
    {
        return OUTCOME_LIBRARY_ERROR;
    }
    png_set_read_fn(png.pPng, &file, &ReadFromFile);
    // LoadImg has already consumed the signature, so the library must start at the first chunk
    // instead of looking for it again.
    png_set_sig_bytes(png.pPng, SIGNATURE_SIZE);
    // Has to be set before png_read_info, which then rejects a larger header through the error
    // path.
    png_set_user_limits(png.pPng, CGUIImageDecoder::MAX_DIMENSION, CGUIImageDecoder::MAX_DIMENSION);
    png_read_info(png.pPng, png.pInfo);
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int iBitDepth = 0;
    int iColorType = 0;
    png_get_IHDR(png.pPng, png.pInfo, &width, &height, &iBitDepth, &iColorType, nullptr, nullptr, nullptr);
    // The table, the packing and the row sizes all count one byte per channel. A 16-bit RGB row of
    // 10 pixels shrinks from 60 to 30 bytes.
    if (iBitDepth == 16)
    {
        png_set_strip_16(png.pPng);
    }
    // Grey of 1, 2 or 4 bits arrives as one byte a pixel like 8-bit grey.
    if (iColorType == PNG_COLOR_TYPE_GRAY && iBitDepth < 8)
    {
        png_set_expand_gray_1_2_4_to_8(png.pPng);
    }
    const int iColumn = ColorTypeColumn(iColorType);
    bool bHasAlpha = iColorType == PNG_COLOR_TYPE_GRAY_ALPHA || iColorType == PNG_COLOR_TYPE_RGB_ALPHA;
    // Without a requested format the rows are taken as the file has them. Palette and grey with
    // alpha have no matching format here, so they are refused.
    if (image.GetFormat() == COLOR_FORMAT_NONE)
    {
        switch (iColorType)
        {
        case PNG_COLOR_TYPE_GRAY:
            image.SetFormat(COLOR_FORMAT_A8);
            break;
        case PNG_COLOR_TYPE_RGB:
            image.SetFormat(COLOR_FORMAT_RGB24);
            break;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            image.SetFormat(COLOR_FORMAT_RGBA32);
            break;
        case PNG_COLOR_TYPE_PALETTE:
            LogError("CGUIImageDecoderPNG::LoadImg: Unhandled PNG color type PNG_COLOR_TYPE_PALETTE (without "
                     "transformation)\n");
            return OUTCOME_FAILED;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            LogError("CGUIImageDecoderPNG::LoadImg: Unhandled PNG color type PNG_COLOR_TYPE_GRAY_ALPHA (without "
                     "transformation)\n");
            return OUTCOME_FAILED;
        default:
            LogText(std::string("CGUIImageDecoderPNG::LoadImg: Unknown PNG color type (without transformation): ") +
                    std::to_string(iColorType) + "\n");
            return OUTCOME_FAILED;
        }
    }
    else
    {
        if (iColumn < 0)
        {
            LogText(std::string("CGUIImageDecoderPNG::LoadImg: Unknown PNG color type (with transformation: ") +
                    std::to_string(iColorType) + "\n");
            return OUTCOME_FAILED;
        }
        const unsigned uiTransforms = TransformsFor(image.GetFormat(), iColumn);
        // Reached for example when an RGB image with alpha is to become a 4444 format. LoadImg
        // throws for this outcome.
        if ((uiTransforms & T_ERROR) != 0)
        {
            return OUTCOME_UNKNOWN_FORMAT;
        }
        // A palette's transparency chunk becomes alpha when it is expanded.
        if ((uiTransforms & T_PALETTE_TO_RGB) != 0 && (uiTransforms & T_STRIP_ALPHA) == 0 &&
            png_get_valid(png.pPng, png.pInfo, PNG_INFO_tRNS) != 0)
        {
            bHasAlpha = true;
        }
        ApplyTransforms(png.pPng, uiTransforms, image.GetGlobalAlpha());
    }
    image.SetHasAlpha(bHasAlpha);
    double fileGamma = 0.0;
    if (png_get_gAMA(png.pPng, png.pInfo, &fileGamma) != 0)
    {
        // Corrects for a display gamma of 2.2, only if the file states its own. A file gamma of
        // 0.45455 makes the product about 1, so the samples stay practically unchanged.
        png_set_gamma(png.pPng, 2.2, fileGamma);
    }
    png_set_interlace_handling(png.pPng);
    // Every transformation must be set before this call. It updates the info structure to describe
    // the transformed rows, which the row size check below depends on.
    png_read_update_info(png.pPng, png.pInfo);
    image.SetWidth(png_get_image_width(png.pPng, png.pInfo));
    image.SetHeight(png_get_image_height(png.pPng, png.pInfo));
    // The library keeps each side within the cap; the pixel count is checked here.
    if (static_cast<Qo_UInt64>(image.GetWidth()) * image.GetHeight() > CGUIImageDecoder::MAX_PIXELS)
    {
        LogError("CGUIImageDecoderPNG::LoadImg: Unsupported image size.\n");
        return OUTCOME_FAILED;
    }
    const Qo_UInt32 uiFormat = image.GetFormat();
    const Qo_UInt64 expectedRow = RowBytesFor(uiFormat, image.GetWidth(), image.GetBytesPerPixel());
    const Qo_UInt64 libraryRow = png_get_rowbytes(png.pPng, png.pInfo);
    // The library writes its own row length into each row of the block, so a longer row would run
    // past its slot and, in the last row, past the block.
    if (expectedRow < libraryRow)
    {
        LogText(std::string("CGUIImageDecoderPNG::LoadImg: transformation error: image row size (") +
                std::to_string(expectedRow) + " Bytes) is not equal to PNG's rowbytes value (" +
                std::to_string(libraryRow) + " Bytes).\n");
        return OUTCOME_FAILED;
    }
    const Qo_UInt32 uiHeight = image.GetHeight();
    *ppRows = static_cast<png_bytep*>(Qo_Malloc(sizeof(png_bytep) * uiHeight));
    *ppBlock = static_cast<Qo_UByte*>(Qo_Malloc(static_cast<size_t>(expectedRow * uiHeight)));
    // Both pointers are already in the caller's variables, so whichever allocation succeeded is
    // freed by LoadImg.
    if (*ppRows == nullptr || *ppBlock == nullptr)
    {
        return OUTCOME_FAILED;
    }
    Qo_MemSet(*ppBlock, 0, static_cast<size_t>(expectedRow * uiHeight));
    for (Qo_UInt32 r = 0; r < uiHeight; ++r)
    {
        (*ppRows)[r] = *ppBlock + static_cast<size_t>(expectedRow) * r;
    }
    png_read_image(png.pPng, *ppRows);
    // Reads the chunks after the pixels; an error there still fails the load.
    png_read_end(png.pPng, nullptr);
    if (IsSixteenBit(uiFormat))
    {
        // The row transformations left 2-byte pixels at the start of wider rows.
        const size_t packedRow = static_cast<size_t>(image.GetWidth()) * 2;
        // Row 0 is already in place. At a width of 10 in RGB565, row 1 moves from byte 30 to 20
        // and row 2 from 60 to 40. Source and target can overlap, hence memmove, and going upwards
        // never overwrites a row that has yet to move.
        for (Qo_UInt32 r = 1; r < uiHeight; ++r)
        {
            std::memmove(*ppBlock + packedRow * r, (*ppRows)[r], packedRow);
        }
    }
    return OUTCOME_DONE;
}
} // namespace

CGUIImageDecoderPNG::CGUIImageDecoderPNG()
{
    SetAllFormatsSupported();
    AddExtension("*.png");
}

CGUIImageDecoderPNG::~CGUIImageDecoderPNG() = default;

bool CGUIImageDecoderPNG::LoadImg(CGUIImageData& image, Qo_File& file)
{
    if (!BeginLoad(image, file))
    {
        return false;
    }
    png_byte aSignature[SIGNATURE_SIZE] = {};
    // A file of another type is turned down without a log line.
    if (file.Read(aSignature, SIGNATURE_SIZE) != SIGNATURE_SIZE || png_sig_cmp(aSignature, 0, SIGNATURE_SIZE) != 0)
    {
        return false;
    }
    PngStructs png;
    png.pPng = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, &JumpBack, &IgnoreWarning);
    png.pInfo = png.pPng != nullptr ? png_create_info_struct(png.pPng) : nullptr;
    // One test covers both creations, because pInfo stays null when pPng is null. The destructor
    // releases a pPng that was created alone.
    if (png.pInfo == nullptr)
    {
        return false;
    }
    Qo_UByte* pBlock = nullptr;
    png_bytep* pRows = nullptr;
    const Outcome_t outcome = ReadPng(png, image, file, &pBlock, &pRows);
    // The library is finished with the row pointers, so the structures and the row table go before
    // the outcome is examined. The block stays until its case decides.
    png.Destroy();
    Qo_Free(pRows);
    switch (outcome)
    {
    case OUTCOME_DONE:
        // The block is still sized for the unpacked rows, so the packed pixels at its start move
        // to a smaller allocation. If that fails, the large block has been freed all the same.
        if (IsSixteenBit(image.GetFormat()))
        {
            // Exactly width x height x 2 bytes.
            Qo_UByte* pPacked = static_cast<Qo_UByte*>(Qo_Malloc(static_cast<size_t>(image.GetDataSize())));
            if (pPacked != nullptr)
            {
                Qo_MemCopy(pPacked, pBlock, static_cast<size_t>(image.GetDataSize()));
            }
            Qo_Free(pBlock);
            pBlock = pPacked;
            if (pBlock == nullptr)
            {
                return false;
            }
        }
        // The image takes over the block, so this path must not reach the Qo_Free at the end.
        image.SetData(pBlock);
        return true;
    case OUTCOME_LIBRARY_ERROR:
        LogError("CGUIImageDecoderPNG::LoadImg: libPNG error, png_destroy_read_struct() will be called.\n");
        break;
    case OUTCOME_UNKNOWN_FORMAT:
        // Freed before the throw, because nothing else would release this raw pointer.
        Qo_Free(pBlock);
        LogError("CGUIImageDecoderPNG::LoadImg: Unknown destination format.\n");
        throw CGUIException();
    case OUTCOME_FAILED:
        break;
    }
    Qo_Free(pBlock);
    return false;
}

#endif // VELTRA_PLAYER_BUILD
