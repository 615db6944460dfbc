#include "AviTestFile.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIGeneralResourceManager.h"
#include "CGUIImage.h"
#include "CGUIImageData.h"
#include "CGUIResourceManager.h"
#include "CGUIVideo.h"
#include "GLBackEndTestSupport.h"
#include "Qo_String.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Images made from caller memory in the OpenGL back end: the texture takes
// the new pixels when the resource manager says they changed, in whatever
// 4-byte layout they come, and a video control's frames reach the screen.
namespace
{
const int DYNAMIC_SIZE = 32;

struct DynamicRgba
{
    int r, g, b, a;
};

std::string DynamicText(const DynamicRgba& c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

class GLDynamicImageTest : public GLBackEndTest<DYNAMIC_SIZE, DYNAMIC_SIZE>
{
protected:
    void TearDown() override
    {
        GLBackEndTest::TearDown();
        CGUIComponentRegistry::GetInstance()->DeleteResourceManager();
    }

    // The first texel of the image's texture.
    DynamicRgba Texel(ImageResource_t id)
    {
        const CGfxWrapGL::TextureRecord_t* pRecord = m_pGfx->GetTextureRecord(id);
        if (pRecord == nullptr || pRecord->uiTexture == 0)
            return {-1, -1, -1, -1};
        Qo_UByte texel[4] = {};
        m_pGfx->ReadTexturePixels(pRecord->uiTexture, 0, 0, 1, 1, texel);
        return {texel[0], texel[1], texel[2], texel[3]};
    }
    // The screen pixel at (x, y), y from the top.
    static DynamicRgba ScreenPixel(int x, int y)
    {
        unsigned char p[4] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, DYNAMIC_SIZE - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }
    static void ClearScreen()
    {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    static CGUIImageData* NewMemoryImage(std::vector<Qo_UByte>& pixels, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                         Qo_UInt32 uiFormat)
    {
        auto* pImage = new CGUIImageData();
        pImage->SetWidth(uiWidth);
        pImage->SetHeight(uiHeight);
        pImage->SetFormat(uiFormat);
        pImage->SetData(pixels.data());
        pImage->SetDataNotOwned(CGUIImageData::DATA_NOT_OWNED);
        return pImage;
    }
};

bool NearDynamic(const DynamicRgba& actual, const DynamicRgba& expected, int tolerance)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

TEST_F(GLDynamicImageTest, ChangedPixelsReachTheTextureWhenTheyAreAnnounced)
{
    // 2 x 2 pixels of R, G, B, A: red, then blue.
    std::vector<Qo_UByte> pixels = {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    m_pGfx->LoadImgFromMemoryLocked(pixels.data(), 2, 2, COLOR_FORMAT_RGBA32, 1);
    ASSERT_TRUE(NearDynamic(Texel(1), {255, 0, 0, 255}, 0)) << DynamicText(Texel(1));
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        pixels[i] = 0;
        pixels[i + 2] = 255;
    }
    // No blit in between: the announcement alone uploads.
    std::unique_ptr<CGUIImageData> pImage(NewMemoryImage(pixels, 2, 2, COLOR_FORMAT_RGBA32));
    m_pGfx->UpdateImageData(1, *pImage);
    EXPECT_TRUE(NearDynamic(Texel(1), {0, 0, 255, 255}, 0)) << DynamicText(Texel(1));

    // Pixels of another shape than the image's are not taken: the image's
    // own memory is uploaded again.
    std::vector<Qo_UByte> larger(4 * 4 * 4, 0x77);
    std::unique_ptr<CGUIImageData> pLarger(NewMemoryImage(larger, 4, 4, COLOR_FORMAT_RGBA32));
    m_pGfx->UpdateImageData(1, *pLarger);
    EXPECT_TRUE(NearDynamic(Texel(1), {0, 0, 255, 255}, 0)) << DynamicText(Texel(1));
    EXPECT_EQ(m_pGfx->GetImgWidth(1), 2u);
}

TEST_F(GLDynamicImageTest, EveryFourByteLayoutBecomesRedGreenBlueAlphaTexels)
{
    struct Case
    {
        Qo_UInt32 format;
        // Red 0x10, green 0x20, blue 0x30, alpha 0xFF in the format's byte
        // order in memory.
        std::vector<Qo_UByte> pixel;
    };
    const Case cases[] = {
        {COLOR_FORMAT_RGBA32, {0x10, 0x20, 0x30, 0xFF}},  {COLOR_FORMAT_BGRA32, {0x30, 0x20, 0x10, 0xFF}},
        {COLOR_FORMAT_ARGB32, {0xFF, 0x10, 0x20, 0x30}},  {COLOR_FORMAT_RGBA32_2, {0xFF, 0x10, 0x20, 0x30}},
        {COLOR_FORMAT_ABGR32, {0xFF, 0x30, 0x20, 0x10}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.format);
        std::vector<Qo_UByte> pixel = c.pixel;
        m_pGfx->LoadImgFromMemoryLocked(pixel.data(), 1, 1, c.format, 2);
        EXPECT_TRUE(NearDynamic(Texel(2), {0x10, 0x20, 0x30, 0xFF}, 0)) << DynamicText(Texel(2));
        m_pGfx->UnloadImg(2);
    }
}

TEST_F(GLDynamicImageTest, TheDrawnVideoFollowsItsFrames)
{
    TempResourceFolder folder;
    AviFileBuilder builder;
    builder.width = 8;
    builder.height = 8;
    for (const std::uint8_t colour : {0, 2})
    {
        JpegFrame_t frame;
        frame.width = 8;
        frame.height = 8;
        frame.aColor[colour] = 255;
        builder.AddFrame(MakeJpegFrame(frame));
    }
    const Bytes_t bytes = builder.Build();
    folder.Write("clip.avi", std::string(bytes.begin(), bytes.end()));
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    pResources->RegisterGeneralResource(Qo_String("clip.avi"), 1, false);

    auto pVideo = std::make_unique<CGUIVideo>(nullptr, 4.0f, 4.0f, 16.0f, 16.0f);
    pVideo->UpdateGeometry();
    pVideo->SetVideoID(1);
    ASSERT_NE(pVideo->GetFrameImage(), 0);

    // The screen's layout here is A, R, G, B; lossy frames come near their
    // colour.
    const DynamicRgba expected[] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    for (int frame = 0; frame < 2; ++frame)
    {
        SCOPED_TRACE(frame);
        pVideo->ShowFrame(static_cast<Qo_UInt32>(frame));
        ClearScreen();
        pVideo->DoDraw();
        EXPECT_TRUE(NearDynamic(ScreenPixel(12, 12), expected[frame], 8)) << DynamicText(ScreenPixel(12, 12));
        // Outside the control the screen stays clear.
        EXPECT_TRUE(NearDynamic(ScreenPixel(1, 1), {0, 0, 0, 255}, 0)) << DynamicText(ScreenPixel(1, 1));
    }
    pVideo.reset();
}

TEST_F(GLDynamicImageTest, AnImageControlsAlphaCountsOnceOnTheScreen)
{
    // An opaque red image of 8 x 8 over a white screen: with alpha 128 the
    // screen shows red mixed half and half with white.
    std::vector<Qo_UByte> pixels;
    for (int i = 0; i < 8 * 8; ++i)
        pixels.insert(pixels.end(), {255, 0, 0, 255});
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    const ImageResource_t id = pResources->RegisterDynamicImage(pixels.data(), 8, 8, COLOR_FORMAT_RGBA32, true);
    ASSERT_NE(id, 0);
    struct Case
    {
        const char* name;
        int blitType;
        Qo_UByte imageAlpha;
        Qo_UByte parentAlpha;
    };
    const Case cases[] = {
        {"centred", CGUIImage::CENTER, 128, 255},
        {"stretched", CGUIImage::STRETCH, 128, 255},
        {"tiled", CGUIImage::TILED, 128, 255},
        {"the parent's alpha", CGUIImage::CENTER, 255, 128},
    };
    // 255 x (1 - 128 / 255) of the white shows through.
    const DynamicRgba mixed{255, 127, 127, 0};
    for (const Case& c : cases)
    {
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        CGUICompositeObject root(nullptr, 0.0f, 0.0f, DYNAMIC_SIZE, DYNAMIC_SIZE, 0);
        root.SetAlpha(c.parentAlpha);
        auto* pImage = new CGUIImage(&root, 8.0f, 8.0f, 8.0f, 8.0f, id, false, 0);
        pImage->SetBlitType(c.blitType);
        pImage->SetAlpha(c.imageAlpha);
        root.UpdateGeometryRecursive();
        root.Paint(CGUIRect(0.0f, 0.0f, DYNAMIC_SIZE, DYNAMIC_SIZE));
        const DynamicRgba drawn = ScreenPixel(12, 12);
        EXPECT_TRUE(std::abs(drawn.r - mixed.r) <= 1 && std::abs(drawn.g - mixed.g) <= 1 &&
                    std::abs(drawn.b - mixed.b) <= 1)
            << c.name << " " << DynamicText(drawn);
        // Outside the image the screen stays white.
        EXPECT_TRUE(NearDynamic(ScreenPixel(2, 2), {255, 255, 255, ScreenPixel(2, 2).a}, 0))
            << c.name << " " << DynamicText(ScreenPixel(2, 2));
    }
}

} // namespace
