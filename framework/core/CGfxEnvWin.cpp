/*
 * Opens the window and keeps the pictures shown in it, through an OpenGL context or, in memory
 * mode, through surfaces in m_LayerBuffers. Record 0 there is the screen, and a layer's record has
 * the layer's index in m_Layers. In memory mode UpdateArea brings the screen's back buffer to its
 * front buffer, SetLayerBuffers copies separate layers on top, and FlipScreen sends the result to
 * the window. That order matters, because UpdateArea replaces the whole front buffer. The window
 * procedure is static and reaches the application and the back end through their singletons.
 */
#include "CGfxEnvWin.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_MemorySurface.h"
#include "Qo_Window.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace
{
[[noreturn]] void EnvFail(const char* pMessage)
{
    // The exception is built without the text, so the log line is what names the cause.
    LogError(pMessage);
    throw CGUIException();
}

std::u16string EnvToUnits(const Qo_String& text)
{
    // The std::u16string constructor needs a valid pointer, so a literal replaces a null buffer;
    // the length must be 0 in that case.
    return std::u16string(text.GetBuffer() != nullptr ? text.GetBuffer() : u"", text.GetLength());
}

// A layer holds at most MAX_BUFFERS buffer pointers; a layer without buffers
// could not show anything.
Qo_UInt32 UsableBufferCount(Qo_UInt32 uiCount)
{
    // A request for 0 buffers gives 1 and a request for 2 stays 2.
    return std::clamp<Qo_UInt32>(uiCount, 1u, LayerInfo_t::MAX_BUFFERS);
}
}

CGfxEnvWin::CGfxEnvWin(Qo_UInt32 uiMode, Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                       Qo_UInt32 uiBufferCount, bool bResizable, const Qo_String& title)
    : CGfxEnv(uiMode, uiColorFormat, uiWidth, uiHeight, uiBufferCount, nullptr, bResizable), m_bScreenCreated(false),
      m_apScreenPixels{nullptr, nullptr, nullptr, nullptr}
{
    m_pWindow.reset(new Qo_Window(EnvToUnits(title), static_cast<int>(uiWidth), static_cast<int>(uiHeight), bResizable,
                                  uiMode == SURFACE_OPENGL));
    if (!m_pWindow->IsOpen())
    {
        m_pWindow.reset();
        EnvFail("NRavelrun::Init: Could not initialize application.\n");
    }
    // CreateInstance registers the environment only after this constructor has returned, so the
    // procedure must cope with messages that arrive while the registry has no environment.
    m_pWindow->SetProcedure(&CGfxEnvWin::GfxEnvWndProc);
    m_Name = "GDI";
    m_bPlain = false;
    m_bWindow = true;
    CreateScreen();
}

CGfxEnvWin::~CGfxEnvWin()
{
    // The surfaces and the OpenGL context go first, since destroying the context needs the window
    // object.
    ReleaseScreen();
    m_pWindow.reset();
}

bool CGfxEnvWin::CreateInstance(Qo_UInt32 uiMode, Qo_UInt32 uiColorFormat, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                Qo_UInt32 uiBufferCount, bool bResizable, const Qo_String& title)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasGfxEnv())
        return false;
    // std::nothrow covers only the allocation. A CGUIException from the constructor still reaches
    // the caller, and nothing is registered then.
    CGfxEnvWin* pEnv = new (std::nothrow)
        CGfxEnvWin(uiMode, uiColorFormat, uiWidth, uiHeight, uiBufferCount, bResizable, title);
    if (pEnv == nullptr)
        return false;
    pRegistry->SetGfxEnv(pEnv);
    return true;
}

void CGfxEnvWin::CreateScreen()
{
    if (m_bScreenCreated)
        return;
    // Set before the work starts, so a set-up that failed is not tried again by a second call.
    m_bScreenCreated = true;
    if (m_uiSurfaceMode == SURFACE_MEMORY)
    {
        // A depth of 0 is replaced by the desktop's. Whatever the source, CreateMemoryDC accepts
        // only 8, 16 or 32 bits here; other depths end in a CGUIException.
        if (m_ubBitsPerPixel == 0)
            m_ubBitsPerPixel = static_cast<Qo_UByte>(Qo_Window::DesktopBitsPerPixel());
        // The screen must be entered before any layer, as the rest of the class takes the front
        // record for the screen.
        m_LayerBuffers.emplace_back();
        CreateMemoryDC(m_LayerBuffers.front(), m_uiWidth, m_uiHeight, m_ubBitsPerPixel, m_uiBufferCount);
        const LayerBuffers_t& screen = m_LayerBuffers.front();
        // These addresses stay good when m_LayerBuffers grows later: growing moves the records,
        // not the surfaces they own. The count is clamped to MAX_BUFFERS, so the index fits the
        // array.
        for (Qo_UInt32 i = 0; i < screen.uiCount; ++i)
            m_apScreenPixels[i] = screen.surfaces[i]->GetPixels();
        return;
    }
    if (m_uiSurfaceMode == SURFACE_OPENGL)
    {
        // Each failing step is logged and ends the set-up; the program runs
        // on without a working screen.
        switch (m_pWindow->CreateGLContext())
        {
        case Qo_Window::GL_NO_PIXEL_FORMAT:
            LogError("CGfxWrapOGLwin::Init: ChoosePixelFormat failed.\n");
            break;
        case Qo_Window::GL_NO_CONTEXT:
            LogError("CGfxWrapOGLwin::Init: wglCreateContext failed.\n");
            break;
        case Qo_Window::GL_NOT_CURRENT:
            LogError("CGfxWrapOGLwin::Init: wglMakeCurrent failed.\n");
            break;
        case Qo_Window::GL_OK:
            break;
        }
    }
}

std::unique_ptr<Qo_SurfaceFormat> CGfxEnvWin::CreateBitmapInfoHeader(Qo_UInt32 uiBitsPerPixel,
                                                                     Qo_UInt32 uiCompression, Qo_Int32 iWidth,
                                                                     Qo_Int32 iHeight)
{
    if (uiBitsPerPixel <= 8 && uiCompression != Qo_SurfaceFormat::RGB)
        EnvFail("CGfxEnvWin::CreateBitmapInfoHeader: dwCompression != BI_RGB.\n");
    if (uiBitsPerPixel > 8 && uiCompression == Qo_SurfaceFormat::BITFIELDS && uiBitsPerPixel != 16 &&
        uiBitsPerPixel != 32)
        EnvFail("CGfxEnvWin::CreateBitmapInfoHeader: Unsupported bitmap depth.\n");
    if (uiBitsPerPixel > 8 && uiCompression != Qo_SurfaceFormat::BITFIELDS)
        EnvFail("CGfxEnvWin::CreateBitmapInfoHeader: Unknown compression type.\n");

    // Lack of memory is reported by a null result, not by an exception; CreateMemoryDC then leaves
    // its record as it was.
    std::unique_ptr<Qo_SurfaceFormat> pFormat(new (std::nothrow) Qo_SurfaceFormat());
    if (pFormat == nullptr)
        return nullptr;
    pFormat->iWidth = iWidth;
    // In a Windows bitmap header a negative height means rows stored from the top down, so the
    // first row in memory is the top one.
    pFormat->iHeight = -iHeight;
    pFormat->uiPlanes = 1;
    pFormat->uiBitCount = static_cast<Qo_UInt16>(uiBitsPerPixel);
    pFormat->uiCompression = uiCompression;
    if (uiBitsPerPixel <= 8)
    {
        // The index is repeated in all four bytes, which makes a grey: entry 0x80 becomes
        // 0x80808080. A depth of 8 bits fills 256 entries.
        for (Qo_UInt32 i = 0; i < (1u << uiBitsPerPixel); ++i)
            pFormat->auiColors[i] = i << 24 | i << 16 | i << 8 | i;
    }
    else if (uiBitsPerPixel == 16)
    {
        // Masks in the order red, green, blue, with 5, 6 and 5 bits.
        pFormat->auiColors[0] = 0xF800;
        pFormat->auiColors[1] = 0x07E0;
        pFormat->auiColors[2] = 0x001F;
    }
    else
    {
        // Only 32 bits get here, as the checks above refuse other depths over 16. Each channel has
        // 8 bits and the top byte belongs to no mask.
        pFormat->auiColors[0] = 0xFF0000;
        pFormat->auiColors[1] = 0xFF00;
        pFormat->auiColors[2] = 0xFF;
    }
    return pFormat;
}

void CGfxEnvWin::CreateMemoryDC(LayerBuffers_t& record, Qo_UInt32 uiWidth, Qo_UInt32 uiHeight,
                                Qo_UInt32 uiBitsPerPixel, Qo_UInt32 uiBufferCount)
{
    const std::unique_ptr<Qo_SurfaceFormat> pFormat =
        CreateBitmapInfoHeader(uiBitsPerPixel, uiBitsPerPixel == 8 ? Qo_SurfaceFormat::RGB : Qo_SurfaceFormat::BITFIELDS,
                               static_cast<Qo_Int32>(uiWidth), static_cast<Qo_Int32>(uiHeight));
    if (pFormat == nullptr)
        return;
    const Qo_UInt32 uiCount = UsableBufferCount(uiBufferCount);
    // Collected apart from the record, so that a failure halfway throws with the record unchanged
    // and the surfaces made so far are released.
    std::vector<std::unique_ptr<Qo_MemorySurface>> surfaces;
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
    {
        surfaces.emplace_back(new (std::nothrow) Qo_MemorySurface(*pFormat));
        if (surfaces.back() == nullptr || !surfaces.back()->IsValid())
            EnvFail("CGfxEnvWin::CreateMemoryDC: Could not create DIBSection.\n");
    }
    record.uiCount = uiCount;
    record.uiFront = 0;
    // The back buffer is the one before the front buffer, counted in a circle: 3 buffers start
    // with front 0 and back 2. With 1 buffer both indices are 0 and drawing goes straight into the
    // buffer shown.
    record.uiBack = uiCount - 1;
    record.surfaces = std::move(surfaces);
}

void CGfxEnvWin::ReleaseScreen()
{
    m_LayerBuffers.clear();
    if (m_pWindow != nullptr)
        m_pWindow->DestroyGLContext();
}

int CGfxEnvWin::GetWindowX()
{
    int iX = 0, iY = 0;
    m_pWindow->GetPosition(iX, iY);
    return iX;
}

int CGfxEnvWin::GetWindowY()
{
    int iX = 0, iY = 0;
    m_pWindow->GetPosition(iX, iY);
    return iY;
}

Qo_UInt32 CGfxEnvWin::GetWindowWidth()
{
    int iWidth = 0, iHeight = 0;
    m_pWindow->GetClientSize(iWidth, iHeight);
    return static_cast<Qo_UInt32>(iWidth);
}

Qo_UInt32 CGfxEnvWin::GetWindowHeight()
{
    int iWidth = 0, iHeight = 0;
    m_pWindow->GetClientSize(iWidth, iHeight);
    return static_cast<Qo_UInt32>(iHeight);
}

void** CGfxEnvWin::GetBuffers()
{
    // The array belongs to the environment. Entries without a buffer are null, which in OpenGL
    // mode is all of them.
    return m_apScreenPixels;
}

bool CGfxEnvWin::UpdateArea(const CGUIRect& area)
{
    // The area only decides whether anything happens; the copy below covers the whole buffer,
    // whatever the size of the area.
    if (!area.valid)
        return false;
    if (!m_LayerBuffers.empty())
    {
        LayerBuffers_t& screen = m_LayerBuffers.front();
        if (screen.uiBack != screen.uiFront)
        {
            const Qo_MemorySurface& back = *screen.surfaces[screen.uiBack];
            Qo_MemorySurface::Copy(back, 0, 0, back.GetWidth(), back.GetHeight(), *screen.surfaces[screen.uiFront], 0,
                                   0);
        }
    }
    return true;
}

void CGfxEnvWin::SetWindowTitle(const Qo_String& title)
{
    m_pWindow->SetTitle(EnvToUnits(title));
}

bool CGfxEnvWin::Present()
{
    return m_pWindow->SwapBuffers();
}

Qo_MemorySurface* CGfxEnvWin::FindSurface(Qo_UInt32 uiIndex, const void* pPixels) const
{
    if (uiIndex >= m_LayerBuffers.size() || pPixels == nullptr)
        return nullptr;
    // Surfaces are recognised by the address of their pixels, so memory from elsewhere gives null.
    // The result stays owned by its record.
    for (const auto& pSurface : m_LayerBuffers[uiIndex].surfaces)
        if (pSurface->GetPixels() == pPixels)
            return pSurface.get();
    return nullptr;
}

bool CGfxEnvWin::SetLayerBuffers(const LayerInfo_t& layer, void* pFront, void* pBack)
{
    // The base class stores the pointers first. The lookups below are used unchecked and rely on
    // this call succeeding only for a known layer ID.
    if (!CGfxEnv::SetLayerBuffers(layer, pFront, pBack))
        return false;
    LayerInfo_t* pLayer = FindLayer(layer.uiLayerID);
    Qo_UInt32 uiIndex = 0;
    FindLayerIndex(*pLayer, uiIndex);
    // Only the layer's own surfaces are used; other memory is left alone.
    Qo_MemorySurface* pLayerFront = FindSurface(uiIndex, pFront);
    Qo_MemorySurface* pLayerBack = FindSurface(uiIndex, pBack);
    // A layer's buffers shown and drawn are the ones the back end names: it
    // swaps its own, and indices counted here could fall out of step with
    // them. The screen (record 0) keeps its own, which showing advances.
    if (!pLayer->bIsDefault && uiIndex != 0 && uiIndex < m_LayerBuffers.size())
    {
        LayerBuffers_t& record = m_LayerBuffers[uiIndex];
        for (Qo_UInt32 i = 0; i < record.uiCount; ++i)
        {
            // An index changes only when its pointer matches a surface. With surfaces A and B, a
            // call with B as front and A as back gives uiFront 1 and uiBack 0.
            if (pLayerFront != nullptr && record.surfaces[i].get() == pLayerFront)
                record.uiFront = i;
            if (pLayerBack != nullptr && record.surfaces[i].get() == pLayerBack)
                record.uiBack = i;
        }
    }
    // The default layer is not copied onto the screen. This exit also leaves bUsed untouched, so a
    // layer that is invisible now keeps the flag for a later call.
    if (pLayer->bIsDefault || !pLayer->bVisible)
        return true;
    // Merged layers are in the screen's picture already, each pixel composed
    // once; a copy would cover the blend with the layer's own pixels.
    if (pLayerFront != nullptr && !m_LayerBuffers.empty() && !LayersAreMerged())
    {
        // The target is the front buffer because FlipScreen presents that one. The offsets select
        // the visible part of the layer, and iX and iY place it on the screen.
        LayerBuffers_t& screen = m_LayerBuffers.front();
        Qo_MemorySurface::Copy(*pLayerFront, pLayer->iOffsetX, pLayer->iOffsetY,
                               static_cast<int>(pLayer->uiVisibleWidth), static_cast<int>(pLayer->uiVisibleHeight),
                               *screen.surfaces[screen.uiFront], pLayer->iX, pLayer->iY);
    }
    if (pLayer->bUsed)
    {
        // Brings the back buffer up to the picture just shown, so that further drawing continues
        // from it. With a single buffer both pointers name the same surface and no copy is needed.
        if (pLayerFront != nullptr && pLayerBack != nullptr && pLayerFront != pLayerBack)
            Qo_MemorySurface::Copy(*pLayerFront, 0, 0, pLayerFront->GetWidth(), pLayerFront->GetHeight(),
                                   *pLayerBack, 0, 0);
        // Cleared so that the copy is not repeated on each call, but only after the flag has been
        // set again.
        pLayer->bUsed = false;
    }
    return true;
}

bool CGfxEnvWin::LayersAreMerged() const
{
#ifdef VELTRA_PLAYER_BUILD
    return GetMergeLayers();
#else
    return false;
#endif
}

Qo_Window* CGfxEnvWin::GetWindowHandle()
{
    return m_pWindow.get();
}

bool CGfxEnvWin::FlipScreen()
{
    if (m_LayerBuffers.empty())
        return false;
    LayerBuffers_t& screen = m_LayerBuffers.front();
    // The size comes from the fields that CreateScreen sized the surfaces with, not from the
    // window's current client area.
    const bool bShown = m_pWindow->PresentSurface(*screen.surfaces[screen.uiFront], 0, 0,
                                                  static_cast<int>(m_uiWidth), static_cast<int>(m_uiHeight));
    if (screen.uiCount >= 2)
    {
        // Both indices advance together, even when presenting failed, so the buffer just presented
        // becomes the back buffer. Three buffers go from front 0, back 2 to front 1, back 0.
        screen.uiFront = (screen.uiFront + 1) % screen.uiCount;
        screen.uiBack = (screen.uiBack + 1) % screen.uiCount;
    }
    return bShown;
}

bool CGfxEnvWin::CreateLayerBuffers(const LayerInfo_t& layer)
{
    // Keeps one record per layer under the same index. The resize must come before a reference
    // into the vector is taken, as it can move the records.
    if (m_LayerBuffers.size() < m_Layers.size())
        m_LayerBuffers.resize(m_Layers.size());
    Qo_UInt32 uiIndex = 0;
    if (!FindLayerIndex(layer, uiIndex))
        return false;
    LayerInfo_t& info = m_Layers[uiIndex];
    // A record that already has surfaces, such as the screen's, keeps their size and depth. For a
    // new one, width 100 with line width 128 gives surfaces 128 pixels wide, and 2 bytes per pixel
    // give 16 bits.
    LayerBuffers_t& record = m_LayerBuffers[uiIndex];
    // Rows of the padded width: the layer's drawing walks its rows with that
    // stride.
    if (record.surfaces.empty())
        CreateMemoryDC(record, std::max(info.uiWidth, info.uiLineWidth), info.uiHeight,
                       BytesPerPixelOfFormat(info.uiColorFormat) * 8u, info.uiBufferCount);
    if (record.surfaces.empty())
        return false;
    // The first two pointers are the buffers; the last two the buffers
    // currently shown and drawn, set below.
    for (Qo_UInt32 i = 0; i < record.uiCount; ++i)
    {
        // Existing surfaces are cleared too, so a repeated call wipes the layer's picture.
        record.surfaces[i]->Clear();
        if (i < 2)
            info.apBuffers[i] = record.surfaces[i]->GetPixels();
    }
    // The base version is named on purpose: the override would copy a visible layer onto the
    // screen as well.
    return CGfxEnv::SetLayerBuffers(info, record.surfaces[record.uiFront]->GetPixels(),
                                    record.surfaces[record.uiBack]->GetPixels());
}

#ifdef VELTRA_PLAYER_BUILD
Qo_UInt32 CGfxEnvWin::GetLayerSurfaces(Qo_UInt32 uiLayerID, void* apBuffers[LayerInfo_t::MAX_BUFFERS]) const
{
    LayerInfo_t probe;
    probe.uiLayerID = uiLayerID;
    Qo_UInt32 uiIndex = 0;
    // A known layer can still lack a record if its buffers were not created yet; it counts as
    // having no surfaces.
    if (!FindLayerIndex(probe, uiIndex) || uiIndex >= m_LayerBuffers.size())
        return 0;
    const LayerBuffers_t& record = m_LayerBuffers[uiIndex];
    const Qo_UInt32 uiCount = std::min<Qo_UInt32>(static_cast<Qo_UInt32>(record.surfaces.size()),
                                                  LayerInfo_t::MAX_BUFFERS);
    // Entries past the returned count are not written, so the caller must go by the count.
    for (Qo_UInt32 i = 0; i < uiCount; ++i)
        apBuffers[i] = record.surfaces[i]->GetPixels();
    return uiCount;
}

void CGfxEnvWin::ProcessInvalidatedRect(const CGUIRect&)
{
    if (m_LayerBuffers.empty())
        return;
    LayerBuffers_t& screen = m_LayerBuffers.front();
    // With a single buffer there is nothing to copy. Otherwise the whole buffer is copied, and the
    // rectangle passed in is ignored.
    if (screen.uiFront == screen.uiBack)
        return;
    const Qo_MemorySurface& front = *screen.surfaces[screen.uiFront];
    Qo_MemorySurface::Copy(front, 0, 0, front.GetWidth(), front.GetHeight(), *screen.surfaces[screen.uiBack], 0, 0);
}
#endif

Qo_Int64 CGfxEnvWin::GfxEnvWndProc(const Qo_Message& message)
{
    CGUI* pApplication = CGUI::GetInstance();
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    switch (message.uiMessage)
    {
    case QO_WM_SIZE:
    {
        if (pApplication == nullptr)
            return 0;
        // The low word holds the width and the high word the height: 0x01E00280 means 640 by 480.
        const Qo_UInt32 uiWidth = Qo_LoWord(static_cast<Qo_UInt64>(message.lParam));
        const Qo_UInt32 uiHeight = Qo_HiWord(static_cast<Qo_UInt64>(message.lParam));
        pApplication->SetWidth(static_cast<float>(uiWidth));
        pApplication->SetHeight(static_cast<float>(uiHeight));
        pApplication->InvalidateArea();
        if (pRegistry->HasGfxWrap())
            pRegistry->GetGfxWrap()->SetScreenSize(static_cast<int>(uiWidth), static_cast<int>(uiHeight));
        if (message.pWindow != nullptr)
            message.pWindow->InvalidateClientArea();
        return 0;
    }
    case QO_WM_ACTIVATE:
    {
        if (pApplication == nullptr)
            return 0;
        // Activation matters only when lParam names the registered environment's own window and
        // wParam is not 0.
        const bool bOwnWindow = pRegistry->HasGfxEnv() &&
                                message.lParam == reinterpret_cast<Qo_Int64>(pRegistry->GetGfxEnv()->GetWindowHandle());
        if (message.wParam != 0 && bOwnWindow)
            pApplication->InvalidateArea();
        return 0;
    }
    case QO_WM_PAINT:
    {
        if (pApplication == nullptr || message.pWindow == nullptr)
            return 0;
        int iLeft = 0, iTop = 0, iRight = 0, iBottom = 0;
        message.pWindow->BeginPaint(iLeft, iTop, iRight, iBottom);
        // Nothing is drawn here; the rectangle that needs painting is handed to the back end.
        if (pRegistry->HasGfxWrap())
            pRegistry->GetGfxWrap()->InvalidateRect(CGUIRect(static_cast<float>(iLeft), static_cast<float>(iTop),
                                                             static_cast<float>(iRight), static_cast<float>(iBottom)));
        return 0;
    }
    case QO_WM_CLOSE:
        // Through the virtual slot: a program's own quit (the editor asks to
        // save first) runs. The window stays until the environment goes. The
        // system's request to end is the same close, unless no window can be
        // seen to ask the user in.
        if (pApplication == nullptr)
            return 0;
        if (message.wParam == QO_CLOSE_REQUESTED_BY_SYSTEM && !Qo_Window::IsDisplayVisible())
            pApplication->QuitUnattended();
        else
            pApplication->Quit();
        return 0;
    case QO_WM_WINDOWPOSCHANGED:
    {
        const Qo_UInt32 uiWidth = Qo_LoWord(static_cast<Qo_UInt64>(message.lParam));
        const Qo_UInt32 uiHeight = Qo_HiWord(static_cast<Qo_UInt64>(message.lParam));
        // The NOMOVE and NOSIZE flags are negative, so a clear bit means that the window did move
        // or change size. With both set and no show or hide flag, no redraw is asked for.
        const Qo_UInt64 flags = message.wParam;
        if (pApplication != nullptr && (uiWidth != 0 || uiHeight != 0) &&
            ((flags & (QO_SWP_SHOWWINDOW | QO_SWP_HIDEWINDOW)) != 0 || (flags & QO_SWP_NOMOVE) == 0 ||
             (flags & QO_SWP_NOSIZE) == 0))
            pApplication->InvalidateArea();
        return 0;
    }
    default:
        return 0;
    }
}
