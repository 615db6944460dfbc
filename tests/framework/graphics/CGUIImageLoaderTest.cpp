#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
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
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "ImageFileBuilder.h"
#include "LogCapture.h"
#include "Qo_File.h"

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

} // namespace
