/*
 * Drives an animated image control with a hand-advanced timer and checks which frame it shows,
 * which images it keeps requested and what it writes to and reads from a stream. The first fixture
 * builds controls under the test root and supplies four small images; the stream fixture adds
 * builders for the XML blocks of past and present layouts. A freshly built control stands still,
 * so a test first starts it, by reading it back from its own stream or by setting a frame delay,
 * and then advances time with Tick. Request counts and recorded graphics calls show whether images
 * are held or loaded again.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIAnimatedImage.h"
#include "CGUIStreamingException.h"
#include "ElementRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using AnimatedIndices = std::vector<Qo_UInt32>;

// The caller owns the returned list and has to delete it; SetList does so through a unique_ptr. An
// empty initializer list gives a list of size 0.
Qo_TArray<ImageResource_t>* NewAnimatedImageList(std::initializer_list<ImageResource_t> ids)
{
    auto* pList = new Qo_TArray<ImageResource_t>();
    // The size has to be set before the loop, which writes by index and does not append.
    pList->SetSize(static_cast<unsigned>(ids.size()), false);
    unsigned i = 0;
    for (const ImageResource_t id : ids)
        (*pList)[i++] = id;
    return pList;
}

// Animated images at (10, 20), 60 x 40, 100 ms a frame. Images A 11, B 12,
// C 13 and D 14, each 8 x 8.
class AnimatedImageTest : public BarTest
{
protected:
    static constexpr ImageResource_t A = 11;
    static constexpr ImageResource_t B = 12;
    static constexpr ImageResource_t C = 13;
    static constexpr ImageResource_t D = 14;

    // The loop counts from A to D, so the four ids have to stay consecutive. A gap would register
    // an image that no constant names.
    AnimatedImageTest()
    {
        for (ImageResource_t id = A; id <= D; ++id)
            AddImage(id, 8, 8);
    }
    // The control comes back standing still at index 0, although it already has a frame delay of
    // 100. Tests that need a running timer call Reread or SetFrameDelay afterwards.
    std::unique_ptr<CGUIAnimatedImage> NewAnimatedImage(std::initializer_list<ImageResource_t> ids)
    {
        auto pImage = std::make_unique<CGUIAnimatedImage>(Root(), 10.0f, 20.0f, 60.0f, 40.0f, true, 100, 0);
        SetList(*pImage, ids);
        Refresh();
        return pImage;
    }
    // The temporary list lives only until the end of this call, while the tests go on asking the
    // control for its images afterwards.
    static void SetList(CGUIAnimatedImage& image, std::initializer_list<ImageResource_t> ids)
    {
        std::unique_ptr<Qo_TArray<ImageResource_t>> pList(NewAnimatedImageList(ids));
        image.SetImages(*pList);
    }
    // Written and read back, as a dialog brings it up.
    static void Reread(CGUIAnimatedImage& image) { ReadPart(image, WritePart(image, false)); }
};

// Each case reads the control back to start its timer, then takes one step per 100 ms. With three
// images and toggling, the index climbs 1, 2, turns at the end to 1, 0 and climbs again. Without
// repeating, the third step wraps to 0 and the timer callback is gone.
TEST_F(AnimatedImageTest, FramesStepAsRepeatAndToggleSay)
{
    struct Case
    {
        const char* name;
        bool repeat;
        bool toggle;
        AnimatedIndices indices;
        std::vector<ImageResource_t> shown;
        bool runningAfter;
    };
    const Case cases[] = {
        {"wrapping", true, false, {1, 2, 0, 1}, {B, C, A, B}, true},
        {"back and forth", true, true, {1, 2, 1, 0, 1, 2}, {B, C, B, A, B, C}, true},
        // The run stops at the end, and the last step still wraps.
        {"once", false, false, {1, 2, 0}, {B, C, A}, false},
    };
    for (const Case& c : cases)
    {
        auto pImage = NewAnimatedImage({A, B, C});
        pImage->SetRepeat(c.repeat);
        pImage->SetToggle(c.toggle);
        Reread(*pImage);
        // Without a callback the ticks below would move nothing, so the case stops here instead of
        // reporting a row of wrong frames.
        ASSERT_TRUE(Timer()->HasCallback(pImage.get())) << c.name;
        AnimatedIndices indices;
        std::vector<ImageResource_t> shown;
        for (size_t i = 0; i < c.indices.size(); ++i)
        {
            // One tick is exactly the frame delay, so each round of the loop sees one step and the
            // index and image can be compared pairwise.
            Tick(100);
            indices.push_back(pImage->GetCurrentIndex());
            shown.push_back(pImage->GetImage());
        }
        EXPECT_EQ(indices, c.indices) << c.name;
        EXPECT_EQ(shown, c.shown) << c.name;
        EXPECT_EQ(Timer()->HasCallback(pImage.get()), c.runningAfter) << c.name;
        EXPECT_EQ(pImage->IsAnimating(), c.runningAfter) << c.name;
    }
}

// With one image there is no other frame to step to: three ticks leave the index at 0, and so does
// the value 5, since 5 modulo 1 is 0. The displayed image stays 0 as well, so nothing is blitted.
TEST_F(AnimatedImageTest, ASingleImageAfterReadingShowsNothing)
{
    auto pImage = NewAnimatedImage({A});
    Reread(*pImage);
    for (int i = 0; i < 3; ++i)
        Tick(100);
    pImage->SetValue(CGUIValue(5));
    EXPECT_EQ(pImage->GetCurrentIndex(), 0u);
    EXPECT_EQ(pImage->GetImage(), 0);
    EXPECT_EQ(BlitsOf(*pImage), std::vector<std::string>{});
}

// The index is the value modulo the number of images: with four images 7 gives 3, 2 stays 2 and 4
// wraps to 0.
TEST_F(AnimatedImageTest, AValueSelectsTheImageModuloTheCount)
{
    struct Case
    {
        int value;
        Qo_UInt32 index;
    };
    // -1 is taken as 4294967295, which leaves 3 on four images.
    const Case cases[] = {{7, 3}, {-1, 3}, {2, 2}, {4, 0}};
    for (const Case& c : cases)
    {
        auto pImage = NewAnimatedImage({A, B, C, D});
        // Starting from index 1, which no case expects, makes every case prove a change. The
        // recorder is attached only afterwards, so this first value is not among the recorded
        // ones.
        pImage->SetValue(CGUIValue(1));
        CElementRecorder recorder;
        recorder.Watch(*pImage);
        EXPECT_TRUE(pImage->SetValue(CGUIValue(c.value))) << c.value;
        EXPECT_EQ(pImage->GetCurrentIndex(), c.index) << c.value;
        EXPECT_EQ(pImage->GetImage(), pImage->GetImage(c.index)) << c.value;
        // The value is passed on as it was set, not as the index it selects: 7 is recorded as 7,
        // although image 3 is shown.
        EXPECT_EQ(recorder.values, std::vector<std::string>{std::to_string(c.value) + " @0,0"}) << c.value;
    }
}

// With no images there is no count to take the modulo by. The value is still accepted and recorded
// as 3, and the index stays 0.
TEST_F(AnimatedImageTest, AValueOnAnEmptyListOnlyGoesOnToTheDataPool)
{
    auto pImage = NewAnimatedImage({});
    CElementRecorder recorder;
    recorder.Watch(*pImage);
    EXPECT_TRUE(pImage->SetValue(CGUIValue(3)));
    EXPECT_EQ(pImage->GetCurrentIndex(), 0u);
    EXPECT_EQ(recorder.values, std::vector<std::string>{"3 @0,0"});
}

// A new list keeps index 2 if it has one, otherwise the index returns to 0. With {D, B, A} the
// index stays 2 and C remains displayed, although the list now has A there. With {D, B} the
// control goes to index 0 and shows D at once.
TEST_F(AnimatedImageTest, NewListsKeepTheIndexInsideThemAndNeverUnloadSharedImages)
{
    struct Case
    {
        const char* name;
        // The array behind each list lives as long as the cases array that is initialised with it.
        // The loop therefore takes a case by reference, and a list must not be kept beyond the
        // test.
        std::initializer_list<ImageResource_t> list;
        Qo_UInt32 index;
        ImageResource_t shown;
    };
    // Index 2 (C shown) before the new list.
    const Case cases[] = {
        {"index inside", {D, B, A}, 2, C},
        {"index beyond", {D, B}, 0, D},
        {"empty", {}, 2, C},
    };
    for (const Case& c : cases)
    {
        auto pImage = NewAnimatedImage({A, B, C});
        pImage->SetValue(CGUIValue(2));
        // Creating the control has already loaded A, B and C. Clearing the calls here leaves only
        // the loads that the new list causes.
        m_Gfx.calls.clear();
        SetList(*pImage, c.list);
        EXPECT_EQ(pImage->GetCurrentIndex(), c.index) << c.name;
        EXPECT_EQ(pImage->GetImage(), c.shown) << c.name;
        EXPECT_EQ(pImage->GetNumberOfImages(), c.list.size()) << c.name;
        // B stays requested throughout: it is never loaded again.
        EXPECT_EQ(m_Gfx.CallsOf("Load 12"), std::vector<std::string>{}) << c.name;
        for (ImageResource_t id = A; id <= D; ++id)
        {
            const bool bListed = std::find(c.list.begin(), c.list.end(), id) != c.list.end();
            // The displayed image holds a request of its own.
            EXPECT_EQ(Requests(id), (bListed ? 1 : 0) + (id == pImage->GetImage() ? 1 : 0)) << c.name << " " << id;
        }
        // Index 7 lies beyond each of these lists, and asking for it gives image 0.
        EXPECT_EQ(pImage->GetImage(7), 0) << c.name;
    }
}

// Setting a positive frame delay is enough to start the timer. At 50 ms, 49 ms leave the index
// alone and one more millisecond completes the step.
TEST_F(AnimatedImageTest, TheTimerRunsAtTheFrameDelayOnlyWhileAsked)
{
    auto pImage = NewAnimatedImage({A, B});
    EXPECT_FALSE(pImage->IsAnimating());
    pImage->SetFrameDelay(50);
    EXPECT_TRUE(pImage->IsAnimating());
    Tick(49);
    EXPECT_EQ(pImage->GetCurrentIndex(), 0u);
    Tick(1);
    EXPECT_EQ(pImage->GetCurrentIndex(), 1u);
    pImage->StopAnimation();
    EXPECT_FALSE(pImage->IsAnimating());
    // No delay, no timer; a negative one is no interval either.
    for (int iDelay : {0, -5})
    {
        pImage->SetFrameDelay(iDelay);
        EXPECT_FALSE(pImage->IsAnimating()) << iDelay;
    }
    pImage->SetFrameDelay(50);
    // The timer is running when the list is emptied. The next due tick finds no image to step to,
    // and the animation has to be off after it.
    SetList(*pImage, {});
    Tick(50);
    EXPECT_FALSE(pImage->IsAnimating());
    pImage->SetFrameDelay(50);
    // The address is kept beyond the reset only to ask the timer whether a callback is still
    // registered for it. A callback left behind would be made on a deleted control.
    CGUIAnimatedImage* pRaw = pImage.get();
    pImage.reset();
    EXPECT_FALSE(Timer()->HasCallback(pRaw));
}

// Three steps with toggling go 1, 2, 1, so the control is on its way back and would reach 0 next.
// Switching toggling off has to turn the direction as well: the next index is 2.
TEST_F(AnimatedImageTest, TogglingOffRunsForwardAgain)
{
    auto pImage = NewAnimatedImage({A, B, C});
    pImage->SetToggle(true);
    pImage->SetFrameDelay(100);
    for (int i = 0; i < 3; ++i)
        Tick(100);
    ASSERT_EQ(pImage->GetCurrentIndex(), 1u);
    pImage->SetToggle(false);
    Tick(100);
    EXPECT_EQ(pImage->GetCurrentIndex(), 2u);
}

class AnimatedImageStreamTest : public AnimatedImageTest
{
protected:
    // Builds the image group of a stream, the count first and then one ImageID per image. {A, C}
    // gives a count of 2 followed by 11 and 13.
    std::string ImagesGroup(std::initializer_list<ImageResource_t> ids)
    {
        std::string text = "<Images>\n" + Value("NumberOfImages", std::to_string(ids.size()));
        for (ImageResource_t id : ids)
            text += Value("ImageID", std::to_string(id));
        return text + "</Images>\n";
    }
    // The blocks of the bases as written today, image D displayed.
    std::string ObjectBlock()
    {
        CGUIObject object(nullptr, 1.0f, 2.0f, 30.0f, 40.0f, 0);
        return WritePart(object, false);
    }
    std::string ImageBlock()
    {
        CGUIImage image(nullptr, 1.0f, 2.0f, 30.0f, 40.0f, D, false, 0);
        return WritePart(image, false);
    }
};

// The settings are changed before writing so that the stream has to carry them; the tiled blit
// type, for example, appears as 2.
TEST_F(AnimatedImageStreamTest, AWrittenImageReadsBackTheSame)
{
    auto pImage = NewAnimatedImage({A, C});
    pImage->SetBlitType(CGUIImage::TILED);
    pImage->SetRepeat(false);
    pImage->SetToggle(true);
    pImage->SetAutoStart(false);
    const std::string xml = WritePart(*pImage, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIAnimatedImage>\n<ControlClassID>-41</ControlClassID>\n");
    // The outer element and the class's own block share one name. Searching from position 1 skips
    // the outer tag, and the rest of the text therefore ends with two closing tags.
    EXPECT_EQ(xml.substr(xml.find("<GUIAnimatedImage>", 1)),
              "<GUIAnimatedImage>\n" + ImagesGroup({A, C}) + Value("BlitType", "2") + Value("AutoStart", "false") +
                  Value("Repeat", "false") + Value("Toggle", "true") + Value("FrameDelay", "100") +
                  "</GUIAnimatedImage>\n</GUIAnimatedImage>\n");
    // The object block is the base block: no image block in between.
    EXPECT_EQ(xml.find("<GUIImage>"), std::string::npos);
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pImage, pRead), xml);
    // AutoStart was written as false, so reading the control must not start its timer.
    EXPECT_FALSE(pRead->IsAnimating());
}

// Version 5 carries its own blit type after an object block and displays no image after reading.
// Versions 4 and 3 start with an image block, from which D is displayed, and differ in the order
// of their fields. Version 2 has its fields ungrouped, ahead of the image block.
TEST_F(AnimatedImageStreamTest, OlderVersionsAreReadInTheirLayout)
{
    struct Case
    {
        const char* name;
        std::string text;
        int blitType;
        bool autoStart;
        bool repeat;
        bool toggle;
        int frameDelay;
        ImageResource_t shown;
    };
    const std::string images = ImagesGroup({A, B, C});
    const Case cases[] = {
        {"5",
         "<ClassVersion>5</ClassVersion>\n" + ObjectBlock() + "<GUIAnimatedImage>\n" + images + Value("BlitType", "0") +
             Value("AutoStart", "false") + Value("Repeat", "false") + Value("Toggle", "true") +
             Value("FrameDelay", "70") + "</GUIAnimatedImage>\n",
         0, false, false, true, 70, 0},
        {"4",
         "<ClassVersion>4</ClassVersion>\n" + ImageBlock() + "<GUIAnimatedImage>\n" + images +
             Value("AutoStart", "false") + Value("Repeat", "false") + Value("Toggle", "true") +
             Value("FrameDelay", "70") + "</GUIAnimatedImage>\n",
         0, false, false, true, 70, D},
        {"3",
         "<ClassVersion>3</ClassVersion>\n" + ImageBlock() + "<GUIAnimatedImage>\n" + images +
             Value("FrameDelay", "70") + Value("Repeat", "false") + Value("AutoStart", "true") +
             "</GUIAnimatedImage>\n",
         0, true, false, false, 70, D},
        // AutoStart and Toggle keep the values they had.
        {"2", "<ClassVersion>2</ClassVersion>\n" + images + Value("FrameDelay", "70") + Value("Repeat", "false") + ImageBlock(),
         0, false, false, true, 70, D},
    };
    for (const Case& c : cases)
    {
        auto pImage = NewAnimatedImage({});
        // These values are set so that a kept setting can be told from a read or reset one.
        // Version 3 has no Toggle, yet Toggle ends up false, while version 2 leaves it true.
        pImage->SetBlitType(CGUIImage::TILED);
        pImage->SetAutoStart(false);
        pImage->SetToggle(true);
        ReadPart(*pImage, c.text);
        EXPECT_EQ(pImage->GetBlitType(), c.blitType) << c.name;
        EXPECT_EQ(pImage->GetAutoStart(), c.autoStart) << c.name;
        EXPECT_EQ(pImage->GetRepeat(), c.repeat) << c.name;
        EXPECT_EQ(pImage->GetToggle(), c.toggle) << c.name;
        EXPECT_EQ(pImage->GetFrameDelay(), c.frameDelay) << c.name;
        EXPECT_EQ(pImage->GetNumberOfImages(), 3u) << c.name;
        EXPECT_EQ(pImage->GetImage(), c.shown) << c.name;
        EXPECT_EQ(pImage->IsAnimating(), c.autoStart) << c.name;
        // B is in the list but is not displayed, so one request is the full count. Two would mean
        // that reading requested it twice.
        EXPECT_EQ(Requests(B), 1) << c.name;
    }
}

TEST_F(AnimatedImageStreamTest, BadStreamsAreRefusedAndHoldNothing)
{
    struct Case
    {
        const char* name;
        std::string text;
        // Null where only the exception is checked and no log text is compared.
        const char* logged;
    };
    const Case cases[] = {
        {"too old", "<ClassVersion>1</ClassVersion>\n",
         "ERROR: GUIAnimatedImage::ReadFromStream: Incompatible class version!\nVersions before 2 are not supported "
         "anymore. Current version is 5, read version is 1.\nTo solve this problem, please run the QEV converter.\n"},
        {"too new", "<ClassVersion>6</ClassVersion>\n",
         "ERROR: GUIAnimatedImage::ReadFromStream: Incompatible class version! Current version is 5, read version is "
         "6.\n"},
        {"count beyond the data",
         "<ClassVersion>5</ClassVersion>\n" + ObjectBlock() + "<GUIAnimatedImage>\n<Images>\n" +
             Value("NumberOfImages", "2000000000") + Value("ImageID", "11"),
         nullptr},
    };
    for (const Case& c : cases)
    {
        auto pImage = NewAnimatedImage({A, B});
        // Starts the timer, so that the check below proves that a refused stream also stops a
        // running animation. The list goes too: A and B end with no requests, even where the
        // version alone was refused.
        pImage->SetFrameDelay(100);
        EXPECT_THROW(ReadPart(*pImage, c.text), CGUIStreamingException) << c.name;
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(Logged(c.logged)) << c.name;
        }
        EXPECT_FALSE(pImage->IsAnimating()) << c.name;
        EXPECT_EQ(Requests(A), 0) << c.name;
        EXPECT_EQ(Requests(B), 0) << c.name;
    }
}

} // namespace
