#include "ResourceConverterRuneSet.h"

#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"
#include "Qo_File.h"
#include "ResourceConverter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <iterator>
#include <memory>
#include <vector>

namespace
{
const char* const RUNESET_LOG_NAME = "ResourceConverterRuneSet";
// The horizontal resolution is 67/72 of the vertical one: the targets'
// pixels are that much wider than high.
constexpr FT_UInt RUNESET_HORIZONTAL_DPI = 67;
constexpr FT_UInt RUNESET_VERTICAL_DPI = 72;
// Rendered coverage only: embedded bitmaps would come in other pixel modes.
constexpr FT_Int32 RUNESET_LOAD_FLAGS = FT_LOAD_RENDER | FT_LOAD_NO_BITMAP;
constexpr Qo_UByte RUNESET_GREY4_TO_GREY8 = 17;

[[noreturn]] void FailRuneSet(const Qo_String& text)
{
    qev::ResourceConverter::Fail(RUNESET_LOG_NAME, "::ConvertFonts: " + text);
}

struct RuneSetFaceDeleter
{
    void operator()(FT_FaceRec_* pFace) const { FT_Done_Face(pFace); }
};

// The number of significant bits: 0 for 0, 1 for 1, 2 for 2 and 3, ...
Qo_UInt32 RuneSetBitWidth(Qo_UInt32 uiValue)
{
    Qo_UInt32 uiBits = 0;
    while (uiValue != 0)
    {
        ++uiBits;
        uiValue >>= 1;
    }
    return uiBits;
}

Qo_UInt32 RuneSetMagnitude(Qo_Int32 iValue)
{
    return iValue < 0 ? 0u - static_cast<Qo_UInt32>(iValue) : static_cast<Qo_UInt32>(iValue);
}

// Values least significant bit first, each byte filled from its least
// significant bit upwards; the last byte is completed with zero bits.
class RuneSetBitStream
{
public:
    void Put(Qo_UInt32 uiValue, Qo_UInt32 uiBits)
    {
        for (Qo_UInt32 i = 0; i < uiBits; ++i)
        {
            if (m_uiUsed % 8 == 0)
                m_Bytes.push_back(0);
            if ((uiValue >> i) & 1u)
                m_Bytes.back() = static_cast<Qo_UByte>(m_Bytes.back() | (1u << (m_uiUsed % 8)));
            ++m_uiUsed;
        }
    }
    // A magnitude in bits - 1 bits, then the sign bit (1 = negative).
    void PutSigned(Qo_Int32 iValue, Qo_UInt32 uiBits)
    {
        Put(RuneSetMagnitude(iValue), uiBits - 1);
        Put(iValue < 0 ? 1u : 0u, 1);
    }
    const std::vector<Qo_UByte>& GetBytes() const { return m_Bytes; }

private:
    std::vector<Qo_UByte> m_Bytes;
    std::size_t m_uiUsed = 0;
};

// The field widths of the glyph table, in the file's order.
struct RuneSetFieldWidths
{
    Qo_UInt32 uiWidth = 0;
    Qo_UInt32 uiRows = 0;
    Qo_UInt32 uiLeft = 0;
    Qo_UInt32 uiTop = 0;
    Qo_UInt32 uiAdvance = 0;
    Qo_UInt32 uiOffset = 0;
};

// The advance is packed as its 32-bit pattern, so that a negative advance
// (which no ordinary font has) still comes back whole.
RuneSetFieldWidths RuneSetWidthsOf(const RuneSetGlyphList& glyphs)
{
    Qo_UInt32 uiWidth = 0, uiRows = 0, uiLeft = 0, uiTop = 0, uiAdvance = 0, uiOffset = 0;
    for (const RuneSetGlyph& glyph : glyphs)
    {
        uiWidth = std::max(uiWidth, glyph.GetWidth());
        uiRows = std::max(uiRows, glyph.GetRows());
        uiLeft = std::max(uiLeft, RuneSetMagnitude(glyph.GetLeft()));
        uiTop = std::max(uiTop, RuneSetMagnitude(glyph.GetTop()));
        uiAdvance = std::max(uiAdvance, static_cast<Qo_UInt32>(glyph.GetAdvance()));
        uiOffset = std::max(uiOffset, glyph.GetOffset());
    }
    RuneSetFieldWidths widths;
    widths.uiWidth = RuneSetBitWidth(uiWidth);
    widths.uiRows = RuneSetBitWidth(uiRows);
    widths.uiLeft = RuneSetBitWidth(uiLeft) + 1;
    widths.uiTop = RuneSetBitWidth(uiTop) + 1;
    widths.uiAdvance = RuneSetBitWidth(uiAdvance);
    widths.uiOffset = RuneSetBitWidth(uiOffset);
    return widths;
}

void RuneSetWriteHeader(Qo_File& file, const RuneSetGlyphList& glyphs, const RuneSetFontMetrics& metrics,
                        Qo_UInt32 uiTableOffset, const RuneSetFieldWidths& widths, Qo_UInt32 uiNameOffset, bool bA4)
{
    const Qo_UInt32 aHeader[] = {
        glyphs.GetVersion(),
        glyphs.GetCount(),
        static_cast<Qo_UInt32>(metrics.iAscender),
        static_cast<Qo_UInt32>(metrics.iDescender),
        static_cast<Qo_UInt32>(metrics.iLineHeight),
        static_cast<Qo_UInt32>(metrics.iMaxAdvance),
        metrics.uiXPixelsPerEM,
        metrics.uiYPixelsPerEM,
        metrics.uiEMHeight,
        uiTableOffset,
        widths.uiWidth,
        widths.uiRows,
        widths.uiLeft,
        widths.uiTop,
        widths.uiAdvance,
        widths.uiOffset,
        uiNameOffset,
        0xFFFFFFFFu,
        0,
        0,
        bA4 ? 1u : 0u,
    };
    static_assert(sizeof(aHeader) == ResourceConverterRuneSet::HEADER_SIZE, "the header's fields");
    file.Write32(aHeader, static_cast<unsigned>(std::size(aHeader)));
}

// A8 stores each coverage byte; A4 the top four bits of two pixels a byte,
// the first in the low nibble, every row starting on a byte boundary.
void RuneSetWritePixels(Qo_File& file, const RuneSetGlyph& glyph, bool bA4)
{
    std::vector<Qo_UByte> bytes;
    for (Qo_UInt32 y = 0; y < glyph.GetRows(); ++y)
    {
        for (Qo_UInt32 x = 0; x < glyph.GetWidth(); x += bA4 ? 2 : 1)
        {
            if (!bA4)
            {
                bytes.push_back(glyph.GetPixel(x, y));
                continue;
            }
            const Qo_UByte ubLow = static_cast<Qo_UByte>(glyph.GetPixel(x, y) >> 4);
            const Qo_UByte ubHigh = x + 1 < glyph.GetWidth() ? static_cast<Qo_UByte>(glyph.GetPixel(x + 1, y) >> 4) : 0;
            bytes.push_back(static_cast<Qo_UByte>(ubLow | (ubHigh << 4)));
        }
    }
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<unsigned>(bytes.size()));
}
} // namespace

ResourceConverterRuneSet::ResourceConverterRuneSet()
{
    FT_Library library = nullptr;
    // Without a library every conversion fails as for a font that does not
    // open.
    if (FT_Init_FreeType(&library) == 0)
        m_pLibrary = library;
}

ResourceConverterRuneSet::~ResourceConverterRuneSet()
{
    if (m_pLibrary != nullptr)
        FT_Done_FreeType(m_pLibrary);
}

std::vector<Qo_UByte> ResourceConverterRuneSet::CopyCoverage(const FT_Bitmap& bitmap)
{
    // Rows are found by the bitmap's pitch, which may hold padding, and which
    // is negative for a bitmap stored bottom row first.
    const Qo_UInt32 uiWidth = bitmap.width;
    const Qo_UInt32 uiRows = bitmap.rows;
    std::vector<Qo_UByte> pixels(static_cast<std::size_t>(uiWidth) * uiRows, 0);
    if (bitmap.buffer == nullptr)
        return pixels;
    const long lPitch = bitmap.pitch;
    for (Qo_UInt32 y = 0; y < uiRows; ++y)
    {
        const long lRow = lPitch >= 0 ? static_cast<long>(y) * lPitch : static_cast<long>(uiRows - 1 - y) * -lPitch;
        const unsigned char* pRow = bitmap.buffer + lRow;
        Qo_UByte* pOut = pixels.data() + static_cast<std::size_t>(y) * uiWidth;
        for (Qo_UInt32 x = 0; x < uiWidth; ++x)
        {
            switch (bitmap.pixel_mode)
            {
            case FT_PIXEL_MODE_GRAY:
                pOut[x] = pRow[x];
                break;
            case FT_PIXEL_MODE_GRAY4:
            {
                // Two pixels a byte, the first in the high nibble.
                const Qo_UByte ubPair = pRow[x / 2];
                pOut[x] = static_cast<Qo_UByte>(((x % 2 == 0) ? (ubPair >> 4) : (ubPair & 0x0F)) * RUNESET_GREY4_TO_GREY8);
                break;
            }
            default:
                // Not produced with the load flags used: the glyph stays blank.
                break;
            }
        }
    }
    return pixels;
}

void ResourceConverterRuneSet::SetCharacterLimit(Qo_UInt32 uiLimit)
{
    m_uiCharacterLimit = std::min(uiLimit, MAX_CHARACTER_LIMIT);
}

Qo_String ResourceConverterRuneSet::ConvertFonts(Qo_String& result, const Qo_String& fontPath, Qo_UInt32 uiSize,
                                                 bool bA4)
{
    m_Glyphs.Clear();
    const std::unique_ptr<char[]> pPath(fontPath.ToUTF8Copy());
    FT_Face pOpened = nullptr;
    if (m_pLibrary == nullptr || !CommonHelpers::IsReadableFile(fontPath) ||
        FT_New_Face(m_pLibrary, pPath.get(), 0, &pOpened) != 0)
        FailRuneSet("Unable to load font '" + fontPath + "'\n");
    const std::unique_ptr<FT_FaceRec_, RuneSetFaceDeleter> pFace(pOpened);

    const double dHeight = static_cast<double>(uiSize) * 64.0 + 0.5;
    if (dHeight > static_cast<double>(INT_MAX) ||
        FT_Set_Char_Size(pFace.get(), 0, static_cast<FT_F26Dot6>(static_cast<int>(dHeight)), RUNESET_HORIZONTAL_DPI,
                         RUNESET_VERTICAL_DPI) != 0)
        FailRuneSet("Unable to set size " + Qo_String(uiSize) + " to font '" + fontPath + "'\n");

    const FT_Size_Metrics& size = pFace->size->metrics;
    RuneSetFontMetrics metrics;
    metrics.iAscender = static_cast<Qo_Int32>(size.ascender);
    metrics.iDescender = static_cast<Qo_Int32>(size.descender);
    metrics.iLineHeight = static_cast<Qo_Int32>(size.height);
    metrics.iMaxAdvance = static_cast<Qo_Int32>(size.max_advance);
    metrics.uiXPixelsPerEM = size.x_ppem;
    metrics.uiYPixelsPerEM = size.y_ppem;
    metrics.uiEMHeight = static_cast<Qo_UInt32>((FT_MulFix(pFace->units_per_EM, size.y_scale) + 63) >> 6);

    FT_UInt uiIndex = 0;
    for (FT_ULong ulCode = FT_Get_First_Char(pFace.get(), &uiIndex); uiIndex != 0 && ulCode < m_uiCharacterLimit;
         ulCode = FT_Get_Next_Char(pFace.get(), ulCode, &uiIndex))
    {
        if (FT_Load_Glyph(pFace.get(), uiIndex, RUNESET_LOAD_FLAGS) != 0)
            FailRuneSet("Unable to render glyphindex " + Qo_String(static_cast<Qo_UInt32>(uiIndex)) + "\n");
        const FT_GlyphSlot pSlot = pFace->glyph;
        m_Glyphs.Append(RuneSetGlyph(static_cast<Qo_UInt32>(ulCode), pSlot->bitmap.width, pSlot->bitmap.rows,
                                     pSlot->bitmap_left, pSlot->bitmap_top, static_cast<Qo_Int32>(pSlot->advance.x),
                                     CopyCoverage(pSlot->bitmap)));
    }

    const Qo_String outputPath =
        qev::ResourceConverter::MakeOutputPath(fontPath, "_" + Qo_String(uiSize) + (bA4 ? ".bm4" : ".bm8"));
    WriteFile(outputPath, metrics, pFace->family_name != nullptr ? std::string(pFace->family_name) : std::string(),
              bA4);
    result = outputPath;
    return outputPath;
}

void ResourceConverterRuneSet::WriteFile(const Qo_String& path, const RuneSetFontMetrics& metrics,
                                         const std::string& familyName, bool bA4)
{
    // Checked before anything is created, so that no file without glyphs
    // is left behind.
    if (m_Glyphs.IsEmpty())
        FailRuneSet("No glyphs to write into '" + path + "'\n");
    std::unique_ptr<Qo_File> pFile;
    // Without the output folder the name alone would land in the file
    // system's root.
    if (!qev::ResourceConverter::GetOutputFolder().IsEmpty())
        pFile.reset(CGUIFileSysWrapWin::GetInstance()->OpenReplacingFile(path));
    if (pFile == nullptr || !pFile->IsOpen() || pFile->GetErrorCode() != Qo_File::ERROR_NONE)
        FailRuneSet("Unable to create file '" + path + "'\n");
    pFile->SetByteOrder(Qo_File::MODE_NATIVE);

    RuneSetWriteHeader(*pFile, m_Glyphs, metrics, 0, RuneSetFieldWidths(), 0, bA4);
    const std::vector<RuneSetGlyphList::Range_t> ranges = m_Glyphs.GetRanges();
    const Qo_UInt16 usRangeCount = static_cast<Qo_UInt16>(ranges.size());
    pFile->Write16(&usRangeCount, 1);
    for (const RuneSetGlyphList::Range_t& range : ranges)
    {
        const Qo_UInt16 aRange[] = {static_cast<Qo_UInt16>(range.first), static_cast<Qo_UInt16>(range.second)};
        pFile->Write16(aRange, 2);
    }

    const Qo_UInt32 uiNameOffset = pFile->GetCurrentPos();
    pFile->WriteString(familyName.c_str(), true);

    for (RuneSetGlyph& glyph : m_Glyphs)
    {
        glyph.SetOffset(pFile->GetCurrentPos());
        RuneSetWritePixels(*pFile, glyph, bA4);
    }

    const Qo_UInt32 uiTableOffset = pFile->GetCurrentPos();
    const RuneSetFieldWidths widths = RuneSetWidthsOf(m_Glyphs);
    RuneSetBitStream table;
    for (const RuneSetGlyph& glyph : m_Glyphs)
    {
        table.Put(glyph.GetWidth(), widths.uiWidth);
        table.Put(glyph.GetRows(), widths.uiRows);
        table.PutSigned(glyph.GetLeft(), widths.uiLeft);
        table.PutSigned(glyph.GetTop(), widths.uiTop);
        table.Put(static_cast<Qo_UInt32>(glyph.GetAdvance()), widths.uiAdvance);
        table.Put(glyph.GetOffset(), widths.uiOffset);
    }
    if (!table.GetBytes().empty())
        pFile->Write(table.GetBytes().data(), static_cast<unsigned>(table.GetBytes().size()));

    // A successful seek clears the file's error state: each part is checked
    // before the next seek.
    bool bWritten = pFile->GetErrorCode() == Qo_File::ERROR_NONE && pFile->Seek(0, Qo_File::SEEK_FROM_BEGIN);
    if (bWritten)
    {
        RuneSetWriteHeader(*pFile, m_Glyphs, metrics, uiTableOffset, widths, uiNameOffset, bA4);
        bWritten = pFile->GetErrorCode() == Qo_File::ERROR_NONE && pFile->Seek(0, Qo_File::SEEK_FROM_END);
    }
    if (!bWritten)
        FailRuneSet("Unable to write file '" + path + "'\n");
}
