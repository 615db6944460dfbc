/*
 * Plays small AVI files in a CGUIVideo and checks what it shows, draws, logs and streams.
 * VideoFile builds a clip of solid colours, AddVideo writes it to a temporary folder and registers
 * it as a general resource, and SetVideoID makes the control load it and decode a frame into an
 * image of the test back end. Shown reads that image back and names its colour, which tells the
 * tests which frame is up. Time passes only through Step, which moves the test clock and then lets
 * the registry's timer call the controls that are due. A video therefore needs its resource
 * registered before SetVideoID, and Play before a Step can change the frame.
 */
#include <gtest/gtest.h>

#include "../../controls/ButtonTestSupport.h"
#include "AviTestFile.h"
#include "CGUIException.h"
#include "CGUIStreamingException.h"
#include "CGUITimer.h"
#include "CGUIVideo.h"
#include "CGfxEnv.h"
#include "TempResourceFolder.h"
#include "VideoData_t.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{

using Calls = std::vector<std::string>;

// Solid frame colours, told apart by the nearest one, since JPEG is lossy.
enum VideoTestColour
{
    V_RED,
    V_GREEN,
    V_BLUE,
    V_WHITE,
    V_BLACK,
    V_YELLOW,
    // Lies outside the colour table, so it can be a result of Shown but never an index or a frame
    // colour for VideoFile.
    V_NONE = -1
};

// Indexed by VideoTestColour, so the rows must keep the order of the enumerators: red, green,
// blue, white, black, yellow.
const std::uint8_t VIDEO_TEST_RGB[][3] = {{255, 0, 0},     {0, 255, 0}, {0, 0, 255},
                                          {255, 255, 255}, {0, 0, 0},   {255, 255, 0}};

// The screen of these tests has 32-bit pixels B, G, R, A.
const Qo_UInt32 VIDEO_TEST_SCREEN_FORMAT = 0x4000003;

// Videos at (10, 20), 100 x 50, on a screen whose window environment gives
// the colour format; the files lie in a folder of the test's own and are
// general resources 1 and 2.
class VideoControlTest : public ButtonTest
{
protected:
    VideoControlTest()
    {
        m_Gfx.SetGfxEnv(&m_Env);
        // Frame images are dynamic images beyond the built-in ones.
        m_Gfx.growImageTable = true;
    }
    // The back end holds a pointer to m_Env, a member of this class that is destroyed before the
    // base class part. Clearing the pointer here keeps it from dangling while the base is torn
    // down.
    ~VideoControlTest() override { m_Gfx.SetGfxEnv(nullptr); }

    // An AVI of solid 8 x 8 frames.
    static std::string VideoFile(const std::vector<VideoTestColour>& colours, Qo_UInt32 uiMicroseconds = 40000)
    {
        AviFileBuilder builder;
        builder.microsecondsPerFrame = uiMicroseconds;
        builder.width = 8;
        builder.height = 8;
        for (VideoTestColour colour : colours)
        {
            JpegFrame_t frame;
            frame.width = 8;
            frame.height = 8;
            for (int i = 0; i < 3; ++i)
                frame.aColor[i] = VIDEO_TEST_RGB[colour][i];
            builder.AddFrame(MakeJpegFrame(frame));
        }
        const Bytes_t bytes = builder.Build();
        return std::string(bytes.begin(), bytes.end());
    }
    // The file written and registered under the general-resource ID.
    void AddVideo(Qo_Int32 id, const std::string& name, const std::string& bytes)
    {
        m_Folder.Write(name, bytes);
        Resources()->RegisterGeneralResource(Qo_String(name.c_str()), id, false);
    }
    std::unique_ptr<CGUIVideo> NewVideo()
    {
        // The rectangle runs from x 10 to 110 and from y 20 to 70. The expected drawing calls in
        // the tests below are worked out from these numbers.
        auto pVideo = std::make_unique<CGUIVideo>(Root(), 10.0f, 20.0f, 100.0f, 50.0f);
        Refresh();
        return pVideo;
    }

    // The colour of the frame image's first pixel; V_NONE without one.
    VideoTestColour Shown(const CGUIVideo& video)
    {
        const auto found = m_Gfx.memoryImages.find(video.GetFrameImage());
        if (video.GetFrameImage() == 0 || found == m_Gfx.memoryImages.end())
            return V_NONE;
        const Qo_UByte* p = found->second.pPixels;
        // The pixel is stored as B, G, R, A, so the channels are read backwards to match the R, G,
        // B rows of the table.
        const int rgb[3] = {p[2], p[1], p[0]};
        int best = 0;
        // Larger than any possible distance, which is at most 3 * 255 * 255 = 195075, so the first
        // colour is always taken over.
        int bestDistance = 1 << 30;
        // The loop ends at V_YELLOW, the last enumerator with a row in the table. A colour added
        // behind it is not recognised until this bound moves along.
        for (int c = 0; c <= V_YELLOW; ++c)
        {
            int distance = 0;
            for (int i = 0; i < 3; ++i)
                distance += (rgb[i] - VIDEO_TEST_RGB[c][i]) * (rgb[i] - VIDEO_TEST_RGB[c][i]);
            if (distance < bestDistance)
            {
                best = c;
                bestDistance = distance;
            }
        }
        return static_cast<VideoTestColour>(best);
    }

    static CGUITimer* VideoTimer() { return Registry()->GetTimer(); }
    // Moving the clock alone changes nothing on screen; Process is what hands the elapsed time to
    // the registered controls. One large step stands for a late timer call.
    void Step(Qo_UInt32 uiMilliseconds)
    {
        m_Clock.Advance(uiMilliseconds);
        VideoTimer()->Process();
    }
    Calls DrawingOf(CGUIObject& video)
    {
        Draw(video);
        return m_Gfx.Drawing();
    }

    CGfxEnv m_Env{1, VIDEO_TEST_SCREEN_FORMAT, 320, 240, 1, nullptr, false};
    TempResourceFolder m_Folder;
};

// Five frames: red, green, blue, white, yellow.
const std::vector<VideoTestColour> FIVE_FRAMES = {V_RED, V_GREEN, V_BLUE, V_WHITE, V_YELLOW};

TEST_F(VideoControlTest, ALoadedVideoShowsItsStartFrameInAnImageOfTheScreenFormat)
{
    AddVideo(1, "clip.avi", VideoFile(FIVE_FRAMES));
    struct Case
    {
        Qo_UInt32 startFrame;
        VideoTestColour expected;
    };
    // A start frame beyond the table leaves the current frame at 0.
    const Case cases[] = {{0, V_RED}, {2, V_BLUE}, {4, V_YELLOW}, {5, V_RED}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.startFrame);
        auto pVideo = NewVideo();
        // The start frame has to be set before the ID, because loading shows it at once.
        pVideo->SetStartFrame(c.startFrame);
        // Drops the calls made while the control was created, so that the update found below must
        // come from this load.
        m_Gfx.calls.clear();
        pVideo->SetVideoID(1);
        ASSERT_NE(pVideo->GetFrameImage(), 0);
        EXPECT_EQ(Shown(*pVideo), c.expected);
        EXPECT_EQ(m_Gfx.memoryImages[pVideo->GetFrameImage()].uiColorFormat, VIDEO_TEST_SCREEN_FORMAT);
        EXPECT_EQ(m_Gfx.GetImgWidth(pVideo->GetFrameImage()), 8u);
        EXPECT_EQ(m_Gfx.GetImgHeight(pVideo->GetFrameImage()), 8u);
        // The back end heard of the decoded pixels.
        const std::string update = "Update " + std::to_string(pVideo->GetFrameImage());
        EXPECT_NE(std::find(m_Gfx.calls.begin(), m_Gfx.calls.end(), update), m_Gfx.calls.end());
        // Loading alone starts nothing.
        EXPECT_FALSE(VideoTimer()->HasCallback(pVideo.get()));
    }
}

TEST_F(VideoControlTest, PlayRunsTheTimerAtTheFramesMicrosecondsInWholeMilliseconds)
{
    struct Case
    {
        Qo_UInt32 microseconds;
        // 0: no timer entry.
        unsigned interval;
    };
    // The period is microseconds / 1000, rounded down: 333333 gives 333 and 999 gives 0. A period
    // of 0 must not start the timer at all.
    const Case cases[] = {{40000, 40}, {333333, 333}, {999, 0}, {1000, 1}, {0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.microseconds);
        // A file name of its own for every case gives resource 1 a new path each time.
        AddVideo(1, "clip" + std::to_string(c.microseconds) + ".avi", VideoFile(FIVE_FRAMES, c.microseconds));
        auto pVideo = NewVideo();
        pVideo->SetVideoID(1);
        pVideo->Play();
        if (c.interval == 0)
        {
            EXPECT_FALSE(VideoTimer()->HasCallback(pVideo.get()));
            Step(1000);
            EXPECT_EQ(Shown(*pVideo), V_RED);
            continue;
        }
        ASSERT_TRUE(VideoTimer()->HasCallback(pVideo.get()));
        // The clock keeps running from case to case, yet the plain interval is expected, so the
        // due time is the time left from now and not a point on the clock.
        EXPECT_EQ(VideoTimer()->GetNextDueTime(), c.interval);
        // One millisecond early nothing moves; on time the next frame shows.
        Step(c.interval - 1);
        EXPECT_EQ(Shown(*pVideo), V_RED);
        Step(1);
        EXPECT_EQ(Shown(*pVideo), V_GREEN);
        pVideo->SetVideoID(0);
    }
}

TEST_F(VideoControlTest, AStreamedVideoWithAutoStartPlaysOnceOrInALoop)
{
    AddVideo(1, "clip.avi", VideoFile({V_RED, V_GREEN, V_BLUE, V_WHITE}));
    struct Case
    {
        const char* name;
        bool loop;
        // The frames after each step of 40 ms; V_NONE marks where the
        // timer entry is gone.
        std::vector<VideoTestColour> steps;
    };
    const Case cases[] = {
        {"once", false, {V_GREEN, V_BLUE, V_WHITE, V_RED}},
        {"loop", true, {V_GREEN, V_BLUE, V_WHITE, V_RED, V_GREEN, V_BLUE}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The control that is written lives in a scope of its own, so it is gone before the copy
        // is loaded and only the copy plays during the steps.
        std::string written;
        {
            auto pVideo = NewVideo();
            pVideo->SetVideoID(1);
            // The start frame differs from 0 on purpose. It separates the frame shown on loading,
            // blue, from the position where the run begins, so the first step leads to frame 1,
            // green, and not to frame 3.
            pVideo->SetStartFrame(2);
            pVideo->SetLoop(c.loop);
            pVideo->SetAutoStart(true);
            written = WritePart(*pVideo, true);
        }
        std::unique_ptr<CGUIObject> pRead(LoadControl(written));
        auto* pVideo = dynamic_cast<CGUIVideo*>(pRead.get());
        ASSERT_NE(pVideo, nullptr);
        // The start frame at once, then 1, 2, ... from the position 0.
        EXPECT_EQ(Shown(*pVideo), V_BLUE);
        ASSERT_TRUE(VideoTimer()->HasCallback(pVideo));
        for (size_t i = 0; i < c.steps.size(); ++i)
        {
            Step(40);
            EXPECT_EQ(Shown(*pVideo), c.steps[i]) << "step " << i + 1;
        }
        // Without Loop the step after the last frame ended the run on frame 0.
        EXPECT_EQ(VideoTimer()->HasCallback(pVideo), c.loop);
        // With Loop, six steps over four frames end at 6 mod 4 = 2. Without it the run ended after
        // four steps and the position is back at 0.
        EXPECT_EQ(pVideo->GetPosition(), c.loop ? 2.0f : 0.0f);
    }
}

// The number of frames to advance comes from the elapsed time and not from the number of calls: 80
// ms at 40 ms per frame is two frames, so green is never shown.
TEST_F(VideoControlTest, ALateCallSkipsFramesAndANewPlayStartsAgainFromFrameOne)
{
    AddVideo(1, "clip.avi", VideoFile(FIVE_FRAMES));
    auto pVideo = NewVideo();
    pVideo->SetVideoID(1);
    pVideo->Play();
    Step(80);
    EXPECT_EQ(Shown(*pVideo), V_BLUE);
    EXPECT_EQ(pVideo->GetPosition(), 2.0f);
    // 2 + 3 is not below the five frames: the run ends.
    Step(120);
    EXPECT_EQ(Shown(*pVideo), V_RED);
    EXPECT_FALSE(VideoTimer()->HasCallback(pVideo.get()));
    pVideo->Play();
    // The run that ended set the position back to 0, so after Play the first step leads to frame
    // 1.
    Step(40);
    EXPECT_EQ(Shown(*pVideo), V_GREEN);
}

TEST_F(VideoControlTest, TheTimeBarShowsTheProgressOverTheFrame)
{
    AddVideo(1, "clip.avi", VideoFile({V_RED, V_GREEN, V_BLUE}));
    auto pVideo = NewVideo();
    pVideo->SetVideoID(1);
    // Source 0,0 with 8 x 8, target 10,20 with 100 x 50, alpha 255. The string stops at a comma
    // because whatever the back end logs behind it is not checked.
    const std::string blit = "Blit " + std::to_string(pVideo->GetFrameImage()) + ",0,0,8,8,10,20,100,50,255,";
    struct Case
    {
        const char* name;
        bool timeBar;
        Qo_UInt32 frame;
        Calls expected;
    };
    // The bar is the bottom 10 pixels (y 60 to 70); its red part reaches
    // x + c / (count - 1) * W.
    const Case cases[] = {
        {"no bar", false, 1, {}},
        {"frame 0", true, 0, {"Color ff888888", "FilledRect 10,60,110,70"}},
        {"middle frame", true, 1,
         {"Color ff888888", "FilledRect 10,60,110,70", "Color ffff0000", "FilledRect 10,60,60,70"}},
        {"last frame", true, 2,
         {"Color ff888888", "FilledRect 10,60,110,70", "Color ffff0000", "FilledRect 10,60,110,70"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pVideo->SetShowTimeBar(c.timeBar);
        // Sets the frame directly, with no timer involved, so that the width of the bar depends on
        // nothing but the case.
        pVideo->ShowFrame(c.frame);
        const Calls drawn = DrawingOf(*pVideo);
        ASSERT_FALSE(drawn.empty());
        // The frame stretched over the whole control, opaque.
        EXPECT_EQ(drawn.front().rfind(blit, 0), 0u) << drawn.front();
        EXPECT_EQ(Calls(drawn.begin() + 1, drawn.end()), c.expected);
    }
}

TEST_F(VideoControlTest, WithoutAFrameImageTheControlDrawsARedDiagonal)
{
    AviFileBuilder flat;
    flat.height = 0;
    const Bytes_t flatBytes = flat.Build();
    std::string wrongSize = VideoFile({V_RED});
    // Changes the lowest byte of the RIFF size. Even if the byte wraps around, the stored size no
    // longer fits the file.
    wrongSize[4] = static_cast<char>(wrongSize[4] + 2);
    struct Case
    {
        const char* name;
        // Nothing is registered for an empty file name.
        std::string fileName;
        std::string bytes;
        // Null means that the log is not checked for this case, not that it has to be empty.
        const char* logged;
    };
    const Case cases[] = {
        {"no video", "", "", nullptr},
        {"missing file", "gone.avi", "", nullptr},
        {"not an AVI", "text.avi", "plain words, no video at all", nullptr},
        {"wrong RIFF size", "size.avi", wrongSize, "ERROR: SetData: Incorrect filesize\n"},
        {"height 0", "flat.avi", std::string(flatBytes.begin(), flatBytes.end()), nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (!c.fileName.empty())
        {
            // The missing file is registered under its name but never written, so that opening it
            // is what fails.
            if (!c.bytes.empty())
                m_Folder.Write(c.fileName, c.bytes);
            Resources()->RegisterGeneralResource(Qo_String(c.fileName.c_str()), 1, false);
        }
        auto pVideo = NewVideo();
        // Cleared after the control exists and before the load, so the expected line has to come
        // from SetVideoID.
        m_Log.lines.clear();
        pVideo->SetVideoID(c.fileName.empty() ? 0 : 1);
        EXPECT_EQ(pVideo->GetFrameImage(), 0);
        EXPECT_EQ(DrawingOf(*pVideo), (Calls{"Color ffff0000", "Line 10,20,110,70"}));
        if (c.logged != nullptr)
        {
            EXPECT_TRUE(Logged(c.logged));
        }
        // A running timer decodes nothing and breaks nothing.
        pVideo->Play();
        Step(1000);
        EXPECT_EQ(pVideo->GetFrameImage(), 0);
    }
}

// Registering another path under an ID that is in use must reach the control without a new
// SetVideoID, and the running timer must survive the reload.
TEST_F(VideoControlTest, ANewPathOfTheResourceReloadsTheVideoAndPlaybackGoesOn)
{
    AddVideo(1, "red.avi", VideoFile({V_RED, V_GREEN, V_BLUE, V_WHITE}));
    m_Folder.Write("blue.avi", VideoFile({V_BLUE, V_YELLOW, V_BLACK, V_WHITE}));
    auto pVideo = NewVideo();
    pVideo->SetVideoID(1);
    pVideo->Play();
    Step(40);
    ASSERT_EQ(Shown(*pVideo), V_GREEN);

    // The resource manager reloads the requested resource and tells its
    // observers.
    Resources()->RegisterGeneralResource(Qo_String("blue.avi"), 1, false);
    // Blue is frame 0 of the new file: the reload shows the start frame, although playback had
    // reached frame 1.
    EXPECT_EQ(Shown(*pVideo), V_BLUE);
    EXPECT_TRUE(VideoTimer()->HasCallback(pVideo.get()));
    Step(40);
    // Black is frame 2 of the new file. The position 1 from before the reload was kept and
    // advanced by one; a position set back to 0 would give yellow, frame 1.
    EXPECT_EQ(Shown(*pVideo), V_BLACK);
}

TEST_F(VideoControlTest, AnotherVideoIDStopsFollowingTheOldResource)
{
    AddVideo(1, "red.avi", VideoFile({V_RED}));
    AddVideo(2, "green.avi", VideoFile({V_GREEN}));
    m_Folder.Write("blue.avi", VideoFile({V_BLUE}));
    auto pVideo = NewVideo();
    pVideo->SetVideoID(1);
    pVideo->SetVideoID(2);
    EXPECT_EQ(Shown(*pVideo), V_GREEN);
    // Resource 1 gets a new file after the control has moved on to resource 2. A control still
    // registered as an observer of the old resource would now reload.
    Resources()->RegisterGeneralResource(Qo_String("blue.avi"), 1, false);
    EXPECT_EQ(Shown(*pVideo), V_GREEN);
    // ID 0 gives the video back.
    pVideo->SetVideoID(0);
    EXPECT_EQ(pVideo->GetFrameImage(), 0);
    EXPECT_EQ(pVideo->GetVideoData(), nullptr);
}

TEST_F(VideoControlTest, EveryVideoHoldsAFrameImageOfItsOwnUntilItIsUnloaded)
{
    AddVideo(1, "red.avi", VideoFile({V_RED}));
    AddVideo(2, "green.avi", VideoFile({V_GREEN}));
    auto pFirst = NewVideo();
    auto pSecond = NewVideo();
    pFirst->SetVideoID(1);
    pSecond->SetVideoID(2);
    const ImageResource_t first = pFirst->GetFrameImage();
    const ImageResource_t second = pSecond->GetFrameImage();
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(Shown(*pFirst), V_RED);
    EXPECT_EQ(Shown(*pSecond), V_GREEN);
    // A request count of 1 for both images shows that no control holds the other's image and that
    // none asked for its own twice, which one release could not undo.
    EXPECT_EQ(Resources()->GetImageRequestCount(first), 1);
    EXPECT_EQ(Resources()->GetImageRequestCount(second), 1);

    struct Case
    {
        const char* name;
        // Takes the unique_ptr by reference, so that a case can destroy the control as well as
        // call it.
        void (*unload)(std::unique_ptr<CGUIVideo>&);
    };
    const Case cases[] = {
        {"UnloadVideo", [](std::unique_ptr<CGUIVideo>& pVideo) { pVideo->UnloadVideo(); }},
        {"destruction", [](std::unique_ptr<CGUIVideo>& pVideo) { pVideo.reset(); }},
    };
    std::unique_ptr<CGUIVideo>* videos[] = {&pFirst, &pSecond};
    const ImageResource_t images[] = {first, second};
    for (int i = 0; i < 2; ++i)
    {
        // Case i works on video i: the first control is unloaded and stays alive, the second is
        // destroyed. Both ways must give back the frame image.
        SCOPED_TRACE(cases[i].name);
        cases[i].unload(*videos[i]);
        EXPECT_EQ(Resources()->GetImageRequestCount(images[i]), 0);
        EXPECT_FALSE(m_Gfx.ImageExists(images[i]));
    }
    // Only the first control can still be asked; the pointer to the second is null after its
    // reset.
    EXPECT_EQ(pFirst->GetVideoID(), 0);
    EXPECT_EQ(pFirst->GetVideoData(), nullptr);
}

TEST_F(VideoControlTest, AVideoIDBeyondTheTableIsAClearErrorThatLeavesNoVideo)
{
    AddVideo(1, "red.avi", VideoFile({V_RED}));
    auto pVideo = NewVideo();
    pVideo->SetVideoID(1);
    // The old video is released before the new ID is found to be out of range. After the exception
    // the control therefore has no video, rather than the previous one.
    EXPECT_THROW(pVideo->SetVideoID(100000), CGUIException);
    EXPECT_TRUE(Logged("ERROR: CGUIGeneralResourceManager::AddObserver: Given resource ID is out of range: 100000\n"));
    EXPECT_EQ(pVideo->GetVideoID(), 0);
    EXPECT_EQ(pVideo->GetFrameImage(), 0);
    EXPECT_EQ(DrawingOf(*pVideo), (Calls{"Color ffff0000", "Line 10,20,110,70"}));
    // The old resource is given back and no longer followed.
    m_Folder.Write("blue.avi", VideoFile({V_BLUE}));
    Resources()->RegisterGeneralResource(Qo_String("blue.avi"), 1, false);
    EXPECT_EQ(pVideo->GetFrameImage(), 0);
    // A good ID afterwards loads as ever.
    pVideo->SetVideoID(1);
    // Blue and not red, because resource 1 was registered with the new file in between.
    EXPECT_EQ(Shown(*pVideo), V_BLUE);
}

TEST_F(VideoControlTest, StreamingKeepsTheSettingsAcrossVersions)
{
    AddVideo(2, "clip.avi", VideoFile({V_RED, V_GREEN}));
    auto pVideo = NewVideo();
    pVideo->SetVideoID(2);
    pVideo->SetStartFrame(1);
    pVideo->SetLoop(true);
    pVideo->SetShowTimeBar(true);
    // Auto start is left off, so the copy read back must show its start frame without a timer
    // entry.
    const std::string written = WritePart(*pVideo, true);
    EXPECT_EQ(ElementOf(written, "ControlClassID"), "-64");
    EXPECT_EQ(ElementOf(written, "ClassVersion"), "2");
    const char* const tags[] = {"VideoID", "StartFrame", "AutoStart", "Loop", "ShowTimeBar"};
    const char* const values[] = {"2", "1", "false", "true", "true"};
    // Each search begins at the tag found before, so a wrong order of the elements fails as surely
    // as a missing one. Starting at the class name skips elements of the same name further up.
    size_t at = written.find("GUIVideo");
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(tags[i]);
        const size_t next = written.find(std::string("<") + tags[i] + ">", at);
        ASSERT_NE(next, std::string::npos);
        EXPECT_EQ(ElementOf(written.substr(next), tags[i]), values[i]);
        at = next;
    }

    std::unique_ptr<CGUIObject> pRead;
    // Reading the text and writing the copy again must give the same text, which covers the
    // settings that are not checked one by one.
    EXPECT_EQ(RoundTrip(*pVideo, pRead), written);
    auto* pCopy = dynamic_cast<CGUIVideo*>(pRead.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(Shown(*pCopy), V_GREEN);
    EXPECT_FALSE(VideoTimer()->HasCallback(pCopy));

    // Version 1 has no ShowTimeBar; a version beyond 2 is refused, and the
    // control keeps nothing of what it held.
    const std::string body = written.substr(written.find("<ClassVersion>"));
    const std::string versionOne = WithoutElement(WithClassVersion(body, 1), "ShowTimeBar");
    CGUIVideo fresh;
    ReadPart(fresh, versionOne);
    EXPECT_EQ(fresh.GetVideoID(), 2);
    EXPECT_EQ(fresh.GetStartFrame(), 1u);
    EXPECT_TRUE(fresh.GetLoop());
    // The written control had the time bar on, but the element is missing from version 1, so the
    // control must end up with false.
    EXPECT_FALSE(fresh.GetShowTimeBar());
    EXPECT_EQ(Shown(fresh), V_GREEN);
    // The same object is used again while it holds video 2, so the checks after the exception
    // prove that the old video is dropped and not just never loaded.
    EXPECT_THROW(ReadPart(fresh, WithClassVersion(body, 3)), CGUIStreamingException);
    EXPECT_EQ(fresh.GetVideoID(), 0);
    EXPECT_EQ(fresh.GetFrameImage(), 0);
}

// A whole JPEG file decoded by libjpeg as the decoder asks for it (floating
// point inverse DCT, R, G, B output), as B, G, R, A pixels.
std::vector<Qo_UByte> LibjpegBGRA(const Bytes_t& jpeg)
{
    jpeg_decompress_struct info = {};
    jpeg_error_mgr errors = {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    // libjpeg reads straight from the given memory without copying it, so the bytes must stay
    // alive until decoding has finished.
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // These settings belong between the two calls: jpeg_read_header fills in the defaults and
    // would overwrite them, and jpeg_start_decompress fixes them for the image. The output size
    // used below is also valid only after the start.
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&info);
    std::vector<Qo_UByte> line(static_cast<size_t>(info.output_width) * 3);
    std::vector<Qo_UByte> pixels;
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW pRow = line.data();
        jpeg_read_scanlines(&info, &pRow, 1);
        // Turns each R, G, B triple around and adds an opaque alpha byte, which gives the layout
        // of the screen format.
        for (size_t i = 0; i < line.size(); i += 3)
            pixels.insert(pixels.end(), {line[i + 2], line[i + 1], line[i], 0xFF});
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

Bytes_t TestDataFile(const std::string& name)
{
    // Opened as binary, so that no byte is translated. A file that cannot be opened gives an empty
    // vector, and the frame count check of the test then fails.
    std::ifstream in(std::string(VELTRA_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    return Bytes_t((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST_F(VideoControlTest, AnEncodersMotionJpegFileAndOneOfOddChunksPlayEveryFrame)
{
    // Ten frames of 64 x 48 at 5 frames per second, from ffmpeg and again in
    // a file of odd-sized chunks, nested lists, a longer main header and no
    // index (tests/data/video/README.md).
    const std::vector<Bytes_t> encoded = ReadFrameChunks(TestDataFile("video/testsrc_64x48_ffmpeg.avi"));
    ASSERT_EQ(encoded.size(), 10u);
    // The test pattern moves: a frame shown twice would not pass for another.
    EXPECT_NE(LibjpegBGRA(encoded[0]), LibjpegBGRA(encoded[9]));
    for (const char* name : {"testsrc_64x48_ffmpeg.avi", "testsrc_64x48_riff.avi"})
    {
        SCOPED_TRACE(name);
        m_Log.lines.clear();
        const Bytes_t file = TestDataFile(std::string("video/") + name);
        // Both files must carry the very same JPEG data, which is why one list of expected
        // pictures serves for both.
        EXPECT_EQ(ReadFrameChunks(file), encoded);
        AddVideo(1, name, std::string(file.begin(), file.end()));
        auto pVideo = NewVideo();
        pVideo->SetVideoID(1);
        const VideoData_t* pData = pVideo->GetVideoData();
        ASSERT_NE(pData, nullptr);
        EXPECT_EQ(pData->GetFrameCount(), 10u);
        EXPECT_EQ(pData->GetWidth(), 64u);
        EXPECT_EQ(pData->GetHeight(), 48u);
        EXPECT_EQ(pData->GetMicrosecondsPerFrame(), 200000u);
        ASSERT_NE(pVideo->GetFrameImage(), 0);
        // Fetched once before the loop, so the comparison also relies on ShowFrame decoding into
        // the same pixel buffer every time.
        const Qo_UByte* pPixels = m_Gfx.memoryImages[pVideo->GetFrameImage()].pPixels;
        for (Qo_UInt32 i = 0; i < 10; ++i)
        {
            pVideo->ShowFrame(i);
            const std::vector<Qo_UByte> expected = LibjpegBGRA(encoded[i]);
            ASSERT_EQ(expected.size(), 64u * 48u * 4u);
            // Compares all 64 * 48 * 4 = 12288 bytes exactly. The nearest-colour check of Shown
            // would not notice small decoding differences.
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), pPixels)) << "frame " << i;
        }
        EXPECT_TRUE(m_Log.lines.empty());
        pVideo->SetVideoID(0);
    }
}

// The video is already loaded when auto start is switched on, so the change itself has to start
// playback.
TEST_F(VideoControlTest, SwitchingAutoStartOnPlays)
{
    AddVideo(1, "clip.avi", VideoFile(FIVE_FRAMES));
    auto pVideo = NewVideo();
    pVideo->SetVideoID(1);
    pVideo->SetAutoStart(false);
    EXPECT_FALSE(VideoTimer()->HasCallback(pVideo.get()));
    pVideo->SetAutoStart(true);
    EXPECT_TRUE(VideoTimer()->HasCallback(pVideo.get()));
    // Unchanged, it does not restart the period.
    Step(30);
    pVideo->SetAutoStart(true);
    // 30 + 10 ms complete the first period of 40 ms. Had the second call restarted the timer, the
    // next frame would be due at 70 ms and red would still be up.
    Step(10);
    EXPECT_EQ(Shown(*pVideo), V_GREEN);
}

} // namespace
