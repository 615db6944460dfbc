#pragma once

#include "PexlScreenFixture.h"

#include "core/Pexl_Bitmap.h"
#include "core/Pexl_Memory.h"
#include "core/Pexl_PixelType.h"
#include "decoders/Pexl_DecoderRegistry.h"
#include "decoders/Pexl_ImageRecord.h"
#include "decoders/Pexl_MemoryFile.h"
#include "decoders/Rdec_Decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

// Byte strings of image files, built field by field.
class PexlBytes {
public:
    PexlBytes& Text(const char* text)
    {
        for (const char* c = text; *c != '\0'; ++c) {
            m_bytes.push_back(static_cast<uint8_t>(*c));
        }
        return *this;
    }
    PexlBytes& U8(std::initializer_list<uint32_t> values)
    {
        for (uint32_t v : values) {
            m_bytes.push_back(static_cast<uint8_t>(v));
        }
        return *this;
    }
    PexlBytes& U16(std::initializer_list<uint32_t> values)
    {
        for (uint32_t v : values) {
            U8({v & 0xFF, (v >> 8) & 0xFF});
        }
        return *this;
    }
    PexlBytes& U32(std::initializer_list<uint32_t> values)
    {
        for (uint32_t v : values) {
            U16({v & 0xFFFF, v >> 16});
        }
        return *this;
    }
    PexlBytes& Repeat(uint8_t value, size_t count)
    {
        m_bytes.insert(m_bytes.end(), count, value);
        return *this;
    }
    std::vector<uint8_t> Take() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// A Pexl RLE block: the 40-byte header, the colour table and the run elements of the code width.
inline std::vector<uint8_t> PexlRleBlock(uint32_t codeWidth, uint32_t width, uint32_t height, uint32_t alphaFlag,
    const std::vector<uint32_t>& colors, const std::vector<uint32_t>& elements)
{
    PexlBytes bytes;
    bytes.Text("Pexl_RLE").U8({codeWidth, 1, alphaFlag, 0, 8, 8, 8, 8});
    bytes.U32({width, height, static_cast<uint32_t>(colors.size()), 0, 0,
        40 + 4 * static_cast<uint32_t>(colors.size())});
    for (uint32_t color : colors) {
        bytes.U32({color});
    }
    for (uint32_t element : elements) {
        if (codeWidth == 16) {
            bytes.U16({element});
        } else {
            bytes.U8({element});
        }
    }
    return bytes.Take();
}

// A file whose contents the decoders may only read, as from a disk: its data pointer is null.
class PexlStreamedFile : public Pexl_MemoryFile {
public:
    explicit PexlStreamedFile(const std::vector<uint8_t>& bytes)
        : Pexl_MemoryFile(bytes.data(), bytes.size())
    {
    }
    const uint8_t* GetData() const override { return nullptr; }
};

// Runs check(file, inMemory) over the bytes twice: as a file in memory and as a file on disk.
template <class TCheck>
void PexlForBothFileKinds(const std::vector<uint8_t>& bytes, TCheck check)
{
    for (bool inMemory : {true, false}) {
        Pexl_MemoryFile memory(bytes.data(), bytes.size());
        PexlStreamedFile streamed(bytes);
        check(inMemory ? static_cast<Pexl_File&>(memory) : streamed, inMemory);
    }
}

// The bytes of a file below tests/data/renderer.
inline std::vector<uint8_t> PexlReadDataFile(const std::string& name)
{
    std::ifstream in(std::string(VELTRA_TEST_DATA_DIR) + "/renderer/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the renderer's live memory blocks while installed, so a test sees who frees what.
class PexlBlockCounter {
public:
    PexlBlockCounter() { Pexl_Memory::SetHooks(Allocate, Free); }
    ~PexlBlockCounter() { Pexl_Memory::SetHooks(nullptr, nullptr); }
    PexlBlockCounter(const PexlBlockCounter&) = delete;
    PexlBlockCounter& operator=(const PexlBlockCounter&) = delete;

    static int Live() { return LiveCount(); }

private:
    static int& LiveCount()
    {
        static int live = 0;
        return live;
    }
    static void* Allocate(size_t size)
    {
        ++LiveCount();
        return std::malloc(size);
    }
    static void Free(void* block)
    {
        if (block != nullptr) {
            --LiveCount();
        }
        std::free(block);
    }
};

// A source image of the fixtures (PGM, PPM or PAM): the pixels the image files were made from.
struct PexlSourceImage {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 0;
    uint32_t maxValue = 0;
    std::vector<uint32_t> samples;

    // Each pixel as 0xAARRGGBB from the high byte of every sample: grey is spread to red, green and blue,
    // and an image without alpha takes `alpha`.
    std::vector<uint32_t> Argb(uint32_t alpha) const
    {
        std::vector<uint32_t> pixels;
        const uint32_t shift = maxValue > 255 ? 8 : 0;
        for (size_t i = 0; i + channels <= samples.size(); i += channels) {
            const auto at = [&](size_t k) { return samples[i + k] >> shift; };
            const bool grey = channels <= 2;
            const uint32_t r = at(0);
            const uint32_t g = grey ? r : at(1);
            const uint32_t b = grey ? r : at(2);
            const uint32_t a = channels == 2 ? at(1) : channels == 4 ? at(3) : alpha;
            pixels.push_back((a << 24) | (r << 16) | (g << 8) | b);
        }
        return pixels;
    }
};

inline PexlSourceImage PexlReadSourceImage(const std::string& name)
{
    const std::vector<uint8_t> bytes = PexlReadDataFile(name);
    PexlSourceImage image;
    size_t offset = 0;
    const auto line = [&]() {
        std::string text;
        while (offset < bytes.size() && bytes[offset] != '\n') {
            text.push_back(static_cast<char>(bytes[offset++]));
        }
        ++offset;
        return text;
    };
    const std::string magic = line();
    if (magic == "P7") {
        for (std::string text = line(); text != "ENDHDR" && offset < bytes.size(); text = line()) {
            std::istringstream fields(text);
            std::string key;
            uint32_t value = 0;
            fields >> key >> value;
            if (key == "WIDTH") {
                image.width = value;
            } else if (key == "HEIGHT") {
                image.height = value;
            } else if (key == "DEPTH") {
                image.channels = value;
            } else if (key == "MAXVAL") {
                image.maxValue = value;
            }
        }
    } else {
        std::istringstream size(line());
        size >> image.width >> image.height;
        image.maxValue = static_cast<uint32_t>(std::stoul(line()));
        image.channels = magic == "P5" ? 1 : 3;
    }
    const size_t sampleBytes = image.maxValue > 255 ? 2 : 1;
    for (; offset + sampleBytes <= bytes.size(); offset += sampleBytes) {
        image.samples.push_back(sampleBytes == 2 ? (bytes[offset] << 8) | bytes[offset + 1] : bytes[offset]);
    }
    EXPECT_EQ(image.samples.size(), static_cast<size_t>(image.width) * image.height * image.channels) << name;
    return image;
}

// The screen fixture with the decoders created.
class PexlDecoderFixture : public PexlScreenFixture {
protected:
    void SetUp() override
    {
        PexlScreenFixture::SetUp();
        Pexl_CreateDecoders();
    }

    void TearDown() override
    {
        Pexl_DestroyDecoders();
        PexlScreenFixture::TearDown();
    }

    // Opens the decoder on the file and decodes into a new bitmap of the type and the decoder's size
    // (released after the test); null when Open or Decode fails.
    Pexl_Bitmap* OpenAndDecode(uint32_t entry, Pexl_File& file, uint32_t type = Pexl_PixelType::RGB32)
    {
        Rdec_Decoder* decoder = Pexl_DecoderRegistry::Get(entry);
        if (decoder == nullptr || !file.Rewind() || !decoder->Open(&file)) {
            return nullptr;
        }
        Pexl_Bitmap* bitmap = MakeBitmap(type, decoder->GetWidth(), decoder->GetHeight());
        const bool decoded = decoder->Decode(bitmap);
        decoder->Close();
        return decoded ? bitmap : nullptr;
    }
};

// The loader's record of a test, whose bitmaps are released after it.
class PexlRecordFixture : public PexlDecoderFixture {
protected:
    void TearDown() override
    {
        ReleaseRecord();
        PexlDecoderFixture::TearDown();
    }

    void ReleaseRecord()
    {
        for (Pexl_Bitmap** bitmap : {&record.colorBitmap, &record.alphaBitmap}) {
            if (*bitmap != nullptr) {
                (*bitmap)->Release();
                *bitmap = nullptr;
            }
        }
    }

    Pexl_ImageRecord record;
};
