/*
 * Turns the command line into settings, loads the configuration and runs the GUI root through one
 * session. The calls build on each other: the constructor attaches the log sinks, ParseArguments
 * fills the members, Init loads the configuration file, Run needs that configuration and the
 * graphics back end, and Shutdown deletes the back ends afterwards. Command-line values are kept
 * apart from configured ones and win where both exist. A shared stop flag, set when the usage text
 * is printed, makes Init refuse to go on, and GetEarlyExitCode then turns the reason into a
 * process result.
 */
#include "CRavelrunBase.h"

#include "CGUICommandHandler.h"
#include "CGUIComponentRegistry.h"
#include "CGUIException.h"
#include "CGUIInputCalibration.h"
#include "CGUIInputMedia.h"
#include "CGUIProfiler.h"
#include "CGUIQuitCmd.h"
#include "CGUIResourceFileHandler.h"
#include "CGUIServices.h"
#include "CGfxWrap.h"
#include "CMyGUI.h"
#include "CScreenshotWriter.h"
#include "Configurator.h"
#include "NSmartPtrSharedPtr.h"
#include "Qo_Clock.h"
#include "Qo_TestClock.h"

namespace
{
const char* const LOG_FILE_NAME = "Ravelrun.log";
const char* const DEFAULT_CONFIG_FILE_NAME = "RavelrunConfig.xml";

// PrintUsage walks the whole array, so a new line needs no count elsewhere, but each entry must
// bring its own newline.
const char* const USAGE_LINES[] = {
    "Usage:  Ravelrun [options]\n",
    "Options:\n",
    "     --help: print this message\n",
    "     --config <filename>: specify configuration-file to use\n",
    "     --screenwidth <width>: specify width of screen\n",
    "     --screenheight <height>: specify height of screen\n",
    "     --keyboard <keyboard-device>: specify keyboard-device to use\n",
    "     --mouse <mouse-device>: specify mouse-device to use\n",
    "     --touch <touch-device>: specify touch-device to use\n",
    "     --remote <remote-device>: specify remote-device to use\n",
    "     --touchsizex <size>: specify horizontal size of touch-device (negative value inverts axis)\n",
    "     --touchsizey <size>: specify vertical size of touch-device (negative value inverts axis)\n",
    "     --touchoffsetx <offset>: specify horizontal offset of touch\n",
    "     --touchoffsety <offset>: specify vertical offset of touch\n",
    "     --resourcefile <resource-file>: specify resource-file to use\n",
    "     --resourcepath <resource-path>: specify path for resources\n",
    "     --enableinputdebug: enable debug-mode for input\n",
    "     --inputcalibration: calibrate input\n",
    "     --quitafter <milliseconds>: quit after the given time\n",
    "     --screenshot <filename>: save the GUI after the main loop ends (PNG for \".png\", else BMP)\n",
    "     --virtualtime: let time pass only while the player waits, so that a run and its screenshot fall at the "
    "same time of its animations every time\n",
};

// Reaches the log file, debugger and standard output through the sinks that the constructor
// attached to the registry's trace.
void LogInfo(const Qo_String& message)
{
    Registry()->GetTrace()->Log("INFO: ", message, "", "");
}

const char* ProcessorText()
{
#if defined(__x86_64__)
    return "X64";
#else
    return "unknown";
#endif
}

const char* OperatingSystemText()
{
#if defined(__linux__)
    return "LINUX";
#else
    return "No OS";
#endif
}

// Clang defines __GNUC__ as well, so it has to be excluded explicitly; a Clang build reports
// "unknown".
const char* CompilerText()
{
#if defined(__GNUC__) && !defined(__clang__)
    return "GCC";
#else
    return "unknown";
#endif
}
} // namespace

namespace NRavelrun
{
// The sinks are attached here so that the lines ParseArguments writes are already logged. The
// value -1 marks a screen side or quit delay that was not given, while the touch values start as a
// usable 800 by 480 area with offset 0.
CRavelrunBase::CRavelrunBase()
    : m_pFileTrace(new CGUITrace::CFileTrace(LOG_FILE_NAME)), m_pDebuggerTrace(new CGUITrace::CDebuggerTrace()),
      m_pStdOutTrace(new CGUITrace::CStdOutTrace()), m_bStop(false), m_ConfigFileName(DEFAULT_CONFIG_FILE_NAME),
      m_iScreenWidth(-1), m_iScreenHeight(-1), m_iTouchSizeX(800), m_iTouchSizeY(480), m_iTouchOffsetX(0),
      m_iTouchOffsetY(0), m_bInputDebug(false), m_bInputCalibration(false), m_iQuitAfter(-1),
      m_bUnknownOption(false)
{
    // The trace gets bare pointers; ownership stays with the members, so the sinks live exactly as
    // long as this object.
    CGUITrace* pTrace = Registry()->GetTrace();
    pTrace->AddObserver(m_pFileTrace.get());
    pTrace->AddObserver(m_pDebuggerTrace.get());
    pTrace->AddObserver(m_pStdOutTrace.get());
}

// Defined here because the header only forward-declares Configurator and Qo_TestClock, and
// unique_ptr needs the complete types to delete them.
CRavelrunBase::~CRavelrunBase() = default;

// Each argument is tried against the text table, the number table and then the remaining options.
// For "Ravelrun --screenwidth 800", uiCount is 3: i = 1 matches, the value is read at i = 2 and
// the loop ends at 3.
void CRavelrunBase::ParseArguments(Qo_UInt32 uiCount, const Qo_String* pArguments)
{
    // Options that take their value from the next argument.
    struct TextOption_t
    {
        const char* pName;
        // A pointer to member lets one static table serve every object; the target is resolved
        // with this->* when the option matches.
        Qo_String CRavelrunBase::*pTarget;
        // Null: the option is taken without a line.
        const char* pLogText;
    };
    struct NumberOption_t
    {
        const char* pName;
        Qo_Int32 CRavelrunBase::*pTarget;
        const char* pLogText;
        const char* pUnit;
    };
    static const TextOption_t TEXT_OPTIONS[] = {
        {"--config", &CRavelrunBase::m_ConfigFileName, "using config-file: "},
        {"--keyboard", &CRavelrunBase::m_KeyboardDevice, "using keyboard-device: "},
        {"--mouse", &CRavelrunBase::m_MouseDevice, "using MOUSE-device: "},
        {"--touch", &CRavelrunBase::m_TouchDevice, "using TOUCH-device: "},
        {"--remote", &CRavelrunBase::m_RemoteDevice, nullptr},
        {"--screenshot", &CRavelrunBase::m_ScreenshotFileName, "saving screenshot to: "},
    };
    static const NumberOption_t NUMBER_OPTIONS[] = {
        {"--screenwidth", &CRavelrunBase::m_iScreenWidth, "using horizontal size: ", ""},
        {"--screenheight", &CRavelrunBase::m_iScreenHeight, "using vertical size: ", ""},
        {"--touchsizex", &CRavelrunBase::m_iTouchSizeX, "using horizontal size for touch: ", ""},
        {"--touchsizey", &CRavelrunBase::m_iTouchSizeY, "using vertical size for touch: ", ""},
        {"--touchoffsetx", &CRavelrunBase::m_iTouchOffsetX, "using horizontal offset for touch: ", ""},
        {"--touchoffsety", &CRavelrunBase::m_iTouchOffsetY, "using vertical offset for touch: ", ""},
        {"--quitafter", &CRavelrunBase::m_iQuitAfter, "quitting after: ", " ms"},
    };

    for (Qo_UInt32 i = 1; i < uiCount; ++i)
    {
        // This reference stays on the option's name even after ++i moves on to its value, so later
        // comparisons still see the option.
        const Qo_String& argument = pArguments[i];
        const bool bHasValue = i + 1 < uiCount;
        bool bTaken = false;
        if (argument == Qo_String("--help"))
        {
            PrintUsage();
            continue;
        }
        for (const TextOption_t& option : TEXT_OPTIONS)
        {
            if (argument != Qo_String(option.pName))
                continue;
            // An option without its value ends the parsing unnoticed.
            if (!bHasValue)
                return;
            this->*option.pTarget = pArguments[++i];
            if (option.pLogText != nullptr)
                LogInfo(Qo_String(option.pLogText) + this->*option.pTarget + "\n");
            bTaken = true;
            break;
        }
        for (const NumberOption_t& option : NUMBER_OPTIONS)
        {
            // An option already taken from the text table must not be compared again; the flag
            // also keeps it from reaching the unknown-option branch.
            if (bTaken || argument != Qo_String(option.pName))
                continue;
            if (!bHasValue)
                return;
            // The leading number counts; text after it is ignored.
            int iValue = 0;
            pArguments[++i].ToInt(iValue);
            this->*option.pTarget = iValue;
            LogInfo(Qo_String(option.pLogText) + Qo_String(iValue) + option.pUnit + "\n");
            bTaken = true;
            break;
        }
        if (bTaken)
            continue;
        // These two are not in the tables because they act on the resource file handler at once,
        // besides being logged.
        if (argument == Qo_String("--resourcefile") || argument == Qo_String("--resourcepath"))
        {
            if (!bHasValue)
                return;
            const Qo_String& value = pArguments[++i];
            CGUIResourceFileHandler* pHandler = Registry()->GetResourceFileHandler();
            if (argument == Qo_String("--resourcefile"))
            {
                LogInfo(Qo_String("using resource-file: ") + value + "\n");
                // Kept because RunInputCalibration has to add the pack a second time.
                m_ResourceFileName = value;
                AddResourceFile(value);
            }
            else
            {
                LogInfo(Qo_String("using resource-path: ") + value + "\n");
                pHandler->SetResourcePath(value);
            }
        }
        else if (argument == Qo_String("--enableinputdebug"))
        {
            m_bInputDebug = true;
            LogInfo("enabling debug-mode for input\n");
        }
        else if (argument == Qo_String("--inputcalibration"))
        {
            m_bInputCalibration = true;
            LogInfo("enabling input-calibration\n");
        }
        else if (argument == Qo_String("--virtualtime"))
        {
            // From the first time anything is timed: the clock goes on from
            // the system's time, so nothing timed sees it jump. A clock that
            // is installed already serves as it is.
            if (m_pVirtualClock == nullptr && Qo_TestClock::GetInstalled() == nullptr)
                m_pVirtualClock = std::make_unique<Qo_TestClock>(Qo_GetMilliseconds());
            LogInfo("using virtual time\n");
        }
        else
        {
            // Only the argument itself is skipped, so in "--foo bar" both words count as unknown,
            // yet the usage text appears once. The flag is what separates this case from a plain
            // "--help" in the exit code.
            m_bUnknownOption = true;
            PrintUsage();
        }
    }
}

void CRavelrunBase::PrintUsage()
{
    // The stop flag doubles as the "already printed" mark, so it is set only after the lines are
    // out.
    if (m_bStop)
        return;
    for (const char* pLine : USAGE_LINES)
        LogInfo(pLine);
    m_bStop = true;
}

// The stop flag is tested first, so no configuration is read after "--help" or an unknown option.
bool CRavelrunBase::Init()
{
    if (m_bStop)
        return false;
    m_pConfigurator.reset(new Configurator());
    return m_pConfigurator->LoadConfiguration(m_ConfigFileName);
}

int CRavelrunBase::GetEarlyExitCode() const
{
    // "--help" alone gives 0. "--help --foo" gives 1 through the unknown-option flag, and a
    // configuration that failed to open gives 1 because the stop flag is still false.
    return (m_bStop && !m_bUnknownOption) ? 0 : 1;
}

Configurator& CRavelrunBase::GetConfigurator() const
{
    // Tests only that Init has created the object, so callers must check Init's result themselves.
    if (m_pConfigurator == nullptr)
    {
        LogError("NRavelrun::CRavelrunBase::GetConfigurator: No configuration loaded.\n");
        throw CGUIException();
    }
    return *m_pConfigurator;
}

Qo_Int32 CRavelrunBase::GetScreenWidth() const
{
    // With "--screenwidth 800" the configuration is not touched; with -1 it is asked, which
    // requires an earlier Init.
    return m_iScreenWidth != -1 ? m_iScreenWidth : GetConfigurator().GetScreenWidth();
}

Qo_Int32 CRavelrunBase::GetScreenHeight() const
{
    return m_iScreenHeight != -1 ? m_iScreenHeight : GetConfigurator().GetScreenHeight();
}

Qo_String CRavelrunBase::GetPlatformText()
{
    // A GCC build for 64-bit x86 Linux yields "X64, LINUX, GCC".
    return Qo_String(ProcessorText()) + ", " + OperatingSystemText() + ", " + CompilerText();
}

bool CRavelrunBase::Run()
{
    const Configurator& configurator = GetConfigurator();
    // Published for the GUI root's life, withdrawn however the run ends.
    struct Publication_t
    {
        explicit Publication_t(const Configurator* pConfigurator) { CRavelrunGUI::SetConfigurator(pConfigurator); }
        // Declared before the root, this object is destroyed after it, so the root can still read
        // the configuration in its own destructor. The destructor also runs when an exception
        // leaves Run.
        ~Publication_t() { CRavelrunGUI::SetConfigurator(nullptr); }
    } publication(&configurator);
    // Must come before the root is built: the root's constructor loads the project, and the
    // calibration's end closes the packs it may load from.
    if (m_bInputCalibration)
        RunInputCalibration();
    if (m_bInputDebug)
        Registry()->GetInputMedia()->SetDebugMode(true);

    // Construction already loads the project and its start dialog, so the configuration has to be
    // published by now.
    CMyGUI gui(0.0f, 0.0f, static_cast<float>(GetScreenWidth()), static_cast<float>(GetScreenHeight()),
               ObjectHandle_t(0));
    SetWindowTitle();
    // The overlay depends on "--mouse" having named a device; without that option no pointer
    // overlay is attached.
    if (!m_MouseDevice.IsEmpty())
        gui.AttachPointerOverlay();
    if (configurator.IsProfilingActive())
    {
        CGUIProfiler* pProfiler = Registry()->GetProfiler();
        pProfiler->SetActive(true);
        pProfiler->SetShowOverlay(true);
        pProfiler->SetMemoryAvailable(configurator.GetMemoryAvailable());
        pProfiler->SetMemoryThresholds(configurator.GetMemoryUsageWarning(), configurator.GetMemoryUsageAlert());
        pProfiler->SetFont(configurator.GetProfilerFont());
    }
    // Zero counts as a given delay and queues the quit with no wait; negative values queue
    // nothing, which also keeps the unsigned cast below in range.
    if (m_iQuitAfter >= 0)
    {
        NSmartPtr::SharedPtr<CGUICommand> pQuit(new CGUIQuitCmd());
        pQuit->SetTimeToWait(static_cast<Qo_UInt32>(m_iQuitAfter));
        Registry()->GetCommandHandler()->Execute(pQuit);
    }
    gui.Run();
    // The tree as the loop left it, before the root is destroyed.
    return m_ScreenshotFileName.IsEmpty() || CScreenshotWriter::Write(m_ScreenshotFileName);
}

void CRavelrunBase::RunInputCalibration()
{
    CGUIComponentRegistry* pRegistry = Registry();
    CGfxWrap* pGfxWrap = pRegistry->GetGfxWrap();
    Qo_Int32 iFirstX = 0;
    Qo_Int32 iFirstY = 0;
    Qo_Int32 iSecondX = 0;
    // The inner block ends the calibration object before the pack is added again; added inside the
    // block, the pack would be closed by that object's destructor.
    Qo_Int32 iSecondY = 0;
    {
        CGUIInputCalibration calibration(pGfxWrap->GetPhysicalScreenWidth(), pGfxWrap->GetPhysicalScreenHeight());
        // Its first turn draws the whole screen.
        pGfxWrap->InvalidateRect(CGUIRect(0.0f, 0.0f, calibration.GetWidth(), calibration.GetHeight()));
        calibration.Run();
        calibration.GetFirstPoint(iFirstX, iFirstY);
        calibration.GetSecondPoint(iSecondX, iSecondY);
    }
    CGUIInputMedia* pInput = pRegistry->GetInputMedia();
    // The second click supplies the size and the first the offset, replacing whatever
    // "--touchsizex" and its companions set.
    pInput->SetTouchSize(iSecondX, iSecondY);
    pInput->SetTouchOffset(iFirstX, iFirstY);
    // The screen's end closed the packed resource files as every
    // application object's end does; the project is still to be loaded
    // from them.
    if (!m_ResourceFileName.IsEmpty())
        AddResourceFile(m_ResourceFileName);
}

void CRavelrunBase::AddResourceFile(const Qo_String& fileName)
{
    CGUIResourceFileHandler* pHandler = Registry()->GetResourceFileHandler();
    try
    {
        pHandler->SetResourceFile(fileName, false);
    }
    catch (const CGUIException&)
    {
        // A header the handler refuses has been logged; the player goes on
        // without that pack.
    }
    // Runs after a refused pack too, so the search order is the same whether or not the file was
    // accepted.
    pHandler->m_iSearchOrder = CGUIResourceFileHandler::SEARCH_PACKED_FIRST;
}

// Belongs after Run has returned, since the root, the window title and the calibration all use the
// graphics back end deleted here.
void CRavelrunBase::Shutdown()
{
    CGUIComponentRegistry* pRegistry = Registry();
    pRegistry->DeleteInputMedia();
    pRegistry->DeleteSndWrap();
    pRegistry->DeleteFntWrap();
    pRegistry->DeleteGfxWrap();
    pRegistry->DeleteGfxEnv();
    pRegistry->DeleteImageLoader();
}

void CRavelrunBase::SetWindowTitle()
{
    CGfxWrap* pGfxWrap = Registry()->GetGfxWrap();
    // The name of the back end is asked from the live object, so the graphics back end must exist
    // before the title is set.
    pGfxWrap->SetWindowTitle(Qo_String("Veltra ") + CGUI::GetVersionString() + " (" + GetPlatformText() + "/" +
                             pGfxWrap->GetName() + ")");
}
} // namespace NRavelrun
