/*
 * Measures frame times, load, frame rates, memory and object counts, and shows them in a box over
 * the GUI or as log lines. The calls from the main loop and the redraw cycle take time stamps and
 * store figures; the timer callback DoAnimate turns these into texts, which DrawOverlay and
 * WriteLogLine put out. Frame rates take another path, since EndOverlay updates the counters and
 * their texts. A duration is right only if the call that stamps its start came before the call
 * that ends it.
 */
#include "CGUIProfiler.h"

#include "CGUI.h"
#include "CGUIComponentRegistry.h"
#include "CGUICompositeObject.h"
#include "CGUIResourceManager.h"
#include "CGUITimer.h"
#include "CGUITrace.h"
#include "CGfxWrap.h"
#include "Qo_Format.h"
#include "Qo_Memory.h"

#include <new>

namespace
{

const unsigned DEFAULT_INTERVAL = 500;
// Frame rates are recomputed at most this often.
const Qo_UInt32 COUNTER_UPDATE_MS = 200;
const Qo_UInt32 MAX_FRAME_RATE = 9999;
// The widest line the box must hold.
const char* const BOX_SAMPLE_TEXT = "XXXX: XXXXXXXXXX";
// The outline colours of redrawn areas (ARGB), used in turn.
const Qo_UInt32 OUTLINE_COLORS[8] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFF00FF,
                                     0xFFFFFF00, 0xFF00FFFF, 0xFFFFFFFF, 0xFF888888};

// The cast has to come before the shift, as shifting a 32-bit value by 32 is undefined. High 1 and
// low 5 give 4294967301.
Qo_UInt64 Ticks(const Qo_HighResCounter_t& counter)
{
    return (static_cast<Qo_UInt64>(counter.high) << 32) | counter.low;
}

Qo_UInt64 NowTicks()
{
    Qo_HighResCounter_t now;
    Qo_QueryCounter(now);
    return Ticks(now);
}

// Whole seconds and the remainder are converted apart: at 3,000,000 ticks a second, 7,500,000
// ticks give 2 * 1000 + 1,500,000 * 1000 / 3,000,000 = 2500. A frequency of 0 yields 0 instead of
// a division by zero.
Qo_UInt64 TicksToMilliseconds(Qo_UInt64 ticks)
{
    const Qo_UInt64 frequency = Qo_GetCounterFrequency();
    if (frequency == 0)
        return 0;
    // Split so that the product cannot overflow for long run times.
    return ticks / frequency * 1000 + ticks % frequency * 1000 / frequency;
}

Qo_String ProfilerNumber(const char* label, Qo_UInt64 value, const char* unit = "")
{
    // A 64-bit number has at most 20 digits, so 48 characters leave room for the short labels and
    // units used here.
    char buffer[48];
    Qo_Snprintf(buffer, sizeof(buffer), "%s%llu%s", label, static_cast<unsigned long long>(value), unit);
    return Qo_String(buffer);
}

// Memory figures show the unsigned decimal of their low 32 bits.
Qo_String MemoryNumber(const char* label, Qo_UInt64 value)
{
    // A value of 4294967301 is therefore shown as 5.
    return ProfilerNumber(label, value & 0xFFFFFFFFull);
}

void SetColor(CGfxWrap* pGfx, Qo_UInt32 argb, float fAlphaFactor)
{
    // The top byte is the alpha, scaled by the factor and clamped before the cast: 0xFF with 0.5
    // becomes 127. The casts below keep the lowest eight bits of each shifted colour.
    const float fAlpha = static_cast<float>(argb >> 24) * fAlphaFactor;
    const Qo_UByte ubAlpha = static_cast<Qo_UByte>(fAlpha < 0.0f ? 0.0f : (fAlpha > 255.0f ? 255.0f : fAlpha));
    pGfx->SetForegroundColorImpl(static_cast<Qo_UByte>(argb >> 16), static_cast<Qo_UByte>(argb >> 8),
                                 static_cast<Qo_UByte>(argb), ubAlpha);
}

} // namespace

void CGUIProfiler::CreateInstance()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (pRegistry->HasProfiler())
        return;
    CGUIProfiler* pProfiler = new (std::nothrow) CGUIProfiler();
    if (pProfiler == nullptr)
        return;
    // The box is measured before the profiler is registered, with font 0 and the screen size of
    // this moment.
    pProfiler->ComputeBox();
    pRegistry->SetProfiler(pProfiler);
}

CGUIProfiler::CGUIProfiler()
    : m_FontID(0),
      m_uiInterval(DEFAULT_INTERVAL),
      m_uiBackground(0xFF888888),
      m_uiTextColor(0xFF000000),
      m_fLineHeight(0.0f),
      m_fTextX(0.0f),
      m_bTextXFixed(false),
      m_uiScreenWidth(0),
      m_uiScreenHeight(0),
      m_FrameStart{0, 0},
      m_InputWaitEnd{0, 0},
      m_ProfilingStart{0, 0},
      m_LastCounterUpdate(0),
      m_uiRefreshStartUs(0),
      m_uiDrawStartUs(0),
      m_uiCpuLoad(0),
      m_uiDrawTime(0),
      m_uiRefreshTime(0),
      m_uiObjectCount(0),
      m_uiShownCpuLoad(0),
      m_uiShownDrawTime(0),
      m_uiShownRefreshTime(0),
      m_uiShownObjectCount(0),
      m_aShownMemory{0, 0, 0, 0},
      m_bTextsBuilt(false),
      m_WarningThreshold(0),
      m_AlertThreshold(0),
      m_uiOutlineColor(0)
{
    for (Qo_UByte& ubSwitch : m_aSwitches)
        ubSwitch = 0;
    // The order matters: UpdateCounters treats the first counter as the drawing time and the last
    // as the whole frame, and StartDrawing stamps the first one only.
    m_Counters.AddAtEnd(new CGUIFramerateCounter("FPS:"));
    m_Counters.AddAtEnd(new CGUIFramerateCounter("AbsFPS:"));
}

CGUIProfiler::~CGUIProfiler()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The timer must not keep a pointer to a destroyed profiler. It is asked for only if it is
    // still registered.
    if (pRegistry->HasTimer())
        pRegistry->GetTimer()->RemoveCallback(this);
    // The font is the resource manager's; the profiler only names it.
    for (auto* pNode = m_Counters.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
        delete pNode->m_Element;
    m_Counters.RemoveAll();
    // The registration is cleared only if it names this object, so that another registered
    // profiler stays in place.
    if (pRegistry->HasProfiler() && pRegistry->GetProfiler() == this)
        pRegistry->SetProfiler(nullptr);
}

void CGUIProfiler::ComputeBox()
{
    // Without a graphics or font back end there is nothing to measure: the
    // box keeps no size and is never drawn.
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!pRegistry->HasGfxWrap() || !pRegistry->HasFntWrap())
        return;
    CGfxWrap* pGfx = pRegistry->GetGfxWrap();
    m_uiScreenWidth = pGfx->GetPhysicalScreenWidth();
    m_uiScreenHeight = pGfx->GetPhysicalScreenHeight();
    float fWidth = 0.0f;
    float fHeight = 0.0f;
    pGfx->SetFont(m_FontID);
    pGfx->GetTextSize(Qo_String(BOX_SAMPLE_TEXT), fWidth, fHeight);
    if (fWidth <= 0.0f || fHeight <= 0.0f)
        return;
    m_fLineHeight = fHeight;
    // Room for every line and both counters, at the screen's right edge.
    const float fBoxWidth = fWidth + 4.0f;
    const float fBoxHeight = fHeight * static_cast<float>(LINE_COUNT + m_Counters.GetCount());
    const float fRight = static_cast<float>(m_uiScreenWidth);
    // On a screen 800 wide with a sample 100 wide, the box spans x 696 to 800. DrawOverlay starts
    // the text 2 pixels in, which leaves 2 on the right. As the height covers all lines, switching
    // lines on later needs no new box.
    m_Box = CGUIRect(fRight - fBoxWidth, 0.0f, fRight, fBoxHeight);
}

void CGUIProfiler::SetSwitch(Switch_t which, bool bOn)
{
    // Profiling goes through SetProfiling because switching it on must also set the start times.
    if (which == PROFILING)
    {
        SetProfiling(bOn);
        return;
    }
    // A value outside the enumeration's range is ignored, which keeps the write inside the array.
    if (which >= 0 && which < SWITCH_COUNT)
        m_aSwitches[which] = bOn ? 1 : 0;
}

void CGUIProfiler::SetProfiling(bool bOn)
{
    // Only the change from off to on takes new stamps; switching on again keeps the running time
    // going.
    if (bOn && m_aSwitches[PROFILING] == 0)
    {
        Qo_QueryCounter(m_ProfilingStart);
        m_LastCounterUpdate = Ticks(m_ProfilingStart);
        // The frame-to-frame counter measures from here, not from the
        // counter's zero.
        for (auto* pNode = m_Counters.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            pNode->m_Element->m_StartTicks = m_LastCounterUpdate;
    }
    m_aSwitches[PROFILING] = bOn ? 1 : 0;
}

void CGUIProfiler::SetMemoryThresholds(Qo_UInt64 warning, Qo_UInt64 alert)
{
    m_WarningThreshold = warning;
    m_AlertThreshold = alert;
}

#ifndef VELTRA_PLAYER_BUILD
void CGUIProfiler::SetFont(Qo_Int32 fontID)
{
    // Storing the ID does not measure again: the box and line height stay as ComputeBox left them.
    m_FontID = fontID;
}
#else
void CGUIProfiler::SetFont(Qo_Int32 fontID)
{
    // The player's profiler holds a request on its font, so that the font
    // is loaded while the box shows it.
    if (fontID == m_FontID)
        return;
    CGUIResourceManager* pResources = CGUIComponentRegistry::GetInstance()->GetResourceManager();
    // The old font has to be freed before m_FontID is overwritten, since that member alone
    // remembers which one it was.
    pResources->FreeFontResource(m_FontID);
    m_FontID = fontID;
    pResources->RequestFontResource(m_FontID);
    MarkForRedraw();
}

void CGUIProfiler::SetActive(bool bOn)
{
    SetSwitch(PROFILING, bOn);
    UpdateTimerRegistration();
}

void CGUIProfiler::SetShowOverlay(bool bOn)
{
    SetSwitch(SHOW_BOX, bOn);
    UpdateTimerRegistration();
}

void CGUIProfiler::UpdateTimerRegistration()
{
    CGUITimer* pTimer = CGUIComponentRegistry::GetInstance()->GetTimer();
    // The callback is worth having only while profiling is on and the box or the log uses the
    // texts. With the box off and the log on it stays registered.
    if (!IsProfiling() || (m_aSwitches[SHOW_BOX] == 0 && m_aSwitches[WRITE_LOG] == 0))
    {
        pTimer->RemoveCallback(this);
        return;
    }
    // Testing HasCallback keeps repeated switching from adding the profiler again; an interval of
    // 0 adds no callback.
    if (!pTimer->HasCallback(this) && m_uiInterval != 0)
        pTimer->AddCallback(m_uiInterval, this);
}

void CGUIProfiler::MarkForRedraw()
{
    m_bRedrawNeeded = true;
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    // The flag above is set in any case, but an area can be invalidated only once the box has a
    // size and a graphics back end exists.
    if (m_Box.valid && pRegistry->HasGfxWrap())
        pRegistry->GetGfxWrap()->InvalidateRect(m_Box);
}

void CGUIProfiler::ChangeLines(Switch_t which, bool bOn, Qo_UInt32 uiLines)
{
    // Leaving early on an unchanged switch keeps m_uiLineCount right: switching MEMORY on twice
    // adds its 4 lines once. SetSwitch alone does not touch the count, and uiLines must equal the
    // number of lines DrawOverlay writes for the switch.
    if (GetSwitch(which) == bOn)
        return;
    SetSwitch(which, bOn);
    MarkForRedraw();
    if (bOn)
        m_uiLineCount += uiLines;
    else
        m_uiLineCount -= uiLines;
}

void CGUIProfiler::SetShowCPU(bool bOn)
{
    ChangeLines(CPU_LOAD, bOn, 1);
}

void CGUIProfiler::SetShowDrawTimes(bool bOn)
{
    ChangeLines(TIMES, bOn, 2);
}

void CGUIProfiler::SetShowMemory(bool bOn)
{
    ChangeLines(MEMORY, bOn, 4);
}
#endif

void CGUIProfiler::StartAnimation()
{
    // Registers without looking at the switches, unlike UpdateTimerRegistration; DoAnimate returns
    // at once while profiling is off.
    CGUIComponentRegistry::GetInstance()->GetTimer()->AddCallback(m_uiInterval, this);
}

void CGUIProfiler::StopAnimation()
{
    CGUIComponentRegistry::GetInstance()->GetTimer()->RemoveCallback(this);
}

// --- main loop -------------------------------------------------------------------------

void CGUIProfiler::FrameStart()
{
    if (IsProfiling())
        Qo_QueryCounter(m_FrameStart);
}

void CGUIProfiler::InputWaitEnd()
{
    if (IsProfiling())
        Qo_QueryCounter(m_InputWaitEnd);
}

// The load is the part of the frame that follows the input wait, so the time between FrameStart
// and InputWaitEnd counts as idle.
void CGUIProfiler::FrameEnd()
{
    if (!On(CPU_LOAD))
        return;
    const Qo_UInt64 now = NowTicks();
    const Qo_UInt64 working = now - Ticks(m_InputWaitEnd);
    const Qo_UInt64 total = now - Ticks(m_FrameStart);
    // working exceeds total when the stamp of InputWaitEnd is older than that of FrameStart. The
    // previous load is then kept, as it is when a duration is 0.
    if (working == 0 || total == 0 || working > total)
        return;
    // Rounded up to a whole percent.
    m_uiCpuLoad = static_cast<Qo_UInt32>((working * 100 + total - 1) / total);
}

// --- redraw cycle ----------------------------------------------------------------------

void CGUIProfiler::StartRedrawTiming()
{
    if (On(TIMES))
        m_uiRefreshStartUs = Qo_GetMicroseconds();
}

void CGUIProfiler::StartDrawing()
{
    if (!IsProfiling())
        return;
    if (m_aSwitches[TIMES] != 0)
        m_uiDrawStartUs = Qo_GetMicroseconds();
    // Only the first counter restarts here, so it leaves out the time between two drawings. The
    // last one is restarted by UpdateCounters.
    if (m_aSwitches[FRAME_RATES] != 0 && m_Counters.GetCount() != 0)
        m_Counters.GetFirst()->m_StartTicks = NowTicks();
}

void CGUIProfiler::MarkArea(const CGUIRect& area)
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!On(OUTLINE_AREAS) || !pRegistry->HasGfxWrap())
        return;
    CGfxWrap* pGfx = pRegistry->GetGfxWrap();
    CGUIRect savedClip;
    pGfx->GetCliprect(savedClip);
    // Clipping to the area keeps the marks from spilling into neighbours that are not redrawn; the
    // caller's clip rectangle is put back at the end.
    pGfx->SetCliprect(area);
    // The index moves on before each rectangle, so the first uses the
    // second colour.
    m_uiOutlineColor = (m_uiOutlineColor + 1) % 8;
    SetColor(pGfx, OUTLINE_COLORS[m_uiOutlineColor], pGfx->GetCurrentAlphaFactor());
    pGfx->SetLineWidth(1.0f);
    pGfx->Rect(area);
    // Line takes the rectangle's corners as its two end points, which makes this a diagonal.
    pGfx->Line(area);
    pGfx->SetCliprect(savedClip);
}

void CGUIProfiler::DrawOverlay()
{
    CGUIComponentRegistry* pRegistry = CGUIComponentRegistry::GetInstance();
    if (!On(SHOW_BOX) || !m_Box.valid || !pRegistry->HasGfxWrap() || !pRegistry->HasFntWrap())
        return;
    CGfxWrap* pGfx = pRegistry->GetGfxWrap();
    CGUIRect savedClip;
    pGfx->GetCliprect(savedClip);
    pGfx->SetCliprect(m_Box);
    SetColor(pGfx, m_uiBackground, 1.0f);
    pGfx->FilledRect(m_Box);
    // The text's x position is taken from the box at the first drawing and reused by later ones.
    if (!m_bTextXFixed)
    {
        m_fTextX = m_Box.x1 + 2.0f;
        m_bTextXFixed = true;
    }
    SetColor(pGfx, m_uiTextColor, 1.0f);
    pGfx->SetFont(m_FontID);
    float fY = m_Box.y1;
    // Each written line moves fY down by one line height, so lines that are switched off leave no
    // gaps.
    auto write = [&](const Qo_String& text) {
        pGfx->Text(m_fTextX, fY, text);
        fY += m_fLineHeight;
    };
    if (m_aSwitches[RUNNING_TIME] != 0)
        write(m_aTexts[LINE_TIME]);
    if (m_aSwitches[OBJECT_COUNT] != 0)
        write(m_aTexts[LINE_OBJECTS]);
    if (m_aSwitches[CPU_LOAD] != 0)
        write(m_aTexts[LINE_CPU]);
    if (m_aSwitches[MEMORY] != 0)
        for (int line = LINE_USED; line <= LINE_BLOCKS; ++line)
            write(m_aTexts[line]);
    if (m_aSwitches[TIMES] != 0)
    {
        write(m_aTexts[LINE_DRAW]);
        write(m_aTexts[LINE_REFRESH]);
    }
    if (m_aSwitches[FRAME_RATES] != 0)
        for (auto* pNode = m_Counters.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            write(pNode->m_Element->m_Text);
    pGfx->SetCliprect(savedClip);
}

void CGUIProfiler::EndOverlay()
{
    // A single time stamp serves both counters, so their measurements end at the same instant.
    if (On(FRAME_RATES))
        UpdateCounters(NowTicks());
}

void CGUIProfiler::UpdateCounters(Qo_UInt64 now)
{
    if (m_Counters.GetCount() == 0)
        return;
    // The first counter measures the drawing only; the last one the whole
    // time from one frame to the next.
    CGUIFramerateCounter* pFirst = m_Counters.GetFirst();
    pFirst->m_AccumulatedTicks += now - pFirst->m_StartTicks;
    ++pFirst->m_uiFrames;
    CGUIFramerateCounter* pLast = m_Counters.GetLast();
    // If the list holds one counter, it is both first and last and must not be counted twice.
    if (pLast != pFirst)
    {
        pLast->m_AccumulatedTicks += now - pLast->m_StartTicks;
        ++pLast->m_uiFrames;
    }
    // Restarting at the end of this frame makes the next measurement include everything up to the
    // next call, waiting included.
    pLast->m_StartTicks = now;

    if (TicksToMilliseconds(now - m_LastCounterUpdate) < COUNTER_UPDATE_MS)
        return;
    m_LastCounterUpdate = now;
    for (auto* pNode = m_Counters.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        CGUIFramerateCounter* pCounter = pNode->m_Element;
        const Qo_UInt64 milliseconds = TicksToMilliseconds(pCounter->m_AccumulatedTicks);
        // Below one millisecond no rate can be computed, so the last one stays and a division by
        // zero is avoided. The sums are cleared all the same.
        if (milliseconds != 0)
        {
            // 13 frames in 216 ms give 13000 / 216 = 60. 50 frames in 4 ms would give 12500 and
            // are shown as 9999.
            const Qo_UInt64 rate = static_cast<Qo_UInt64>(pCounter->m_uiFrames) * 1000 / milliseconds;
            pCounter->m_uiLastRate = static_cast<Qo_UInt32>(rate > MAX_FRAME_RATE ? MAX_FRAME_RATE : rate);
        }
        pCounter->m_Text = pCounter->m_Label + ProfilerNumber("", pCounter->m_uiLastRate);
        pCounter->m_uiFrames = 0;
        pCounter->m_AccumulatedTicks = 0;
    }
}

void CGUIProfiler::BeforePresent()
{
    if (!On(TIMES))
        return;
    const Qo_UInt32 uiNow = Qo_GetMicroseconds();
    // Unsigned subtraction stays right when the 32-bit microsecond count wraps once: from
    // 4294967000 to 1704 is 2000, so 2 ms.
    m_uiDrawTime = (uiNow - m_uiDrawStartUs) / 1000;
}

void CGUIProfiler::RecordFrameTime()
{
    if (!On(TIMES))
        return;
    const Qo_UInt32 uiNow = Qo_GetMicroseconds();
    // Counts from the stamp of StartRedrawTiming, not from that of StartDrawing, and cuts to whole
    // milliseconds in the same way.
    m_uiRefreshTime = (uiNow - m_uiRefreshStartUs) / 1000;
}

// --- display -------------------------------------------------------------------------

Qo_String CGUIProfiler::FormatRunningTime(Qo_UInt32 milliseconds)
{
    // 3,725,000 ms give 1 hour and a rest of 125 seconds, shown as "Time: 1:02:05". Hours are not
    // folded into days.
    const Qo_UInt32 uiHours = milliseconds / 3600000;
    const Qo_UInt32 uiRest = (milliseconds / 1000) % 3600;
    char buffer[48];
    Qo_Snprintf(buffer, sizeof(buffer), "Time: %u:%02u:%02u", uiHours, uiRest / 60, uiRest % 60);
    return Qo_String(buffer);
}

// Counts the descendants without the root itself: two children, one of them a composite with three
// plain children, make 5.
Qo_UInt32 CGUIProfiler::CountObjects(const CGUICompositeObject* pRoot)
{
    if (pRoot == nullptr)
        return 0;
    Qo_UInt32 uiCount = 0;
    for (auto* pNode = pRoot->GetChildList().GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
    {
        ++uiCount;
        // IsComposite must be asked first, because the static_cast does no check of its own.
        if (pNode->m_Element->IsComposite())
            uiCount += CountObjects(static_cast<const CGUICompositeObject*>(pNode->m_Element));
    }
    return uiCount;
}

void CGUIProfiler::DoAnimate(const float&)
{
    if (!IsProfiling())
        return;
    // The texts are rebuilt before the log line, which is put together from them.
    if (m_aSwitches[SHOW_BOX] != 0 || m_aSwitches[WRITE_LOG] != 0)
        RebuildTexts();
    if (m_aSwitches[WRITE_LOG] != 0)
        WriteLogLine();
}

void CGUIProfiler::RebuildTexts()
{
    const Qo_UInt64 elapsed = TicksToMilliseconds(NowTicks() - Ticks(m_ProfilingStart));
    // The cast keeps the low 32 bits, so the shown time starts again at 0 after about 49.7 days.
    m_aTexts[LINE_TIME] = FormatRunningTime(static_cast<Qo_UInt32>(elapsed));

    // The whole tree is walked on each pass, even with OBJECT_COUNT off, so the cost grows with
    // the number of objects.
    m_uiObjectCount = CountObjects(CGUI::GetInstance());
    // Only a changed figure rebuilds its text; the first pass builds all.
    const bool bAll = !m_bTextsBuilt;
    // The shown figures start at 0, so without bAll a first figure of 0 would look unchanged and
    // its text would never be built.
    if (bAll || m_uiObjectCount != m_uiShownObjectCount)
    {
        m_aTexts[LINE_OBJECTS] = ProfilerNumber("Objects: ", m_uiObjectCount);
        m_uiShownObjectCount = m_uiObjectCount;
    }
    if (bAll || m_uiCpuLoad != m_uiShownCpuLoad)
    {
        m_aTexts[LINE_CPU] = ProfilerNumber("CPU: ", m_uiCpuLoad, "%");
        m_uiShownCpuLoad = m_uiCpuLoad;
    }
    if (bAll || m_uiDrawTime != m_uiShownDrawTime)
    {
        m_aTexts[LINE_DRAW] = ProfilerNumber("DRW: ", m_uiDrawTime, "ms");
        m_uiShownDrawTime = m_uiDrawTime;
    }
    if (bAll || m_uiRefreshTime != m_uiShownRefreshTime)
    {
        m_aTexts[LINE_REFRESH] = ProfilerNumber("RFR: ", m_uiRefreshTime, "ms");
        m_uiShownRefreshTime = m_uiRefreshTime;
    }
    const Qo_UInt64 memory[4] = {Qo_GetMemoryInUse(), Qo_GetMaxMemoryInUse(), Qo_GetLargestMemoryBlock(),
                                 Qo_GetMemoryBlockCount()};
    // The labels, the figures above and the lines from LINE_USED on must keep the same order, as
    // one index serves all three.
    const char* const labels[4] = {"Used: ", "Max: ", "LBlk: ", "Num: "};
    for (int i = 0; i < 4; ++i)
    {
        if (bAll || memory[i] != m_aShownMemory[i])
        {
            m_aTexts[LINE_USED + i] = MemoryNumber(labels[i], memory[i]);
            m_aShownMemory[i] = memory[i];
        }
    }
    m_bTextsBuilt = true;
}

void CGUIProfiler::WriteLogLine()
{
    Qo_String line("GUIProfiler: ");
    if (m_aSwitches[CPU_LOAD] != 0)
        line += m_aTexts[LINE_CPU] + " | ";
    if (m_aSwitches[MEMORY] != 0)
    {
        // The alert threshold is tested first.
        const Qo_UInt64 inUse = m_aShownMemory[0];
        // Both tests are strict: with a warning threshold of 100 and an alert threshold of 200,
        // 100 adds nothing, 150 adds "WARNING " and 250 adds "ALERT ". While the thresholds are at
        // their initial 0, any memory in use counts as an alert.
        if (inUse > m_AlertThreshold)
            line += "ALERT ";
        else if (inUse > m_WarningThreshold)
            line += "WARNING ";
        line += m_aTexts[LINE_USED] + " " + m_aTexts[LINE_MAXIMUM] + " " + m_aTexts[LINE_LARGEST_BLOCK] + " " +
                m_aTexts[LINE_BLOCKS] + " | ";
    }
    if (m_aSwitches[TIMES] != 0)
        line += m_aTexts[LINE_DRAW] + " " + m_aTexts[LINE_REFRESH] + " | ";
    if (m_aSwitches[FRAME_RATES] != 0)
        for (auto* pNode = m_Counters.GetFirstNode(); pNode != nullptr; pNode = pNode->m_pNext)
            line += pNode->m_Element->m_Text + " | ";
    line += "\n";
    CGUIComponentRegistry::GetInstance()->GetTrace()->Log("INFO: ", line, "", "");
}
