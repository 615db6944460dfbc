// The importer's channel data and layer bitmaps: channels decoded while the
// document is read, and the bitmaps of the pixel layers written and
// registered with the project one import step at a time.

#include "CPSDImporter.h"

#include "CGUIFileSysWrapWin.h"
#include "CommonHelpers.h"
#include "ImageIDManager.h"
#include "PSDInputStream.h"
#include "Qo_File.h"
#include "StandardImageID.h"
#include "TerminationRequestedException.h"
#include "Workspace.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace
{

// The largest width and height a document's layer may have.
const Qo_Int64 MAXIMUM_LAYER_SIZE = 30000;

// Input of the zip decoder taken from the file at a time.
const Qo_UInt32 ZIP_INPUT_CHUNK = 65536;

// One row of PackBits onto the end of the buffer: a header h from 0 to 127
// copies the next h + 1 bytes, one from -1 to -128 repeats the next byte
// 1 - h times. Nothing is read past the row, nothing written past capacity.
void UnpackBitsRow(const std::vector<Qo_UByte>& row, Qo_UInt64 capacity, std::vector<Qo_UByte>& buffer)
{
    size_t i = 0;
    while (i < row.size())
    {
        const int header = static_cast<signed char>(row[i++]);
        if (header >= 0)
        {
            const size_t count = std::min<size_t>(static_cast<size_t>(header) + 1, row.size() - i);
            const size_t room = static_cast<size_t>(std::min<Qo_UInt64>(count, capacity - buffer.size()));
            buffer.insert(buffer.end(), row.begin() + static_cast<long>(i), row.begin() + static_cast<long>(i + room));
            i += count;
        }
        else
        {
            if (i >= row.size())
                return;
            const size_t count = static_cast<size_t>((1 - header) & 0xFF);
            const size_t room = static_cast<size_t>(std::min<Qo_UInt64>(count, capacity - buffer.size()));
            buffer.insert(buffer.end(), room, row[i]);
            ++i;
        }
    }
}

// The sample of a planar channel at pixel k: its first byte (the high one of
// 16-bit samples); 0 past what the channel's data filled.
Qo_UByte SampleAt(const std::vector<Qo_UByte>* pChannel, Qo_UInt64 offset, Qo_UByte missing)
{
    if (pChannel == nullptr)
        return missing;
    return offset < pChannel->size() ? (*pChannel)[static_cast<size_t>(offset)] : 0;
}

// libpng reaches the file through these; a failed write goes back into
// libpng's own error path, so nothing unwinds through its frames.
void WriteToFile(png_structp pPng, png_bytep pData, png_size_t size)
{
    auto* pFile = static_cast<Qo_File*>(png_get_io_ptr(pPng));
    const unsigned count = static_cast<unsigned>(size);
    if (pFile->Write(pData, count) != count)
        png_error(pPng, "write failed");
}

void FlushNothing(png_structp) {}

// The channels that give red, green, blue and alpha; the later of two
// channels of one ID counts, and other IDs are not used.
struct ColorSources_t
{
    explicit ColorSources_t(const PSDLayer_t& record)
    {
        for (size_t c = 0; c < record.channelIDs.size() && c < record.channelBuffers.size(); ++c)
        {
            const Qo_Int32 id = record.channelIDs[c];
            if (id >= 0 && id <= 2)
                apChannels[id] = &record.channelBuffers[c];
            else if (id == -1)
                apChannels[3] = &record.channelBuffers[c];
        }
    }

    // Pixels first to first + count, four bytes each.
    void Interleave(Qo_UInt64 first, Qo_UInt64 count, Qo_UInt64 bytesPerChannel, Qo_UByte* pOut) const
    {
        for (Qo_UInt64 k = first; k < first + count; ++k, pOut += 4)
        {
            pOut[0] = SampleAt(apChannels[0], k * bytesPerChannel, 0);
            pOut[1] = SampleAt(apChannels[1], k * bytesPerChannel, 0);
            pOut[2] = SampleAt(apChannels[2], k * bytesPerChannel, 0);
            pOut[3] = SampleAt(apChannels[3], k * bytesPerChannel, 255);
        }
    }

    const std::vector<Qo_UByte>* apChannels[4] = {nullptr, nullptr, nullptr, nullptr};
};

// Where the encoder takes its rows from: the sources interleaved into one
// row buffer, a row at a time.
struct PngRowSource_t
{
    const ColorSources_t* pSources;
    Qo_UByte* pRow;
    Qo_UInt64 width;
    Qo_UInt64 bytesPerChannel;
    void Fill(Qo_UInt32 y) const;
};

void PngRowSource_t::Fill(Qo_UInt32 y) const
{
    pSources->Interleave(y * width, width, bytesPerChannel, pRow);
}

// libpng reports failures by a jump back here: only plain values live
// between setjmp and the jump.
bool EncodeRGBA(Qo_File* pFile, const PngRowSource_t& rows, Qo_UInt32 width, Qo_UInt32 height)
{
    png_structp pPng = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (pPng == nullptr)
        return false;
    png_infop pInfo = png_create_info_struct(pPng);
    if (pInfo == nullptr)
    {
        png_destroy_write_struct(&pPng, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(pPng)))
    {
        png_destroy_write_struct(&pPng, &pInfo);
        return false;
    }
    png_set_write_fn(pPng, pFile, WriteToFile, FlushNothing);
    png_set_IHDR(pPng, pInfo, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(pPng, pInfo);
    for (Qo_UInt32 y = 0; y < height; ++y)
    {
        rows.Fill(y);
        png_write_row(pPng, rows.pRow);
    }
    png_write_end(pPng, nullptr);
    png_destroy_write_struct(&pPng, &pInfo);
    return true;
}

} // namespace

void CPSDImporter::ReadLayerChannels()
{
    PSDInputStream& stream = *m_pStream;
    const PSDInputStream::Context context(stream, "ReadLayerChannels");
    for (std::unique_ptr<PSDLayer_t>& pLayer : m_Layers)
    {
        // Many large layers take long to decode: the system's request to end
        // the editor stops the read before the next one.
        TerminationRequestedException::ThrowIfRequested();
        PSDLayer_t& record = *pLayer;
        const Qo_Int64 width = record.GetPixelWidth();
        const Qo_Int64 height = record.GetPixelHeight();
        const bool bTooLarge = width > MAXIMUM_LAYER_SIZE || height > MAXIMUM_LAYER_SIZE;
        if (bTooLarge)
        {
            LogError("CPSDImporter::ReadLayerChannels: The layer '" + Qo_String(record.GetNameText().c_str()) +
                     "' of " + Qo_String(static_cast<int>(width)) + " x " + Qo_String(static_cast<int>(height)) +
                     " pixels is larger than a document's 30000 x 30000; its channels are skipped.\n");
            record.bUnreadable = true;
        }
        const bool bBuffers = width > 0 && height > 0;
        for (Qo_UInt32 length : record.channelLengths)
        {
            const Qo_UInt32 start = stream.GetPosition();
            // The channel lies inside the layer section, or the document is damaged.
            if (length > stream.GetBytesLeft())
            {
                stream.Fail(stream.GetOverrunReason(), "the channel of " + std::to_string(length) +
                                                           " bytes at offset " + std::to_string(start) +
                                                           " passes the end of the layer data.\n");
            }
            record.channelBuffers.emplace_back();
            bool bRead = false;
            if (!bTooLarge)
            {
                bRead = ReadImageData(static_cast<Qo_UInt32>(width), static_cast<Qo_UInt32>(height), length,
                                      bBuffers ? &record.channelBuffers.back() : nullptr);
            }
            if (!bRead)
            {
                record.channelBuffers.back().clear();
                record.bUnreadable = true;
                stream.SeekTo(start + length);
            }
            else if (length != 0)
            {
                // A channel takes its stated length whatever its data used.
                stream.SeekTo(start + length);
            }
        }
    }
}

bool CPSDImporter::ReadImageData(Qo_UInt32 width, Qo_UInt32 height, Qo_UInt32 length, std::vector<Qo_UByte>* pBuffer)
{
    PSDInputStream& stream = *m_pStream;
    const PSDInputStream::Context context(stream, "ReadImageData");
    try
    {
        // The channel's own block: what it states it holds.
        std::unique_ptr<PSDInputStream::Block> pChannel;
        if (length != 0)
            pChannel = std::make_unique<PSDInputStream::Block>(stream, length);
        const Qo_UInt16 compression = stream.ReadU16();
        if (length == 2)
            return true;
        const Qo_UInt64 size = static_cast<Qo_UInt64>(m_Header.bytesPerChannel) * width * height;
        switch (compression)
        {
        case 0:
            if (width == 0 || height == 0)
                return true;
            if (length != 0 && length != size + 2)
            {
                LogError("CPSDImporter::ReadImageData: The raw channel of " + Qo_String(length) + " bytes at " +
                         Qo_String(stream.GetPosition()) + " does not hold its " + Qo_String(width) + " x " +
                         Qo_String(height) + " samples.\n");
                return false;
            }
            if (size > stream.GetBytesLeft())
                stream.Fail(stream.GetOverrunReason(),
                            "the raw channel at offset " + std::to_string(stream.GetPosition()) + " passes its end.\n");
            if (pBuffer != nullptr)
            {
                pBuffer->resize(static_cast<size_t>(size));
                stream.ReadBytes(pBuffer->data(), static_cast<Qo_UInt32>(size));
            }
            else
            {
                stream.Skip(static_cast<Qo_UInt32>(size));
            }
            return true;
        case 1:
            return ReadRunLengthData(height, length, size, pBuffer);
        case 2:
        case 3:
            return ReadZipData(width, height, length, compression == 3, pBuffer);
        default:
            LogError("CPSDImporter::ReadImageData: invalid compression " + Qo_String(static_cast<unsigned>(compression)) +
                     " at " + Qo_String(stream.GetPosition()) + "!\n");
            return false;
        }
    }
    catch (const PSDFormatError& error)
    {
        LogError(error.GetMessage());
        return false;
    }
}

bool CPSDImporter::ReadRunLengthData(Qo_UInt32 height, Qo_UInt32 length, Qo_UInt64 capacity,
                                     std::vector<Qo_UByte>* pBuffer)
{
    PSDInputStream& stream = *m_pStream;
    std::vector<Qo_UInt16> counts(height);
    Qo_UInt64 total = 0;
    for (Qo_UInt16& count : counts)
    {
        count = stream.ReadU16();
        total += count;
    }
    if (length != 0 && length != 2 + 2 * static_cast<Qo_UInt64>(height) + total)
    {
        LogError("CPSDImporter::ReadImageData: The run-length channel of " + Qo_String(length) + " bytes at " +
                 Qo_String(stream.GetPosition()) + " does not add up to its row counts.\n");
        return false;
    }
    std::vector<Qo_UByte> row;
    for (Qo_UInt16 count : counts)
    {
        if (pBuffer == nullptr)
        {
            stream.Skip(count);
            continue;
        }
        row.resize(count);
        stream.ReadBytes(row.data(), count);
        // Rows follow on where the last ended.
        UnpackBitsRow(row, capacity, *pBuffer);
    }
    return true;
}

bool CPSDImporter::ReadZipData(Qo_UInt32 width, Qo_UInt32 height, Qo_UInt32 length, bool bPrediction,
                               std::vector<Qo_UByte>* pBuffer)
{
    PSDInputStream& stream = *m_pStream;
    if (length < 2)
    {
        LogError("CPSDImporter::ReadImageData: The zip channel at " + Qo_String(stream.GetPosition()) +
                 " states no length.\n");
        return false;
    }
    const Qo_UInt32 packed = length - 2;
    if (pBuffer == nullptr)
    {
        stream.Skip(packed);
        return true;
    }
    const Qo_UInt64 capacity = static_cast<Qo_UInt64>(m_Header.bytesPerChannel) * width * height;
    const Qo_UInt32 start = stream.GetPosition();
    // Inflated as the input arrives, so that the buffer grows only as far
    // as the data fills it.
    z_stream zip = {};
    if (inflateInit(&zip) != Z_OK)
        return false;
    std::vector<Qo_UByte> input;
    Qo_UInt32 left = packed;
    int result = Z_OK;
    for (;;)
    {
        if (zip.avail_in == 0 && left > 0)
        {
            input.resize(std::min(left, ZIP_INPUT_CHUNK));
            stream.ReadBytes(input.data(), static_cast<Qo_UInt32>(input.size()));
            left -= static_cast<Qo_UInt32>(input.size());
            zip.next_in = input.data();
            zip.avail_in = static_cast<uInt>(input.size());
        }
        // One byte of room more than the channel takes tells an overlong stream.
        const size_t used = pBuffer->size();
        const size_t room = static_cast<size_t>(std::min<Qo_UInt64>(capacity + 1 - used, ZIP_INPUT_CHUNK * 4));
        pBuffer->resize(used + room);
        zip.next_out = pBuffer->data() + used;
        zip.avail_out = static_cast<uInt>(room);
        result = inflate(&zip, Z_NO_FLUSH);
        pBuffer->resize(used + room - zip.avail_out);
        if (result == Z_STREAM_END || pBuffer->size() > capacity)
            break;
        if (result != Z_OK && result != Z_BUF_ERROR)
            break;
        // The input ended before the stream did.
        if (result == Z_BUF_ERROR && zip.avail_in == 0 && left == 0)
            break;
    }
    inflateEnd(&zip);
    if (result != Z_STREAM_END || pBuffer->size() != capacity)
    {
        LogError("CPSDImporter::ReadImageData: The zip channel of " + Qo_String(length) + " bytes at " +
                 Qo_String(start) + " does not inflate to its " + Qo_String(width) + " x " + Qo_String(height) +
                 " samples.\n");
        return false;
    }
    if (bPrediction)
    {
        // Each sample holds the difference to the one before it in its row:
        // 16-bit samples (big-endian) modulo 65536, bytes modulo 256.
        const Qo_UInt32 bytes = m_Header.bytesPerChannel;
        Qo_UByte* pRow = pBuffer->data();
        for (Qo_UInt32 y = 0; y < height; ++y, pRow += static_cast<size_t>(width) * bytes)
        {
            for (Qo_UInt32 x = 1; x < width; ++x)
            {
                if (bytes == 2)
                {
                    Qo_UByte* pSample = pRow + static_cast<size_t>(x) * 2;
                    const unsigned sum = (((pSample[0] << 8) | pSample[1]) + ((pSample[-2] << 8) | pSample[-1])) & 0xFFFF;
                    pSample[0] = static_cast<Qo_UByte>(sum >> 8);
                    pSample[1] = static_cast<Qo_UByte>(sum);
                }
                else if (bytes == 1)
                {
                    pRow[x] = static_cast<Qo_UByte>(pRow[x] + pRow[x - 1]);
                }
            }
        }
    }
    return true;
}

bool CPSDImporter::IsEligibleLayer(const PSDLayer_t* pRecord) const
{
    return pRecord != nullptr && pRecord->sectionType == PSDLayer_t::SECTION_LAYER && !pRecord->bTextLayer &&
           !pRecord->bUnreadable && (!m_bImportDialogs || pRecord->bSelected);
}

bool CPSDImporter::WriteNextLayerImage()
{
    Qo_UInt32 i = m_uiImageCursor;
    if (i >= m_Layers.size() || m_Layers[i] == nullptr)
        return false;
    PSDLayer_t* pRecord = m_Layers[i].get();
    if (IsEligibleLayer(pRecord))
    {
        const std::string parent = pRecord->pParent != nullptr ? MakeNamePart(pRecord->pParent->GetNameText()) + "_" : "";
        const Qo_String path = m_TempFolder + CGUIFileSysWrapWin::GetInstance()->GetPathSeparator() +
                               m_DocumentFileName + "_" + FromUtf8(parent + MakeNamePart(pRecord->GetNameText())) +
                               ".png";
        const std::string path8 = ToUtf8Text(path);
        if (WriteLayerPNG(path8, pRecord))
        {
            if (std::find(m_WrittenBitmaps.begin(), m_WrittenBitmaps.end(), path) == m_WrittenBitmaps.end())
                m_WrittenBitmaps.push_back(path);
            pRecord->imageID = RegisterLayerImage(path8);
        }
    }
    ++i;
    while (i < m_Layers.size() && !IsEligibleLayer(m_Layers[i].get()))
        ++i;
    m_uiImageCursor = i;
    return i < m_Layers.size();
}


std::vector<Qo_UByte> CPSDImporter::InterleaveChannels(const PSDLayer_t& record) const
{
    const Qo_UInt64 pixels = static_cast<Qo_UInt64>(record.GetPixelWidth()) * record.GetPixelHeight();
    std::vector<Qo_UByte> bitmap(static_cast<size_t>(pixels * 4));
    ColorSources_t(record).Interleave(0, pixels, m_Header.bytesPerChannel, bitmap.data());
    return bitmap;
}

bool CPSDImporter::WriteLayerPNG(const std::string& path, const PSDLayer_t* pRecord) const
{
    if (pRecord == nullptr)
        return false;
    const Qo_Int64 width = pRecord->GetPixelWidth();
    const Qo_Int64 height = pRecord->GetPixelHeight();
    if (width == 0 || height == 0 || width > MAXIMUM_LAYER_SIZE || height > MAXIMUM_LAYER_SIZE)
        return false;
    const std::unique_ptr<Qo_File> pFile(
        CGUIFileSysWrapWin::GetInstance()->OpenPlatformFile(FromUtf8(path), Qo_File::MODE_WRITE));
    if (pFile == nullptr || !pFile->IsOpen())
        return false;
    // Row by row: a layer's size alone, which the file states, never makes a
    // bitmap of that size in memory.
    const ColorSources_t sources(*pRecord);
    std::vector<Qo_UByte> row(static_cast<size_t>(width) * 4);
    PngRowSource_t rows{&sources, row.data(), static_cast<Qo_UInt64>(width), m_Header.bytesPerChannel};
    return EncodeRGBA(pFile.get(), rows, static_cast<Qo_UInt32>(width), static_cast<Qo_UInt32>(height));
}

Qo_Int32 CPSDImporter::RegisterLayerImage(const std::string& path)
{
    if (path.empty())
        return IMG_STDCTRL_PLACEHOLDER;
    CGUIFileSysWrap* pFileSys = CGUIFileSysWrapWin::GetInstance();
    const Qo_String fullPath = FromUtf8(path);
    const Qo_String folder = pFileSys->AddTrailingSeparator(pFileSys->GetDirectoryPart(fullPath));
    const Qo_String file = pFileSys->GetFileName(fullPath);
    const Qo_String name = CommonHelpers::CreateValidIDName(Qo_String("IMGI_"), file);
    try
    {
        qev::Workspace& workspace = OpenWorkspace();
        qev::ImageIDManager* pImages = workspace.GetImageIDM();
        if (pImages->HasName(name) && !m_bOverwriteImages)
            return pImages->GetID(name, true);
        // The layer's file replaces one of its name in the project's images folder.
        const bool bOverwrite = true;
        return workspace.AddImageFromFile(name, folder, file, false, false, 1, bOverwrite);
    }
    catch (...)
    {
        LogError("exception thrown during image-import of '" + fullPath + "'\n");
        return IMG_STDCTRL_PLACEHOLDER;
    }
}
