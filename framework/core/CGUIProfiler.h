#ifndef CGUIPROFILER_H
#define CGUIPROFILER_H

#include "CGUIAnimatable.h"
#include "CGUIRect.h"
#include "Qo_Clock.h"
#include "Qo_String.h"
#include "Qo_TListDoubleLinked.h"
#include "Qo_Types.h"

// Measures the running program and shows the figures in a small box over the
// user interface, and on request in the log: frame rates, the working share
// of each main-loop turn, drawing and refreshing times, the running time, the
// object count and the memory figures. Every switch is off after creation, so
// a program that never switches it on pays one test per call.
class CGUIProfiler : public CGUIAnimatable
{
public:
    // One frame-rate figure: frames counted over accumulated time since its
    // last update.
    class CGUIFramerateCounter
    {
    public:
        explicit CGUIFramerateCounter(const Qo_String& label) : m_Label(label) {}
        virtual ~CGUIFramerateCounter() = default;

        Qo_UInt32 m_uiFrames = 0;
        Qo_UInt64 m_StartTicks = 0;
        Qo_UInt64 m_AccumulatedTicks = 0;
        Qo_UInt32 m_uiLastRate = 0;
        Qo_String m_Label;
        Qo_String m_Text;
    };

    // The switches, in their order.
    enum Switch_t
    {
        PROFILING = 0,
        SHOW_BOX,
        WRITE_LOG,
        CPU_LOAD,
        MEMORY,
        MEMORY_BARS,
        TIMES,
        OUTLINE_AREAS,
        FRAME_RATES,
        RUNNING_TIME,
        OBJECT_COUNT,
        SWITCH_COUNT
    };

    // The lines of the box, in their drawing order.
    enum Line_t
    {
        LINE_TIME = 0,
        LINE_OBJECTS,
        LINE_CPU,
        LINE_USED,
        LINE_MAXIMUM,
        LINE_LARGEST_BLOCK,
        LINE_BLOCKS,
        LINE_DRAW,
        LINE_REFRESH,
        LINE_COUNT
    };

    // Creates the profiler and stores it in the registry, unless one exists.
    static void CreateInstance();
    // Leaves the timer, frees its font, clears its registry entry.
    ~CGUIProfiler() override;
    CGUIProfiler(const CGUIProfiler&) = delete;
    CGUIProfiler& operator=(const CGUIProfiler&) = delete;

    void SetSwitch(Switch_t which, bool bOn);
    bool GetSwitch(Switch_t which) const { return m_aSwitches[which] != 0; }
    // Profiling on also starts the running time.
    void SetProfiling(bool bOn);
    bool IsProfiling() const { return m_aSwitches[PROFILING] != 0; }
    // Bytes in use above the first give "WARNING ", above the second "ALERT ".
    void SetMemoryThresholds(Qo_UInt64 warning, Qo_UInt64 alert);
    void SetFont(Qo_Int32 fontID);
    Qo_Int32 GetFont() const { return m_FontID; }
    void SetInterval(unsigned interval) { m_uiInterval = interval; }

#ifdef VELTRA_PLAYER_BUILD
    // --- the player's settings ----------------------------------------------

    // Each stores its switch and then brings the timer entry in line.
    void SetActive(bool bOn);
    void SetShowOverlay(bool bOn);
    // No timer entry while the profiler is inactive or neither the box nor
    // the log shows anything; else one at the update interval (none for an
    // interval of 0), added only when there is none.
    void UpdateTimerRegistration();
    // On a change each stores its switch, asks for a repaint of the box and
    // adds or takes away its lines: one for the processor load, two for the
    // drawing and refresh times, four for the memory figures.
    void SetShowCPU(bool bOn);
    void SetShowDrawTimes(bool bOn);
    void SetShowMemory(bool bOn);
    // The memory the process may use, as the memory lines count it.
    void SetMemoryAvailable(Qo_UInt64 available) { m_MemoryAvailable = available; }
    Qo_UInt64 GetMemoryAvailable() const { return m_MemoryAvailable; }
    Qo_UInt32 GetLineCount() const { return m_uiLineCount; }
    bool IsRedrawNeeded() const { return m_bRedrawNeeded; }
#endif

    // Timer client: the display texts and the log line follow the figures.
    void DoAnimate(const float& factor) override;
    // Registers with the timer at the stored interval, or leaves it.
    void StartAnimation() override;
    void StopAnimation() override;

    // --- main loop ----------------------------------------------------------
    void FrameStart();
    void InputWaitEnd();
    void FrameEnd();

    // --- the graphics back end's redraw cycle, in this order ----------------
    void StartRedrawTiming();
    void StartDrawing();
    // Outlines a redrawn area when that switch is on.
    void MarkArea(const CGUIRect& area);
    // The box over everything, after the last area.
    void DrawOverlay();
    // After the box: the frame-rate counters count the frame.
    void EndOverlay();
    void BeforePresent();
    // After the presented positions 0 and 3.
    void RecordFrameTime();

    // --- figures, as last computed -------------------------------------------
    Qo_UInt32 GetCpuLoad() const { return m_uiCpuLoad; }
    Qo_UInt32 GetDrawTime() const { return m_uiDrawTime; }
    Qo_UInt32 GetRefreshTime() const { return m_uiRefreshTime; }
    const Qo_String& GetLineText(Line_t line) const { return m_aTexts[line]; }
    const Qo_TListDoubleLinked<CGUIFramerateCounter*>& GetCounters() const { return m_Counters; }
    const CGUIRect& GetBox() const { return m_Box; }
    // "Time: h:mm:ss" of a running time in milliseconds.
    static Qo_String FormatRunningTime(Qo_UInt32 milliseconds);
    // The objects in the tree below the root, the root not counted.
    static Qo_UInt32 CountObjects(const class CGUICompositeObject* pRoot);

private:
    CGUIProfiler();

    bool On(Switch_t which) const { return IsProfiling() && m_aSwitches[which] != 0; }
    void ComputeBox();
    void UpdateCounters(Qo_UInt64 now);
    void RebuildTexts();
    void WriteLogLine();
#ifdef VELTRA_PLAYER_BUILD
    // The box is painted again in the next redraw.
    void MarkForRedraw();
    void ChangeLines(Switch_t which, bool bOn, Qo_UInt32 uiLines);
#endif

    Qo_UByte m_aSwitches[SWITCH_COUNT];
    Qo_Int32 m_FontID;
    unsigned m_uiInterval;
    Qo_UInt32 m_uiBackground;
    Qo_UInt32 m_uiTextColor;
    CGUIRect m_Box;
    float m_fLineHeight;
    float m_fTextX;
    bool m_bTextXFixed;
    Qo_UInt32 m_uiScreenWidth;
    Qo_UInt32 m_uiScreenHeight;

    Qo_HighResCounter_t m_FrameStart;
    Qo_HighResCounter_t m_InputWaitEnd;
    Qo_HighResCounter_t m_ProfilingStart;
    Qo_UInt64 m_LastCounterUpdate;
    Qo_UInt32 m_uiRefreshStartUs;
    Qo_UInt32 m_uiDrawStartUs;

    Qo_UInt32 m_uiCpuLoad;
    Qo_UInt32 m_uiDrawTime;
    Qo_UInt32 m_uiRefreshTime;
    Qo_UInt32 m_uiObjectCount;
    // The last shown values: a text is rebuilt only when its figure changed.
    Qo_UInt32 m_uiShownCpuLoad;
    Qo_UInt32 m_uiShownDrawTime;
    Qo_UInt32 m_uiShownRefreshTime;
    Qo_UInt32 m_uiShownObjectCount;
    Qo_UInt64 m_aShownMemory[4];
    bool m_bTextsBuilt;
    Qo_UInt64 m_WarningThreshold;
    Qo_UInt64 m_AlertThreshold;
    unsigned m_uiOutlineColor;

    Qo_String m_aTexts[LINE_COUNT];
    Qo_TListDoubleLinked<CGUIFramerateCounter*> m_Counters;
#ifdef VELTRA_PLAYER_BUILD
    Qo_UInt64 m_MemoryAvailable = 0;
    Qo_UInt32 m_uiLineCount = 0;
    bool m_bRedrawNeeded = false;
#endif
};

#endif
