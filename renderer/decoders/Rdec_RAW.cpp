/*
 * Turns a file of plain pixels into a colour bitmap and, where the header names a usable alpha
 * format, an alpha bitmap. Open keeps the header in m_header, and the getters and CreateBitmaps
 * decode its fields from there on each call, so Open has to succeed first. CreateBitmaps maps the
 * format codes to pixel types, checks the file size against both planes, takes the planes as
 * blocks and passes them to HandOver.
 */
#include "decoders/Rdec_RAW.h"

#include "core/Pexl_PixelType.h"
#include "decoders/Pexl_File.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelBlock.h"
#include "pixel/Pexl_LittleEndian.h"

#include <cstring>

namespace {

constexpr size_t kRawWidthField = 4;
constexpr size_t kRawHeightField = 8;
constexpr size_t kColorFormatField = 12;
constexpr size_t kAlphaFormatField = 16;

// The top byte of a format code is its bytes per pixel: 0x2000003 >> 24 gives 2. The 64-bit result
// keeps products with pixel counts in 64 bits.
uint64_t FormatBytes(uint32_t formatCode)
{
    return formatCode >> 24;
}

// The grey bytes as RGB565 words: five bits of grey for red and blue, six for green.
Rdec_PixelBlock WidenGrey(const uint8_t* grey, uint64_t pixels)
{
    Rdec_PixelBlock block = Rdec_PixelBlock::Allocate(pixels * 2);
    uint8_t* out = block.GetBytes();
    for (uint64_t i = 0; i < pixels; ++i) {
        const uint32_t g = grey[i];
        // The factor 0x0801 puts the five bits at bit 11 and bit 0 at once; 32 moves the six bits
        // to bit 5. Grey 200 gives 25 * 0x0801 + 50 * 32 = 0xCE59.
        const uint16_t word = static_cast<uint16_t>((g >> 3) * 0x0801 + (g >> 2) * 32);
        std::memcpy(out + i * 2, &word, sizeof(word));
    }
    return block;
}

} // namespace

Rdec_RAW::~Rdec_RAW() = default;

bool Rdec_RAW::Open(Pexl_File* file)
{
    return ReadHeader(file, m_header, kHeaderBytes, "RAW ");
}

uint32_t Rdec_RAW::GetWidth() const
{
    return Pexl_LittleEndian::Read32(m_header + kRawWidthField);
}

uint32_t Rdec_RAW::GetHeight() const
{
    return Pexl_LittleEndian::Read32(m_header + kRawHeightField);
}

uint32_t Rdec_RAW::GetBitsPerPixel() const
{
    return static_cast<uint32_t>(FormatBytes(Pexl_LittleEndian::Read32(m_header + kColorFormatField)) * 8);
}

uint32_t Rdec_RAW::PixelTypeOf(uint32_t formatCode)
{
    switch (formatCode) {
    case 0x1000000:
        return Pexl_PixelType::A8;
    case kGreyFormat:
    case 0x2000000:
        return Pexl_PixelType::RGB565;
    case 0x2000003:
        return Pexl_PixelType::ARGB4444;
    case 0x4000003:
        return Pexl_PixelType::ARGB32;
    case 0x4000004:
        return Pexl_PixelType::RGB32;
    default:
        return 0;
    }
}

bool Rdec_RAW::CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record)
{
    const uint32_t colorFormat = Pexl_LittleEndian::Read32(m_header + kColorFormatField);
    const uint32_t alphaFormat = Pexl_LittleEndian::Read32(m_header + kAlphaFormatField);
    const uint32_t colorType = PixelTypeOf(colorFormat);
    const uint64_t width = GetWidth();
    const uint64_t height = GetHeight();
    if (screen == nullptr || record == nullptr || m_file == nullptr || colorType == 0 ||
        !Rdec_Limits::Accepts(width, height)) {
        return false;
    }
    // A grey alpha code would need widening as well; it names no plane a bitmap can stand on.
    const uint32_t alphaType = alphaFormat == kGreyFormat ? 0 : PixelTypeOf(alphaFormat);
    const uint64_t pixels = width * height;
    const uint64_t colorBytes = pixels * FormatBytes(colorFormat);
    // An alpha code without a pixel type counts as no plane, not as an error.
    const uint64_t alphaBytes = alphaType != 0 ? pixels * FormatBytes(alphaFormat) : 0;
    const uint64_t size = m_file->GetSize();
    // The first test keeps the unsigned subtraction from wrapping. A 10 x 10 RGB565 image with an
    // A8 plane needs 20 + 200 + 100 = 320 bytes.
    if (size < kHeaderBytes || size - kHeaderBytes < colorBytes + alphaBytes) {
        return false;
    }

    // Counted from the bytes stored in the file, so widening grey does not move it.
    const uint64_t alphaOffset = kHeaderBytes + colorBytes;
    Rdec_PixelBlock color = Rdec_PixelBlock::Take(*m_file, kHeaderBytes, colorBytes);
    if (colorFormat == kGreyFormat && !color.IsEmpty()) {
        color = WidenGrey(color.GetBytes(), pixels);
    }
    Rdec_PixelBlock alpha;
    if (alphaType != 0) {
        alpha = Rdec_PixelBlock::Take(*m_file, alphaOffset, alphaBytes);
    }
    return HandOver(screen, record, color, colorType, alpha, alphaType, GetWidth(), GetHeight());
}
