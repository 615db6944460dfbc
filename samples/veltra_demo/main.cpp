// The framework demo: opens the application window (with memory screens, as
// the player does), draws a few boxes through a small software back end,
// takes keyboard, mouse and touch input through the window input media and
// runs the main loop until the window is closed or a queued quit command
// ends it. It writes its log file "veltra_demo.log". Without a display it
// runs on SDL's offscreen driver (SDL_VIDEODRIVER=offscreen).
#include "CGUI.h"
#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIEvent.h"
#include "CGUIEventHandler.h"
#include "CGUIInputWindows.h"
#include "CGUIObject.h"
#include "CGUIQuitCmd.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "CGfxWrap.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_String.h"

#include <algorithm>
#include <cmath>

namespace
{
const Qo_UInt32 kWidth = 480;
const Qo_UInt32 kHeight = 320;
// The demo ends by itself after this many milliseconds, so that it also
// finishes where nobody can close its window.
const Qo_UInt32 kRunTime = 1500;

void Info(const Qo_String& message)
{
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", message, "", "");
}

// Fills rectangles into the environment's 32-bit memory screen and shows
// each finished frame; everything else draws nothing.
class DemoGfxWrap : public CGfxWrap
{
public:
    explicit DemoGfxWrap(CGfxEnvWin* pEnv) : m_pScreenEnv(pEnv)
    {
        SetGfxEnv(pEnv);
        pEnv->SetGfxWrap(this);
        m_uiPhysicalWidth = pEnv->GetWindowWidth();
        m_uiPhysicalHeight = pEnv->GetWindowHeight();
        m_Name = "Demo";
    }
    ~DemoGfxWrap() override { m_pScreenEnv->SetGfxWrap(nullptr); }

    Qo_UInt32 GetVirtualScreenWidth() override { return m_uiPhysicalWidth; }
    Qo_UInt32 GetVirtualScreenHeight() override { return m_uiPhysicalHeight; }
    Qo_UInt32 GetPhysicalScreenWidth() override { return m_uiPhysicalWidth; }
    Qo_UInt32 GetPhysicalScreenHeight() override { return m_uiPhysicalHeight; }
    void SetScreenSize(int iWidth, int iHeight) override
    {
        CGfxWrap::SetScreenSize(iWidth, iHeight);
        // The memory screen keeps its size; drawing stays inside it.
        m_uiPhysicalWidth = std::min<Qo_UInt32>(static_cast<Qo_UInt32>(std::max(iWidth, 0)), kWidth);
        m_uiPhysicalHeight = std::min<Qo_UInt32>(static_cast<Qo_UInt32>(std::max(iHeight, 0)), kHeight);
    }
    void LineImpl(const float&, const float&, const float&, const float&) override {}
    void RectImpl(const float&, const float&, const float&, const float&) override {}
    void FilledRectImpl(const float& fX1, const float& fY1, const float& fX2, const float& fY2) override
    {
        if (!m_Cliprect.valid)
            return;
        const int iLeft = static_cast<int>(std::max({fX1, m_Cliprect.x1, 0.0f}));
        const int iTop = static_cast<int>(std::max({fY1, m_Cliprect.y1, 0.0f}));
        const int iRight = static_cast<int>(std::min({fX2, m_Cliprect.x2, static_cast<float>(kWidth)}));
        const int iBottom = static_cast<int>(std::min({fY2, m_Cliprect.y2, static_cast<float>(kHeight)}));
        auto* pPixels = static_cast<Qo_UInt32*>(m_pScreenEnv->GetBuffers()[0]);
        for (int iY = iTop; iY < iBottom; ++iY)
            std::fill(pPixels + iY * kWidth + iLeft, pPixels + iY * kWidth + std::max(iLeft, iRight),
                      m_uiForegroundColor);
    }
    void EllipseImpl(const float&, const float&, const float&, const float&, const bool&) override {}
    void ArcImpl(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
                 const bool&) override
    {
    }
    void RingImpl(const float&, const float&, const float&, const float&, const float&, const float&, const float&,
                  const float&, const bool&) override
    {
    }
    void PolygonImpl(const float*, Qo_UInt32, const bool&) override {}
    void SetCliprect(const CGUIRect& clip) override { StoreCliprect(clip); }
    bool ImageExists(ImageResource_t) override { return false; }
    void PresentArea(int iPosition) override
    {
        // The frame is finished after the only or the last area.
        if (iPosition == 0 || iPosition == 3)
        {
            m_pScreenEnv->FlipScreen();
            ++frames;
        }
    }
    void LoadImgFromMemoryImpl(void*, const Qo_UInt32&, const Qo_UInt32&, const Qo_UInt32&,
                               const ImageResource_t&) override
    {
    }
    bool LoadImgImpl(const Qo_String&, const ImageResource_t&) override { return false; }
    Qo_UInt32 GetImageSize(const ImageResource_t&) override { return 0; }
    Qo_UInt32 GetImgWidthImpl(const ImageResource_t&) override { return 0; }
    Qo_UInt32 GetImgHeightImpl(const ImageResource_t&) override { return 0; }
    void DrawGlyph(const CGUIImageData&, const float&, const float&) override {}
    void BlitImgExtImpl(const ImageResource_t&, const Qo_UInt32&, const Qo_UInt32&, const Qo_UInt32&,
                        const Qo_UInt32&, const float&, const float&, const float&, const float&, const Qo_UByte&,
                        const float&, const float&, const float&) override
    {
    }
    void SetForegroundColorImpl(const Qo_UByte& r, const Qo_UByte& g, const Qo_UByte& b, const Qo_UByte& a) override
    {
        m_uiForegroundColor = Qo_UInt32(a) << 24 | Qo_UInt32(r) << 16 | Qo_UInt32(g) << 8 | b;
    }

    int frames = 0;

private:
    CGfxEnvWin* m_pScreenEnv;
};

// A box of one colour.
class DemoBox : public CGUIObject
{
public:
    DemoBox(CGUICompositeObject* pParent, float fX, float fY, float fWidth, float fHeight, Qo_UInt32 uiColor)
        : CGUIObject(pParent, fX, fY, fWidth, fHeight, 0), m_uiColor(uiColor)
    {
    }
    bool DoDraw() override
    {
        CGfxWrap* pGfx = CGUIComponentRegistry::GetInstance()->GetGfxWrap();
        pGfx->SetForegroundColorImpl(static_cast<Qo_UByte>(m_uiColor >> 16), static_cast<Qo_UByte>(m_uiColor >> 8),
                                     static_cast<Qo_UByte>(m_uiColor), 255);
        pGfx->FilledRect(GetCurrentAbsRect());
        return true;
    }

private:
    Qo_UInt32 m_uiColor;
};

// The application: counts what reaches it and logs how it was asked to end.
class DemoGUI : public CGUI
{
public:
    DemoGUI() : CGUI(0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight), ObjectHandle_t(1))
    {
        new DemoBox(this, 0, 0, kWidth, kHeight, 0x203040);
        new DemoBox(this, 40, 40, 160, 100, 0xC04030);
        new DemoBox(this, 240, 120, 180, 140, 0x30A060);
    }
    void Quit() override
    {
        Info("veltra_demo: quit requested.\n");
        CGUI::Quit();
    }
};
}

int main()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    CGUITrace* pTrace = pRegistry->GetTrace();
    pTrace->AddFileTrace("veltra_demo.log");

    int result = 0;
    try
    {
        if (!CGfxEnvWin::CreateInstance(1, 0x4000000u, kWidth, kHeight, 1, false, "Veltra demo"))
            throw 1;
        auto* pEnv = static_cast<CGfxEnvWin*>(pRegistry->GetGfxEnv());
        Info(Qo_String("veltra_demo: window open, client area ") + Qo_String(pEnv->GetWindowWidth()) + " x " +
             Qo_String(pEnv->GetWindowHeight()) + ".\n");
        auto* pGfx = new DemoGfxWrap(pEnv);
        CGUIInputWindows::CreateInstance(pEnv->GetWindowHandle());
        {
            DemoGUI gui;
            Info(Qo_String("veltra_demo: framework version ") + CGUI::GetVersionString() + "\n");
            NSmartPtr::SharedPtr<CGUICommand> pQuit(new CGUIQuitCmd());
            pQuit->SetTimeToWait(kRunTime);
            pRegistry->GetCommandHandler()->Execute(pQuit);
            Info("veltra_demo: main loop runs until the window is closed or the queued quit command.\n");
            gui.Run();
            Info(Qo_String("veltra_demo: main loop ended after ") + Qo_String(pGfx->frames) + " frames.\n");
        }
    }
    catch (...)
    {
        pTrace->Log("ERROR: ", "veltra_demo: an unrecoverable error has occurred.\n", "", "");
        result = 1;
    }
    // Input media, graphics back end, environment: the framework's order.
    pRegistry->DeleteInputMedia();
    CGfxWrap::DeleteInstance();
    CGfxEnv::DeleteInstance();
    return result;
}
