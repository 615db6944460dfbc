#ifndef CRAVELRUNBASE_H
#define CRAVELRUNBASE_H

#include "CGUITrace.h"
#include "Qo_String.h"
#include "Qo_Types.h"

#include <memory>

class Configurator;
class Qo_TestClock;

namespace NRavelrun
{
// The player's start-up: its options, the configuration it loads and the
// steps that do not depend on the platform (running the GUI root in the
// framework's main loop, the window title, shutting the framework's services
// down). The platform objects themselves are made by a subclass. Building
// the object starts the log: "Ravelrun.log" in the current directory, the
// debugger channel and standard output; the log ends with the object.
class CRavelrunBase
{
public:
    // The sides a screen may have; its buffers are made in memory.
    static constexpr Qo_Int32 MAX_SCREEN_SIDE = 16384;

    CRavelrunBase();
    virtual ~CRavelrunBase();
    CRavelrunBase(const CRavelrunBase&) = delete;
    CRavelrunBase& operator=(const CRavelrunBase&) = delete;

    // The window environment, the graphics, font and sound back ends and the
    // input media.
    virtual void CreatePlatformObjects() = 0;
    // Deletes the input media, the sound, font and graphics back ends, the
    // environment and the image loader, in this order; absent ones are
    // skipped.
    virtual void Shutdown();
    // "Veltra <version> (<platform>/<graphics back end>)".
    virtual void SetWindowTitle();

    // Reads the options from index 1 on (index 0 is the program). Every
    // accepted option is confirmed with an "INFO: " line; "--help" and
    // unknown options print the usage text (once) and stop the player after
    // parsing, but later options still take effect.
    void ParseArguments(Qo_UInt32 uiCount, const Qo_String* pArguments);
    // Logs the usage text unless it was logged already, then sets the stop
    // flag.
    void PrintUsage();
    // False when the usage text was printed or the configuration file cannot
    // be opened; throws what loading the configuration throws.
    bool Init();
    // Publishes the configuration, runs the input calibration when asked
    // (its clicks become the input media's touch offset and size), creates
    // the GUI root at the screen size, sets the window title, switches on
    // the pointer overlay and the profiler where asked, queues the quit
    // after the delay given, and runs the main loop until it quits. Then, before the root goes, the
    // screenshot asked for is written; false when it could not be.
    bool Run();

    // The size given on the command line, else the configured one; throws
    // (after a log line) when the configured one is needed and there is no
    // configuration.
    Qo_Int32 GetScreenWidth() const;
    Qo_Int32 GetScreenHeight() const;
    Configurator& GetConfigurator() const;

    // Processor, operating system and compiler of this build, joined by ", ".
    static Qo_String GetPlatformText();

    // The exit code of a run that Init ended: 0 after "--help" alone, 1
    // after an unknown option or a configuration file that could not be
    // opened.
    int GetEarlyExitCode() const;

    bool IsStopped() const { return m_bStop; }
    const Qo_String& GetConfigFileName() const { return m_ConfigFileName; }
    const Qo_String& GetKeyboardDevice() const { return m_KeyboardDevice; }
    const Qo_String& GetMouseDevice() const { return m_MouseDevice; }
    const Qo_String& GetTouchDevice() const { return m_TouchDevice; }
    const Qo_String& GetRemoteDevice() const { return m_RemoteDevice; }
    Qo_Int32 GetTouchSizeX() const { return m_iTouchSizeX; }
    Qo_Int32 GetTouchSizeY() const { return m_iTouchSizeY; }
    Qo_Int32 GetTouchOffsetX() const { return m_iTouchOffsetX; }
    Qo_Int32 GetTouchOffsetY() const { return m_iTouchOffsetY; }
    bool IsInputDebug() const { return m_bInputDebug; }
    bool IsInputCalibration() const { return m_bInputCalibration; }
    // Milliseconds after which the main loop is asked to quit; -1: never.
    Qo_Int32 GetQuitAfter() const { return m_iQuitAfter; }
    // The file the GUI is saved into after the main loop; empty: none.
    const Qo_String& GetScreenshotFileName() const { return m_ScreenshotFileName; }
    // With "--virtualtime" time passes only while the main loop waits (its
    // waits take no time at all): timers, animations and the quit after
    // "--quitafter" come at exactly their times, whatever the machine's
    // speed. Null without the option.
    const Qo_TestClock* GetVirtualClock() const { return m_pVirtualClock.get(); }

private:
    // The calibration screen at the physical screen size, in its own main
    // loop until its second click (or a close) ends it.
    void RunInputCalibration();
    // Adds the packed resource file and searches it before the disk.
    static void AddResourceFile(const Qo_String& fileName);

    // The log's sinks; they leave the trace when they go.
    std::unique_ptr<CGUITrace::CFileTrace> m_pFileTrace;
    std::unique_ptr<CGUITrace::CDebuggerTrace> m_pDebuggerTrace;
    std::unique_ptr<CGUITrace::CStdOutTrace> m_pStdOutTrace;

    bool m_bStop;
    Qo_String m_ConfigFileName;
    Qo_Int32 m_iScreenWidth;
    Qo_Int32 m_iScreenHeight;
    Qo_String m_KeyboardDevice;
    Qo_String m_MouseDevice;
    Qo_String m_TouchDevice;
    Qo_String m_RemoteDevice;
    Qo_Int32 m_iTouchSizeX;
    Qo_Int32 m_iTouchSizeY;
    Qo_Int32 m_iTouchOffsetX;
    Qo_Int32 m_iTouchOffsetY;
    bool m_bInputDebug;
    bool m_bInputCalibration;
    std::unique_ptr<Configurator> m_pConfigurator;
    Qo_Int32 m_iQuitAfter;
    Qo_String m_ScreenshotFileName;
    bool m_bUnknownOption;
    // The last "--resourcefile"; empty: none.
    Qo_String m_ResourceFileName;
    std::unique_ptr<Qo_TestClock> m_pVirtualClock;
};
} // namespace NRavelrun

#endif
