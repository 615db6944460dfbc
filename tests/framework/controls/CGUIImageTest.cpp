/*
 * Checks CGUIImage: its constructors, the ways it places an image in its area, its alpha, its
 * image requests and its streaming. A fake image is registered under an ID with a chosen size, and
 * the recorded blits show where it lands. Request counts are compared at several points to prove
 * that each image object holds one request and gives it back, also after a swap or a failed read.
 * Older stream versions are read over an object with distinctive settings to show what they
 * replace.
 */
#include <gtest/gtest.h>

#include "ButtonTestSupport.h"
#include "CGUIImage.h"
#include "CGUIStreamingException.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

using ImageTest = ButtonTest;

TEST_F(ImageTest, TheConstructorsSetBlitTypeAndSizeAndRequestTheImage)
{
    AddImage(7, 40, 30);
    struct Case
    {
        const char* name;
        std::unique_ptr<CGUIImage> image;
        int blitType;
        float width;
        float height;
    };
    // Four constructor forms with the same image. The one without a size takes 40 x 30 from the
    // image itself, so the image has to be registered before.
    Case cases[] = {
        {"sized, centred", std::make_unique<CGUIImage>(Root(), 0, 0, 100, 50, 7, false, 0), CGUIImage::CENTER, 100,
         50},
        {"sized, stretched", std::make_unique<CGUIImage>(Root(), 0, 0, 100, 50, 7, true, 0), CGUIImage::STRETCH, 100,
         50},
        {"image size", std::make_unique<CGUIImage>(Root(), 5, 5, 7, 0), CGUIImage::STRETCH, 40, 30},
        {"rectangle", std::make_unique<CGUIImage>(Root(), CGUIRect(0, 0, 60, 20), 7, false, 0), CGUIImage::CENTER,
         60, 20},
    };
    // The four objects are alive in the table, and each holds one request.
    EXPECT_EQ(Requests(7), 4);
    for (Case& c : cases)
    {
        EXPECT_EQ(c.image->GetImage(), 7) << c.name;
        EXPECT_EQ(c.image->GetBlitType(), c.blitType) << c.name;
        EXPECT_FLOAT_EQ(c.image->GetWidth(), c.width) << c.name;
        EXPECT_FLOAT_EQ(c.image->GetHeight(), c.height) << c.name;
        EXPECT_FALSE(c.image->IsFocussable()) << c.name;
    }
    CGUIImage streamed;
    EXPECT_EQ(streamed.GetImage(), 0);
    EXPECT_EQ(streamed.GetBlitType(), CGUIImage::STRETCH);
}

TEST_F(ImageTest, EachBlitTypeDrawsTheImageItsWay)
{
    // Stretching passes the whole area and the four borders on in one call. Tiling steps by the
    // image size while the start is inside the area: 10, 42, 74 and 106 are below 110, the next
    // would be 138. Tiles at the edge are passed on in full size. An image of width 0 would never
    // advance, so it must draw nothing, as must an unknown blit type.
    struct Case
    {
        const char* name;
        int blitType;
        Qo_UInt32 width;
        Qo_UInt32 height;
        float controlHeight;
        Qo_UByte alpha;
        Calls blits;
    };
    // The control: (10, 10), 100 wide, borders 1, 2, 3, 4.
    const Case cases[] = {
        // 40 x 30 in 100 x 50: (30, 10) from the control's corner.
        {"centred", CGUIImage::CENTER, 40, 30, 50, 255, {"Blit 7,0,0,40,30,40,20,40,30,255,0,0.5,0.5"}},
        // The object's alpha is the back end's while the object paints (its
        // own drawing alone shows the blits at 255).
        {"centred, translucent", CGUIImage::CENTER, 40, 30, 50, 128, {"Blit 7,0,0,40,30,40,20,40,30,255,0,0.5,0.5"}},
        {"stretched", CGUIImage::STRETCH, 40, 30, 50, 128, {"NinePatch 7,10,10,110,60,1,2,3,4,255"}},
        // 32 x 32 in 100 x 40: columns 0, 32, 64, 96 in rows 0 and 32.
        {"tiled",
         CGUIImage::TILED,
         32,
         32,
         40,
         255,
         {"Blit 7,0,0,32,32,10,10,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,42,10,32,32,255,0,0.5,0.5",
          "Blit 7,0,0,32,32,74,10,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,106,10,32,32,255,0,0.5,0.5",
          "Blit 7,0,0,32,32,10,42,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,42,42,32,32,255,0,0.5,0.5",
          "Blit 7,0,0,32,32,74,42,32,32,255,0,0.5,0.5", "Blit 7,0,0,32,32,106,42,32,32,255,0,0.5,0.5"}},
        {"tiled, no size", CGUIImage::TILED, 0, 32, 40, 255, {}},
        {"unknown", 5, 40, 30, 50, 255, {}},
    };
    for (const Case& c : cases)
    {
        // Registers ID 7 anew with the size of this case before the control that uses it is
        // created.
        AddImage(7, c.width, c.height);
        std::unique_ptr<CGUIImage> pImage(new CGUIImage(Root(), 10, 10, 100, c.controlHeight, 7, false, 0));
        pImage->SetBlitType(c.blitType);
        pImage->SetAlpha(c.alpha);
        pImage->SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
        EXPECT_EQ(BlitsOf(*pImage), c.blits) << c.name;
        // Drawing reports success even when there was nothing to blit.
        EXPECT_TRUE(pImage->DoDraw()) << c.name;
    }
}

TEST_F(ImageTest, PaintedWithItsAlphaTheImageGetsThatAlphaOnce)
{
    AddImage(7, 40, 30);
    struct Case
    {
        const char* name;
        int blitType;
    };
    const Case cases[] = {{"centred", CGUIImage::CENTER}, {"tiled", CGUIImage::TILED}};
    for (const Case& c : cases)
    {
        // The control is exactly as large as the image, so centring and tiling both yield one blit
        // at (10, 10) and share an expected string. Alpha applied twice would show about 64
        // instead of 128.
        std::unique_ptr<CGUIImage> pImage(new CGUIImage(Root(), 10, 10, 40, 30, 7, false, 0));
        pImage->SetBlitType(c.blitType);
        pImage->SetAlpha(128);
        Draw(*pImage);
        EXPECT_EQ(m_Gfx.CallsOf("Blit"), Calls{"Blit 7,0,0,40,30,10,10,40,30,128,0,0.5,0.5"}) << c.name;
    }
}

TEST_F(ImageTest, TilingFarFromTheOriginEnds)
{
    // Beyond 2^24 adding one pixel to a float changes nothing.
    AddImage(7, 1, 1);
    // At 3.0e7 neighbouring floats are 2 apart, and 3.0e7 + 1 rounds back to 3.0e7. A loop that
    // adds the tile width to its position would never reach the right edge. The area is 8 pixels
    // wide and 1 high, so 8 tiles are the upper limit.
    CGUIImage image(Root(), 3.0e7f, 0, 8, 1, 7, false, 0);
    image.SetBlitType(CGUIImage::TILED);
    const size_t uiTiles = BlitsOf(image).size();
    EXPECT_GE(uiTiles, 1u);
    EXPECT_LE(uiTiles, 8u);
}

TEST_F(ImageTest, AnImageIsNeverHighlighted)
{
    auto* pImage = new CGUIImage(Root(), 10, 10, 100, 50, 0, false, 0);
    Refresh();
    MoveTo(20, 20);
    // The image is found under the pointer but does not become highlighted, and asking for it
    // directly is refused too.
    EXPECT_EQ(EventHandler()->GetObjectUnderPointer(), pImage);
    EXPECT_EQ(EventHandler()->GetHighlightedObject(), nullptr);
    EventHandler()->SetHighlightedObject(pImage);
    EXPECT_EQ(EventHandler()->GetHighlightedObject(), nullptr);
}

TEST_F(ImageTest, SetImageSwapsTheRequestAndResizesOnRequest)
{
    AddImage(7, 40, 30);
    AddImage(8, 16, 12);
    CGUIImage image(Root(), 0, 0, 100, 50, 7, false, 0);
    // The new image is requested and the old one released, while the size stays because resizing
    // was not asked for.
    image.SetImage(8, false);
    EXPECT_EQ(Requests(7), 0);
    EXPECT_EQ(Requests(8), 1);
    EXPECT_FLOAT_EQ(image.GetWidth(), 100.0f);
    image.SetImage(7, true);
    EXPECT_FLOAT_EQ(image.GetWidth(), 40.0f);
    EXPECT_FLOAT_EQ(image.GetHeight(), 30.0f);
    // The same image again changes nothing, not even the size.
    image.SetWidth(90);
    image.SetImage(7, true);
    EXPECT_FLOAT_EQ(image.GetWidth(), 90.0f);
    EXPECT_EQ(Requests(7), 1);
    image.SetStretchBlit(true);
    EXPECT_EQ(image.GetBlitType(), CGUIImage::STRETCH);
    image.SetStretchBlit(false);
    EXPECT_EQ(image.GetBlitType(), CGUIImage::CENTER);
}

TEST_F(ImageTest, TheBlockReadsBackAndOlderVersionsReadTheirOwnLayout)
{
    AddImage(7, 40, 30);
    CGUIImage source(nullptr, 1, 2, 100, 50, 7, false, 33);
    source.SetBlitType(CGUIImage::TILED);
    source.SetNinePatchBorders(CGUINinePatch(1, 2, 3, 4));
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(source, pRead), WritePart(source, true));
    // One request belongs to the source and one to the object read back.
    EXPECT_EQ(Requests(7), 2);

    CGUIObject object(nullptr, 5, 6, 70, 80, 44);
    object.SetAlpha(200);
    const std::string objectBlock = WritePart(object, false);
    struct Case
    {
        const char* name;
        std::string block;
        int blitType;
        bool bordersKept;
        int alpha;
    };
    // Version 3 has the object block first and resets the borders. Versions 2 and 1 have it last
    // and leave the borders alone. The old stretch flag maps to STRETCH or CENTER.
    const Case cases[] = {
        {"version 3",
         Block("GUIImage", -18, 3,
               objectBlock + "<GUIImage>\n" + Value("ImageID", "7") + Value("StretchBlit", "false") + "</GUIImage>\n"),
         CGUIImage::CENTER, false, 200},
        {"version 2", Block("GUIImage", -18, 2, Value("ImageID", "7") + Value("StretchBlit", "true") + objectBlock),
         CGUIImage::STRETCH, true, 200},
        // Version 1 carries the alpha itself; it is applied last.
        {"version 1",
         Block("GUIImage", -18, 1,
               Value("ImageID", "7") + Value("StretchBlit", "false") + Value("Alpha", "77") + objectBlock),
         CGUIImage::CENTER, true, 77},
    };
    for (const Case& c : cases)
    {
        CGUIImage image(nullptr, 0, 0, 10, 10, 0, false, 0);
        // TILED and borders of 9 are not what any block sets, so a blit type left unread would be
        // noticed.
        image.SetBlitType(CGUIImage::TILED);
        image.SetNinePatchBorders(CGUINinePatch(9, 9, 9, 9));
        std::string body = c.block.substr(c.block.find("<ClassVersion>"));
        // Searched from the end, since version 3 has an inner closing tag of the same name that
        // must remain.
        body.erase(body.rfind("</GUIImage>"));
        ReadPart(image, body);
        EXPECT_EQ(image.GetImage(), 7) << c.name;
        EXPECT_EQ(image.GetBlitType(), c.blitType) << c.name;
        EXPECT_EQ(image.GetNinePatchBorders() == CGUINinePatch(9, 9, 9, 9), c.bordersKept) << c.name;
        EXPECT_EQ(image.GetAlpha(), c.alpha) << c.name;
        EXPECT_EQ(image.GetObjectID(), 44) << c.name;
    }
    // The images of the loop are gone and must have returned their requests, which leaves the two
    // from before.
    EXPECT_EQ(Requests(7), 2);
}

TEST_F(ImageTest, AnImageReadInPartHoldsNoImage)
{
    AddImage(7, 40, 30);
    // Holds a request throughout, so the final count tells the outcomes apart: 2 if the failed
    // image leaked its request, 0 if it released it twice.
    CGUIImage other(Root(), 0, 0, 40, 30, 7, false, 0);
    auto* pImage = new CGUIImage(Root(), 0, 0, 40, 30, 7, false, 0);
    std::string body = WritePart(*pImage, false);
    // Cuts the block off at the blit type, so the read fails partway through.
    body.erase(body.find("<BlitType>"));
    EXPECT_THROW(ReadPart(*pImage, body), CGUIStreamingException);
    // After the failure the object must hold no image, so its destructor has nothing left to
    // release.
    EXPECT_EQ(pImage->GetImage(), 0);
    delete pImage;
    EXPECT_EQ(Requests(7), 1);
}

} // namespace
