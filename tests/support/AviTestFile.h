#ifndef AVITESTFILE_H
#define AVITESTFILE_H

// Motion-JPEG AVI files made in the test itself: solid-colour frames
// compressed by libjpeg, and a small RIFF writer around them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

using Bytes_t = std::vector<std::uint8_t>;

// One JPEG frame of a single colour.
struct JpegFrame_t
{
    unsigned width = 16;
    unsigned height = 16;
    // R, G, B for colour frames, the first value for grey ones, C, M, Y, K for CMYK.
    std::uint8_t aColor[4] = {0, 0, 0, 0};
    int quality = 95;
    J_COLOR_SPACE space = JCS_RGB;
    // Motion-JPEG frames usually come without Huffman tables; without
    // quantisation tables as well, they rely entirely on tables given elsewhere.
    bool bCutHuffmanTables = true;
    bool bCutQuantisationTables = false;
};

// The JPEG file of the frame, with the asked-for table segments cut out.
inline Bytes_t MakeJpegFrame(const JpegFrame_t& frame)
{
    const int components = frame.space == JCS_GRAYSCALE ? 1 : frame.space == JCS_CMYK ? 4 : 3;
    jpeg_compress_struct info = {};
    jpeg_error_mgr errors = {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* pFile = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &pFile, &size);
    info.image_width = frame.width;
    info.image_height = frame.height;
    info.input_components = components;
    info.in_color_space = frame.space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, frame.quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes_t line(static_cast<size_t>(frame.width) * components);
    for (size_t i = 0; i < line.size(); ++i)
    {
        line[i] = frame.aColor[i % components];
    }
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW pRow = line.data();
        jpeg_write_scanlines(&info, &pRow, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const Bytes_t whole(pFile, pFile + size);
    std::free(pFile);

    // The marker segments up to the start of scan; everything from there on
    // is kept as it is.
    Bytes_t cut(whole.begin(), whole.begin() + 2);
    size_t at = 2;
    while (at + 4 <= whole.size() && whole[at] == 0xFF && whole[at + 1] != 0xDA)
    {
        const size_t length = (static_cast<size_t>(whole[at + 2]) << 8) | whole[at + 3];
        const bool bCut = (whole[at + 1] == 0xC4 && frame.bCutHuffmanTables) ||
                          (whole[at + 1] == 0xDB && frame.bCutQuantisationTables);
        if (!bCut)
        {
            cut.insert(cut.end(), whole.begin() + at, whole.begin() + at + 2 + length);
        }
        at += 2 + length;
    }
    cut.insert(cut.end(), whole.begin() + at, whole.end());
    return cut;
}

// The offset of the entropy-coded data of a frame (behind its first start-of-scan segment).
inline size_t ScanDataOffset(const Bytes_t& jpeg)
{
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at + 1] != 0xDA)
    {
        at += 2 + ((static_cast<size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3]);
    }
    return at + 2 + ((static_cast<size_t>(jpeg[at + 2]) << 8) | jpeg[at + 3]);
}

// Where one frame's bytes lie in a written file.
struct AviFrame_t
{
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// Writes an AVI file as a video tool does: RIFF "AVI ", the header list with
// the main header and one stream list ("strh", "strf"), the chunks asked to
// stand before the "movi" list, the "movi" list with its chunks and an
// "idx1" index of them. Every chunk of odd size is followed by a pad byte.
class AviFileBuilder
{
public:
    std::uint32_t microsecondsPerFrame = 40000;
    // The main header's total; by default the number of "00dc" chunks.
    std::int64_t totalFrames = -1;
    std::uint32_t streams = 1;
    std::uint32_t width = 16;
    std::uint32_t height = 16;
    std::string streamType = "vids";
    std::string handler = "MJPG";
    // The main header's size: 56 bytes of fields, then zeros.
    std::uint32_t mainHeaderSize = 56;
    // Without the index the last chunk of the "movi" list ends the file.
    bool bWriteIndex = true;

    // A chunk between the header list and the "movi" list.
    void AddBeforeMovi(const std::string& id, const Bytes_t& bytes) { m_BeforeMovi.push_back({id, bytes, 0}); }
    void AddChunk(const std::string& id, const Bytes_t& bytes) { m_Movi.push_back({id, bytes, 0}); }
    void AddFrame(const Bytes_t& jpeg) { AddChunk("00dc", jpeg); }
    // The chunks added between the two calls form a "rec " list; the lists
    // nest.
    void BeginRecList() { m_Movi.push_back({"", {}, 1}); }
    void EndRecList() { m_Movi.push_back({"", {}, -1}); }

    // The file; pFrames receives where each "00dc" chunk's bytes lie.
    Bytes_t Build(std::vector<AviFrame_t>* pFrames = nullptr) const
    {
        std::uint32_t frameChunks = 0;
        for (const Entry_t& entry : m_Movi)
        {
            frameChunks += entry.id == "00dc" ? 1 : 0;
        }
        const std::uint32_t total = totalFrames < 0 ? frameChunks : static_cast<std::uint32_t>(totalFrames);
        Bytes_t f;
        Code(f, "RIFF");
        Put32(f, 0);
        Code(f, "AVI ");
        Code(f, "LIST");
        const size_t headerList = f.size();
        Put32(f, 0);
        Code(f, "hdrl");
        Code(f, "avih");
        Put32(f, mainHeaderSize);
        const size_t mainHeader = f.size();
        for (std::uint32_t value : {microsecondsPerFrame, 0u, 0u, 0x10u, total, 0u, streams, 0u, width, height, 0u,
                                    0u, 0u, 0u})
        {
            Put32(f, value);
        }
        f.resize(mainHeader + mainHeaderSize, 0);
        if ((mainHeaderSize & 1) != 0)
        {
            f.push_back(0);
        }
        Code(f, "LIST");
        const size_t streamList = f.size();
        Put32(f, 0);
        Code(f, "strl");
        Code(f, "strh");
        Put32(f, 56);
        Code(f, streamType);
        Code(f, handler);
        // Flags, priority and language, initial frames, scale, rate, start,
        // length, buffer size, quality, sample size, frame rectangle.
        for (std::uint32_t value : {0u, 0u, 0u, 1u, 25u, 0u, total, 0u, 0xFFFFFFFFu, 0u})
        {
            Put32(f, value);
        }
        Put32(f, 0);
        Put32(f, (height << 16) | width);
        Code(f, "strf");
        Put32(f, 40);
        Put32(f, 40);
        Put32(f, width);
        Put32(f, height);
        Put32(f, (24u << 16) | 1u);
        Code(f, "MJPG");
        for (std::uint32_t value : {width * height * 3, 0u, 0u, 0u, 0u})
        {
            Put32(f, value);
        }
        Patch32(f, streamList, static_cast<std::uint32_t>(f.size() - streamList - 4));
        Patch32(f, headerList, static_cast<std::uint32_t>(f.size() - headerList - 4));
        for (const Entry_t& entry : m_BeforeMovi)
        {
            PutChunk(f, entry.id, entry.bytes);
        }
        Code(f, "LIST");
        const size_t moviList = f.size();
        Put32(f, 0);
        Code(f, "movi");
        Bytes_t index;
        std::vector<size_t> openLists;
        for (const Entry_t& entry : m_Movi)
        {
            if (entry.list > 0)
            {
                Code(f, "LIST");
                openLists.push_back(f.size());
                Put32(f, 0);
                Code(f, "rec ");
            }
            else if (entry.list < 0)
            {
                Patch32(f, openLists.back(), static_cast<std::uint32_t>(f.size() - openLists.back() - 4));
                openLists.pop_back();
            }
            else
            {
                Code(index, entry.id);
                Put32(index, 0x10);
                Put32(index, static_cast<std::uint32_t>(f.size() - moviList - 4));
                Put32(index, static_cast<std::uint32_t>(entry.bytes.size()));
                if (entry.id == "00dc" && pFrames != nullptr)
                {
                    pFrames->push_back(
                        {static_cast<std::uint32_t>(f.size() + 8), static_cast<std::uint32_t>(entry.bytes.size())});
                }
                PutChunk(f, entry.id, entry.bytes);
            }
        }
        Patch32(f, moviList, static_cast<std::uint32_t>(f.size() - moviList - 4));
        if (bWriteIndex)
        {
            PutChunk(f, "idx1", index);
        }
        Patch32(f, 4, static_cast<std::uint32_t>(f.size() - 8));
        return f;
    }

    static void Put32(Bytes_t& f, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
        {
            f.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
        }
    }
    static void Patch32(Bytes_t& f, size_t at, std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i)
        {
            f[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }
    static void Code(Bytes_t& f, const std::string& code) { f.insert(f.end(), code.begin(), code.begin() + 4); }

private:
    struct Entry_t
    {
        std::string id;
        Bytes_t bytes;
        // 1 opens a rec list, -1 closes it, 0 is a chunk.
        int list;
    };

    static void PutChunk(Bytes_t& f, const std::string& id, const Bytes_t& bytes)
    {
        Code(f, id);
        Put32(f, static_cast<std::uint32_t>(bytes.size()));
        f.insert(f.end(), bytes.begin(), bytes.end());
        if ((bytes.size() & 1) != 0)
        {
            f.push_back(0);
        }
    }

    std::vector<Entry_t> m_BeforeMovi;
    std::vector<Entry_t> m_Movi;
};

// The little-endian 32-bit number at the offset.
inline std::uint32_t ReadAvi32(const Bytes_t& bytes, size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// The "00dc" chunks of a well-formed file, in order: a plain walk of the
// chunks after the RIFF header that enters every list and steps over the pad
// byte after odd sizes.
inline std::vector<Bytes_t> ReadFrameChunks(const Bytes_t& file)
{
    std::vector<Bytes_t> frames;
    size_t at = 12;
    while (at + 8 <= file.size())
    {
        const std::uint32_t size = ReadAvi32(file, at + 4);
        if (std::string(file.begin() + at, file.begin() + at + 4) == "LIST")
        {
            at += 12;
            continue;
        }
        if (std::string(file.begin() + at, file.begin() + at + 4) == "00dc" && at + 8 + size <= file.size())
        {
            frames.emplace_back(file.begin() + at + 8, file.begin() + at + 8 + size);
        }
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return frames;
}

// The solid frames of the given colours in one file of their size.
inline Bytes_t MakeSolidAvi(unsigned width, unsigned height, const std::vector<JpegFrame_t>& frames,
                            std::vector<AviFrame_t>* pFrames = nullptr)
{
    AviFileBuilder builder;
    builder.width = width;
    builder.height = height;
    for (JpegFrame_t frame : frames)
    {
        frame.width = width;
        frame.height = height;
        builder.AddFrame(MakeJpegFrame(frame));
    }
    return builder.Build(pFrames);
}

#endif
