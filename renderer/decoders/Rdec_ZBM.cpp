/*
 * Turns a ZBM file into an RGB565 bitmap and an optional A8 alpha bitmap without converting
 * pixels. Open stores the header that the getters and CreateBitmaps read, so it comes first.
 * CreateBitmaps locates both planes, checks that the file holds them, and passes them to HandOver.
 */
#include "decoders/Rdec_ZBM.h"

#include "core/Pexl_PixelType.h"
#include "decoders/Pexl_File.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Rdec_Limits.h"
#include "decoders/Rdec_PixelBlock.h"
#include "pixel/Pexl_LittleEndian.h"


namespace {

constexpr size_t kZbmWidthField = 4;
constexpr size_t kZbmHeightField = 8;
// Read as the offset of the alpha plane from the pixels.
constexpr size_t kColorSizeField = 12;
// Read as a flag: non-zero when an alpha plane follows.
constexpr size_t kAlphaSizeField = 16;

} // namespace

Rdec_ZBM::~Rdec_ZBM() = default;

bool Rdec_ZBM::Open(Pexl_File* file)
{
    return ReadHeader(file, m_header, kHeaderBytes, "ZBM");
}

uint32_t Rdec_ZBM::GetWidth() const
{
    return Pexl_LittleEndian::Read32(m_header + kZbmWidthField);
}

uint32_t Rdec_ZBM::GetHeight() const
{
    return Pexl_LittleEndian::Read32(m_header + kZbmHeightField);
}

// The colour plane alone; alpha is not counted.
uint32_t Rdec_ZBM::GetBitsPerPixel() const
{
    return 16;
}

bool Rdec_ZBM::CreateBitmaps(Pexl_Screen* screen, Pexl_ImageRecord* record)
{
    const uint64_t width = GetWidth();
    const uint64_t height = GetHeight();
    if (screen == nullptr || record == nullptr || m_file == nullptr || !Rdec_Limits::Accepts(width, height)) {
        return false;
    }
    const uint64_t pixels = width * height;
    const uint64_t colorBytes = pixels * 2;
    const bool hasAlpha = Pexl_LittleEndian::Read32(m_header + kAlphaSizeField) != 0;
    const uint8_t* data = m_file->GetData();
    // For a 10 x 10 image read from a file the alpha plane starts at 20 + 200 = 220; in memory the
    // header field replaces the 200.
    const uint64_t alphaOffset =
        kHeaderBytes + (data != nullptr ? Pexl_LittleEndian::Read32(m_header + kColorSizeField) : colorBytes);
    const uint64_t size = m_file->GetSize();
    // Comparing size with alphaOffset first keeps the subtraction from wrapping. Alpha takes one
    // byte a pixel, so the remainder is compared with the pixel count itself.
    if (size < kHeaderBytes + colorBytes || (hasAlpha && (size < alphaOffset || size - alphaOffset < pixels))) {
        return false;
    }

    Rdec_PixelBlock color = Rdec_PixelBlock::Take(*m_file, kHeaderBytes, colorBytes);
    Rdec_PixelBlock alpha;
    if (hasAlpha) {
        alpha = Rdec_PixelBlock::Take(*m_file, alphaOffset, pixels);
    }
    return HandOver(screen, record, color, Pexl_PixelType::RGB565, alpha, Pexl_PixelType::A8, GetWidth(),
        GetHeight());
}
