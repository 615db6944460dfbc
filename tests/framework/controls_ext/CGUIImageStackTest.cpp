/*
 * Drives an image stack through its page transitions by ticking a timer by hand, and checks
 * progress, index, timer entry, drawing and the streamed block. A transition moves a progress
 * value between 0 and 100 and shifts the index by one, at its start when going forward and at its
 * end when going back. Direct calls, page keys and drags lead to the same two transitions, so the
 * tests compare transition, index and progress after them. The fixture registers three images and
 * builds a refreshed stack, while the stream fixture adds nothing but a suite name.
 */
#include <gtest/gtest.h>

#include "../controls/BarTestSupport.h"
#include "CGUIAnimatedImage.h"
#include "CGUIImageStack.h"
#include "CGUIKeyboardEvent.h"
#include "CGUIStreamingException.h"
#include "ElementRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// Stacks at (10, 20), 100 x 80, 200 ms a transition. Images 21, 22, 23,
// each 8 x 8.
class ImageStackTest : public BarTest
{
protected:
    ImageStackTest()
    {
        for (ImageResource_t id = 21; id <= 23; ++id)
            AddImage(id, 8, 8);
    }
    // Takes at most 3 images, as no more than 21 to 23 are registered; 0 gives an empty stack. The
    // image at index i is 21 + i, which the tests use to tell the image from the index.
    std::unique_ptr<CGUIImageStack> NewStack(unsigned uiImages)
    {
        auto pStack = std::make_unique<CGUIImageStack>(Root(), 10.0f, 20.0f, 100.0f, 80.0f, 200, 0);
        Qo_TArray<ImageResource_t> list;
        list.SetSize(uiImages, false);
        for (unsigned i = 0; i < uiImages; ++i)
            list[i] = static_cast<ImageResource_t>(21 + i);
        pStack->SetImages(list);
        Refresh();
        return pStack;
    }
    // Ticks of 20 ms until the transition ends; the count.
    int TicksToRest(CGUIImageStack& stack)
    {
        int iTicks = 0;
        // The limit of 1000 ticks ends the loop for a transition that never comes to rest, so that
        // a test fails on the count instead of hanging.
        while (stack.IsAnimating() && iTicks < 1000)
        {
            Tick(20);
            ++iTicks;
        }
        return iTicks;
    }
};

TEST_F(ImageStackTest, TransitionsLastTheFrameDelayAndPublishTheIndexAtTheEnd)
{
    struct Case
    {
        const char* name;
        bool next;
        Qo_UInt32 indexDuring;
        Qo_UInt32 indexAfter;
    };
    // The next image's index steps at the start, the previous one's at the
    // end, from 0 round to the last.
    const Case cases[] = {{"next", true, 1, 1}, {"previous", false, 0, 2}};
    for (const Case& c : cases)
    {
        auto pStack = NewStack(3);
        CElementRecorder recorder;
        recorder.Watch(*pStack);
        if (c.next)
            pStack->ShowNextImage();
        else
            pStack->ShowPreviousImage();
        EXPECT_EQ(pStack->GetCurrentIndex(), c.indexDuring) << c.name;
        // 200 ms at 20 ms a tick makes ten ticks. After nine the transition still runs and nothing
        // has been published; the tenth ends it.
        for (int i = 0; i < 9; ++i)
            Tick(20);
        EXPECT_TRUE(pStack->IsAnimating()) << c.name;
        EXPECT_EQ(recorder.values, std::vector<std::string>{}) << c.name;
        Tick(20);
        EXPECT_FALSE(Timer()->HasCallback(pStack.get())) << c.name;
        EXPECT_EQ(pStack->GetProgress(), 0.0f) << c.name;
        EXPECT_EQ(pStack->GetCurrentIndex(), c.indexAfter) << c.name;
        EXPECT_EQ(pStack->GetImage(), static_cast<ImageResource_t>(21 + c.indexAfter)) << c.name;
        // A list of exactly one entry shows that the index is published once, with its final
        // value: 1 after "next", 2 after "previous", which wraps from 0 to the last of three.
        EXPECT_EQ(recorder.values, std::vector<std::string>{std::to_string(c.indexAfter) + " @0,0"}) << c.name;
        EXPECT_EQ(recorder.types, std::vector<CGUIValue::ValueType_t>{CGUIValue::UINT}) << c.name;
    }
}

TEST_F(ImageStackTest, OnlyARunningTransitionHoldsATimerEntry)
{
    auto pStack = NewStack(3);
    pStack->SetFrameDelay(100);
    // Starting the animation without a pending transition must leave the stack at rest.
    pStack->StartAnimation();
    EXPECT_FALSE(pStack->IsAnimating());
    // A late tick counts double: 100 ms at 20-ms ticks is five.
    pStack->ShowNextImage();
    Tick(40);
    // Going forward, progress falls from 100 to 0. At 100 ms a transition a 20-ms tick takes off
    // 20, so the one tick of 40 ms takes off 40 and leaves 60.
    EXPECT_NEAR(pStack->GetProgress(), 60.0f, 1e-4);
    // Stopped half way, it goes on when started again.
    pStack->StopAnimation();
    Tick(20);
    EXPECT_NEAR(pStack->GetProgress(), 60.0f, 1e-4);
    pStack->StartAnimation();
    // The remaining 60 at 20 a tick takes three ticks, so the stop neither lost nor reset the
    // progress.
    EXPECT_EQ(TicksToRest(*pStack), 3);
    // A transition of no length ends on its first tick.
    for (int iDelay : {0, -100})
    {
        pStack->SetFrameDelay(iDelay);
        pStack->ShowPreviousImage();
        EXPECT_EQ(TicksToRest(*pStack), 1) << iDelay;
    }
    // The address is kept as the key to ask the timer with after the stack is gone. The stack is
    // destroyed in mid-transition, when it still has an entry that would otherwise call a dead
    // object.
    CGUIImageStack* pRaw = pStack.get();
    pStack->ShowNextImage();
    pStack.reset();
    EXPECT_FALSE(Timer()->HasCallback(pRaw));
}

TEST_F(ImageStackTest, PageKeysTurnPagesWhenThereAreAtLeastTwo)
{
    struct Case
    {
        const char* name;
        unsigned images;
        int key;
        bool handled;
        int transition;
    };
    // Page up goes to the next image and page down to the previous one. With a single image the
    // key is left unhandled, so that it stays available to others.
    const Case cases[] = {
        {"page up", 3, GK_PAGEUP, true, CGUIImageStack::TRANSITION_NEXT},
        {"page down", 2, GK_PAGEDOWN, true, CGUIImageStack::TRANSITION_PREVIOUS},
        {"one image", 1, GK_PAGEUP, false, CGUIImageStack::TRANSITION_NONE},
        {"other key", 3, GK_DOWN, false, CGUIImageStack::TRANSITION_NONE},
    };
    for (const Case& c : cases)
    {
        auto pStack = NewStack(c.images);
        EXPECT_EQ(pStack->DoKeyDown(c.key, 0), c.handled) << c.name;
        EXPECT_EQ(pStack->GetTransition(), c.transition) << c.name;
        EXPECT_EQ(pStack->IsAnimating(), c.handled) << c.name;
    }
}

TEST_F(ImageStackTest, APageKeyDuringATransitionOnlyRestartsItsEntry)
{
    auto pStack = NewStack(3);
    pStack->ShowNextImage();
    // The first tick brings progress from 100 to 90, as 200 ms gives steps of 10. The second
    // leaves the entry halfway through its 20 ms, which makes a restart visible.
    Tick(20);
    Tick(10);
    EXPECT_TRUE(pStack->DoKeyDown(GK_PAGEDOWN, 0));
    // The key counts as handled, yet the running transition keeps its direction and the index
    // stays at 1: page down does not turn it round.
    EXPECT_EQ(pStack->GetTransition(), CGUIImageStack::TRANSITION_NEXT);
    EXPECT_EQ(pStack->GetCurrentIndex(), 1u);
    // The restarted entry is due 20 ms after the key, not 10.
    Tick(10);
    EXPECT_NEAR(pStack->GetProgress(), 90.0f, 1e-4);
    Tick(10);
    EXPECT_NEAR(pStack->GetProgress(), 80.0f, 1e-4);
}

TEST_F(ImageStackTest, DragsTurnOnePagePerHalfHeight)
{
    struct Case
    {
        const char* name;
        unsigned images;
        std::vector<float> ys;
        int transition;
        Qo_UInt32 index;
    };
    // Pressed at y 100; half the height is 40.
    const Case cases[] = {
        {"down by 40", 3, {140}, CGUIImageStack::TRANSITION_NONE, 0},
        {"down by 41", 3, {141}, CGUIImageStack::TRANSITION_PREVIOUS, 0},
        {"up by 41", 3, {59}, CGUIImageStack::TRANSITION_NEXT, 1},
        {"one image", 1, {141}, CGUIImageStack::TRANSITION_NONE, 0},
    };
    for (const Case& c : cases)
    {
        auto pStack = NewStack(c.images);
        EXPECT_TRUE(pStack->DoButtonDown(50, 100)) << c.name;
        for (float fY : c.ys)
            EXPECT_TRUE(pStack->DoDrag(0, 0, 50, fY)) << c.name;
        EXPECT_EQ(pStack->GetTransition(), c.transition) << c.name;
        EXPECT_EQ(pStack->GetCurrentIndex(), c.index) << c.name;
    }
    // The reference follows each turn: a long drag turns a page per half
    // height once the previous transition ended.
    auto pStack = NewStack(3);
    pStack->DoButtonDown(50, 100);
    pStack->DoDrag(0, 0, 50, 59);
    TicksToRest(*pStack);
    // After the turn at 59 the reference is 59, not 100. So y 30 is 29 away and does nothing,
    // though it is 70 from the press, and y 18 is 41 away and turns from index 1 to 2.
    pStack->DoDrag(0, 0, 50, 30);
    EXPECT_FALSE(pStack->IsAnimating());
    pStack->DoDrag(0, 0, 50, 18);
    EXPECT_EQ(pStack->GetCurrentIndex(), 2u);
}

TEST_F(ImageStackTest, DrawingPlacesThePreviousAndTheCurrentImageByProgress)
{
    struct Case
    {
        const char* name;
        int ticks;
        std::vector<std::string> blits;
    };
    // Progress p: e = 20, f = 20 - p / 5, a = p * 255 / 100. The previous
    // image (23) at scale 0.15 + 0.35 p / 100, offset -f, alpha a; the
    // current one (21) at scale 0.5 + 0.5 p / 100, offset e - f, alpha
    // 255 - a; both boxes centred in the control.
    const Case cases[] = {
        {"at rest", 0, {"Blit 23,0,0,8,8,52.5,34,15,12,0", "Blit 21,0,0,8,8,35,40,50,40,255"}},
        {"half way", 5, {"Blit 23,0,0,8,8,43.75,37,32.5,26,127", "Blit 21,0,0,8,8,22.5,40,75,60,128"}},
    };
    for (const Case& c : cases)
    {
        auto pStack = NewStack(3);
        pStack->ShowPreviousImage();
        for (int i = 0; i < c.ticks; ++i)
            Tick(20);
        std::vector<std::string> blits;
        // The nested rfind calls step back over three commas, which cuts off the last three fields
        // of the blit and keeps everything up to the alpha.
        for (const std::string& blit : BlitsOf(*pStack))
            blits.push_back(blit.substr(0, blit.rfind(',', blit.rfind(',', blit.rfind(',') - 1) - 1)));
        EXPECT_EQ(blits, c.blits) << c.name;
    }
    auto pEmpty = NewStack(0);
    Refresh();
    // Calls recorded so far are dropped, so that a blit found afterwards could come from the empty
    // stack alone.
    m_Gfx.calls.clear();
    EXPECT_FALSE(pEmpty->DoDraw());
    EXPECT_EQ(m_Gfx.CallsOf("Blit"), std::vector<std::string>{});
}

class ImageStackStreamTest : public ImageStackTest
{
};

TEST_F(ImageStackStreamTest, AWrittenStackReadsBackTheSameAndAtRest)
{
    auto pStack = NewStack(2);
    pStack->SetScales(2.0f, 0.25f, 0.75f);
    // The stack is written in mid-transition with index 1. The expected block holds neither index
    // nor progress, which is why a stack read from it is at rest at index 0.
    pStack->ShowNextImage();
    const std::string xml = WritePart(*pStack, true);
    EXPECT_EQ(xml.substr(0, xml.find("<ClassVersion>")), "<GUIImageStack>\n<ControlClassID>-46</ControlClassID>\n");
    // The search starts at 1 to pass the outer tag at position 0 and find the inner block of the
    // same name.
    EXPECT_EQ(xml.substr(xml.find("<GUIImageStack>", 1)),
              "<GUIImageStack>\n<Images>\n" + Value("NumberOfImages", "2") + Value("ImageID", "21") +
                  Value("ImageID", "22") + "</Images>\n" + Value("FrameDelay", "200") + Value("MaxScale", "2.000000") +
                  Value("MinScale", "0.250000") + Value("StaticScale", "0.750000") +
                  "</GUIImageStack>\n</GUIImageStack>\n");
    std::unique_ptr<CGUIObject> pRead;
    EXPECT_EQ(RoundTrip(*pStack, pRead), xml);
    // The copy has to go before the requests are counted, as it holds image 21 too. Reading into
    // the existing stack must then replace its request, not add a second one.
    pRead.reset();
    ReadPart(*pStack, WritePart(*pStack, false));
    EXPECT_FALSE(pStack->IsAnimating());
    EXPECT_EQ(pStack->GetCurrentIndex(), 0u);
    EXPECT_EQ(Requests(21), 1);
}

TEST_F(ImageStackStreamTest, OlderStacksTakeOverTheirAnimatedImage)
{
    CGUIAnimatedImage old(nullptr, 3.0f, 4.0f, 50.0f, 60.0f, false, 70, 9);
    Qo_TArray<ImageResource_t> list;
    list.SetSize(2, false);
    list[0] = 22;
    list[1] = 23;
    old.SetImages(list);
    old.SetFocussable(false);
    old.SetGrayedOut(true);
    old.SetAlpha(99);
    const std::string animated = WritePart(old, false);
    const std::string scales = Value("MaxScale", "3") + Value("MinScale", "0.5") + Value("StaticScale", "1");
    struct Case
    {
        const char* name;
        std::string text;
    };
    // Version 2 has the animated image's part first and the scales in a tagged block; versions 1
    // and 0 have the scales in front, without tags.
    const Case cases[] = {
        {"2", "<ClassVersion>2</ClassVersion>\n" + animated + "<GUIImageStack>\n" + scales + "</GUIImageStack>\n"},
        {"1", "<ClassVersion>1</ClassVersion>\n" + scales + animated},
        {"0", "<ClassVersion>0</ClassVersion>\n" + scales + animated},
    };
    for (const Case& c : cases)
    {
        auto pStack = NewStack(3);
        ReadPart(*pStack, c.text);
        EXPECT_EQ(GeometryOf(pStack.get()), "3,4,50,60") << c.name;
        EXPECT_EQ(pStack->GetObjectID(), 9) << c.name;
        EXPECT_FALSE(pStack->IsFocussable()) << c.name;
        EXPECT_TRUE(pStack->IsGrayedOut()) << c.name;
        EXPECT_EQ(pStack->GetAlpha(), 99) << c.name;
        EXPECT_EQ(pStack->GetNumberOfImages(), 2u) << c.name;
        EXPECT_EQ(pStack->GetFrameDelay(), 70) << c.name;
        EXPECT_EQ(pStack->GetBlitType(), CGUIImage::STRETCH) << c.name;
        EXPECT_EQ(pStack->GetMaxScale(), 3.0f) << c.name;
        EXPECT_EQ(pStack->GetMinScale(), 0.5f) << c.name;
        EXPECT_EQ(pStack->GetStaticScale(), 1.0f) << c.name;
        EXPECT_FALSE(pStack->IsAnimating()) << c.name;
        // The stack held 21, 22 and 23 before reading and 22 and 23 after it. So 21 is given up,
        // and 23 is requested twice, by the stack and by the animated image that is still alive.
        EXPECT_EQ(Requests(21), 0) << c.name;
        EXPECT_EQ(Requests(23), 2) << c.name;
    }
}

TEST_F(ImageStackStreamTest, AStreamThatEndsInTheImagesHoldsNothing)
{
    auto pStack = NewStack(2);
    CGUIObject object(nullptr, 1.0f, 2.0f, 30.0f, 40.0f, 0);
    // The count promises far more IDs than the one that follows, so the stream ends inside the
    // list. The stack must end up empty, without the image just read and without the two it had
    // before.
    EXPECT_THROW(ReadPart(*pStack, "<ClassVersion>3</ClassVersion>\n" + WritePart(object, false) +
                                       "<GUIImageStack>\n<Images>\n" + Value("NumberOfImages", "2000000000") +
                                       Value("ImageID", "21")),
                 CGUIStreamingException);
    EXPECT_EQ(pStack->GetNumberOfImages(), 0u);
    EXPECT_EQ(Requests(21), 0);
    EXPECT_THROW(ReadPart(*pStack, "<ClassVersion>4</ClassVersion>\n"), CGUIStreamingException);
    EXPECT_TRUE(Logged("ERROR: GUIImageStack::ReadFromStream: Incompatible class version! Current version is 3, read "
                       "version is 4.\n"));
}

} // namespace
