#ifndef CGUIPROFILER_H
#define CGUIPROFILER_H

#include "Qo_Clock.h"

// Measures the running program. So far this holds the main loop's frame marks;
// the figures and their display come with the profiler itself.
class CGUIProfiler
{
public:
    static void CreateInstance();
    virtual ~CGUIProfiler();

    void SetProfiling(bool bOn) { m_bProfiling = bOn; }
    bool IsProfiling() const { return m_bProfiling; }

    // Main loop: start of a turn, end of its input wait, end of the turn.
    void FrameStart();
    void InputWaitEnd();
    void FrameEnd();

private:
    CGUIProfiler() = default;

    bool m_bProfiling = false;
    Qo_HighResCounter_t m_FrameStart = {0, 0};
    Qo_HighResCounter_t m_InputWaitEnd = {0, 0};
};

#endif
