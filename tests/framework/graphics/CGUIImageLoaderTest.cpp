#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CGUIComponentRegistry.h"
#include "CGUIImageData.h"
#include "CGUIImageDecoder.h"
#include "CGUIImageDecoderBMP.h"
#include "CGUIImageDecoderRAW.h"
#include "CGUIImageDecoderRLE.h"
#include "CGUIImageDecoderZBM.h"
#include "CGUIImageLoader.h"
#include "CGUIOpenResourceFile.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "FreshTempPath.h"
#include "ImageFileBuilder.h"
#include "LogCapture.h"
#include "Qo_File.h"
#include "Qo_Memory.h"

namespace
{

TEST(WriteConvertedColorTest, OnePixelIsWrittenCountTimesInTheDestinationFormat)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> source;
        std::uint32_t sourceFormat;
        std::uint32_t destinationFormat;
        unsigned count;
        std::vector<std::uint8_t> written;
    };
    // The ARGB word 0x80FF4020 as it lies in memory.
    const std::vector<std::uint8_t> argb = {0x20, 0x40, 0xFF, 0x80};
    const std::vector<std::uint8_t> red = {0x00, 0x00, 0xFF, 0x80};
    const Case cases[] = {
        {"to RGBA", red, 0x4000000, 0x4000002, 1, {0xFF, 0x00, 0x00, 0x80}},
        {"to BGR", red, 0x4000000, 0x3000001, 1, {0x00, 0x00, 0xFF}},
        {"to alpha", red, 0x4000000, 0x1000000, 1, {0x80}},
        {"to RGB", argb, 0x4000000, 0x3000000, 1, {0xFF, 0x40, 0x20}},
        // The same code on both sides is converted like any other.
        {"to ARGB", argb, 0x4000000, 0x4000000, 2, {0x80, 0xFF, 0x40, 0x20, 0x80, 0xFF, 0x40, 0x20}},
        {"to ABGR", argb, 0x4000000, 0x4000001, 1, {0x80, 0x20, 0x40, 0xFF}},
        {"to BGRA", argb, 0x4000000, 0x4000003, 1, {0x20, 0x40, 0xFF, 0x80}},
        {"to RGBA too", argb, 0x4000000, 0x4000004, 1, {0xFF, 0x40, 0x20, 0x80}},
        // 0xFF>>3, 0x40>>2, 0x20>>3: 0xFA04, low byte first.
        {"to RGB565", argb, 0x4000000, 0x2000000, 1, {0x04, 0xFA}},
        {"to BGR565", argb, 0x4000000, 0x2000001, 1, {0x1F, 0x22}},
        {"to GR AB 4444", argb, 0x4000000, 0x2000002, 1, {0x4F, 0x82}},
        {"to ARGB4444", argb, 0x4000000, 0x2000003, 1, {0x42, 0x8F}},
        {"grey to grey", {200}, 0x1000002, 0x1000002, 3, {200, 200, 200}},
        {"grey to RGBA", {7}, 0x1000002, 0x4000002, 1, {7, 7, 7, 255}},
        // 0.3 x 255 + 0.59 x 64 + 0.11 x 32 = 76.5 + 37.76 + 3.52.
        {"ARGB to grey", argb, 0x4000000, 0x1000002, 1, {117}},
        // High byte R5 G3, low byte G3 B5: 0xF81F.
        {"RGB565 to RGBA", {0xF8, 0x1F}, 0x2000000, 0x4000002, 1, {0xFF, 0x00, 0xF8, 0xFF}},
        {"RGB565 to itself", {0x07, 0xE0}, 0x2000000, 0x2000000, 1, {0xE0, 0x07}},
        {"unknown source", argb, 0x3000000, 0x4000002, 1, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::uint8_t> destination(c.written.size() + 2, 0xEE);
        unsigned index = 1;
        const Qo_UByte pixelSize = static_cast<Qo_UByte>(c.destinationFormat >> 24);
        CGUIImageLoader::WriteConvertedColor(c.source.data(), c.sourceFormat, c.destinationFormat, destination.data(),
                                             index, pixelSize, c.count);
        EXPECT_EQ(index, 1 + c.written.size()) << c.name;
        std::vector<std::uint8_t> expected = c.written;
        expected.insert(expected.begin(), 0xEE);
        expected.push_back(0xEE);
        EXPECT_EQ(destination, expected) << c.name;
    }
}

TEST(WriteConvertedColorTest, AnUnknownDestinationIsSkippedWithOneLine)
{
    LogCapture log;
    CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log);
    std::uint8_t destination[8] = {};
    const std::uint8_t source[4] = {1, 2, 3, 4};
    unsigned index = 0;
    CGUIImageLoader::WriteConvertedColor(source, 0x4000000, 0x2000005, destination, index, 2, 4);
    CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log);
    EXPECT_EQ(index, 8u);
    EXPECT_EQ(std::vector<std::uint8_t>(destination, destination + 8), std::vector<std::uint8_t>(8, 0));
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"ERROR: CGUIImageLoader::WriteConvertedColor: not supported source format.\n"});
}

// A decoder that takes the files beginning with its signature and counts
// how often it was asked.
class SignatureDecoder : public CGUIImageDecoder
{
public:
    SignatureDecoder(const char* pSignature, std::vector<std::string>& trials) : m_Signature(pSignature), m_Trials(trials)
    {
        SetAllFormatsSupported();
        AddExtension((std::string("*.") + pSignature).c_str());
    }
    bool LoadImg(CGUIImageData& image, Qo_File& file) override
    {
        m_Trials.push_back(m_Signature);
        if (!BeginLoad(image, file))
        {
            return false;
        }
        char bytes[3] = {};
        if (file.Read(bytes, 3) != 3 || std::memcmp(bytes, m_Signature.data(), 3) != 0)
        {
            return false;
        }
        image.SetWidth(1);
        return true;
    }

private:
    std::string m_Signature;
    std::vector<std::string>& m_Trials;
};

// A fresh loader of the registry, and files in a resource data block.
class ImageLoaderTest : public ::testing::Test
{
protected:
    ImageLoaderTest()
    {
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        std::vector<CGUIResourceFileHandler::ResourceEntry_t> entries;
        for (const auto& [name, contents] : m_Files)
        {
            CGUIResourceFileHandler::ResourceEntry_t entry;
            entry.Name = Qo_String(name.c_str());
            entry.uiOffset = static_cast<Qo_UInt32>(m_Block.size());
            entry.uiSize = static_cast<Qo_UInt32>(contents.size());
            m_Block.insert(m_Block.end(), contents.begin(), contents.end());
            entries.push_back(entry);
        }
        Handler()->AddResourceData(m_Block.data(), static_cast<Qo_UInt32>(m_Block.size()), entries);
    }
    ~ImageLoaderTest() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        Handler()->CloseResourceFiles();
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
    }

    static CGUIResourceFileHandler* Handler() { return CGUIComponentRegistry::GetInstance()->GetResourceFileHandler(); }
    static CGUIImageLoader* Loader() { return CGUIComponentRegistry::GetInstance()->GetImageLoader(); }

    void AddSignatureDecoders(std::initializer_list<const char*> signatures)
    {
        for (const char* pSignature : signatures)
        {
            Loader()->AddDecoder(new SignatureDecoder(pSignature, m_Trials));
        }
    }
    bool Load(const char* name)
    {
        CGUIImageData image;
        return Loader()->LoadImg(image, Qo_String(name));
    }

    const std::vector<std::pair<std::string, std::string>> m_Files = {
        {"a.png", "PNG"}, {"b.bmp", "BMP"}, {"png.bmp", "PNG"}, {"text.txt", "some text"}};
    std::vector<std::uint8_t> m_Block;
    std::vector<std::string> m_Trials;
    LogCapture m_Log;
};

TEST_F(ImageLoaderTest, TheContentChoosesTheDecoderNotTheName)
{
    AddSignatureDecoders({"BMP", "PNG"});
    EXPECT_TRUE(Load("png.bmp"));
    EXPECT_EQ(m_Trials, (std::vector<std::string>{"BMP", "PNG"}));
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ImageLoaderTest, TheDecodersUsedMostAreTriedFirst)
{
    AddSignatureDecoders({"ZBM", "BMP", "RAW", "PNG"});
    for (const char* name : {"a.png", "a.png", "b.bmp", "a.png"})
    {
        ASSERT_TRUE(Load(name)) << name;
    }
    m_Trials.clear();
    EXPECT_FALSE(Load("text.txt"));
    // PNG three times, BMP once; the others keep their order.
    EXPECT_EQ(m_Trials, (std::vector<std::string>{"PNG", "BMP", "ZBM", "RAW"}));
    EXPECT_EQ(m_Log.lines, std::vector<std::string>{"ERROR: CGUIImageLoader::LoadImg: Image could not be loaded with "
                                                    "any of the decoders in list!\n"});
}

TEST_F(ImageLoaderTest, WithoutFileOrDecodersNothingIsLoaded)
{
    EXPECT_FALSE(Load("a.png"));
    EXPECT_TRUE(m_Log.lines.empty());
    AddSignatureDecoders({"PNG"});
    EXPECT_FALSE(Load("missing.png"));
    EXPECT_EQ(m_Log.lines,
              (std::vector<std::string>{"ERROR: CGUIResourceFileHandler::Open: Could not find file 'missing.png'.\n",
                                        "ERROR: CGUIImageLoader::LoadImg: Could not open image file!\n"}));
}

TEST_F(ImageLoaderTest, TheFileIsHandedBackAfterEveryLoad)
{
    AddSignatureDecoders({"PNG"});
    EXPECT_TRUE(Load("a.png"));
    EXPECT_FALSE(Load("text.txt"));
    // Nothing left open: the handler's files are all closed.
    Qo_File* pFile = Handler()->Open(Qo_String("a.png"), 0);
    ASSERT_NE(pFile, nullptr);
    EXPECT_TRUE(Handler()->Close(pFile));
    EXPECT_FALSE(Handler()->Close(pFile));
}

TEST_F(ImageLoaderTest, TheExtensionsOfAllDecodersAreCollected)
{
    Loader()->AddDecoder(new CGUIImageDecoderZBM());
    Loader()->AddDecoder(new CGUIImageDecoderBMP());
    Loader()->AddDecoder(new CGUIImageDecoderRAW());
    Loader()->AddDecoder(new CGUIImageDecoderRLE());
    Qo_TListDoubleLinked<Qo_String> patterns;
    patterns.AddAtEnd(Qo_String("*.kept"));
    Loader()->GetSupportedExtensions(patterns);
    std::vector<std::string> names;
    for (auto* pNode = patterns.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        names.push_back(ToUtf8(pNode->m_Element));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"*.kept", "*.zbm", "*.bmp", "*.raw", "*.rle"}));
}

TEST_F(ImageLoaderTest, ARawFileInAResourceBlockIsDecodedInPlace)
{
    Loader()->AddDecoder(new CGUIImageDecoderZBM());
    Loader()->AddDecoder(new CGUIImageDecoderBMP());
    Loader()->AddDecoder(new CGUIImageDecoderRAW());
    Loader()->AddDecoder(new CGUIImageDecoderRLE());
    ImageFileBuilder raw;
    raw.Text("RAW ").U32({1, 1, 0x4000003, 1}).U8({1, 2, 3, 4});
    const std::vector<std::uint8_t>& bytes = raw.Bytes();
    CGUIResourceFileHandler::ResourceEntry_t entry;
    entry.Name = Qo_String("images/pixel.raw");
    entry.uiSize = static_cast<Qo_UInt32>(bytes.size());
    ASSERT_TRUE(Handler()->AddResourceData(bytes.data(), entry.uiSize, {entry}));

    CGUIImageData image;
    image.SetFormat(0x4000003);
    ASSERT_TRUE(Loader()->LoadImg(image, Qo_String("images\\pixel.raw")));
    EXPECT_EQ(image.GetData(), bytes.data() + 20);
    EXPECT_EQ(image.GetDataNotOwned(), 2);
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(ImageLoaderTest, DecodersRefuseFormatsTheyDoNotSupportAtOnce)
{
    // The base marks every format unsupported.
    class NothingSupported : public CGUIImageDecoder
    {
    public:
        bool LoadImg(CGUIImageData& image, Qo_File& file) override { return BeginLoad(image, file); }
    };
    NothingSupported decoder;
    for (std::uint32_t format : {0u, 0x1000000u, 0x2000006u, 0x4000004u})
    {
        EXPECT_FALSE(decoder.IsFormatSupported(format)) << std::hex << format;
    }
    CGUIImageDecoderZBM zbm;
    for (std::uint32_t format : g_aColorFormats)
    {
        EXPECT_TRUE(zbm.IsFormatSupported(format)) << std::hex << format;
    }
}

// "PIX", a width and a height byte, then one byte a pixel: each byte becomes
// a pixel of the asked format's size (0: one byte) holding it in every byte.
// A file of "VEC" is a vector image of one pixel; "PIX" with a zero width
// fails after its log line. Every decode is noted.
class PixelDecoder : public CGUIImageDecoder
{
public:
    explicit PixelDecoder(int& decodes) : m_Decodes(decodes) { SetAllFormatsSupported(); }
    bool LoadImg(CGUIImageData& image, Qo_File& file) override
    {
        if (!BeginLoad(image, file))
            return false;
        unsigned char head[5] = {};
        if (file.Read(head, 3) != 3)
            return false;
        if (std::memcmp(head, "VEC", 3) == 0)
        {
            ++m_Decodes;
            image.SetWidth(1);
            image.SetHeight(1);
            image.SetVectorSource(1);
            auto* pPixel = static_cast<Qo_UByte*>(Qo_Malloc(image.GetDataSize()));
            std::memset(pPixel, 7, image.GetDataSize());
            image.SetData(pPixel);
            return true;
        }
        if (std::memcmp(head, "PIX", 3) != 0 || file.Read(head + 3, 2) != 2)
            return false;
        ++m_Decodes;
        if (head[3] == 0)
        {
            LogLoadError("PixelDecoder", "empty");
            return false;
        }
        if (image.GetFormat() == 0)
            image.SetFormat(0x1000002);
        image.SetWidth(head[3]);
        image.SetHeight(head[4]);
        image.SetHasAlpha(image.GetFormat() == 0x4000000);
        const unsigned count = static_cast<unsigned>(head[3]) * head[4];
        std::vector<unsigned char> values(count);
        if (file.Read(values.data(), count) != count)
            return false;
        const unsigned size = image.GetBytesPerPixel();
        auto* pPixels = static_cast<Qo_UByte*>(Qo_Malloc(static_cast<size_t>(count) * size));
        for (unsigned i = 0; i < count * size; ++i)
            pPixels[i] = values[i / size];
        image.SetData(pPixels);
        return true;
    }

private:
    int& m_Decodes;
};

// An image as the loader gave it: its fields and its pixels.
struct LoadedImage
{
    bool bLoaded = false;
    Qo_UInt32 uiFormat = 0;
    Qo_UInt32 uiWidth = 0;
    Qo_UInt32 uiHeight = 0;
    bool bHasAlpha = false;
    Qo_Int32 iVector = 0;
    std::vector<Qo_UByte> pixels;
    bool operator==(const LoadedImage&) const = default;
};

// Files on the disk, so that a file can change between two loads.
class KeptImageTest : public ::testing::Test
{
protected:
    KeptImageTest() : m_Folder(FreshTempPath("kept_images_"))
    {
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
        CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&m_Log);
        std::filesystem::create_directories(m_Folder);
        Loader()->AddDecoder(new PixelDecoder(m_Decodes));
    }
    ~KeptImageTest() override
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&m_Log);
        CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
        std::error_code ignored;
        std::filesystem::remove_all(m_Folder, ignored);
    }
    static CGUIImageLoader* Loader() { return CGUIComponentRegistry::GetInstance()->GetImageLoader(); }

    void Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(m_Folder / name, std::ios::binary) << bytes;
    }
    LoadedImage Load(const std::string& name, Qo_UInt32 uiFormat)
    {
        CGUIImageData image;
        image.SetFormat(uiFormat);
        const bool bLoaded = Loader()->LoadImg(image, Qo_String((m_Folder / name).string().c_str()));
        return Loaded(bLoaded, image);
    }
    static LoadedImage Loaded(bool bLoaded, const CGUIImageData& image)
    {
        LoadedImage loaded;
        loaded.bLoaded = bLoaded;
        loaded.uiFormat = image.GetFormat();
        loaded.uiWidth = image.GetWidth();
        loaded.uiHeight = image.GetHeight();
        loaded.bHasAlpha = image.GetHasAlpha();
        loaded.iVector = image.GetVectorSource();
        if (image.GetData() != nullptr)
            loaded.pixels.assign(image.GetData(), image.GetData() + image.GetDataSize());
        return loaded;
    }

    std::filesystem::path m_Folder;
    int m_Decodes = 0;
    LogCapture m_Log;
};

TEST_F(KeptImageTest, TheSameBytesInTheSameFormatAreDecodedOnceAndGiveTheSameImage)
{
    const std::string two = std::string("PIX\x02\x01", 5) + "ab";
    struct Step
    {
        const char* what;
        const char* file;
        std::string bytes; // written before the load when not empty
        Qo_UInt32 uiFormat;
        bool bDrop; // the kept images dropped before the load
        int decodes; // the decodes so far after the load
    };
    const Step steps[] = {
        {"first load", "a.pix", two, 0x4000000, false, 1},
        {"the same file again", "a.pix", "", 0x4000000, false, 1},
        {"the same bytes under another name", "copy.pix", two, 0x4000000, false, 1},
        {"another format", "a.pix", "", 0x2000000, false, 2},
        {"the decoder's choice", "a.pix", "", 0, false, 3},
        {"the decoder's choice again", "a.pix", "", 0, false, 3},
        {"the same size, other bytes", "a.pix", std::string("PIX\x02\x01", 5) + "ac", 0x4000000, false, 4},
        {"the first bytes again", "copy.pix", "", 0x4000000, false, 4},
        {"after the drop", "copy.pix", "", 0x4000000, true, 5},
        {"kept again after the drop", "copy.pix", "", 0x4000000, false, 5},
        {"a vector image", "v.vec", "VEC", 0x4000000, false, 6},
        {"a vector image is not kept", "v.vec", "", 0x4000000, false, 7},
    };
    Loader()->KeepDecodedImages(1u << 20);
    for (const Step& step : steps)
    {
        if (!step.bytes.empty())
            Write(step.file, step.bytes);
        if (step.bDrop)
            Loader()->DropDecodedImages();
        const LoadedImage loaded = Load(step.file, step.uiFormat);
        EXPECT_TRUE(loaded.bLoaded) << step.what;
        EXPECT_EQ(m_Decodes, step.decodes) << step.what;
        // What the decoder itself gives for the file.
        int ignored = 0;
        PixelDecoder decoder(ignored);
        CGUIImageData image;
        image.SetFormat(step.uiFormat);
        {
            const CGUIOpenResourceFile file(Qo_String((m_Folder / step.file).string().c_str()), 2);
            ASSERT_NE(file.Get(), nullptr) << step.what;
            ASSERT_TRUE(decoder.LoadImg(image, *file.Get())) << step.what;
        }
        EXPECT_EQ(loaded, Loaded(true, image)) << step.what;
    }
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(KeptImageTest, FailuresAndImagesBeyondTheLimitAreNotKept)
{
    const std::string nine = std::string("PIX\x03\x03", 5) + "abcdefghi";
    Write("big.pix", nine);
    Write("empty.pix", std::string("PIX\x00\x00", 5));
    // A file of 14 bytes and 9 pixels of 4 bytes: 50 bytes, above the limit.
    Loader()->KeepDecodedImages(49);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Load("big.pix", 0x4000000).bLoaded);
    EXPECT_EQ(m_Decodes, 2);
    Loader()->KeepDecodedImages(50);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Load("big.pix", 0x4000000).bLoaded);
    EXPECT_EQ(m_Decodes, 3);
    // Full: another image is decoded each time.
    Write("small.pix", std::string("PIX\x01\x01", 5) + "z");
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(Load("small.pix", 0x4000000).bLoaded);
    EXPECT_EQ(m_Decodes, 5);
    // A failed decode logs each time.
    m_Log.lines.clear();
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(Load("empty.pix", 0x4000000).bLoaded);
    EXPECT_EQ(m_Decodes, 7);
    EXPECT_EQ(m_Log.lines.size(), 4u);
}

TEST_F(KeptImageTest, AnImageDecodedAfterAnotherDecodersTryIsNotKept)
{
    // The signature decoder goes first and refuses the file; its try may have
    // logged, and a kept copy would skip it.
    std::vector<std::string> trials;
    CGUIComponentRegistry::GetInstance()->DeleteImageLoader();
    Loader()->AddDecoder(new SignatureDecoder("BMP", trials));
    Loader()->AddDecoder(new PixelDecoder(m_Decodes));
    Loader()->KeepDecodedImages(1u << 20);
    Write("a.pix", std::string("PIX\x01\x01", 5) + "z");
    Write("b.bmp", "BMP");
    EXPECT_TRUE(Load("a.pix", 0x4000000).bLoaded);
    // The pixel decoder is now used more and tried first: kept from here on.
    EXPECT_TRUE(Load("a.pix", 0x4000000).bLoaded);
    EXPECT_TRUE(Load("a.pix", 0x4000000).bLoaded);
    EXPECT_EQ(m_Decodes, 2);
    // Four bitmaps put the other decoder first again: the kept copy waits.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Load("b.bmp", 0x4000000).bLoaded);
    trials.clear();
    EXPECT_TRUE(Load("a.pix", 0x4000000).bLoaded);
    EXPECT_EQ(trials, std::vector<std::string>{"BMP"});
    EXPECT_EQ(m_Decodes, 3);
}

} // namespace
