#include "CGUIBitmapPlane_FBO.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIObject.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "CGfxWrapOGL.h"
#include "FilledShape.h"
#include "GLBackEndTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// The OpenGL back end drawing into a real context; pixels are read back from
// the frame buffer the back end draws into.
namespace
{
const int SIZE = 100;

struct Rgba
{
    int r, g, b, a;
};

class GfxWrapGLTest : public GLBackEndTest<SIZE, SIZE>
{
protected:
    void SetUp() override
    {
        GLBackEndTest::SetUp();
        if (HasFatalFailure())
            return;
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        m_pGfx->SetForegroundColorImpl(255, 255, 255, 255);
    }

    // The pixel at (x, y) with y downwards, from the current target.
    Rgba Pixel(int iX, int iY)
    {
        unsigned char aubPixel[4] = {};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(iX, static_cast<int>(m_pGfx->GetVirtualScreenHeight()) - 1 - iY, 1, 1, GL_RGBA,
                     GL_UNSIGNED_BYTE, aubPixel);
        return {aubPixel[0], aubPixel[1], aubPixel[2], aubPixel[3]};
    }
    static bool Near(const Rgba& actual, const Rgba& expected, int iTolerance = 2)
    {
        return std::abs(actual.r - expected.r) <= iTolerance && std::abs(actual.g - expected.g) <= iTolerance &&
               std::abs(actual.b - expected.b) <= iTolerance;
    }
    static std::string Text(const Rgba& c)
    {
        return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a) + ")";
    }
    // An image of one colour in the back end's RGBA byte order, kept alive by
    // the fixture since the back end does not own memory images.
    ImageResource_t SolidImage(ImageResource_t id, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight, Rgba colour)
    {
        std::vector<Qo_UByte>& pixels = m_Images.emplace_back(uiWidth * uiHeight * 4);
        for (size_t i = 0; i < pixels.size(); i += 4)
        {
            pixels[i] = static_cast<Qo_UByte>(colour.r);
            pixels[i + 1] = static_cast<Qo_UByte>(colour.g);
            pixels[i + 2] = static_cast<Qo_UByte>(colour.b);
            pixels[i + 3] = static_cast<Qo_UByte>(colour.a);
        }
        m_pGfx->LoadImgFromMemoryImpl(pixels.data(), uiWidth, uiHeight, 0x4000002, id);
        return id;
    }
    static GLint Integer(GLenum eName)
    {
        GLint iValue = 0;
        glGetIntegerv(eName, &iValue);
        return iValue;
    }

    std::vector<std::vector<Qo_UByte>> m_Images;
};

const Rgba BLACK{0, 0, 0, 0};
const Rgba RED{255, 0, 0, 255};
const Rgba GREEN{0, 255, 0, 255};
const Rgba BLUE{0, 0, 255, 255};

TEST_F(GfxWrapGLTest, CreationSetsUpTheBackEndForTheWindow)
{
    EXPECT_EQ(ToUtf8(m_pGfx->GetName()), "OpenGL");
    // The frame buffer below is copied whole at each present, not swapped.
    EXPECT_FALSE(m_pGfx->IsDoubleBuffered());
    EXPECT_EQ(m_pGfx->GetImageColorFormat(), 0x4000002u);
    EXPECT_EQ(m_pGfx->GetPhysicalScreenWidth(), static_cast<Qo_UInt32>(SIZE));
    EXPECT_EQ(m_pGfx->GetPhysicalScreenHeight(), static_cast<Qo_UInt32>(SIZE));
    EXPECT_EQ(s_pEnv->GetGfxWrap(), m_pGfx);
    EXPECT_NE(m_pGfx->GetVertexBuffer(), 0u);
    EXPECT_TRUE(m_pGfx->HasFramebuffers());
    // The back end draws into its own persistent frame buffer.
    EXPECT_NE(m_pGfx->GetScreenFramebuffer(), 0u);
    EXPECT_EQ(static_cast<GLuint>(Integer(GL_FRAMEBUFFER_BINDING_EXT)), m_pGfx->GetScreenFramebuffer());
    EXPECT_FALSE(CGfxWrapOGL::CreateInstance(s_pEnv)) << "a second back end";
}

TEST_F(GfxWrapGLTest, TheClipBecomesTheScissorBoxAndAnUnchangedClipIssuesNoScissorCall)
{
    m_pGfx->SetCliprect(CGUIRect(10.5f, 20.2f, 30.7f, 40.9f));
    GLint aiBox[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, aiBox);
    EXPECT_EQ(std::vector<GLint>(aiBox, aiBox + 4), (std::vector<GLint>{10, 59, 21, 21}));
    EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));

    // Changed behind the back end's back: the same clip again must not
    // touch the box.
    glScissor(1, 2, 3, 4);
    m_pGfx->SetCliprect(CGUIRect(10.5f, 20.2f, 30.7f, 40.9f));
    glGetIntegerv(GL_SCISSOR_BOX, aiBox);
    EXPECT_EQ(std::vector<GLint>(aiBox, aiBox + 4), (std::vector<GLint>{1, 2, 3, 4}));

    // Outside the refresh area nothing can be drawn until the next clip.
    m_pGfx->SetRefreshArea(0, 0, 50, 50);
    m_pGfx->SetCliprect(CGUIRect(60, 60, 80, 80));
    glGetIntegerv(GL_SCISSOR_BOX, aiBox);
    EXPECT_EQ(std::vector<GLint>(aiBox, aiBox + 4), (std::vector<GLint>{0, 0, 0, 0}));
    m_pGfx->SetForegroundColorImpl(255, 0, 0, 255);
    m_pGfx->FilledRectImpl(0, 0, SIZE, SIZE);
    EXPECT_TRUE(Near(Pixel(70, 70), BLACK)) << Text(Pixel(70, 70));
    m_pGfx->SetCliprect(CGUIRect(0, 0, 20, 20));
    glGetIntegerv(GL_SCISSOR_BOX, aiBox);
    EXPECT_EQ(std::vector<GLint>(aiBox, aiBox + 4), (std::vector<GLint>{0, 80, 20, 20}));
}

TEST_F(GfxWrapGLTest, OnlyAnOpaqueForegroundColourDrawsWithoutBlending)
{
    m_pGfx->SetForegroundColorImpl(1, 2, 3, 255);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(m_pGfx->GetForegroundColor(), 0xFF010203u);
    m_pGfx->SetForegroundColorImpl(1, 2, 3, 254);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(m_pGfx->GetForegroundColor(), 0xFE010203u);
}

TEST_F(GfxWrapGLTest, ASmallSceneReadsBackAsDrawn)
{
    m_pGfx->SetForegroundColorImpl(255, 0, 0, 255);
    m_pGfx->FilledRectImpl(10, 10, 30, 30);
    // Blue at half alpha over the red: each channel weighted by 128 / 255.
    m_pGfx->BlitImgExtImpl(SolidImage(1, 4, 4, BLUE), 0, 0, 4, 4, 20, 20, 4, 4, 128, 0, 0.5f, 0.5f);
    m_pGfx->SetForegroundColorImpl(0, 255, 0, 255);
    m_pGfx->LineImpl(0, 50, 40, 50);

    struct Case
    {
        int iX, iY;
        Rgba expected;
    };
    const Rgba blended{127, 0, 128, 255};
    const Case cases[] = {
        {10, 10, RED}, {29, 29, RED},     {30, 15, BLACK}, {15, 30, BLACK}, {9, 9, BLACK},
        {21, 21, blended}, {23, 23, blended}, {24, 24, RED}, {0, 50, GREEN}, {39, 50, GREEN},
        {20, 49, BLACK}, {20, 51, BLACK},  {45, 50, BLACK},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Pixel(c.iX, c.iY), c.expected))
            << "(" << c.iX << ", " << c.iY << ") is " << Text(Pixel(c.iX, c.iY)) << ", expected " << Text(c.expected);
}

TEST_F(GfxWrapGLTest, AnOutlinedRectangleRunsAlongItsFirstAndLastPixels)
{
    m_pGfx->SetForegroundColorImpl(255, 255, 255, 255);
    m_pGfx->RectImpl(0, 0, 10, 10);
    const Rgba WHITE{255, 255, 255, 255};
    struct Case
    {
        int iX, iY;
        Rgba expected;
    };
    const Case cases[] = {{0, 0, WHITE},  {9, 0, WHITE},  {0, 9, WHITE},  {9, 9, WHITE},
                          {5, 0, WHITE},  {0, 5, WHITE},  {9, 5, WHITE},  {5, 9, WHITE},
                          {5, 5, BLACK},  {10, 5, BLACK}, {5, 10, BLACK}, {10, 10, BLACK}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Pixel(c.iX, c.iY), c.expected))
            << "(" << c.iX << ", " << c.iY << ") is " << Text(Pixel(c.iX, c.iY));
}

TEST_F(GfxWrapGLTest, APolygonOutlineRunsAlongThePixelsItsPointsName)
{
    // Its sides lie on pixel edges: each lands on the pixels its points name,
    // as the player's lines do, not on their neighbours.
    m_pGfx->SetForegroundColorImpl(255, 255, 255, 255);
    const float afSquare[] = {20, 20, 30, 20, 30, 30, 20, 30};
    m_pGfx->PolygonImpl(afSquare, 8, false);
    const Rgba WHITE{255, 255, 255, 255};
    struct Case
    {
        int iX, iY;
        Rgba expected;
    };
    const Case cases[] = {{20, 25, WHITE}, {30, 25, WHITE}, {25, 20, WHITE}, {25, 30, WHITE},
                          {19, 25, BLACK}, {29, 25, BLACK}, {25, 19, BLACK}, {25, 29, BLACK}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Pixel(c.iX, c.iY), c.expected))
            << "(" << c.iX << ", " << c.iY << ") is " << Text(Pixel(c.iX, c.iY));
}

TEST_F(GfxWrapGLTest, AThinLineAlongAnAxisCoversThePixelsThePlayersCovers)
{
    // Both ends included: (2, 5) to (6, 5) sets columns 2 to 6 of row 5.
    // Between two rows, at 5.5, the line is split half and half between
    // rows 5 and 6 (the renderer weighs 127 as 128); vertical lines alike.
    struct Case
    {
        const char* name;
        float fX1, fY1, fX2, fY2;
        struct
        {
            int iX, iY, iGrey;
        } pixels[6];
    };
    const Case cases[] = {
        {"on a row", 6, 5, 2, 5, {{1, 5, 0}, {2, 5, 255}, {6, 5, 255}, {7, 5, 0}, {4, 4, 0}, {4, 6, 0}}},
        {"between rows", 2, 5.5f, 6, 5.5f, {{2, 5, 127}, {2, 6, 127}, {6, 6, 127}, {7, 5, 0}, {4, 4, 0}, {4, 7, 0}}},
        {"on a column", 8, 2, 8, 6, {{8, 1, 0}, {8, 2, 255}, {8, 6, 255}, {8, 7, 0}, {7, 4, 0}, {9, 4, 0}}},
    };
    for (const Case& c : cases)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        m_pGfx->SetForegroundColorImpl(255, 255, 255, 255);
        m_pGfx->LineImpl(c.fX1, c.fY1, c.fX2, c.fY2);
        for (const auto& p : c.pixels)
            EXPECT_TRUE(Near(Pixel(p.iX, p.iY), {p.iGrey, p.iGrey, p.iGrey, 255}, 1))
                << c.name << " (" << p.iX << ", " << p.iY << ") is " << Text(Pixel(p.iX, p.iY));
    }
}

TEST_F(GfxWrapGLTest, AWideLineAlongAnAxisIsTheBandThePlayerDraws)
{
    // Width 3 from (10, 10) to (30, 10), as the player's renderer bands it:
    // 2.5 wide, centred at 10.5, from 9.25 to 11.75, its ends moved out by
    // 0.3125. Column 10 fades in at 80 of 255 in rows 9 to 11; columns 11 to
    // 30 cover row 9 by 191, row 10 fully and row 11 by 192; column 31 lies
    // past the end. The same vertically, with x and y exchanged.
    const auto level = [](int iCover) { return 255 * (iCover + (iCover & 1)) / 256; };
    struct Case
    {
        int iColumn, iRow, iGrey;
    };
    const Case cases[] = {{9, 10, 0},           {10, 9, level(80)},   {10, 10, level(80)}, {10, 11, level(80)},
                          {11, 9, level(191)},  {20, 10, 255},        {30, 11, level(192)}, {20, 8, 0},
                          {20, 12, 0},          {31, 10, 0}};
    for (bool bVertical : {false, true})
    {
        glClear(GL_COLOR_BUFFER_BIT);
        m_pGfx->SetForegroundColorImpl(255, 255, 255, 255);
        const float fOld = m_pGfx->SetLineWidth(3.0f);
        if (bVertical)
            m_pGfx->LineImpl(10, 30, 10, 10);
        else
            m_pGfx->LineImpl(30, 10, 10, 10);
        m_pGfx->SetLineWidth(fOld);
        for (const Case& c : cases)
        {
            const int iX = bVertical ? c.iRow : c.iColumn, iY = bVertical ? c.iColumn : c.iRow;
            EXPECT_TRUE(Near(Pixel(iX, iY), {c.iGrey, c.iGrey, c.iGrey, 255}, 1))
                << (bVertical ? "vertical" : "horizontal") << " (" << iX << ", " << iY << ") is "
                << Text(Pixel(iX, iY));
        }
    }
}

TEST_F(GfxWrapGLTest, CurvesAndPolygonsFillTheirArea)
{
    struct Case
    {
        const char* name;
        void (*draw)(CGfxWrapGL&);
        int iInsideX, iInsideY;
        int iOutsideX, iOutsideY;
    };
    const Case cases[] = {
        {"filled ellipse", [](CGfxWrapGL& g) { g.EllipseImpl(10, 10, 50, 30, true); }, 30, 20, 12, 12},
        // From three to twelve o'clock: the upper right quarter.
        {"quarter pie", [](CGfxWrapGL& g) { g.ArcImpl(10, 10, 50, 50, 0, 90, 0, true); }, 40, 20, 20, 40},
        // Rotated by 90 degrees: from six to three o'clock.
        {"rotated pie", [](CGfxWrapGL& g) { g.ArcImpl(10, 10, 50, 50, 0, 90, 90, true); }, 40, 40, 40, 20},
        {"half ring", [](CGfxWrapGL& g) { g.RingImpl(10, 10, 50, 50, 5, 0, 180, 0, true); }, 30, 12, 30, 20},
        {"clockwise square", [](CGfxWrapGL& g) {
             const float af[] = {10, 10, 40, 10, 40, 40, 10, 40};
             g.PolygonImpl(af, 8, true);
         }, 25, 25, 45, 25},
    };
    for (const Case& c : cases)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        m_pGfx->SetForegroundColorImpl(0, 0, 255, 255);
        c.draw(*m_pGfx);
        EXPECT_TRUE(Near(Pixel(c.iInsideX, c.iInsideY), BLUE)) << c.name << " inside";
        EXPECT_TRUE(Near(Pixel(c.iOutsideX, c.iOutsideY), BLACK)) << c.name << " outside";
    }
    // Listed the other way round the square is not filled.
    glClear(GL_COLOR_BUFFER_BIT);
    const float afReversed[] = {10, 40, 40, 40, 40, 10, 10, 10};
    m_pGfx->PolygonImpl(afReversed, 8, true);
    EXPECT_TRUE(Near(Pixel(25, 25), BLACK));
}

TEST_F(GfxWrapGLTest, AFilledShapeBlendsWithItsFillColoursAlpha)
{
    struct Case
    {
        Qo_UInt32 uiFill;
        Rgba inside;
    };
    // Over white the blend keeps (255 - alpha) / 255 of it: half black is
    // the half mix, opaque black is black.
    const Case cases[] = {{0x80000000u, {127, 127, 127, 255}},
                          {0x40FF0000u, {255, 191, 191, 255}},
                          {0xFF000000u, {0, 0, 0, 255}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.uiFill);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        const std::unique_ptr<CGUIShape> pShape(NewFilledShape(nullptr, 20.0f, 20.0f, 40.0f, 30.0f, c.uiFill));
        pShape->UpdateGeometry();
        pShape->DoDraw();
        EXPECT_TRUE(Near(Pixel(40, 35), c.inside, 1)) << Text(Pixel(40, 35));
        EXPECT_TRUE(Near(Pixel(5, 5), {255, 255, 255, 255}, 0)) << Text(Pixel(5, 5));
    }
    glClearColor(0, 0, 0, 0);
}

TEST_F(GfxWrapGLTest, ImagesGetPowerOfTwoTexturesAndKeepTheirSize)
{
    struct Case
    {
        Qo_UInt32 uiWidth, uiHeight;
        Qo_UInt32 uiTextureWidth, uiTextureHeight;
    };
    const Case cases[] = {{100, 50, 128, 64}, {64, 64, 64, 64}, {65, 65, 128, 128}, {3, 17, 4, 32}};
    ImageResource_t id = 1;
    for (const Case& c : cases)
    {
        SolidImage(id, c.uiWidth, c.uiHeight, RED);
        const CGfxWrapGL::TextureRecord_t* pRecord = m_pGfx->GetTextureRecord(id);
        ASSERT_NE(pRecord, nullptr);
        EXPECT_NE(pRecord->uiTexture, 0u) << c.uiWidth << " x " << c.uiHeight;
        EXPECT_EQ(pRecord->uiTextureWidth, c.uiTextureWidth) << c.uiWidth << " x " << c.uiHeight;
        EXPECT_EQ(pRecord->uiTextureHeight, c.uiTextureHeight) << c.uiWidth << " x " << c.uiHeight;
        EXPECT_EQ(m_pGfx->GetImageSize(id), c.uiWidth * c.uiHeight * 4);
        EXPECT_TRUE(m_pGfx->ImageExists(id));
        ++id;
    }
    EXPECT_EQ(m_pGfx->GetImgWidthImpl(5000), 0u);
    EXPECT_EQ(m_pGfx->GetImageSize(5000), 0u);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "ERROR: CGfxWrapGL::GetImageSize: Illegal image ID (5000) supplied.\n");
}

TEST_F(GfxWrapGLTest, UnloadingIsHarmlessTwiceAndUnbindsTheTexture)
{
    SolidImage(1, 8, 8, RED);
    m_pGfx->BindTexture(m_pGfx->GetTextureID(1));
    ASSERT_NE(Integer(GL_TEXTURE_BINDING_2D), 0);
    m_pGfx->UnloadImg(1);
    EXPECT_EQ(Integer(GL_TEXTURE_BINDING_2D), 0);
    EXPECT_FALSE(m_pGfx->ImageExists(1));
    m_pGfx->UnloadImg(1);
    EXPECT_FALSE(m_pGfx->SetImageCount(m_pGfx->GetImageCount()));
    EXPECT_EQ(m_pGfx->GetTextureID(1), 0u);
}

TEST_F(GfxWrapGLTest, AFileThatCannotBeDecodedIsNoImage)
{
    EXPECT_FALSE(m_pGfx->LoadImgImpl("/nonexistent/picture.png", 2));
    EXPECT_FALSE(m_pGfx->ImageExists(2));
    EXPECT_EQ(m_pGfx->GetImageSize(2), 0u);
    const std::string expected =
        "ERROR: CGfxWrapGL::LoadImgImpl: Problem loading the image from file:\nFilename: '/nonexistent/picture.png'.\n";
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), expected), log.lines.end());
}

TEST_F(GfxWrapGLTest, ImagesLandAndAreSampledAsThePlayerBlitsThem)
{
    // A 2 x 2 image, its left column black and its right one white.
    std::vector<Qo_UByte>& pixels = m_Images.emplace_back(16, 255);
    for (size_t i : {0u, 8u})
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
    m_pGfx->LoadImgFromMemoryImpl(pixels.data(), 2, 2, 0x4000002, 1);
    struct Case
    {
        const char* name;
        float fX, fWidth;
        int iFirstColumn;
        // The grey of each column from the first on; -1 ends the row.
        int aiGrey[7];
    };
    // Stretched, the destination starts at the whole position and is as wide
    // as the width rounded up: 4.2 gives 5 columns. The player spreads the
    // samples from the first texel to a hair before the last: step
    // trunc(1 x 65536 / 4) - 1 = 16383, so column i shows i x 16383 / 65536
    // of the white. Unscaled (the whole width equal to the image's), the
    // image is copied from the whole position.
    const Case cases[] = {
        {"stretched", 3.6f, 4.2f, 3, {0, 64, 127, 191, 255, -1}},
        {"unscaled from a fractional place", 10.5f, 2.5f, 10, {0, 255, -1}},
    };
    for (const Case& c : cases)
    {
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        m_pGfx->BlitImgExtImpl(1, 0, 0, 2, 2, c.fX, 20.0f, c.fWidth, 2.0f, 255, 0, 0.5f, 0.5f);
        EXPECT_TRUE(Near(Pixel(c.iFirstColumn - 1, 20), RED, 0)) << c.name << " before";
        int i = 0;
        for (; c.aiGrey[i] >= 0; ++i)
        {
            const Rgba grey{c.aiGrey[i], c.aiGrey[i], c.aiGrey[i], 255};
            for (int y : {20, 21})
                EXPECT_TRUE(Near(Pixel(c.iFirstColumn + i, y), grey, 1))
                    << c.name << " column " << i << " row " << y << ": " << Text(Pixel(c.iFirstColumn + i, y));
        }
        EXPECT_TRUE(Near(Pixel(c.iFirstColumn + i, 20), RED, 0)) << c.name << " after";
        EXPECT_TRUE(Near(Pixel(c.iFirstColumn, 22), RED, 0)) << c.name << " below";
    }
    glClearColor(0, 0, 0, 0);
}

TEST_F(GfxWrapGLTest, BlitsMapTheSourceRectangleAndDrawNothingInvisible)
{
    // The whole 100 x 50 image uses u and v up to 0.78125 of its texture and
    // lands pixel for pixel.
    m_pGfx->BlitImgExtImpl(SolidImage(1, 100, 50, GREEN), 0, 0, 100, 50, 0, 0, 100, 50, 255, 0, 0.5f, 0.5f);
    EXPECT_TRUE(Near(Pixel(0, 0), GREEN));
    EXPECT_TRUE(Near(Pixel(99, 49), GREEN)) << Text(Pixel(99, 49));
    EXPECT_TRUE(Near(Pixel(50, 50), BLACK));
    glClear(GL_COLOR_BUFFER_BIT);

    SolidImage(2, 10, 10, RED);
    m_pGfx->BlitImgExtImpl(2, 0, 0, 10, 10, 0, 0, 10, 10, 0, 0, 0.5f, 0.5f);
    EXPECT_TRUE(Near(Pixel(5, 5), BLACK)) << "alpha 0";
    m_pGfx->SetCliprect(CGUIRect(50, 50, 100, 100));
    m_pGfx->BlitImgExtImpl(2, 0, 0, 10, 10, 40, 40, 10, 10, 255, 0, 0.5f, 0.5f);
    m_pGfx->SetCliprect(CGUIRect(0, 0, SIZE, SIZE));
    EXPECT_TRUE(Near(Pixel(45, 45), BLACK)) << "touching the clip only";
}

TEST_F(GfxWrapGLTest, APositiveAngleTurnsTheImageClockwise)
{
    // A bar 40 wide and 4 high about its centre (50, 50), turned by 90
    // degrees, stands upright.
    m_pGfx->BlitImgExtImpl(SolidImage(1, 40, 4, RED), 0, 0, 40, 4, 30, 48, 40, 4, 255, 90, 0.5f, 0.5f);
    EXPECT_TRUE(Near(Pixel(50, 35), RED)) << Text(Pixel(50, 35));
    EXPECT_TRUE(Near(Pixel(35, 50), BLACK)) << Text(Pixel(35, 50));
    EXPECT_FLOAT_EQ(m_pGfx->GetModelViewMatrix()[12], 0.0f) << "the model-view is restored";
}

TEST_F(GfxWrapGLTest, ANinePatchKeepsItsBordersAndStretchesTheMiddle)
{
    // 4 x 4: red corners, green edges, blue middle; borders of 1 pixel.
    std::vector<Qo_UByte>& pixels = m_Images.emplace_back(4 * 4 * 4);
    for (int y = 0; y < 4; ++y)
    {
        for (int x = 0; x < 4; ++x)
        {
            const bool bEdgeX = x == 0 || x == 3, bEdgeY = y == 0 || y == 3;
            const Rgba c = bEdgeX && bEdgeY ? RED : (bEdgeX || bEdgeY ? GREEN : BLUE);
            Qo_UByte* p = &pixels[(y * 4 + x) * 4];
            p[0] = static_cast<Qo_UByte>(c.r);
            p[1] = static_cast<Qo_UByte>(c.g);
            p[2] = static_cast<Qo_UByte>(c.b);
            p[3] = 255;
        }
    }
    m_pGfx->LoadImgFromMemoryImpl(pixels.data(), 4, 4, 0x4000002, 3);
    m_pGfx->BlitImgNinePatch(3, CGUIRect(10, 10, 40, 40), 1, 1, 1, 1, 255);
    struct Case
    {
        int iX, iY;
        Rgba expected;
    };
    const Case cases[] = {{10, 10, RED},  {39, 10, RED},   {10, 39, RED},   {39, 39, RED},   {25, 10, GREEN},
                          {10, 25, GREEN}, {39, 25, GREEN}, {25, 39, GREEN}, {25, 25, BLUE}, {40, 40, BLACK}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Pixel(c.iX, c.iY), c.expected))
            << "(" << c.iX << ", " << c.iY << ") is " << Text(Pixel(c.iX, c.iY));
}

TEST_F(GfxWrapGLTest, APlaneHasAPowerOfTwoTextureAndReadsBackBottomRowFirst)
{
    CGUIObject object;
    object.SetWidth(100);
    object.SetHeight(60);
    const Qo_UInt32 uiID = m_pGfx->CreateBitmapPlane(&object, 100, 60);
    auto* pPlane = dynamic_cast<CGUIBitmapPlane_FBO*>(m_pGfx->GetBitmapPlane(uiID));
    ASSERT_NE(pPlane, nullptr);
    EXPECT_TRUE(pPlane->IsRenderSurfaceComplete());
    EXPECT_EQ(pPlane->GetTextureWidth(), 128u);
    EXPECT_EQ(pPlane->GetTextureHeight(), 64u);
    EXPECT_FLOAT_EQ(pPlane->GetTexCoordScaleU(), 0.78125f);
    EXPECT_FLOAT_EQ(pPlane->GetTexCoordScaleV(), 0.9375f);
    EXPECT_FLOAT_EQ(pPlane->GetTexCoordY0(), 0.0f);
    EXPECT_FLOAT_EQ(pPlane->GetTexCoordY1(), 1.0f);

    pPlane->Clear(0, 255, 0, 128);
    ASSERT_TRUE(m_pGfx->ActivateBitmapPlane(uiID));
    EXPECT_EQ(m_pGfx->GetVirtualScreenHeight(), 60u);
    m_pGfx->SetForegroundColorImpl(255, 0, 0, 255);
    m_pGfx->FilledRectImpl(0, 0, 100, 1);
    ASSERT_TRUE(m_pGfx->ActivateBitmapPlane(0));
    EXPECT_EQ(m_pGfx->GetVirtualScreenHeight(), static_cast<Qo_UInt32>(SIZE));
    // Back on the screen, the screen's scissor box again.
    GLint aiBox[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, aiBox);
    EXPECT_EQ(std::vector<GLint>(aiBox, aiBox + 4), (std::vector<GLint>{0, 0, SIZE, SIZE}));

    std::unique_ptr<PixelBuffer_t> pPixels = m_pGfx->ReadBitmapPlanePixels(uiID);
    ASSERT_EQ(pPixels->uiSize, 100u * 60u * 4u);
    const Qo_UByte* pFirst = pPixels->pData.get();
    const Qo_UByte* pLast = pPixels->pData.get() + 59 * 100 * 4;
    EXPECT_EQ(std::vector<int>(pFirst, pFirst + 4), (std::vector<int>{0, 255, 0, 128})) << "the bottom row";
    EXPECT_EQ(std::vector<int>(pLast, pLast + 4), (std::vector<int>{255, 0, 0, 255})) << "the top row";
}

TEST_F(GfxWrapGLTest, APlaneIsDrawnPixelForPixelOverItsObjectAndFadesWithItsFirstCornerAlpha)
{
    CGUIObject object;
    object.SetXPos(20);
    object.SetYPos(30);
    object.SetWidth(40);
    object.SetHeight(20);
    const Qo_UInt32 uiID = m_pGfx->CreateBitmapPlane(&object, 40, 20);
    CGUIBitmapPlane* pPlane = m_pGfx->GetBitmapPlane(uiID);
    pPlane->Clear(255, 0, 0, 255);
    pPlane->DoDraw();
    struct Case
    {
        int iX, iY;
        Rgba expected;
    };
    const Case cases[] = {{22, 32, RED},   {57, 47, RED},   {40, 40, RED},  {17, 40, BLACK},
                          {62, 40, BLACK}, {40, 27, BLACK}, {40, 52, BLACK}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Pixel(c.iX, c.iY), c.expected))
            << "(" << c.iX << ", " << c.iY << ") is " << Text(Pixel(c.iX, c.iY));

    glClear(GL_COLOR_BUFFER_BIT);
    pPlane->SetCornerAlpha(128, 0, 0, 0);
    pPlane->DoDraw();
    EXPECT_TRUE(Near(Pixel(40, 40), Rgba{128, 0, 0, 0})) << Text(Pixel(40, 40));
}

TEST_F(GfxWrapGLTest, APlaneWiderThanTheTargetIsShrunkToItAndStaysCentred)
{
    CGUIObject object;
    object.SetWidth(200);
    object.SetHeight(20);
    const Qo_UInt32 uiID = m_pGfx->CreateBitmapPlane(&object, 200, 20);
    CGUIBitmapPlane* pPlane = m_pGfx->GetBitmapPlane(uiID);
    pPlane->Clear(0, 0, 255, 255);
    pPlane->DoDraw();
    struct Case
    {
        int iX, iY;
        Rgba expected;
    };
    const Case cases[] = {{1, 10, BLUE}, {50, 10, BLUE}, {98, 10, BLUE}, {50, 2, BLUE}, {50, 25, BLACK}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Pixel(c.iX, c.iY), c.expected))
            << "(" << c.iX << ", " << c.iY << ") is " << Text(Pixel(c.iX, c.iY));
}

TEST_F(GfxWrapGLTest, PresentingOnlyTheLastAreaShowsTheFrame)
{
    m_pGfx->SetForegroundColorImpl(255, 0, 0, 255);
    m_pGfx->FilledRectImpl(0, 0, 10, 10);
    struct Case
    {
        int iPosition;
        bool bPresented;
    };
    const Case cases[] = {{1, false}, {2, false}, {3, true}, {0, true}};
    for (const Case& c : cases)
    {
        m_pGfx->PresentArea(c.iPosition);
        EXPECT_EQ(m_pGfx->GetLastPresentResult(), c.bPresented) << "position " << c.iPosition;
    }
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    // The frame persists for the next partial redraw.
    EXPECT_TRUE(Near(Pixel(5, 5), RED)) << Text(Pixel(5, 5));
    EXPECT_EQ(static_cast<GLuint>(Integer(GL_FRAMEBUFFER_BINDING_EXT)), m_pGfx->GetScreenFramebuffer());
}

// A change is drawn and presented in one cycle; the cycles after it, with
// nothing changed, draw and present nothing (the copied frame buffer holds
// the change for good), and the pixels stay.
TEST_F(GfxWrapGLTest, AChangeIsPresentedOnceAndACycleWithoutAChangeDrawsNothing)
{
    m_pGfx->SetForegroundColorImpl(0, 255, 0, 255);
    m_pGfx->FilledRectImpl(0, 0, SIZE, SIZE);
    m_pGfx->InvalidateRect(CGUIRect(10, 10, 20, 20));
    m_pGfx->Refresh();
    EXPECT_TRUE(m_pGfx->GetLastPresentResult()) << "the change is not presented";
    // A position that presents nothing clears the result.
    m_pGfx->PresentArea(1);
    for (int i = 0; i < 3; ++i)
    {
        m_pGfx->Refresh();
        EXPECT_FALSE(m_pGfx->GetLastPresentResult()) << "cycle " << i << " after the change presents a frame";
    }
    EXPECT_TRUE(Near(Pixel(15, 15), GREEN)) << Text(Pixel(15, 15));
}
}
