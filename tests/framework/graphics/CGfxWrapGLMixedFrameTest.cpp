#include "CFntWrapFreeTypeGL.h"
#include "CGUIBitmapPlane.h"
#include "CGUIComponentRegistry.h"
#include "CGUIImageDecoderRAW.h"
#include "CGUIImageLoader.h"
#include "CGUIObject.h"
#include "CGUIResourceManager.h"
#include "FreeTypeReference.h"
#include "GLBackEndTestSupport.h"
#include "ImageFileBuilder.h"
#include "Qo_String.h"
#include "TempResourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Frames that mix text, images, nine-patches, primitives and planes, drawn
// through the OpenGL back end and its glyph-atlas fonts as the controls draw
// them, and read back from the frame buffer. Images come from RAW files
// through the image loader, so they live only as textures after their first
// blit.
namespace
{
const int WIDTH = 224;
const int HEIGHT = 128;
const FontResource_t FONT = 1;

struct FrameRgba
{
    int r, g, b, a;
    bool operator==(const FrameRgba& other) const = default;
};

std::string Text(const FrameRgba& c)
{
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a) + ")";
}

const FrameRgba FRAME_BLACK{0, 0, 0, 255};
const FrameRgba FRAME_RED{255, 0, 0, 255};
const FrameRgba FRAME_GREEN{0, 255, 0, 255};
const FrameRgba FRAME_BLUE{0, 0, 255, 255};
const FrameRgba YELLOW{255, 255, 0, 255};
const FrameRgba WHITE{255, 255, 255, 255};
// Blue at alpha 128 over red: red × 127 / 255 and blue × 128 / 255.
const FrameRgba HALF_BLUE_OVER_RED{127, 0, 128, 255};

// An image as rows from the top.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<FrameRgba> pixels;

    Image(int w, int h, const std::function<FrameRgba(int, int)>& colour) : width(w), height(h)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                pixels.push_back(colour(x, y));
    }
    const FrameRgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The screen, rows from the top.
struct MixedFrame
{
    std::vector<FrameRgba> pixels = std::vector<FrameRgba>(static_cast<size_t>(WIDTH) * HEIGHT);
    FrameRgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * WIDTH + x]; }
    const FrameRgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * WIDTH + x]; }
};

struct Box
{
    int x1, y1, x2, y2;
    bool Contains(int x, int y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
};

class GfxWrapGLMixedFrameTest : public GLBackEndTest<WIDTH, HEIGHT>
{
protected:
    void SetUp() override
    {
        GLBackEndTest::SetUp();
        if (HasFatalFailure())
            return;
        m_pFolder = std::make_unique<TempResourceFolder>();
        m_pRegistry->DeleteImageLoader();
        m_pRegistry->GetImageLoader()->AddDecoder(new CGUIImageDecoderRAW());
        ASSERT_TRUE(CFntWrapFreeTypeGL::CreateInstance(0, 10, 10));
        m_pFolder->Write("DejaVuSans.ttf", ReadFileBytes(DEJAVU_SANS));
        m_pRegistry->GetResourceManager()->RegisterFont(Qo_String("DejaVuSans.ttf"), FONT, 16, 0, false);
        m_pGfx->LoadFont(FONT);
        m_pGfx->SetFont(FONT);
        ASSERT_GT(m_pGfx->GetFontAscent(), 0);
    }
    void TearDown() override
    {
        GLBackEndTest::TearDown();
        m_pRegistry->DeleteResourceManager();
        m_pRegistry->DeleteFntWrap();
        m_pRegistry->DeleteImageLoader();
        m_pFolder.reset();
    }

    // Loads the image from a RAW file (BGRA bytes) into the ID.
    void LoadFile(ImageResource_t id, const Image& image)
    {
        ImageFileBuilder file;
        file.Text("RAW ").U32({static_cast<std::uint32_t>(image.width), static_cast<std::uint32_t>(image.height),
                               0x4000003, 1});
        for (const FrameRgba& c : image.pixels)
            file.U8({static_cast<unsigned>(c.b), static_cast<unsigned>(c.g), static_cast<unsigned>(c.r),
                     static_cast<unsigned>(c.a)});
        const std::string name = "image" + std::to_string(id) + ".raw";
        m_pFolder->Write(name, std::string(file.Bytes().begin(), file.Bytes().end()));
        ASSERT_TRUE(m_pGfx->LoadImgImpl(Qo_String(name.c_str()), id));
    }
    void Clear(const FrameRgba& c)
    {
        glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(0, 0, 0, 0);
    }
    void Colour(const FrameRgba& c)
    {
        m_pGfx->SetForegroundColorImpl(static_cast<Qo_UByte>(c.r), static_cast<Qo_UByte>(c.g),
                                       static_cast<Qo_UByte>(c.b), static_cast<Qo_UByte>(c.a));
    }
    static MixedFrame ReadScreen()
    {
        std::vector<unsigned char> rgba(static_cast<size_t>(WIDTH) * HEIGHT * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        MixedFrame frame;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x)
            {
                const unsigned char* p = &rgba[(static_cast<size_t>(HEIGHT - 1 - y) * WIDTH + x) * 4];
                frame.At(x, y) = {p[0], p[1], p[2], p[3]};
            }
        return frame;
    }
    // The pixels of the box that differ from the expectation, and the first
    // of them described.
    static int Wrong(const MixedFrame& actual, const Box& box, const std::function<FrameRgba(int, int)>& expected,
                     std::string& first)
    {
        int iWrong = 0;
        for (int y = box.y1; y < box.y2; ++y)
            for (int x = box.x1; x < box.x2; ++x)
                if (!(actual.At(x, y) == expected(x, y)) && iWrong++ == 0)
                    first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Text(actual.At(x, y)) +
                            ", expected " + Text(expected(x, y));
        return iWrong;
    }

    CGUIComponentRegistry* m_pRegistry = CGUIComponentRegistry::GetInstance();
    std::unique_ptr<TempResourceFolder> m_pFolder;
};

// Every pixel its own colour, so that any other texture shows.
const Image PATTERN(16, 16, [](int x, int y) {
    return FrameRgba{10 + 15 * x, 10 + 15 * y, 200 - 5 * x - 5 * y, 255};
});

// The colour of a nine-patch pixel: red corners, green edges, blue centre,
// by the column (0 to 2) and row (0 to 2) of its patch.
FrameRgba PatchColour(int iColumn, int iRow)
{
    const int iMiddles = (iColumn == 1) + (iRow == 1);
    return iMiddles == 2 ? FRAME_BLUE : (iMiddles == 1 ? FRAME_GREEN : FRAME_RED);
}

// The patch (0 to 2) that the position falls into, with the two borders.
int Band(int iPosition, int iStart, int iEnd, int iFirst, int iLast)
{
    return iPosition < iStart + iFirst ? 0 : (iPosition >= iEnd - iLast ? 2 : 1);
}

Image NinePatchImage(int w, int h, int top, int bottom, int left, int right)
{
    return Image(w, h, [=](int x, int y) {
        return PatchColour(Band(x, 0, w, left, right), Band(y, 0, h, top, bottom));
    });
}

TEST_F(GfxWrapGLMixedFrameTest, AnImageDrawnAfterTextShowsItsOwnPixelsAndATranslucentRectangleBlends)
{
    LoadFile(1, PATTERN);
    const Box image{120, 8, 136, 24};
    auto pattern = [&](int x, int y) { return PATTERN.At(x - image.x1, y - image.y1); };
    std::string first;

    // Alone, unscaled at whole pixels: the texels themselves.
    Clear(FRAME_BLACK);
    m_pGfx->BlitImgExt(1, 120, 8);
    EXPECT_EQ(Wrong(ReadScreen(), image, pattern, first), 0) << "alone: " << first;

    Clear(FRAME_BLACK);
    Colour(WHITE);
    m_pGfx->Text(8, 8, Qo_String("Veltra"));
    m_pGfx->BlitImgExt(1, 120, 8);
    Colour(FRAME_RED);
    m_pGfx->FilledRect(CGUIRect(8, 64, 56, 112));
    Colour(FrameRgba{0, 0, 255, 128});
    m_pGfx->FilledRect(CGUIRect(24, 80, 72, 120));
    const MixedFrame frame = ReadScreen();
    EXPECT_EQ(Wrong(frame, image, pattern, first), 0) << "after text: " << first;
    struct Case
    {
        int x, y;
        FrameRgba expected;
    };
    const Case cases[] = {{30, 90, HALF_BLUE_OVER_RED}, {55, 111, HALF_BLUE_OVER_RED}, {10, 70, FRAME_RED},
                          {60, 90, FrameRgba{0, 0, 128, 255}}, {8, 118, FRAME_BLACK}};
    for (const Case& c : cases)
        EXPECT_EQ(frame.At(c.x, c.y), c.expected)
            << "(" << c.x << ", " << c.y << ") is " << Text(frame.At(c.x, c.y));
}

TEST_F(GfxWrapGLMixedFrameTest, AnyOrderOfTextImageNinePatchAndRectangleGivesThePixelsOfEachDrawnAlone)
{
    LoadFile(1, PATTERN);
    LoadFile(2, NinePatchImage(6, 6, 2, 2, 2, 2));
    // The colour is set once per frame, as a control sets it for a text and
    // a fill of the same colour.
    const FrameRgba colour{0, 0, 255, 128};
    struct Element
    {
        const char* name;
        Box box;
        std::function<void(CGfxWrap&)> draw;
    };
    const Element elements[] = {
        {"text", {0, 0, 100, 48}, [](CGfxWrap& g) { g.Text(8, 8, Qo_String("Hog")); }},
        {"image", {120, 8, 136, 24}, [](CGfxWrap& g) { g.BlitImgExt(1, 120, 8); }},
        {"nine-patch", {160, 8, 216, 56},
         [](CGfxWrap& g) { g.BlitImgNinePatch(2, CGUIRect(160, 8, 216, 56), 2, 2, 2, 2, 255); }},
        {"rectangle", {8, 64, 56, 112}, [](CGfxWrap& g) { g.FilledRect(CGUIRect(8, 64, 56, 112)); }},
    };
    const int COUNT = 4;

    // Each alone on the red background, in a frame of its own.
    std::vector<MixedFrame> alone;
    for (const Element& element : elements)
    {
        Clear(FRAME_RED);
        Colour(colour);
        element.draw(*m_pGfx);
        alone.push_back(ReadScreen());
    }
    std::string first;
    EXPECT_EQ(Wrong(alone[1], elements[1].box, [](int x, int y) { return PATTERN.At(x - 120, y - 8); }, first), 0)
        << "image alone: " << first;
    EXPECT_EQ(Wrong(alone[3], elements[3].box, [](int, int) { return HALF_BLUE_OVER_RED; }, first), 0)
        << "rectangle alone: " << first;
    EXPECT_EQ(Wrong(alone[2], elements[2].box,
                    [](int x, int y) { return PatchColour(Band(x, 160, 216, 2, 2), Band(y, 8, 56, 2, 2)); },
                    first),
              0)
        << "nine-patch alone: " << first;
    EXPECT_GT(Wrong(alone[0], elements[0].box, [](int, int) { return FRAME_RED; }, first), 20) << "the text shows";

    // The same elements in every order, one frame after the other, so that
    // each order starts from the state the previous one left.
    int aiOrder[COUNT] = {0, 1, 2, 3};
    do
    {
        Clear(FRAME_RED);
        Colour(colour);
        std::string order;
        for (int i : aiOrder)
        {
            elements[i].draw(*m_pGfx);
            order += std::string(order.empty() ? "" : ", ") + elements[i].name;
        }
        const MixedFrame frame = ReadScreen();
        const Box screen{0, 0, WIDTH, HEIGHT};
        const int iWrong = Wrong(frame, screen,
                                 [&](int x, int y) {
                                     for (int i = 0; i < COUNT; ++i)
                                         if (elements[i].box.Contains(x, y))
                                             return alone[static_cast<size_t>(i)].At(x, y);
                                     return FRAME_RED;
                                 },
                                 first);
        EXPECT_EQ(iWrong, 0) << order << ": " << first;
    } while (std::next_permutation(aiOrder, aiOrder + COUNT));
}

TEST_F(GfxWrapGLMixedFrameTest, AScaledImageEndsInItsOwnEdgePixels)
{
    // Doubled in size, the samples are spread from the image's first texel
    // to a hair before its last, as the player spreads them: the last
    // destination column shows the last column (within one level of the
    // filtering), never the padding beside the image. With and without
    // padding.
    struct Case
    {
        int width, height;
    };
    const Case cases[] = {{100, 50}, {64, 20}, {30, 64}};
    const FrameRgba inner{40, 80, 120, 255}, lastColumn{200, 10, 10, 255}, lastRow{10, 200, 10, 255},
        corner{10, 10, 200, 255};
    for (const Case& c : cases)
    {
        const std::string name = std::to_string(c.width) + " x " + std::to_string(c.height);
        const Image image(c.width, c.height, [&](int x, int y) {
            const bool bRight = x == c.width - 1, bBottom = y == c.height - 1;
            return bRight && bBottom ? corner : (bRight ? lastColumn : (bBottom ? lastRow : inner));
        });
        LoadFile(1, image);
        Clear(FRAME_BLACK);
        const int dw = 2 * c.width, dh = 2 * c.height;
        m_pGfx->BlitImgExt(1, 0, 0, static_cast<float>(dw), static_cast<float>(dh), true, 255);
        const MixedFrame frame = ReadScreen();
        // Rows and columns whose samples stay off the last row or column.
        struct Point
        {
            int x, y;
            FrameRgba expected;
        };
        const Point points[] = {{dw - 1, 0, lastColumn},       {dw - 1, c.height, lastColumn},
                                {dw - 1, dh - 4, lastColumn},  {0, dh - 1, lastRow},
                                {c.width, dh - 1, lastRow},    {dw - 4, dh - 1, lastRow},
                                {dw - 1, dh - 1, corner},      {c.width, c.height, inner}};
        for (const Point& p : points)
        {
            const FrameRgba shown = frame.At(p.x, p.y);
            EXPECT_TRUE(std::abs(shown.r - p.expected.r) <= 1 && std::abs(shown.g - p.expected.g) <= 1 &&
                        std::abs(shown.b - p.expected.b) <= 1 && shown.a == p.expected.a)
                << name << " at (" << p.x << ", " << p.y << ") is " << Text(shown);
        }
        m_pGfx->UnloadImg(1);
    }
}

TEST_F(GfxWrapGLMixedFrameTest, NinePatchesShowOnlyTheColoursOfTheirOwnPatches)
{
    struct Case
    {
        const char* name;
        int width, height;
        int top, bottom, left, right;
        Box destination;
    };
    const Case cases[] = {
        {"9 x 9, borders of 3", 9, 9, 3, 3, 3, 3, {10, 10, 110, 70}},
        {"10 x 8, uneven borders", 10, 8, 3, 1, 2, 4, {20, 4, 200, 124}},
        // The middle column and row are one texel each.
        {"5 x 5, one-texel middle", 5, 5, 2, 2, 2, 2, {30, 30, 90, 100}},
    };
    for (const Case& c : cases)
    {
        LoadFile(3, NinePatchImage(c.width, c.height, c.top, c.bottom, c.left, c.right));
        Clear(FRAME_BLACK);
        const Box& d = c.destination;
        m_pGfx->BlitImgNinePatch(3, CGUIRect(d.x1, d.y1, d.x2, d.y2), c.top, c.bottom, c.left, c.right, 255);
        std::string first;
        const int iWrong = Wrong(ReadScreen(), d,
                                 [&](int x, int y) {
                                     return PatchColour(Band(x, d.x1, d.x2, c.left, c.right),
                                                        Band(y, d.y1, d.y2, c.top, c.bottom));
                                 },
                                 first);
        EXPECT_EQ(iWrong, 0) << c.name << ": " << first;
        m_pGfx->UnloadImg(3);
    }
}

TEST_F(GfxWrapGLMixedFrameTest, AnOpaquePlaneShowsWhatWasDrawnIntoItAsIfDrawnDirectly)
{
    const Box box{40, 30, 136, 78};
    const float fWidth = static_cast<float>(box.x2 - box.x1), fHeight = static_cast<float>(box.y2 - box.y1);
    // A translucent fill and opaque text, whose glyph edges are translucent.
    auto drawContent = [&](float fX, float fY) {
        Colour(FrameRgba{0, 0, 255, 128});
        m_pGfx->FilledRect(CGUIRect(fX + 8, fY + 8, fX + 56, fY + 40));
        Colour(WHITE);
        m_pGfx->Text(fX + 60, fY + 8, Qo_String("Ag"));
    };

    Clear(FRAME_BLACK);
    Colour(FRAME_RED);
    m_pGfx->FilledRect(CGUIRect(static_cast<float>(box.x1), static_cast<float>(box.y1), static_cast<float>(box.x2),
                                static_cast<float>(box.y2)));
    drawContent(static_cast<float>(box.x1), static_cast<float>(box.y1));
    const MixedFrame direct = ReadScreen();
    EXPECT_EQ(direct.At(60, 50), HALF_BLUE_OVER_RED);

    CGUIObject object;
    object.SetXPos(static_cast<float>(box.x1));
    object.SetYPos(static_cast<float>(box.y1));
    object.SetWidth(fWidth);
    object.SetHeight(fHeight);
    const Qo_UInt32 uiPlane = m_pGfx->CreateBitmapPlane(&object, fWidth, fHeight);
    CGUIBitmapPlane* pPlane = m_pGfx->GetBitmapPlane(uiPlane);
    pPlane->Clear(255, 0, 0, 255);
    ASSERT_TRUE(m_pGfx->ActivateBitmapPlane(uiPlane));
    drawContent(0, 0);
    ASSERT_TRUE(m_pGfx->ActivateBitmapPlane(0));

    // The plane stays opaque wherever it was drawn into.
    std::unique_ptr<PixelBuffer_t> pPixels = m_pGfx->ReadBitmapPlanePixels(uiPlane);
    int iTranslucent = 0;
    for (Qo_UInt32 i = 3; i < pPixels->uiSize; i += 4)
        iTranslucent += pPixels->pData[i] != 255;
    EXPECT_EQ(iTranslucent, 0) << "plane pixels with alpha below 255";

    Clear(FRAME_BLACK);
    pPlane->DoDraw();
    std::string first;
    EXPECT_EQ(Wrong(ReadScreen(), box, [&](int x, int y) { return direct.At(x, y); }, first), 0) << first;
}
} // namespace
