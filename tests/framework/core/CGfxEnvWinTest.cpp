/*
 * Drives the window environment through its memory screens and its OpenGL mode, its surface
 * layouts, the composing of layers, its window procedure and the input medium that waits on the
 * window's queue. Most tests build an environment of 64 by 48 pixels, act on it by direct calls or
 * by messages, and then read pixels, recorded graphics calls, quit counters or the captured log.
 * Where an application takes part, the environment is built first, then the recording graphics
 * wrapper, the application and any input medium, so they are destroyed in the reverse order.
 */
#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIException.h"
#include "CGUIInputWindows.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "LogCapture.h"
#include "Qo_MemorySurface.h"
#include "Qo_Message.h"
#include "Qo_Termination.h"
#include "Qo_Window.h"
#include "RecordingGfxWrap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

// These tests open real windows; run them with SDL_VIDEODRIVER=offscreen
// where no display exists (ctest sets it).
namespace
{
using Lines = std::vector<std::string>;

// An application that counts its own quits, like the editor's that asks to
// save first.
class CountingGUI : public CGUI
{
public:
    CountingGUI() : CGUI(0.0f, 0.0f, 64.0f, 48.0f, ObjectHandle_t(1)) {}
    // Counts without calling the base class, so the application keeps running and a test can send
    // further messages and count again.
    void Quit() override { ++quits; }
    void QuitUnattended() override { ++unattendedQuits; }
    int quits = 0;
    int unattendedQuits = 0;
};

class GfxEnvWinTest : public ::testing::Test
{
protected:
    void SetUp() override { CGUIComponentRegistry::GetInstance()->GetTrace()->AddObserver(&log); }
    void TearDown() override { CGUIComponentRegistry::GetInstance()->GetTrace()->RemoveObserver(&log); }

    // Builds a message to hand straight to the window procedure, so that a test can check one
    // message's effect without the queue taking part.
    static Qo_Message Message(Qo_Window* pWindow, Qo_UInt32 uiMessage, Qo_UInt64 wParam, Qo_Int64 lParam)
    {
        Qo_Message message;
        message.pWindow = pWindow;
        message.uiMessage = uiMessage;
        message.wParam = wParam;
        message.lParam = lParam;
        return message;
    }
    // Pumps the window's queue through the window procedure.
    static void Pump(Qo_Window* pWindow)
    {
        Qo_Message message;
        // Messages that a dispatch posts are handled in the same loop, which ends when the queue
        // is empty.
        while (pWindow->PeekMessage(message))
            pWindow->DispatchMessage(message);
    }

    LogCapture log;
};

TEST_F(GfxEnvWinTest, TheClientAreaHasTheConfiguredSizeInEveryMode)
{
    struct Case
    {
        const char* name;
        Qo_UInt32 uiMode;
        Qo_UInt32 uiFormat;
        bool bResizable;
    };
    const Case cases[] = {
        {"memory screens, fixed", 1, 0x2000000u, false},
        {"memory screens, 32 bit, resizable", 1, 0x4000000u, true},
        {"OpenGL, resizable", 0, 0x4000000u, true},
    };
    for (const Case& c : cases)
    {
        // Each environment ends with its pass of the loop, so the modes are tried one after the
        // other and never side by side.
        CGfxEnvWin env(c.uiMode, c.uiFormat, 64, 48, 1, c.bResizable, "Veltra test");
        EXPECT_EQ(env.GetWindowWidth(), 64u) << c.name;
        EXPECT_EQ(env.GetWindowHeight(), 48u) << c.name;
        EXPECT_EQ(env.GetWindowHandle()->IsResizable(), c.bResizable) << c.name;
        Qo_String name;
        env.GetName(name);
        EXPECT_EQ(ToUtf8(name), "GDI") << c.name;
        EXPECT_FALSE(env.IsPlainEnvironment()) << c.name;
        EXPECT_TRUE(env.IsWindowEnvironment()) << c.name;
        env.SetWindowTitle("Project");
    }
    // Comparing with an empty list, rather than asking whether the log is empty, prints the
    // unexpected lines on a failure.
    EXPECT_EQ(log.lines, Lines{});
}

TEST_F(GfxEnvWinTest, TheOpenGLWindowHasACurrentContextAndPresents)
{
    CGfxEnvWin env(0, 0x4000000u, 64, 48, 1, true, "Veltra test");
    EXPECT_EQ(log.lines, Lines{});
    EXPECT_TRUE(env.GetWindowHandle()->HasGLContext());
    // Present succeeds in this mode; with memory screens it returns false, as the next test
    // expects.
    EXPECT_TRUE(env.Present());
}

TEST_F(GfxEnvWinTest, MemoryScreensFlipAndCopyBackToFront)
{
    struct Case
    {
        Qo_UInt32 uiBuffers;
        std::vector<Qo_UInt32> fronts;
    };
    // The values are the front index after each of three flips. A single buffer stays at 0, while
    // two buffers alternate 1, 0, 1.
    const Case cases[] = {{1, {0, 0, 0}}, {2, {1, 0, 1}}};
    for (const Case& c : cases)
    {
        CGfxEnvWin env(1, 0x2000000u, 64, 48, c.uiBuffers, false, "Veltra test");
        ASSERT_EQ(env.GetLayerBufferRecords().size(), 1u);
        EXPECT_NE(env.GetBuffers()[0], nullptr);
        EXPECT_FALSE(env.Present());
        for (Qo_UInt32 uiFront : c.fronts)
        {
            EXPECT_TRUE(env.FlipScreen());
            const CGfxEnvWin::LayerBuffers_t& screen = env.GetLayerBufferRecords().front();
            EXPECT_EQ(screen.uiFront, uiFront) << c.uiBuffers;
            // The back buffer is the one before the front, counted round: with two buffers and
            // front 1 it is (1 + 2 - 1) % 2 = 0, and with one buffer it is the front itself.
            EXPECT_EQ(screen.uiBack, (uiFront + c.uiBuffers - 1) % c.uiBuffers) << c.uiBuffers;
        }
    }
    CGfxEnvWin env(1, 0x2000000u, 64, 48, 2, false, "Veltra test");
    const CGfxEnvWin::LayerBuffers_t& screen = env.GetLayerBufferRecords().front();
    // Marks the back surface alone. The default rectangle must be refused and leave the front at
    // 0; the real one must carry the mark over.
    screen.surfaces[screen.uiBack]->GetPixels()[10] = 0x5A;
    EXPECT_FALSE(env.UpdateArea(CGUIRect()));
    EXPECT_EQ(screen.surfaces[screen.uiFront]->GetPixels()[10], 0);
    EXPECT_TRUE(env.UpdateArea(CGUIRect(0, 0, 5, 5)));
    EXPECT_EQ(screen.surfaces[screen.uiFront]->GetPixels()[10], 0x5A);
}

TEST_F(GfxEnvWinTest, ADepthWithoutAMemoryLayoutIsRefused)
{
    // The constructor itself throws, so no environment comes into being. The log line shows that
    // the refusal comes from the building of the surface format.
    EXPECT_THROW(CGfxEnvWin(1, 0x3000000u, 64, 48, 1, false, "Veltra test"), CGUIException);
    EXPECT_EQ(log.lines, Lines{"ERROR: CGfxEnvWin::CreateBitmapInfoHeader: Unsupported bitmap depth.\n"});
}

TEST_F(GfxEnvWinTest, SurfaceLayoutsByDepthAndCompression)
{
    struct Case
    {
        Qo_UInt32 uiBits;
        Qo_UInt32 uiCompression;
        const char* logged;
        std::vector<Qo_UInt32> firstColors;
    };
    // With 8 bits the table is a grey ramp that repeats the index in each of the four bytes, so
    // entry 2 is 0x02020202. With 16 and 32 bits the first three entries are the channel masks,
    // 5-6-5 and 8-8-8. Which refusal is logged depends on the pair: 24 bits fail on the depth with
    // BITFIELDS, but on the compression with RGB.
    const Case cases[] = {
        {8, Qo_SurfaceFormat::RGB, nullptr, {0x00000000u, 0x01010101u, 0x02020202u}},
        {16, Qo_SurfaceFormat::BITFIELDS, nullptr, {0xF800u, 0x07E0u, 0x001Fu}},
        {32, Qo_SurfaceFormat::BITFIELDS, nullptr, {0xFF0000u, 0xFF00u, 0xFFu}},
        {4, Qo_SurfaceFormat::BITFIELDS, "ERROR: CGfxEnvWin::CreateBitmapInfoHeader: dwCompression != BI_RGB.\n", {}},
        {24, Qo_SurfaceFormat::BITFIELDS, "ERROR: CGfxEnvWin::CreateBitmapInfoHeader: Unsupported bitmap depth.\n", {}},
        {24, Qo_SurfaceFormat::RGB, "ERROR: CGfxEnvWin::CreateBitmapInfoHeader: Unknown compression type.\n", {}},
    };
    for (const Case& c : cases)
    {
        log.lines.clear();
        if (c.logged != nullptr)
        {
            EXPECT_THROW(CGfxEnvWin::CreateBitmapInfoHeader(c.uiBits, c.uiCompression, 10, 20), CGUIException);
            EXPECT_EQ(log.lines, Lines{c.logged}) << c.uiBits;
            // A refused pair yields no format, so the checks below do not apply to it.
            continue;
        }
        // The caller owns the format.
        std::unique_ptr<Qo_SurfaceFormat> pFormat = CGfxEnvWin::CreateBitmapInfoHeader(c.uiBits, c.uiCompression, 10, 20);
        ASSERT_NE(pFormat, nullptr);
        EXPECT_EQ(pFormat->iWidth, 10);
        EXPECT_EQ(pFormat->iHeight, -20) << "rows top to bottom";
        EXPECT_EQ(pFormat->uiPlanes, 1);
        EXPECT_EQ(pFormat->uiBitCount, c.uiBits);
        for (size_t i = 0; i < c.firstColors.size(); ++i)
            EXPECT_EQ(pFormat->auiColors[i], c.firstColors[i]) << c.uiBits << " " << i;
        if (c.uiBits == 8)
        {
            // The end of the ramp: 255 in each of the four bytes.
            EXPECT_EQ(pFormat->auiColors[255], 0xFFFFFFFFu);
        }
    }
}

TEST_F(GfxEnvWinTest, ALayerIsComposedOntoTheScreenAndClearedWhenMadeAgain)
{
    CGfxEnvWin env(1, 0x2000000u, 64, 48, 1, false, "Veltra test");
    LayerInfo_t layer;
    layer.uiLayerID = 1;
    layer.uiColorFormat = 0x2000000u;
    layer.uiBufferCount = 1;
    layer.iX = 4;
    layer.iY = 2;
    layer.uiWidth = layer.uiLineWidth = layer.uiVisibleWidth = 16;
    layer.uiHeight = layer.uiVisibleHeight = 8;
    // The layer has to be added before its buffers are made; an ID that was never added is
    // refused, as the end of this test shows.
    ASSERT_TRUE(env.AddLayer(layer));
    ASSERT_TRUE(env.CreateLayerBuffers(layer));
    LayerInfo_t made;
    // Reads the layer back by its ID, because the buffer addresses are needed for the pixel access
    // below.
    ASSERT_TRUE(env.GetLayerInfo(1, made));
    ASSERT_NE(made.apBuffers[0], nullptr);
    // With one buffer, the third slot has to name the same memory as the first.
    EXPECT_EQ(made.apBuffers[2], made.apBuffers[0]);

    auto* pLayerPixels = static_cast<Qo_UInt16*>(made.apBuffers[0]);
    pLayerPixels[0] = 0xF800;
    // This call brings the layer onto the screen. With a single buffer the same address serves for
    // both arguments.
    ASSERT_TRUE(env.SetLayerBuffers(made, made.apBuffers[0], made.apBuffers[0]));
    const auto* pScreen = static_cast<const Qo_UInt16*>(env.GetBuffers()[0]);
    // The layer sits at 4,2, so its first pixel lands on screen index 2 * 64 + 4 = 132. Index 131
    // lies just left of the layer and must stay untouched.
    EXPECT_EQ(pScreen[2 * 64 + 4], 0xF800);
    EXPECT_EQ(pScreen[2 * 64 + 3], 0);

    // Made again: the same surfaces, cleared.
    ASSERT_TRUE(env.CreateLayerBuffers(made));
    LayerInfo_t again;
    ASSERT_TRUE(env.GetLayerInfo(1, again));
    EXPECT_EQ(again.apBuffers[0], made.apBuffers[0]);
    // Reading through the old pointer is allowed because the check above showed that the surface
    // kept its address.
    EXPECT_EQ(pLayerPixels[0], 0);

    LayerInfo_t unknown;
    unknown.uiLayerID = 9;
    EXPECT_FALSE(env.CreateLayerBuffers(unknown));
    EXPECT_FALSE(env.SetLayerBuffers(unknown, nullptr, nullptr));
}

TEST_F(GfxEnvWinTest, TheWindowProcedureSizesPaintsAndClosesTheApplication)
{
    CGfxEnvWin env(1, 0x2000000u, 64, 48, 1, false, "Veltra test");
    Qo_Window* pWindow = env.GetWindowHandle();
    // Without an application a close does nothing and the window stays.
    EXPECT_EQ(CGfxEnvWin::GfxEnvWndProc(Message(pWindow, QO_WM_CLOSE, 0, 0)), 0);
    EXPECT_TRUE(pWindow->IsOpen());

    RecordingGfxWrap gfx(64, 48);
    CountingGUI gui;
    // Handles what the creation of the window left in the queue, then empties the records, so that
    // the checks below see the effects of the size messages alone.
    Pump(pWindow);
    gfx.ClearInvalidatedAreas();
    gfx.calls.clear();

    struct Case
    {
        int iWidth, iHeight;
    };
    // Minimised, then restored.
    for (const Case& c : {Case{100, 60}, Case{0, 0}, Case{64, 48}})
    {
        // Calls the procedure directly, with width and height packed into lParam. The last case
        // goes back to 64 by 48, the size that the paint check below expects.
        CGfxEnvWin::GfxEnvWndProc(Message(pWindow, QO_WM_SIZE, 0, Qo_MakeLParam(c.iWidth, c.iHeight)));
        EXPECT_EQ(gui.GetWidth(), static_cast<float>(c.iWidth));
        EXPECT_EQ(gui.GetHeight(), static_cast<float>(c.iHeight));
        EXPECT_EQ(gfx.GetPhysicalScreenWidth(), static_cast<Qo_UInt32>(c.iWidth));
    }
    // The size 0,0 is passed on like the others and not skipped.
    EXPECT_EQ(gfx.CallsOf("SetScreenSize"), (Lines{"SetScreenSize 100,60", "SetScreenSize 0,0", "SetScreenSize 64,48"}));

    // The size change asked for a paint of the whole client area.
    gfx.ClearInvalidatedAreas();
    Pump(pWindow);
    EXPECT_EQ(gfx.Areas(), Lines{"0,0,64,48"});

    CGfxEnvWin::GfxEnvWndProc(Message(pWindow, QO_WM_CLOSE, 0, 0));
    // The procedure leaves the decision to the application: it asks it to quit and does not close
    // the window itself.
    EXPECT_EQ(gui.quits, 1);
    EXPECT_TRUE(pWindow->IsOpen());
}

TEST_F(GfxEnvWinTest, AWindowCloseFromTheQueueQuitsOnceAndOnlyStopsTheWait)
{
    CGfxEnvWin env(1, 0x2000000u, 64, 48, 1, false, "Veltra test");
    RecordingGfxWrap gfx(64, 48);
    CountingGUI gui;
    CGUIInputWindows media(env.GetWindowHandle());
    env.GetWindowHandle()->PostMessage(QO_WM_CLOSE, 0, 0);
    // The close yields no event, yet it must end the wait well before the long timeout. A null
    // result alone would not tell the two apart; the quit counter shows that the close was
    // handled.
    EXPECT_EQ(media.GetEvent(60000), nullptr);
    EXPECT_EQ(gui.quits, 1);

    // A quit message ends the loop through the framework's own quit.
    env.GetWindowHandle()->PostMessage(QO_WM_QUIT, 0, 0);
    EXPECT_EQ(media.GetEvent(60000), nullptr);
    // The count stays at 1, because the quit message does not go through the application's own
    // Quit.
    EXPECT_EQ(gui.quits, 1);
}

TEST_F(GfxEnvWinTest, TheSystemsRequestToEndClosesTheWindowUnattendedWhenNoOneSeesIt)
{
    CGfxEnvWin env(1, 0x2000000u, 64, 48, 1, false, "Veltra test");
    RecordingGfxWrap gfx(64, 48);
    CountingGUI gui;
    CGUIInputWindows media(env.GetWindowHandle());
    // Made before the wait begins, so GetEvent has to notice a request that is already pending.
    Qo_RequestTermination();
    EXPECT_EQ(media.GetEvent(60000), nullptr);
    // Where a user sees the window, the quit asks as the window's close does.
    const bool bSeen = Qo_Window::IsDisplayVisible();
    // Exactly one of the two counters goes up, whichever kind of display the test runs on.
    EXPECT_EQ(gui.quits, bSeen ? 1 : 0);
    EXPECT_EQ(gui.unattendedQuits, bSeen ? 0 : 1);
    // The wait has already taken the request, so there is nothing left to take.
    EXPECT_FALSE(Qo_TakeTerminationRequest());
    // Put to its user, the request ends, as the program ends it; left in
    // force it would reach the process's later tests.
    Qo_EndTerminationRequest();

    // The user's own close is the plain quit.
    env.GetWindowHandle()->PostMessage(QO_WM_CLOSE, 0, 0);
    EXPECT_EQ(media.GetEvent(60000), nullptr);
    // Adds one plain quit to the earlier result: 1 + 1 = 2 where the window is seen, 0 + 1 = 1
    // where it is not. The unattended count must not move.
    EXPECT_EQ(gui.quits, bSeen ? 2 : 1);
    EXPECT_EQ(gui.unattendedQuits, bSeen ? 0 : 1);
}

TEST_F(GfxEnvWinTest, StopWaitingWakesTheWaitAndItsTimerMessageIsConsumed)
{
    CGfxEnvWin env(1, 0x2000000u, 64, 48, 1, false, "Veltra test");
    CGUIInputWindows media(env.GetWindowHandle());
    media.StoreEvents();
    // Called before the wait starts, so the wake-up has to stay pending until GetEvent reads the
    // queue.
    media.StopWaiting();
    EXPECT_EQ(media.GetEvent(60000), nullptr);
    EXPECT_EQ(log.lines, Lines{});
    Qo_Message message;
    // A timer message left in the queue would cut the next wait short.
    EXPECT_FALSE(env.GetWindowHandle()->PeekMessage(message));

    // Without a window there is nothing to attach the timer to, and the call must report that in
    // the log instead of throwing.
    CGUIInputWindows windowless(nullptr);
    windowless.StopWaiting();
    EXPECT_EQ(log.lines, Lines{"ERROR: CGUIInputWindows::Could not create timer! \n"});
}

TEST_F(GfxEnvWinTest, EventsComeOneAPumpAndKeysBringTheirCharacters)
{
    CGfxEnvWin env(1, 0x2000000u, 64, 48, 1, false, "Veltra test");
    Qo_Window* pWindow = env.GetWindowHandle();
    CGUIInputWindows media(pWindow);
    media.StoreEvents();
    // Empties the medium of events from the window's creation, so that the first one taken below
    // belongs to the key.
    while (media.TakeEvent() != nullptr)
    {
    }
    pWindow->PostMessage(QO_WM_KEYDOWN, QO_VK_RETURN, 0);
    pWindow->PostMessage(QO_WM_MOUSEMOVE, 0, Qo_MakeLParam(3, 4));
    media.StoreEvents();
    std::unique_ptr<CGUIEvent> pFirst(media.TakeEvent());
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetType(), CGUIEvent::KEY_DOWN);
    // Two messages were posted, but one StoreEvents call brings one event, so the move is still
    // waiting.
    EXPECT_EQ(media.TakeEvent(), nullptr);
    // The return key's character comes before the move.
    media.StoreEvents();
    std::unique_ptr<CGUIEvent> pSecond(media.TakeEvent());
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->GetType(), CGUIEvent::CHARACTER);
    media.StoreEvents();
    std::unique_ptr<CGUIEvent> pThird(media.TakeEvent());
    ASSERT_NE(pThird, nullptr);
    EXPECT_EQ(pThird->GetType(), CGUIEvent::MOUSE_MOVE);
}

TEST_F(GfxEnvWinTest, CreateInstanceRegistersOneEnvironment)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // An environment left in the registry would make the first CreateInstance return false.
    pRegistry->DeleteGfxEnv();
    EXPECT_TRUE(CGfxEnvWin::CreateInstance(1, 0x2000000u, 32, 32, 1, false, "Veltra test"));
    ASSERT_TRUE(pRegistry->HasGfxEnv());
    EXPECT_TRUE(pRegistry->GetGfxEnv()->IsWindowEnvironment());
    // A second call is refused and does not replace the registered environment.
    EXPECT_FALSE(CGfxEnvWin::CreateInstance(1, 0x2000000u, 32, 32, 1, false, "Veltra test"));
    CGfxEnv::DeleteInstance();
    EXPECT_FALSE(pRegistry->HasGfxEnv());
}
}
