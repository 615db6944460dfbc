#include "NStartup.h"

#ifndef VELTRA_PLAYER_BUILD

#include "CFntWrap.h"
#include "CFntWrapFreeTypeGL.h"
#include "CFntWrapNull.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIImageDecoderBMP.h"
#include "CGUIImageDecoderJPG.h"
#include "CGUIImageDecoderPNG.h"
#include "CGUIImageDecoderRAW.h"
#include "CGUIImageDecoderRLE.h"
#include "CGUIImageDecoderSVG.h"
#include "CGUIImageDecoderWEBP.h"
#include "CGUIImageDecoderZBM.h"
#include "CGUIImageLoader.h"
#include "CGUINullInput.h"
#include "CGUIInputWindows.h"
#include "CGUIResourceFileHandler.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "CGfxWrap.h"
#include "CGfxWrapOGL.h"
#include "CGfxWrapNull.h"
#include "Qo_Memory.h"
#include "CSndWrapNull.h"
#include "CSndWrapWin.h"

#include <algorithm>
#include <new>

namespace
{
// The main window's title.
const char* const MAIN_WINDOW_TITLE = "QEV";
// What a run without a screen keeps of the images it decoded: files and pixels.
const Qo_UInt64 CONSOLE_KEPT_IMAGE_BYTES = 256ull << 20;
// The freed memory such a run keeps, and the largest block it takes from its heap.
const size_t CONSOLE_KEPT_FREED_BYTES = size_t(64) << 20;

// Runs one creation step; whatever it throws, and a step that leaves its
// service missing, ends in the step's log line and a CGUIException.
template <typename Create, typename Created>
void RunStep(Create create, Created created, const char* pMessage)
{
    bool bDone = false;
    try
    {
        create();
        bDone = created();
    }
    catch (...)
    {
    }
    if (!bDone)
    {
        CGUIComponentRegistry::GetInstance()->GetTrace()->Log("ERROR: ", pMessage, "", "");
        throw CGUIException();
    }
}

template <typename Decoder>
void AddDecoder(CGUIImageLoader* pLoader)
{
    // A decoder that cannot be allocated is left out; AddDecoder ignores null.
    pLoader->AddDecoder(new (std::nothrow) Decoder());
}

// The end of both start-up routines.
void RegisterResourceServices()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->GetResourceFileHandler()->SetResourcePath(Qo_String(""));
    // The loader tries its decoders in this order until its count of uses
    // reorders them.
    CGUIImageLoader* pLoader = pRegistry->GetImageLoader();
    AddDecoder<CGUIImageDecoderZBM>(pLoader);
    AddDecoder<CGUIImageDecoderBMP>(pLoader);
    AddDecoder<CGUIImageDecoderRAW>(pLoader);
    AddDecoder<CGUIImageDecoderRLE>(pLoader);
    AddDecoder<CGUIImageDecoderJPG>(pLoader);
    AddDecoder<CGUIImageDecoderPNG>(pLoader);
    AddDecoder<CGUIImageDecoderSVG>(pLoader);
    AddDecoder<CGUIImageDecoderWEBP>(pLoader);
}

void CreateUserSettings(Qo_Window* pWindow)
{
    const NStartup::ProgramServices_t& services = NStartup::GetProgramServices();
    if (services.pCreateUserSettings != nullptr)
        services.pCreateUserSettings(pWindow);
}
} // namespace

void NStartup::CreateOpenGLGfxWrap(CGfxEnv* pEnv)
{
    // Refused (false) only when a back end exists, which the start-up has
    // checked; a driver that cannot serve it throws.
    CGfxWrapOGL::CreateInstance(pEnv);
}

void NStartup::CreateFreeTypeGLFntWrap(int iCacheSize, int iMaxFaces)
{
    // A back end that cannot be made leaves the entry empty; the start-up
    // step reports that.
    CFntWrapFreeTypeGL::CreateInstance(static_cast<unsigned>(std::max(0, iCacheSize)),
                                       static_cast<unsigned>(std::max(0, iMaxFaces)), 10u);
}

NStartup::ProgramServices_t& NStartup::GetProgramServices()
{
    static ProgramServices_t s_Services;
    return s_Services;
}

void NStartup::InitConsole()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    RunStep(
        [pRegistry]() {
            if (!pRegistry->HasGfxWrap())
                new CGfxWrapNull(); // registers itself
            if (!pRegistry->HasFntWrap())
                pRegistry->SetFntWrap(new CFntWrapNull());
        },
        [pRegistry]() { return pRegistry->HasGfxWrap() && pRegistry->HasFntWrap(); },
        "NStartup::InitConsole: Could not allocate graphics wrapper.\n");
    RunStep(
        [pRegistry]() {
            if (!pRegistry->HasSndWrap())
                pRegistry->SetSndWrap(new CSndWrapNull());
        },
        [pRegistry]() { return pRegistry->HasSndWrap(); },
        "NStartup::InitConsole: Could not allocate sound wrapper.\n");
    RunStep(
        [pRegistry]() {
            if (!pRegistry->HasInputMedia())
                pRegistry->SetInputMedia(new CGUINullInput());
        },
        [pRegistry]() { return pRegistry->HasInputMedia(); },
        "NStartup::InitConsole: Could not create input media.\n");
    CreateUserSettings(nullptr);
    RegisterResourceServices();
    // Without a screen the images are decoded to be measured and then once more to be converted (the
    // command-line export): each file is decoded once.
    pRegistry->GetImageLoader()->KeepDecodedImages(CONSOLE_KEPT_IMAGE_BYTES);
    // Such a run makes and frees large blocks in turn, an image's pixels and runs, a file read whole: kept for
    // the next, their pages are not faulted in again each time.
    Qo_KeepFreedMemory(CONSOLE_KEPT_FREED_BYTES);
}

void NStartup::ConstructWrapperClasses()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    const ProgramServices_t& services = GetProgramServices();
    RunStep(
        [pRegistry, &services]() {
            if (!pRegistry->HasGfxEnv())
                CGfxEnvWin::CreateInstance(CGfxEnv::SURFACE_OPENGL, COLOR_FORMAT_ARGB32, services.uiMainWindowWidth,
                                           services.uiMainWindowHeight, 1, true, Qo_String(MAIN_WINDOW_TITLE));
            // A missing creator leaves the service missing, which the check
            // below reports like a failed creation.
            if (!pRegistry->HasGfxWrap() && services.pCreateGfxWrap != nullptr)
                services.pCreateGfxWrap(pRegistry->GetGfxEnv());
            if (!pRegistry->HasFntWrap() && services.pCreateFntWrap != nullptr)
                services.pCreateFntWrap(0, 10);
        },
        [pRegistry]() { return pRegistry->HasGfxEnv() && pRegistry->HasGfxWrap() && pRegistry->HasFntWrap(); },
        "NStartup::ConstructWrapperClasses: Could not allocate graphics wrapper.\n");
    RunStep([]() { CSndWrapWin::CreateInstance(); }, [pRegistry]() { return pRegistry->HasSndWrap(); },
            "NStartup::ConstructWrapperClasses: Could not allocate sound wrapper.\n");
    RunStep([pRegistry]() { CGUIInputWindows::CreateInstance(pRegistry->GetGfxEnv()->GetWindowHandle()); },
            [pRegistry]() { return pRegistry->HasInputMedia(); },
            "NStartup::ConstructWrapperClasses: Could not create input media.\n");
    CreateUserSettings(pRegistry->GetGfxEnv()->GetWindowHandle());
    RegisterResourceServices();
}

void NStartup::DeleteWrapperClasses()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    pRegistry->DeleteInputMedia();
    pRegistry->DeleteSndWrap();
    CFntWrap::DeleteInstance();
    CGfxWrap::DeleteInstance();
    CGfxEnv::DeleteInstance();
}

#endif // VELTRA_PLAYER_BUILD
