/*
 * Draws a ten-pixel square through a small texture and compares the pixels with texels worked out
 * by hand. SetUp turns texturing on with a mapping of one texel per pixel, MakeTexture fills a
 * texture whose texels encode their own position and puts it into the screen's attributes, and
 * Fill draws with whatever the attributes hold at that moment. A test therefore changes mapping,
 * combine mode or alpha before it calls Fill. The cases cover wrapping, the combine modes,
 * settings that draw nothing, and the affine and perspective mappings.
 */
#include "PexlCanvasFixture.h"

#include "core/Pexl_AttributeSet.h"
#include "core/Pexl_DrawFlags.h"
#include "core/Pexl_PixelType.h"
#include "paint/Pexl_Texture.h"

#include <cstdint>
#include <memory>

namespace {

// A textured square over a black RGB32 bitmap with the explicit mapping u = x, v = y.
class PexlTexturedPolygonTest : public PexlCanvasFixture {
protected:
    void SetUp() override
    {
        PexlCanvasFixture::SetUp();
        Pexl_AttributeSet& a = Attributes();
        a.SetByte(Pexl_AttributeSet::TextureOn, 1);
        a.SetInt(Pexl_AttributeSet::TextureMapping, 5);
        a.SetFloat(Pexl_AttributeSet::TextureOriginX + 3, 1.0f); // U.x
        a.SetFloat(Pexl_AttributeSet::TextureOriginX + 7, 1.0f); // V.y
    }

    void TearDown() override
    {
        // The attributes hold a plain pointer to the texture, so it is cleared before the texture
        // is destroyed, and both happen before the base fixture is torn down.
        screen->GetAttributes().SetPointer(Pexl_AttributeSet::Texture, nullptr);
        texture.reset();
        PexlCanvasFixture::TearDown();
    }

    // An 8 x 8 texture of the type; RGB32 texels are (x, y) coded as 0x00XXYY01, A8 texels x x 32.
    void MakeTexture(uint32_t type)
    {
        // A second call frees the earlier texture while the attribute still has its address, so
        // nothing may be drawn until SetPointer below replaces it.
        texture.reset(screen->CreateTexture(type, 8, 8, 0));
        ASSERT_NE(texture, nullptr);
        Pexl_Bitmap* level = texture->GetLevel(0);
        for (int32_t y = 0; y < 8; ++y) {
            for (int32_t x = 0; x < 8; ++x) {
                if (type == Pexl_PixelType::A8) {
                    // Indexing by y * 8 relies on rows of exactly 8 bytes, the width of the A8
                    // level.
                    level->GetPixels()[y * 8 + x] = static_cast<uint8_t>(x * 32);
                } else {
                    // The low byte of 1 keeps even texel (0, 0) different from the black
                    // background, so a drawn pixel can be told from an untouched one.
                    SetPixel32(level, x, y, static_cast<uint32_t>((x << 16) | (y << 8) | 1));
                }
            }
        }
        screen->GetAttributes().SetPointer(Pexl_AttributeSet::Texture, texture.get());
    }

    void Fill()
    {
        // The right and bottom edges at 12 are exclusive: the square covers pixels 2 to 11 on both
        // axes.
        const float square[] = {2, 2, 12, 2, 12, 12, 2, 12};
        bitmap->Polygon(square, 4, 0x00123456, Pexl_DrawFlags::ColorKey);
    }

    std::unique_ptr<Pexl_Texture> texture;
};

} // namespace

TEST_F(PexlTexturedPolygonTest, CopyModeMapsEveryPixelToItsTexel)
{
    MakeTexture(Pexl_PixelType::RGB32);
    Fill();
    for (int32_t y = 2; y <= 11; ++y) {
        for (int32_t x = 2; x <= 11; ++x) {
            // Texture coordinates wrap at the texture's size.
            EXPECT_EQ(Pixel32(bitmap, x, y), static_cast<uint32_t>(((x & 7) << 16) | ((y & 7) << 8) | 1)) << x << "," << y;
        }
    }
    EXPECT_EQ(Pixel32(bitmap, 12, 5), 0u);
    EXPECT_EQ(Pixel32(bitmap, 1, 5), 0u);
    // Drawing leaves the texture state marked valid.
    EXPECT_EQ(screen->GetAttributes().Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 1);
}

TEST_F(PexlTexturedPolygonTest, ModesBlendTheTexelsByTheirRules)
{
    struct Case {
        const char* name;
        uint32_t type;
        uint32_t mode;
        uint8_t alphaOn;
        uint32_t background;
        uint32_t expected; // at (5, 3): RGB32 texel 0x00050301, A8 texel 160
    };
    // Weights are out of 128 and fractions are dropped. Adding 0x050301 to 0xFE0102 gives 0x103,
    // held at 0xFF, then 0x04 and 0x03. Tinting black with 0x123456 at weight 80 gives 18 x 80 /
    // 128 = 11 (0x0B), 52 x 80 / 128 = 32 (0x20) and 86 x 80 / 128 = 53 (0x35).
    const Case cases[] = {
        {"add over white stays white", Pexl_PixelType::RGB32, 2, 0, 0x00FFFFFF, 0x00FFFFFF},
        {"add saturates per channel", Pexl_PixelType::RGB32, 2, 0, 0xFFFE0102, 0x00FF0403},
        {"copy with alpha 128 mixes by 64 of 128", Pexl_PixelType::RGB32, 0, 1, 0x00000000, 0x00020100},
        {"tint by texel 160: weight 80", Pexl_PixelType::A8, 3, 0, 0x00000000, 0x000B2035},
        {"tint with alpha 128: weight (160 x 128) >> 9 = 40", Pexl_PixelType::A8, 3, 1, 0x00000000, 0x0005101A},
        {"copy of another pixel type draws nothing", Pexl_PixelType::A8, 0, 0, 0x00000000, 0x00000000},
    };
    for (const Case& c : cases) {
        MakeTexture(c.type);
        Pexl_AttributeSet& a = screen->GetAttributes();
        a.SetInt(Pexl_AttributeSet::TextureCombine, c.mode);
        a.SetByte(Pexl_AttributeSet::AlphaEnabled, c.alphaOn);
        a.SetByte(Pexl_AttributeSet::Alpha, 128);
        a.SetInt(Pexl_AttributeSet::Color, 0x00123456);
        bitmap->Clear(c.background);
        Fill();
        EXPECT_EQ(Pixel32(bitmap, 5, 3), c.expected) << c.name;
    }
}

TEST_F(PexlTexturedPolygonTest, NoTextureOrUnknownMappingDrawsNothing)
{
    Fill();
    EXPECT_EQ(Pixel32(bitmap, 5, 5), 0u);
    MakeTexture(Pexl_PixelType::RGB32);
    // The texture is now valid and only the mapping number is unknown, so a black pixel shows that
    // the mapping alone stops the drawing.
    screen->GetAttributes().SetInt(Pexl_AttributeSet::TextureMapping, 4);
    Fill();
    EXPECT_EQ(Pixel32(bitmap, 5, 5), 0u);
}

TEST_F(PexlTexturedPolygonTest, DegenerateAffineMappingUsesUnitScales)
{
    MakeTexture(Pexl_PixelType::RGB32);
    Pexl_AttributeSet& a = screen->GetAttributes();
    a.SetInt(Pexl_AttributeSet::TextureMapping, 1);
    // U parallel to V.
    a.SetFloat(Pexl_AttributeSet::TextureOriginX + 4, 1.0f);
    // With the 1s from SetUp, U and V are both (1, 1, 0), and the determinant 1 x 1 - 1 x 1 is 0,
    // so the mapping has no inverse.
    a.SetFloat(Pexl_AttributeSet::TextureOriginX + 6, 1.0f);
    Fill();
    EXPECT_EQ(screen->GetAttributes().Cell(Pexl_AttributeSet::TextureStateValid)->Byte(), 1);
    EXPECT_NE(Pixel32(bitmap, 5, 5), 0u);
}

TEST_F(PexlTexturedPolygonTest, PerspectiveMappingOfAPlaneFacingTheCameraIsLinear)
{
    MakeTexture(Pexl_PixelType::RGB32);
    // U = (1, 0, 0), V = (0, 1, 0) at the depth where one texel covers one pixel along x; the origin half a
    // texel to the left keeps u off whole numbers: u = x - centre x + 0.5.
    const Pexl_Bitmap* target = bitmap->GetDrawTarget();
    const float kx = target->GetProjection()[0];
    const float n = target->GetProjection()[8];
    const int32_t centre = static_cast<int32_t>(target->GetCamera().centreX);
    Pexl_AttributeSet& a = Attributes();
    a.SetInt(Pexl_AttributeSet::TextureMapping, 2);
    a.SetFloat(Pexl_AttributeSet::TextureOriginX, -1.0f / 16.0f);
    // U has length 1 and spans 8 texels. At this depth it projects to kx / (n x depth) = 8 pixels,
    // hence one texel per pixel.
    a.SetFloat(Pexl_AttributeSet::TextureOriginX + 2, kx / (8.0f * n));
    const float wide[] = {1, 2, 30, 2, 30, 4, 1, 4};
    bitmap->Polygon(wide, 4, 0, Pexl_DrawFlags::ColorKey);
    for (int32_t x = 1; x < 30; ++x) {
        // The red byte holds the texel's x. Masking with 7 also wraps pixels left of the centre: x
        // - centre = -3 gives texel 5.
        EXPECT_EQ((Pixel32(bitmap, x, 3) >> 16) & 0xFF, static_cast<uint32_t>((x - centre) & 7)) << x;
    }
}
