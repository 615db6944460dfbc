#include "CRavelrunStartup.h"

#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIInputWindows.h"
#include "CGUIServices.h"
#include "CGUITrace.h"
#include "CGfxEnvWin.h"
#include "CGfxWrapPexl.h"
#include "CSndWrapWin.h"
#include "Configurator.h"
#include "Qo_MessageBox.h"

namespace
{
const char* const WINDOW_TITLE = "Ravelrun";
const char* const FAILURE_CAPTION = "Ravelrun encountered a problem";
const char* const FAILURE_TEXT = "Ravelrun performed a clean shutdown after an exception was caught. \n"
                                 "Please check Ravelrun.log for further details on the problem.";

// The player's main layer: 16-bit pixels.
constexpr Qo_UInt32 SCREEN_COLOR_FORMAT = 0x2000000u;
// The font back end's cache bytes, faces and sizes.
constexpr unsigned FONT_CACHE_BYTES = 16384;
constexpr unsigned FONT_MAX_FACES = 10;
constexpr unsigned FONT_MAX_SIZES = 10;

bool IsUsableStartupSide(Qo_Int32 iSide)
{
    return iSide >= 1 && iSide <= NRavelrun::CRavelrunBase::MAX_SCREEN_SIDE;
}

void ReportFailure()
{
    if (Qo_ShowMessageBox(FAILURE_CAPTION, FAILURE_TEXT))
        return;
    Registry()->GetTrace()->Log("ERROR: ", Qo_String(FAILURE_CAPTION) + ": " + FAILURE_TEXT + "\n", "", "");
}
} // namespace

namespace NRavelrun
{
CRavelrunStartup::CRavelrunStartup() = default;
CRavelrunStartup::~CRavelrunStartup() = default;

void CRavelrunStartup::CreatePlatformObjects()
{
    const Qo_Int32 iWidth = GetScreenWidth();
    const Qo_Int32 iHeight = GetScreenHeight();
    // The screen's buffers are made in memory at this size.
    if (!IsUsableStartupSide(iWidth) || !IsUsableStartupSide(iHeight))
    {
        Registry()->GetTrace()->Log("ERROR: ",
                                    Qo_String("NRavelrun::CRavelrunStartup::CreatePlatformObjects: Invalid screen "
                                              "size ") +
                                        Qo_String(iWidth) + " x " + Qo_String(iHeight) + ".\n",
                                    "", "");
        throw CGUIException();
    }
    // The configuration's resizable setting is not used: the player's window
    // keeps the screen's size.
    CGfxEnvWin::CreateInstance(CGfxEnv::SURFACE_MEMORY, SCREEN_COLOR_FORMAT, static_cast<Qo_UInt32>(iWidth),
                               static_cast<Qo_UInt32>(iHeight), 1, false, Qo_String(WINDOW_TITLE));
    CGfxEnv* pEnv = Registry()->GetGfxEnv();
    const Configurator& configurator = GetConfigurator();
    // A layer whose ID is present already (layer 0 always is) is not added.
    for (Qo_UInt32 i = 0; i < configurator.GetLayerCount(); ++i)
        pEnv->AddLayer(*configurator.GetLayerConfig(i));
    pEnv->CreateLayerBuffers();
    CGfxWrapPexl::CreateInstance(pEnv);
    CGfxWrapPexl::CreateFntWrap(FONT_CACHE_BYTES, FONT_MAX_FACES, FONT_MAX_SIZES);
    CSndWrapWin::CreateInstance();
    CGUIInputWindows::CreateInstance(pEnv->GetWindowHandle());
}

int CRavelrunStartup::RunProgram(const std::vector<Qo_String>& arguments)
{
    CRavelrunStartup startup;
    bool bFailed = false;
    try
    {
        // Inside the guard like every later step: parsing registers resource
        // files, which reads outside bytes.
        startup.ParseArguments(static_cast<Qo_UInt32>(arguments.size()), arguments.data());
        if (!startup.Init())
            return startup.GetEarlyExitCode();
        startup.CreatePlatformObjects();
        // A screenshot that could not be written has its line.
        if (!startup.Run())
            bFailed = true;
    }
    catch (...)
    {
        // The cause was logged where it arose.
        bFailed = true;
        ReportFailure();
    }
    startup.Shutdown();
    return bFailed ? 1 : 0;
}
} // namespace NRavelrun
